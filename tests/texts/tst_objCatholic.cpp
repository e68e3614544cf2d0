// The Apocrypha store: chapters and verse windows, the one-word find that
// steps from hit to hit, and the query of up to three terms; on the real
// "Apocrypha.mdb" where the set-up built it, and on small files for the
// signs a search text may hold.
#include "TextsFixture.h"
#include "core/Globals.h"
#include "texts/objCatholic.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// The references of a document's verse lines, "Tobit 1:1" etc.
QStringList references(const QString& doc)
{
    static const QRegularExpression line(QStringLiteral("\\\\plain\\\\b (.*?) \\\\b0 "));
    QStringList out;
    auto it = line.globalMatch(doc);
    while (it.hasNext()) out << it.next().captured(1);
    return out;
}
}  // namespace

class tst_objCatholic : public QObject {
    Q_OBJECT
    std::unique_ptr<TextsFixture> fx;

    // The real file in the store; false (the test skips) when it isn't built.
    bool openReal(objCatholic& store)
    {
        if (!fx->installReal(QStringLiteral("Apocrypha.mdb"))) return false;
        store.OpenDatabase(fx->pathOf(QStringLiteral("Apocrypha.mdb")));
        return true;
    }

private slots:
    void init()
    {
        fx = std::make_unique<TextsFixture>();
        InitializeGlobals();
    }
    void cleanup() { fx.reset(); }

    void chapters()
    {
        objCatholic store;
        if (!openReal(store)) QSKIP("Apocrypha.mdb is not built");
        const QStringList first = references(store.GetVerses(1, 1));
        QCOMPARE(first.size(), 58);
        QCOMPARE(first.first(), QStringLiteral("I Esdras 1:1"));
        QCOMPARE(first.last(), QStringLiteral("I Esdras 1:58"));
        // Book 3 begins at chapter 10: chapter 1 gives the book's first verse alone.
        QCOMPARE(references(store.GetVerses(3, 1)), QStringList{QStringLiteral("The Rest of Esther 10:4")});
        // Book 2's short name ends in a blank: two blanks before the chapter.
        QVERIFY(store.GetVerses(2, 3).contains(QStringLiteral("\\plain\\b II Esdras  3:1 \\b0 ")));
        // Sirach opens with its Prologue as verse 0.
        QCOMPARE(references(store.GetVerses(9, 1)).first(), QStringLiteral("Sirach 1:0"));
        // Up to 50 verses from a verse, running on into the next chapter.
        const QStringList window = references(store.GetVerses(6, 1, 20));
        QCOMPARE(window.size(), 50);
        QCOMPARE(window.first(), QStringLiteral("Tobit 1:20"));
        QCOMPARE(window.at(3), QStringLiteral("Tobit 2:1"));
        // Near the end of the file fewer remain.
        QCOMPARE(references(store.GetVerses(15, 1, 40)).size(), 3);
        QVERIFY(store.GetVerses(1, 1).endsWith(objCatholic::closingText()));
        QVERIFY_THROWS_EXCEPTION(DbError, store.GetVerses(16, 1));  // no such book
    }

    void findSteps()
    {
        objCatholic store;
        if (!openReal(store)) QSKIP("Apocrypha.mdb is not built");
        // The first find goes to the first hit in reading order, also upwards.
        const QString first = store.Find(0, QStringLiteral("Nineve"), 1);
        QCOMPARE(references(first).first(), QStringLiteral("Tobit 1:3"));
        const qint16 firstId = store.LastFoundID;
        QCOMPARE(store.Find(0, QStringLiteral("Nineve"), 1), QStringLiteral("ERROR"));
        QCOMPARE(store.LastFoundID, firstId);
    }

    void searchUpFromTheThirdHitGivesTheSecond()
    {
        objCatholic store;
        if (!openReal(store)) QSKIP("Apocrypha.mdb is not built");
        QStringList down;
        for (int i = 0; i < 3; ++i) down << references(store.Find(0, QStringLiteral("Nineve"), 2)).first();
        QCOMPARE(down, (QStringList{"Tobit 1:3", "Tobit 1:10", "Tobit 1:17"}));
        QCOMPARE(references(store.Find(0, QStringLiteral("Nineve"), 1)).first(), QStringLiteral("Tobit 1:10"));
        QCOMPARE(references(store.Find(0, QStringLiteral("Nineve"), 1)).first(), QStringLiteral("Tobit 1:3"));
        QCOMPARE(store.Find(0, QStringLiteral("Nineve"), 1), QStringLiteral("ERROR"));
        // Limited to a book, from the last hit of any earlier search.
        QCOMPARE(references(store.Find(15, QStringLiteral("dragon"), 2)).first(), QStringLiteral("Bel 1:23"));
    }

    void findMarksWhatItFound()
    {
        objCatholic store;
        if (!openReal(store)) QSKIP("Apocrypha.mdb is not built");
        // Other case than the verse: found, and marked in the verse's own letters.
        const QString doc = store.Find(6, QStringLiteral("TOBIT"), 2);
        QCOMPARE(references(doc).first(), QStringLiteral("Tobit 1:1"));
        QVERIFY(doc.contains(QStringLiteral("words of \\b Tobit\\b0 , son of Tobiel")));
        // The heading "Tobit 1:1" is no body: not marked.
        QVERIFY(!doc.contains(QStringLiteral("\\plain\\b \\b Tobit")));
        // An apostrophe as typed is found and marked ("’" is stored as "'").
        objCatholic other;
        other.OpenDatabase(fx->pathOf(QStringLiteral("Apocrypha.mdb")));
        const QString apostrophe = other.Find(0, QStringLiteral("father's"), 2);
        QVERIFY(apostrophe != QStringLiteral("ERROR"));
        QVERIFY(apostrophe.contains(QStringLiteral("\\b father's\\b0 ")) || apostrophe.contains(QStringLiteral("\\b Father's\\b0 ")));
    }

    void queries()
    {
        objCatholic store;
        if (!openReal(store)) QSKIP("Apocrypha.mdb is not built");
        ScriptedMessages& boxes = fx->env().messages();
        // One term and a book: every verse of that book that holds it.
        const QString bel = store.Query(15, QStringLiteral("dragon"), QString(), QString(), true, true);
        QCOMPARE(references(bel), (QStringList{"Bel 1:23", "Bel 1:26", "Bel 1:27", "Bel 1:28"}));
        QVERIFY(bel.contains(QStringLiteral("\\b dragon\\b0 ")));
        // Text1 AND Text2 OR Text3: (1 and 2) or 3.
        const QStringList mixed = references(store.Query(0, QStringLiteral("Tobias"), QStringLiteral("Raguel"),
                                                         QStringLiteral("idol, called Bel"), true, false));
        QVERIFY(mixed.contains(QStringLiteral("Tobit 3:17")));         // Tobias and Raguel
        QVERIFY(mixed.contains(QStringLiteral("Bel 1:3")));            // only the third term
        QVERIFY(!mixed.contains(QStringLiteral("II Maccabees 3:11"))); // Tobias alone
        // OR with a book: the book limits the last condition only.
        const QStringList orBook = references(store.Query(15, QStringLiteral("Tobias"), QStringLiteral("dragon"),
                                                          QString(), false, true));
        QVERIFY(orBook.contains(QStringLiteral("II Maccabees 3:11")));
        QVERIFY(orBook.contains(QStringLiteral("Bel 1:23")));
        QCOMPARE(orBook.size(), 36);
        // Nothing: the message and an empty text.
        boxes.clear();
        QCOMPARE(store.Query(0, QStringLiteral("zzzqqq"), QString(), QString(), true, true), QString());
        QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("There were no verses containing that text.")});
        QCOMPARE(boxes.boxes().front().icon(), int(vbInformation));
        // A wildcard term finds, and its hits are marked as matched.
        const QString wild = store.Query(15, QStringLiteral("dra?on"), QString(), QString(), true, true);
        QCOMPARE(references(wild).size(), 4);
        QVERIFY(wild.contains(QStringLiteral("\\b dragon\\b0 ")));
    }

    void signsFindOnlyThemselves_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reference");
        QTest::newRow("{") << "{" << "I Esdras 1:2";
        QTest::newRow("}") << "}" << "I Esdras 1:2";
        QTest::newRow("\\") << "\\" << "I Esdras 1:3";
        QTest::newRow("%") << "%" << "I Esdras 1:4";
        QTest::newRow("_") << "_" << "I Esdras 1:5";
        QTest::newRow("apostrophe") << "o'er" << "I Esdras 1:6";
    }
    void signsFindOnlyThemselves()
    {
        QFETCH(QString, text);
        QFETCH(QString, reference);
        QVERIFY(fx->installApocrypha({
            {1, 1, 1, 1, QStringLiteral("plain words only")},
            {2, 1, 1, 2, QStringLiteral("a {brace} pair")},
            {3, 1, 1, 3, QStringLiteral("a back\\slash")},
            {4, 1, 1, 4, QStringLiteral("ten % of it")},
            {5, 1, 1, 5, QStringLiteral("an under_score")},
            {6, 1, 1, 6, QStringLiteral("o'er the hills")},
        }));
        objCatholic store;
        store.OpenDatabase(fx->pathOf(QStringLiteral("Apocrypha.mdb")));
        const QString found = store.Find(0, text, 2);
        QCOMPARE(references(found).value(0), reference);
        QCOMPARE(store.Find(0, text, 2), QStringLiteral("ERROR"));
        const QString listed = store.Query(0, text, QString(), QString(), true, true);
        QCOMPARE(references(listed), QStringList{reference});
        // The page stays whole: every brace of a body is escaped.
        QCOMPARE(listed.count(QLatin1Char('{')) - listed.count(QStringLiteral("\\{")),
                 store.HeaderRTF.count(QLatin1Char('{')) - store.HeaderRTF.count(QStringLiteral("\\{")));
    }

    void refusedPatternRaises()
    {
        QVERIFY(fx->installApocrypha({{1, 1, 1, 1, QStringLiteral("a [bracket")}}));
        objCatholic store;
        store.OpenDatabase(fx->pathOf(QStringLiteral("Apocrypha.mdb")));
        QVERIFY_THROWS_EXCEPTION(DbError, store.Find(0, QStringLiteral("[bra"), 2));
        QCOMPARE(store.LastFoundID, qint16(0));
        QVERIFY_THROWS_EXCEPTION(DbError, store.Query(0, QStringLiteral("[bra"), QString(), QString(), true, true));
        // A set that is closed is a set: "[[]" finds the bracket itself.
        QVERIFY(store.Find(0, QStringLiteral("[[]bra"), 2) != QStringLiteral("ERROR"));
    }

    void emptyPathOpensNothing()
    {
        objCatholic store;
        store.OpenDatabase(QString());
        QVERIFY(!store.HeaderRTF.isEmpty());  // taken before the empty-path test
        QVERIFY(store.Eof());
        QCOMPARE(store.LastFoundID, qint16(0));
    }
};

QTEST_MAIN(tst_objCatholic)
#include "tst_objCatholic.moc"
