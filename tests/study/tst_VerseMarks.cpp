// Hits marked inside the verse texts by the verse formatter: only the
// verses' own characters are marked, in their own letters, whatever the
// search text is (RTF control words such as "par", "b" or "f0" included),
// escaped text keeps its marks, and a highlight's colour comes back after
// a mark. The query preview's whole-verse mark bolds exactly one verse.
#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/database/LikePattern.h"
#include "platform/richtext/RichTextBox.h"
#include "support/BibleFileWriter.h"
#include "support/TestEnv.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {
const QColor kHitColour(0, 0, 255);  // colour 2 of the prolog
const QColor kRed(255, 0, 0);        // colour 6

const QList<BibleFileWriter::Verse> kVerses = {
    {1, 1, 1, 1, QStringLiteral("Spare the part, said the LORD; the Lord's par.")},
    {2, 1, 1, 2, QStringLiteral("A {brace} and \\back b f0 par}")},
    {3, 1, 1, 3, QStringLiteral("Señor, el SEÑOR es mi pastor")},
    {4, 1, 1, 4, QStringLiteral("love in the colour of love")},
    {5, 1, 1, 5, QStringLiteral("Nothing to see here.")},
};

// Runs of characters that satisfy `pick`, trimmed, empty ones dropped.
QStringList runs(const RichTextBox& box, const std::function<bool(const QTextCharFormat&)>& pick)
{
    QStringList out;
    QString current;
    auto flush = [&] {
        if (!current.trimmed().isEmpty()) out << current.trimmed();
        current.clear();
    };
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (pick(f.charFormat()))
                current += f.text();
            else
                flush();
        }
        flush();
    }
    return out;
}

bool isHit(const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold && f.foreground().color() == kHitColour; }
bool isBold(const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }
}  // namespace

class tst_VerseMarks : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<objDatabase> m_db;

    // The page of verses 1-5 with the find dialog's marks for `text`.
    QString markedPage(const QString& text)
    {
        const LikePattern pattern(text.toLower());
        BibleVerses::MarksScope marks(*gBibleVerses,
                                      {[&pattern](qint64, const QString& verse) { return pattern.ranges(verse); },
                                       QStringLiteral("\\b\\cf2 "), QStringLiteral("\\b0\\cf0 ")});
        return gBibleVerses->GetVersesFromIDOnly(*m_db, 1, 4);
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        InitializeGlobals();
        gStartingUp = false;
        gShowHighLight = true;
        gShowNotes = 2;
        const QString path = m_env->root() + QStringLiteral("/marks.mdb");
        BibleFileWriter::Bible bible;
        bible.verses = kVerses;
        bible.info = BibleFileWriter::Info{QStringLiteral("marks.mdb"), QStringLiteral("Marks"), QString()};
        bible.afterVerses << QStringLiteral("insert into tblHighlight values (4, 1, 27, 6)");
        QVERIFY(BibleFileWriter::write(path, bible));
        m_db = std::make_unique<objDatabase>();
        m_db->OpenDatabase(path);
    }

    void marks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("par") << "par" << QStringList{"par", "par", "par", "par"};
        QTest::newRow("b") << "b" << QStringList{"b", "b", "b"};
        QTest::newRow("f0") << "f0" << QStringList{"f0"};
        QTest::newRow("braces and backslash") << "{brace}" << QStringList{"{brace}"};
        QTest::newRow("backslash") << "\\back" << QStringList{"\\back"};
        QTest::newRow("every case, own letters") << "Lord" << QStringList{"LORD", "Lord"};
        QTest::newRow("escaped letters") << "señor" << QStringList{"Señor", "SEÑOR"};
        QTest::newRow("wildcard") << "p?r" << QStringList{"par", "par", "par", "par"};
        QTest::newRow("nothing") << "zebra" << QStringList{};
    }
    // The page reads as the unmarked page does, and exactly the hits are
    // bold in the hit colour.
    void marks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, hits);
        RichTextBox plain, marked;
        plain.setTextRTF(gBibleVerses->GetVersesFromIDOnly(*m_db, 1, 4));
        marked.setTextRTF(markedPage(text));
        QCOMPARE(marked.Text(), plain.Text());
        QCOMPARE(runs(marked, isHit), hits);
        QVERIFY(runs(plain, isHit).isEmpty());
    }

    // A hit inside a highlighted verse: the rest of the verse keeps the
    // highlight's colour.
    void highlightColourComesBack()
    {
        RichTextBox box;
        box.setTextRTF(markedPage(QStringLiteral("love")));
        QCOMPARE(runs(box, isHit), (QStringList{"love", "love"}));
        const QStringList red = runs(box, [](const QTextCharFormat& f) { return f.foreground().color() == kRed; });
        QCOMPARE(red, QStringList{QStringLiteral("in the colour of")});
    }

    // The marks end with their scope: the next page has none.
    void scopeEnds()
    {
        markedPage(QStringLiteral("par"));
        RichTextBox box;
        box.setTextRTF(gBibleVerses->GetVersesFromIDOnly(*m_db, 1, 4));
        QVERIFY(runs(box, isHit).isEmpty());
    }

    // The query preview's mark: one verse bold, its text escaped as any.
    void wholeVerse_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("verse");
        QTest::newRow("braces") << 2 << kVerses[1].body;
        QTest::newRow("accents") << 3 << kVerses[2].body;
        QTest::newRow("highlighted") << 4 << kVerses[3].body;
    }
    void wholeVerse()
    {
        QFETCH(int, id);
        QFETCH(QString, verse);
        RichTextBox box;
        {
            BibleVerses::MarksScope marks(*gBibleVerses, {[id](qint64 verseId, const QString& text) {
                                                              QList<std::pair<qsizetype, qsizetype>> r;
                                                              if (verseId == id) r.append({0, text.size()});
                                                              return r;
                                                          },
                                                          QStringLiteral("\\b "), QStringLiteral("\\b0 ")});
            box.setTextRTF(
                gBibleVerses->GetVersesSQL(*m_db, QStringLiteral("select * from tblmain where id>=1 AND id <=5"), 1));
        }
        QStringList expected;
        // the verse runs on from its bold reference
        for (const auto& v : kVerses)
            expected << QStringLiteral("Genesis 1:%1").arg(v.verse) +
                            (v.id == id ? QLatin1Char(' ') + v.body : QString());
        QCOMPARE(runs(box, isBold), expected);
        QVERIFY(box.Text().contains(verse));
    }
};

QTEST_MAIN(tst_VerseMarks)
#include "tst_VerseMarks.moc"
