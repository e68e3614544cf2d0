// "greek.mdb" as the set-up built it into the program's data folder (or
// into $SCRIVELA_BIBLES_DIR), and the Greek font made beside the program.
#include "DataFolder.h"
#include "DbQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

namespace {
// The environment variable wins over the program's data folder; set but empty, it counts as not
// set. The path is returned whether or not the file exists, so init() has to check.
QString greekFile()
{
    QString folder = qEnvironmentVariable("SCRIVELA_BIBLES_DIR");
    if (folder.isEmpty()) folder = DataFolder::bibles();
    return QDir(folder).filePath(QStringLiteral("greek.mdb"));
}

// The glyphs a text is drawn with in a font, after shaping.
QList<quint32> shapedGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    // A QTextLayout has no glyph runs until its lines are laid out, so the begin, create and end
    // calls must come before glyphRuns().
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    // A layout may split one text into several runs, so their glyphs are joined into one list for
    // comparing.
    for (const QGlyphRun& run : layout.glyphRuns()) glyphs += run.glyphIndexes();
    return glyphs;
}
}  // namespace

class tst_BuiltGreek : public QObject {
    Q_OBJECT

    std::unique_ptr<DbQuery> m_db;

private slots:
    // Qt Test calls this before each test function and each data row, and a skip here skips that
    // test. The font test therefore does not run either while greek.mdb is missing.
    void init()
    {
        if (!QFileInfo::exists(greekFile())) QSKIP("greek.mdb has not been built");
        m_db = std::make_unique<DbQuery>(greekFile());
        QVERIFY2(m_db->isOpen(), qPrintable(m_db->error()));
    }
    void cleanup() { m_db.reset(); }

    void verses()
    {
        QCOMPARE(m_db->row("select count(*), min(ID), max(ID) from tblMain"), (QVariantList{7953, 1, 7953}));
        // Words are counted as spaces plus one: "en arxh hn" loses two characters when its spaces
        // are removed, which gives three words. This holds only for bodies that are not empty and
        // have single spaces between words, as the next check demands.
        QCOMPARE(m_db->number("select sum(length(body) - length(replace(body, ' ', '')) + 1) from tblMain"), 140149);
        // glob minds the case, unlike like, so a capital letter in a body fails here along with
        // digits, accents and punctuation.
        QCOMPARE(m_db->number("select count(*) from tblMain where body = '' or body glob '*[^a-z ]*' "
                              "or body like ' %' or body like '% ' or body like '%  %'"),
                 0);
        // In Bible order by ID.
        QCOMPARE(m_db->number("select count(*) from tblMain a join tblMain b on b.ID = a.ID + 1 "
                              "where (b.book, b.chapter, b.verse) <= (a.book, a.chapter, a.verse)"),
                 0);
        QVERIFY(m_db->text("select body from tblMain where book = 43 and chapter = 1 and verse = 1")
                    .startsWith(QStringLiteral("en arxh hn o logos kai o logos")));
    }

    void chapters()
    {
        // Entry 0 belongs to book 40, so John, book 43, is counts[3] = 21. The entries add up to
        // the 260 chapters checked after the loop.
        const int counts[] = {28, 16, 24, 21, 28, 16, 16, 13, 6, 6, 4, 4, 5, 3, 6, 4, 3, 1, 13, 5, 5, 3, 5, 1, 1, 1, 22};
        for (int book = 40; book <= 66; ++book) {
            // Number, lowest and highest are compared together: n distinct chapters from 1 to n
            // leave no room for a gap.
            QCOMPARE(m_db->row(QStringLiteral("select count(distinct chapter), min(chapter), max(chapter) from tblMain "
                                              "where book = %1").arg(book)),
                     (QVariantList{counts[book - 40], 1, counts[book - 40]}));
        }
        // Unlike the loop, this has no condition on the book, so chapters filed under a number
        // outside 40 to 66 would show up as a surplus.
        QCOMPARE(m_db->number("select count(*) from (select distinct book, chapter from tblMain)"), 260);
    }

    void leftOutAndKept_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<bool>("present");
        QTest::newRow("Luke 17:36") << 42 << 17 << 36 << false;
        QTest::newRow("Acts 8:37") << 44 << 8 << 37 << false;
        QTest::newRow("Acts 15:34") << 44 << 15 << 34 << false;
        QTest::newRow("Acts 24:7") << 44 << 24 << 7 << false;
        // The verses around Romans 14:25 are expected at the end of chapter 14, so code that looks
        // up verses must not assume that the chapter stops at 23.
        QTest::newRow("Romans 14:24") << 45 << 14 << 24 << true;
        QTest::newRow("Romans 14:26") << 45 << 14 << 26 << true;
        QTest::newRow("John 8:11") << 43 << 8 << 11 << true;
    }
    void leftOutAndKept()
    {
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(bool, present);
        // The count must be exactly 1 for a verse that is kept, so a verse stored twice fails as
        // well as a missing one.
        QCOMPARE(m_db->number(QStringLiteral("select count(*) from tblMain where book = %1 and chapter = %2 and verse = %3")
                                  .arg(book)
                                  .arg(chapter)
                                  .arg(verse)),
                 present ? 1 : 0);
    }

    void lexicon()
    {
        // Strong's numbers are not continuous here: 5523 entries between 1 and 5624 leave 101
        // numbers without one, and a lookup by number must expect to find nothing.
        QCOMPARE(m_db->row("select count(*), min(strong), max(strong) from greek_lexicon"), (QVariantList{5523, 1, 5624}));
        QCOMPARE(m_db->number("select count(*) from greek_lexicon where definition like '%Not Used%'"), 0);
        // No markup in any field; the headword only in the stored letters.
        QCOMPARE(m_db->number("select count(*) from greek_lexicon where (word || sound || greek || wordorigin || "
                              "wordusage || definition) glob '*[<>]*'"),
                 0);
        // The doubled quote is one apostrophe inside the SQL string, and the hyphen stands last in
        // the brackets so that it means itself and not a range.
        QCOMPARE(m_db->number("select count(*) from greek_lexicon where greek glob '*[^a-z ()''’-]*' or greek = ''"), 0);
        // C++ turns the two backslashes into one, and SQLite's like gives a backslash no special
        // meaning unless an escape clause is added.
        QCOMPARE(m_db->number("select count(*) from greek_lexicon where greek like '%\\%'"), 0);
        // The renderings never keep the separator's signs.
        QCOMPARE(m_db->number("select count(*) from greek_lexicon where wordusage glob '[;:-]*' or "
                              "wordusage glob '*[;:]' or definition glob '*--' or definition glob '*[;:]'"),
                 0);
        QCOMPARE(m_db->number("select count(*) from greek_lexicon where wordusage = ''"), 1);
        // The sound and word columns are for reading, while greek holds the letters the font turns
        // into Greek: the w that ends "agapaw" is drawn as ω.
        QCOMPARE(m_db->row("select word, sound, greek, wordusage from greek_lexicon where strong = 25"),
                 (QVariantList{QString::fromUtf8("agapáō"), "ag-ap-ah'-o", "agapaw", "(be-)love(-ed)"}));
        QCOMPARE(m_db->text("select wordusage from greek_lexicon where strong = 2384"), QStringLiteral("Jacob"));
        QCOMPARE(m_db->text("select wordusage from greek_lexicon where strong = 1"), QStringLiteral("Alpha"));
        // Ascending Strong's numbers without an order by.
        QCOMPARE(m_db->number("select count(*) from greek_lexicon a join greek_lexicon b on b.rowid = a.rowid + 1 "
                              "where b.strong <= a.strong"),
                 0);
    }

    void fontFile()
    {
        const QString path = QStringLiteral(SCRIVELA_GREEK_FONT);
        if (!QFileInfo::exists(path)) QSKIP("Didiradu.ttf has not been made");
        // addApplicationFont() returns -1 when the font cannot be loaded.
        const int id = QFontDatabase::addApplicationFont(path);
        QVERIFY(id >= 0);
        // The QFont below finds the font by this family name. With another name Qt would quietly
        // substitute some other font, and the glyph comparisons would mean nothing.
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("DIDIradu")});
        QFont font(QStringLiteral("DIDIradu"), 20);
        // QRawFont maps characters straight to glyphs without shaping. Asked for real Greek
        // characters, it gives the glyphs that the shaped Latin text must end up with.
        QRawFont raw(path, 20);
        // The Latin letters are drawn as the Greek ones, s at a word's end as ς.
        QCOMPARE(shapedGlyphs(QStringLiteral("logos sws"), font),
                 raw.glyphIndexesForString(QString::fromUtf8("λογος σως")));
        // A capital S at the end of a word stays Σ; only the small letter has a final form.
        QCOMPARE(shapedGlyphs(QStringLiteral("QEOS"), font), raw.glyphIndexesForString(QString::fromUtf8("ΘΕΟΣ")));
        // The s is left out of this row of letters because its shape depends on its place; the
        // first comparison covers both forms.
        QCOMPARE(shapedGlyphs(QStringLiteral("abgdezhqiklmncoprtufxyw"), font),
                 raw.glyphIndexesForString(QString::fromUtf8("αβγδεζηθικλμνξοπρτυφχψω")));
        QVERIFY(QFileInfo::exists(QFileInfo(path).dir().filePath(QStringLiteral("Didiradu-LICENCE.txt"))));
    }
};

// Fonts need a QGuiApplication, which QTEST_MAIN creates when the test is built with Qt Gui.
QTEST_MAIN(tst_BuiltGreek)
#include "tst_BuiltGreek.moc"
