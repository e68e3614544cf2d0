// "Apocrypha.mdb" as the set-up builds it into the program's data folder
// (or $SCRIVELA_BIBLES_DIR), and the repairs of its sources on small texts.
#include "ApocryphaSource.h"
#include "BuildError.h"
#include "DataFolder.h"
#include "DbQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The environment variable wins over the program's own folder; set but empty, it counts as unset.
QString builtFile()
{
    QString folder = qEnvironmentVariable("SCRIVELA_BIBLES_DIR");
    if (folder.isEmpty()) folder = DataFolder::bibles();
    return QDir(folder).filePath(QStringLiteral("Apocrypha.mdb"));
}

// A verse that is not in the table gives an empty string, so a check that some text is absent
// proves nothing without one that other text is present.
QString body(DbQuery& db, int book, int chapter, int verse)
{
    return db.text(QStringLiteral("select body from tblMain where book=%1 and chapter=%2 and verse=%3")
                       .arg(book).arg(chapter).arg(verse));
}
}  // namespace

// The slots fall into two groups. Those on the built file begin with haveFile() and skip without
// it; those on small texts call ApocryphaSource directly and need no built file. A slot ending in
// _data supplies the rows for the slot of the same name.
class tst_ApocryphaData : public QObject {
    Q_OBJECT

private:
    // Opened by the first haveFile() that finds the file, then shared by the later slots.
    std::unique_ptr<DbQuery> m_db;
    // Valid only after haveFile() has returned true; before that the pointer may be null.
    DbQuery& db() { return *m_db; }
    bool haveFile()
    {
        if (!QFileInfo::exists(builtFile())) return false;
        if (!m_db) m_db = std::make_unique<DbQuery>(builtFile());
        return m_db->isOpen();
    }

private slots:
    // ---- the built file ---------------------------------------------------
    void layout()
    {
        if (!haveFile()) QSKIP("Apocrypha.mdb is not built");
        // The list comparison fixes the order of the columns as well as their names.
        QCOMPARE(db().columns(QStringLiteral("tblMain")),
                 (QStringList{QStringLiteral("ID"), QStringLiteral("book"), QStringLiteral("chapter"),
                              QStringLiteral("verse"), QStringLiteral("body")}));
        // No Bible list may take it for a Bible: no tblInfo, and small.
        QCOMPARE(db().number(QStringLiteral("select count(*) from sqlite_master where type='table' and name<>'tblMain'")), 0);
        QVERIFY(QFileInfo(builtFile()).size() < 3000000);
        // IDs 1-5720 without a gap, in reading order.
        QCOMPARE(db().number(QStringLiteral("select count(*) from tblMain")), 5720);
        // With distinct IDs, 5720 rows between 1 and 5720 leave no room for a gap.
        QCOMPARE(db().number(QStringLiteral("select min(ID) from tblMain")), 1);
        QCOMPARE(db().number(QStringLiteral("select max(ID) from tblMain")), 5720);
        // Pairs each row with its successor and counts the pairs that do not rise. Row values
        // compare from left to right, so (1, 2, 1) comes after (1, 1, 22); the <= also catches the
        // same verse twice in succession.
        QCOMPARE(db().number(QStringLiteral(
                     "select count(*) from tblMain a join tblMain b on b.ID = a.ID + 1 "
                     "where (b.book, b.chapter, b.verse) <= (a.book, a.chapter, a.verse)")),
                 0);
        // SQLite's trim() without a second argument strips blanks alone, so this finds empty
        // bodies and blanks at the edges.
        QCOMPARE(db().number(QStringLiteral("select count(*) from tblMain where trim(body) = '' or body <> trim(body)")), 0);
    }

    void versesPerBook_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("verses");
        QTest::addColumn<int>("firstChapter");
        QTest::addColumn<int>("lastChapter");
        // Index 0 is a filler, so that the index is the book number. The fifteen counts add up to
        // the 5720 rows that layout() expects; a change to one needs a change to the other.
        const int counts[16] = {0, 448, 874, 105, 924, 555, 244, 339, 436, 1394, 140, 73, 64, 68, 14, 42};
        // Not every book starts at chapter 1: book 3 runs from 10 to 16, and book 11 has chapter 6
        // alone.
        const int first[16] = {0, 1, 1, 10, 1, 1, 1, 1, 1, 1, 1, 6, 1, 1, 1, 1};
        const int last[16] = {0, 9, 16, 16, 16, 15, 14, 16, 19, 51, 5, 6, 1, 1, 1, 1};
        for (int b = 1; b <= 15; ++b)
            QTest::addRow("book %d", b) << b << counts[b] << first[b] << last[b];
    }
    void versesPerBook()
    {
        if (!haveFile()) QSKIP("Apocrypha.mdb is not built");
        QFETCH(int, book);
        QFETCH(int, verses);
        QFETCH(int, firstChapter);
        QFETCH(int, lastChapter);
        // The two chapter checks below see just the ends of a book; this count is what notices
        // verses lost in between. A book with no rows fails here with 0.
        QCOMPARE(db().number(QStringLiteral("select count(*) from tblMain where book=%1").arg(book)), verses);
        QCOMPARE(db().number(QStringLiteral("select min(chapter) from tblMain where book=%1").arg(book)), firstChapter);
        QCOMPARE(db().number(QStringLiteral("select max(chapter) from tblMain where book=%1").arg(book)), lastChapter);
    }

    void repairsInTheFile()
    {
        if (!haveFile()) QSKIP("Apocrypha.mdb is not built");
        // Sirach 17:2-20:9 once each, no stray text, 20:9 whole.
        QCOMPARE(db().number(QStringLiteral("select count(*) from (select chapter, verse from tblMain where book=9 "
                                            "group by chapter, verse having count(*) > 1)")),
                 0);
        // Folds chapter and verse into one key, 17:2 becoming 17002, which is unique while verses
        // stay below 1000. Equal counts mean that no verse of the four chapters is there twice.
        QCOMPARE(db().number(QStringLiteral("select count(*) from tblMain where book=9 and chapter between 17 and 20")),
                 db().number(QStringLiteral("select count(distinct chapter * 1000 + verse) from tblMain where book=9 and chapter between 17 and 20")));
        // The tail of a damaged verse copy, the same fragment that gluedAndRepeatedVerses() feeds
        // to the parser.
        QCOMPARE(db().number(QStringLiteral("select count(*) from tblMain where body like '%t,1);%'")), 0);
        // Compared in full, because a check of the opening words would not notice a lost ending.
        QCOMPARE(body(db(), 9, 20, 9),
                 QStringLiteral("There is a sinner that hath good success in evil things; and there is a gain that turneth to loss."));
        QCOMPARE(db().number(QStringLiteral("select count(*) from tblMain where book=9 and chapter=17")), 32);
        // 44:23 split off 44:22.
        QVERIFY(body(db(), 9, 44, 22).endsWith(QLatin1String("and the covenant,")));
        // Together with the check above this pins both sides of the cut: 22 ends just where 23
        // begins.
        QVERIFY(body(db(), 9, 44, 23).startsWith(QLatin1String("And made it rest upon the head of Jacob.")));
        // The Prologue as 1:0, the first verse of Sirach, its two paragraphs.
        const QString prologue = body(db(), 9, 1, 0);
        QVERIFY(prologue.startsWith(QLatin1String("This Jesus was the son of Sirach")));
        // The phrase runs across the join of the two paragraphs, so it proves that both are there
        // with a single blank between them.
        QVERIFY(prologue.contains(QLatin1String("so reputed also. Whereas many and great things")));
        // The heading of the Prologue is not part of its text.
        QVERIFY(!prologue.contains(QLatin1String("A Prologue made by")));
        // The lowest ID of the book belongs to 1:0, so the Prologue is stored before 1:1. Were 1:0
        // absent, the right side would be 0 and the check would fail.
        QCOMPARE(db().number(QStringLiteral("select min(ID) from tblMain where book=9")),
                 db().number(QStringLiteral("select ID from tblMain where book=9 and chapter=1 and verse=0")));
        // Manasses 1-14, verse 8 on its own, no "cb".
        QCOMPARE(db().number(QStringLiteral("select count(distinct verse) from tblMain where book=14 and verse between 1 and 14")), 14);
        QVERIFY(body(db(), 14, 1, 7).endsWith(QLatin1String("unto me that am a sinner:")));
        // The small "for" is right: verse 8 goes on with the sentence that verse 7 breaks off at
        // its colon.
        QVERIFY(body(db(), 14, 1, 8).startsWith(QLatin1String("for I have sinned above the number")));
        // The Epistle of Jeremy: verses 1-73, verse 1 once (not its heading again).
        QCOMPARE(db().number(QStringLiteral("select count(*) from tblMain where book=11 and chapter=6 and verse between 1 and 73")), 73);
        QVERIFY(body(db(), 11, 6, 1).startsWith(QLatin1String("A copy of an epistle, which Jeremy sent")));
        QCOMPARE(body(db(), 11, 6, 73),
                 QStringLiteral("Better therefore is the just man that hath none idols: for he shall be far from reproach."));
        QVERIFY(body(db(), 11, 6, 11).contains(QLatin1String("men with garments, being gods of silver")));
        // Apostrophes as typed; no curly ones, no markup, no non-breaking blanks.
        QCOMPARE(db().number(QStringLiteral("select count(*) from tblMain where body like '%'||char(8217)||'%' "
                                            "or body like '%'||char(160)||'%' or body like '%<%' or body like '%&%'")),
                 0);
        QVERIFY(body(db(), 15, 1, 27).contains(QLatin1String("the dragon's mouth, and so the dragon burst in sunder: and Daniel")));
    }

    // Each row pairs the right reading with the misprint it replaces. typos() wants the first
    // present and the second gone.
    void typos_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("bad");
        QTest::newRow("2 Esdras 1:1") << 2 << 1 << 1 << "the son of Sadoc" << "the sou of";
        QTest::newRow("Judith 10:1") << 7 << 10 << 1 << "and had made" << "and bad made";
        QTest::newRow("Wisdom 2:22") << 8 << 2 << 22 << "they knew them" << "kn ew";
        QTest::newRow("Bel 1:18") << 15 << 1 << 18 << "opened the door," << "the dour";
        QTest::newRow("1 Maccabees 1:7") << 4 << 1 << 7 << "reigned twelve years" << "twelves";
        // The misprint has the digit zero where the letter O belongs.
        QTest::newRow("Azariah 1:46") << 13 << 1 << 46 << "O ye dews" << "0 ye";
        // Here the good reading alone proves little: "for a servant. ." contains it too, and just
        // the second check rejects the stray stop.
        QTest::newRow("Sirach 33:24") << 9 << 33 << 24 << "for a servant." << ". .";
        QTest::newRow("Azariah 1:35") << 13 << 1 << 35 << "bless ye the Lord:" << "Lord :";
        QTest::newRow("Azariah 1:36") << 13 << 1 << 36 << "bless ye the Lord:" << "Lord :";
        QTest::newRow("Bel 1:27") << 15 << 1 << 27 << "burst in sunder:" << "sunder :";
    }
    void typos()
    {
        if (!haveFile()) QSKIP("Apocrypha.mdb is not built");
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(QString, good);
        QFETCH(QString, bad);
        const QString text = body(db(), book, chapter, verse);
        // The verse itself is the failure message, so that the actual wording shows in the log.
        QVERIFY2(text.contains(good), qPrintable(text));
        QVERIFY2(!text.contains(bad), qPrintable(text));
    }

    // ---- the repairs on small texts -------------------------------------
    void gluedAndRepeatedVerses()
    {
        // Five markers give four verses. The first copy of 1:2 has a piece of another verse stuck
        // to it, and 1:4 starts in the middle of a line, so verses must be cut at the markers and
        // not at the line ends. The second 1:2 replaces the first in its old place, at index 1.
        const QString text = QStringLiteral(
            "[1:1] one\n"
            "[1:2] two damaged and t,1);one again\n"
            "[1:3] three: cb[1:4] four \n"
            "[1:2] two whole\n");
        const SourceVerses v = ApocryphaSource::parseVerseFile(text, 14, QStringLiteral("man.txt"));
        QCOMPARE(int(v.size()), 4);
        QCOMPARE(v[1].body, QStringLiteral(" two whole"));  // the later copy wins
        // The parser leaves the leading blank and the stray "cb" alone; it just ends the verse at
        // the next marker.
        QCOMPARE(v[2].body, QStringLiteral(" three: cb"));
        QCOMPARE(v[3].verse, 4);
        QCOMPARE(v[3].body, QStringLiteral(" four"));
    }

    void unnumberedLineIsRefused()
    {
        // A line without a [chapter:verse] marker must stop the build and not be added quietly to
        // the verse before it.
        QVERIFY_THROWS_EXCEPTION(BuildError,
                                 ApocryphaSource::parseVerseFile(QStringLiteral("[1:1] a\nstray text\n"), 1, QStringLiteral("x.txt")));
    }

    void pageVersesFromTheVerseSpansOnly()
    {
        const QString page = QStringLiteral(
            "\xFEFF<!DOCTYPE html>\n<html><body><div class=\"main\">"
            "<div class='s'>Heading that repeats verse one </div>"
            "<div class='p'>First   paragraph’s text.  </div>"
            "<div class='p'>Second paragraph.</div>"
            "<div class='p'> <span class=\"verse\" id=\"V1\">1&#160;</span>Verse one.   </div>"
            "<div class='p'> <span class=\"verse\" id=\"V2\">2&#160;</span>Verse <span class='add'>two</span> here. </div>"
            "</div><div class=\"copyright\">You may copy</div></body></html>");
        QStringList leading;
        const SourceVerses v = ApocryphaSource::parsePage(page, 11, 6, QStringLiteral("p.htm"), &leading);
        QCOMPARE(int(v.size()), 2);
        QCOMPARE(v[0].body, QStringLiteral("Verse one."));
        // The tags of the inner span go, but the word inside it stays.
        QCOMPARE(v[1].body, QStringLiteral("Verse two here."));
        QCOMPARE(v[1].chapter, 6);
        // Paragraphs before the first verse number are handed back separately, with runs of blanks
        // reduced to one and the curly apostrophe made straight. The heading, a div of another
        // class, is not among them.
        QCOMPARE(leading, (QStringList{QStringLiteral("First paragraph's text."), QStringLiteral("Second paragraph.")}));
    }

    void missingSourcesAreNamed()
    {
        QTemporaryDir texts, pages;
        QFile one(texts.filePath(QStringLiteral("tobit.txt")));
        QVERIFY(one.open(QIODevice::WriteOnly));
        one.write("[1:1] The book of the words of Tobit\n");
        one.close();
        const QStringList missing = ApocryphaSource(texts.path(), pages.path()).missingFiles();
        // Of the sources just tobit.txt exists, so fifteen names remain. They are full paths,
        // which is why the checks below build theirs with filePath().
        QCOMPARE(missing.size(), 13 + 2);
        QVERIFY(!missing.contains(texts.filePath(QStringLiteral("tobit.txt"))));
        QVERIFY(missing.contains(texts.filePath(QStringLiteral("sirach.txt"))));
        QVERIFY(missing.contains(pages.filePath(QStringLiteral("BAR06.htm"))));
    }

    void repairThatFindsNothingFails()
    {
        // A source that changed under a repair is noticed.
        SourceVerses verses{{2, 1, 1, QStringLiteral("already the son of Sadoc")}};
        // The verse already has the right reading that typos_data() lists for 2 Esdras 1:1, so the
        // misprint is not there to be replaced, and repair() must throw instead of passing over
        // it.
        QVERIFY_THROWS_EXCEPTION(BuildError, ApocryphaSource::repair(verses));
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_ApocryphaData)
#include "tst_ApocryphaData.moc"
