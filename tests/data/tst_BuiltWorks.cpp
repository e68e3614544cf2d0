// The built "strongs.mdb", "easton.mdb" and "comment.mdb" in the program's
// data folder (or $SCRIVELA_BIBLES_DIR): counts and the repairs of the
// sources' defects. A file that is not there is skipped.
#include "DataFolder.h"
#include "DbQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {
// Checks finished databases from the outside: a test finds its file through builtFile, leaves
// early when it is absent, opens it with DbQuery and then compares columns, row counts and sample
// texts with fixed values. Many repairs are checked as queries that count the rows still showing a
// defect, so the expected answer is 0. The tests share no state, and their queries only read.
// Exact totals and quoted passages tie them to one state of the source texts, so a change in the
// built content has to be matched here.
QString builtFile(const QString& name)
{
    // An unset variable and one set to nothing both come back as an empty string, so both fall
    // back to the program's own folder.
    QString folder = qEnvironmentVariable("SCRIVELA_BIBLES_DIR");
    if (folder.isEmpty()) folder = DataFolder::bibles();
    return QDir(folder).filePath(name);
}
}  // namespace

// QtTest runs the private slots as separate tests, so a skip or a failure in one still lets the
// others run.
class tst_BuiltWorks : public QObject {
    Q_OBJECT

private slots:
    void strongs()
    {
        const QString path = builtFile(QStringLiteral("strongs.mdb"));
        // QSKIP returns from the test function, so DbQuery is not given a path where no file
        // exists.
        if (!QFileInfo::exists(path)) QSKIP("strongs.mdb has not been built");
        DbQuery db(path);
        QVERIFY2(db.isOpen(), qPrintable(db.error()));
        QCOMPARE(db.columns(QStringLiteral("tblmain")), (QStringList{"ID", "word", "SmallCode", "Description"}));
        // The total is the sum of the two parts checked below: 8674 Hebrew rows and 5523 Greek
        // rows make 14197.
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblmain")), 14197);
        // Hebrew H1-H8674 as ID 1-8674 (H2200 once), then the Greek without "Not Used".
        QCOMPARE(db.row(QStringLiteral("select min(SmallCode), max(SmallCode), count(distinct SmallCode), count(*) from tblmain "
                                       "where Description like 'Hebrew H%'")),
                 (QVariantList{1, 8674, 8674, 8674}));
        // The Hebrew rows can be looked up by ID as if it were the Strong's number. That does not
        // hold for the Greek rows, whose IDs begin after 8674.
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblmain where ID <> SmallCode and ID <= 8674")), 0);
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblmain where Description like 'Greek G%' and ID > 8674")), 5523);
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblmain where Description like '%Not Used%'")), 0);
        // Rebuilds the heading from the row's own columns: ID 1 must begin with "Hebrew H1: ". A
        // null Description would make the condition null and escape this count, but the two prefix
        // counts above already account for the 14197 rows.
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblmain where Description not like (case when ID <= 8674 "
                                          "then 'Hebrew H' else 'Greek G' end) || SmallCode || ': %'")),
                 0);
        // Plain transliterations; the repairs of the Hebrew module.
        QCOMPARE(db.text(QStringLiteral("select word from tblmain where ID = 1")), QStringLiteral("ab"));
        // The Greek row is found by its heading, since its ID is not its number. The colon in the
        // pattern keeps out G260 to G269.
        QCOMPARE(db.text(QStringLiteral("select word from tblmain where Description like 'Greek G26:%'")), QStringLiteral("agape"));
        QCOMPARE(db.text(QStringLiteral("select word from tblmain where ID = 2200")), QStringLiteral("zeiq"));
        // An entry with several spellings holds them in the one word field, parted by blanks.
        QCOMPARE(db.text(QStringLiteral("select word from tblmain where ID = 5019")),
                 QStringLiteral("nebukadnetstsar nebukadretstsar nebukadretsor"));
        // The first glob finds a character outside the range from blank to tilde, such as an
        // accented letter or a line break. The second pattern contains an apostrophe and so stands
        // in double quotes, which SQLite reads as a string when no column has that name.
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblmain where word = '' or word is null or word glob '*[^ -~]*' "
                                          "or word glob \"*['`]*\"")),
                 0);
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblmain where Description glob '*[{}<>]*'")), 0);
        // The ID limit matters: the accented omega is out of place only in the Hebrew entries, and
        // the Greek ones may contain it.
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblmain where ID <= 8674 and Description like '%ώ%'")), 0);
        // endsWith pins the close of the article, so both a cut-off text and anything left over
        // after "Abi-" fail.
        QVERIFY(db.text(QStringLiteral("select Description from tblmain where ID = 1"))
                    .endsWith(QStringLiteral("- chief, (fore-) father ([-less]), X patrimony, principal. Compare names in \"Abi-\"")));
        QVERIFY(db.text(QStringLiteral("select Description from tblmain where ID = 157")).contains(QStringLiteral("love (-d, -ly, -r), like, friend.")));
        QVERIFY(db.text(QStringLiteral("select Description from tblmain where ID = 415")).contains(QStringLiteral("yiśrâ'êl")));
    }

    void easton()
    {
        const QString path = builtFile(QStringLiteral("easton.mdb"));
        if (!QFileInfo::exists(path)) QSKIP("easton.mdb has not been built");
        DbQuery db(path);
        QVERIFY2(db.isOpen(), qPrintable(db.error()));
        QCOMPARE(db.columns(QStringLiteral("easton")), (QStringList{"ID", "name", "Description"}));
        // With distinct IDs, 3962 rows between 1 and 3962 leave no gap in the numbering.
        QCOMPARE(db.row(QStringLiteral("select count(*), min(ID), max(ID) from easton")), (QVariantList{3962, 1, 3962}));
        QCOMPARE(db.text(QStringLiteral("select name from easton where ID = 1")), QStringLiteral("A"));
        QCOMPARE(db.number(QStringLiteral("select count(*) from easton where name in ('Kadesh', 'Salmon')")), 2);
        QCOMPARE(db.number(QStringLiteral("select count(*) from easton where name = 'Olives, Mount of'")), 1);
        QCOMPARE(db.number(QStringLiteral("select count(*) from easton where name like '%’%'")), 0);
        // The doubled quote is SQL's way to write one apostrophe. Together with the check above it
        // shows that the names have the straight apostrophe and not the curly one, and that it was
        // not simply dropped.
        QCOMPARE(db.number(QStringLiteral("select count(*) from easton where name like '%''%'")), 21);
        // No links, no "_" marks, CR LF line breaks only, no empty article.
        QCOMPARE(db.number(QStringLiteral("select count(*) from easton where Description like '%](%' or instr(Description, '_') > 0 "
                                          "or replace(Description, char(13) || char(10), '') glob '*[' || char(10) || char(13) || ']*' "
                                          "or trim(Description) = ''")),
                 0);
        // The first 64 characters end inside the first Bible reference, which shows that it stands
        // in the text as plain words.
        QCOMPARE(db.text(QStringLiteral("select substr(Description, 1, 64) from easton where name = 'Aaron'")),
                 QStringLiteral("The eldest son of Amram and Jochebed, a daughter of Levi (Ex. 6:"));
        const QString abomination = db.text(QStringLiteral("select Description from easton where name = 'Abomination'"));
        // The numbered points begin on lines of their own, after a CR LF pair.
        QVERIFY(abomination.startsWith(QStringLiteral("This word is used,\r\n(1.) To express the idea")));
        QVERIFY(abomination.contains(QStringLiteral("\r\n(4.) Daniel (11:31)")));
        // Clean paragraphs: none starts or ends with a blank, no doubled
        // blank, no table pipes; the tables are lines of tab-separated cells.
        QCOMPARE(db.number(QStringLiteral("select count(*) from easton where Description like ' %' or Description like '% ' "
                                          "or instr(Description, char(10) || ' ') or instr(Description, ' ' || char(13)) "
                                          "or instr(Description, '  ') or instr(Description, '|')")),
                 0);
        // Two CR LF pairs in a row make the blank line between paragraphs.
        QVERIFY(db.text(QStringLiteral("select Description from easton where name = 'Abraham'"))
                    .contains(QStringLiteral("(Gen. 21:12). (See HAGAR; ISHMAEL.)\r\n\r\nAt ")));
        const QString dispersion = db.text(QStringLiteral("select Description from easton where name = 'Dispersion'"));
        QVERIFY(dispersion.contains(QStringLiteral("\r\n\r\nFrom the time of Pompey the Great")));
        // Tabs before the dash give the depth in the list: none for Japheth, one for Gomer, two
        // for the text under Gomer.
        QVERIFY(dispersion.contains(QStringLiteral("\r\n- Japheth\r\n\t- Gomer\r\n\t\tCimmerians, Armenians\r\n\t- Magog\r\n")));
        QVERIFY(dispersion.contains(QStringLiteral("\r\n\t- Javan\r\n\t\t- Elishah\r\n\t\t\tGreeks\r\n")));
        QVERIFY(db.text(QStringLiteral("select Description from easton where name = 'Chronology'"))
                    .contains(QStringLiteral("\r\nCreation\t4004\t5411\r\nFlood\t2348\t3155\r\n")));
        // instr gives a position, and any position above 0 counts as true. Dispersion and
        // Chronology, checked above, are two of the four articles with tabs.
        QCOMPARE(db.number(QStringLiteral("select count(*) from easton where instr(Description, char(9))")), 4);
    }

    void comment()
    {
        const QString path = builtFile(QStringLiteral("comment.mdb"));
        if (!QFileInfo::exists(path)) QSKIP("comment.mdb has not been built");
        DbQuery db(path);
        QVERIFY2(db.isOpen(), qPrintable(db.error()));
        QCOMPARE(db.columns(QStringLiteral("tblComment")), (QStringList{"ID", "book", "chapter", "Comment"}));
        // One row per chapter, in Bible order, none empty.
        QCOMPARE(db.row(QStringLiteral("select count(*), count(distinct book * 1000 + chapter), min(ID), max(ID) from tblComment")),
                 (QVariantList{1189, 1189, 1, 1189}));
        // Joins a row to the one with the next ID and counts the pairs that do not ascend. The key
        // puts the book before the chapter: Genesis 50 gives 1050 and Exodus 1 gives 2001. The
        // last row has no partner and drops out of the join.
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblComment a join tblComment b on b.ID = a.ID + 1 "
                                          "where b.book * 1000 + b.chapter <= a.book * 1000 + a.chapter")),
                 0);
        // Null needs its own condition, because comparing trim(null) with '' gives null and the
        // row would not be counted.
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblComment where trim(Comment) = '' or Comment is null")), 0);
        // Markup, entities, verse marks and chapter titles gone.
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblComment where Comment glob '*[<>]*' or Comment like '%&amp;%' "
                                          "or Comment like '%#(%' or Comment glob '*Chapter [0-9]*' || char(13) || '*'")),
                 0);
        const QString genesis = db.text(QStringLiteral("select Comment from tblComment where ID = 1"));
        QVERIFY(genesis.startsWith(QStringLiteral("Genesis is a name taken from the Greek")));
        QVERIFY(genesis.contains(QStringLiteral("\r\nChapter Outline\r\nGod creates heaven and earth. (1-2)\r\nThe creation of light. (3-5)\r\n")));
        QVERIFY(genesis.indexOf(QStringLiteral("\r\nVerses 1-2\r\n")) < genesis.indexOf(QStringLiteral("\r\nVerses 3-5\r\n")));
        // The verse-0 slots: Leviticus 19 and Psalm 108 whole, a one-chapter book's introduction.
        QVERIFY(db.text(QStringLiteral("select Comment from tblComment where book = 3 and chapter = 19")).contains(QStringLiteral("ceremonial precepts")));
        QVERIFY(db.number(QStringLiteral("select length(Comment) from tblComment where book = 19 and chapter = 108")) > 300);
        // Obadiah has a single chapter, so the book number alone picks the row.
        QVERIFY(db.text(QStringLiteral("select Comment from tblComment where book = 31")).startsWith(QStringLiteral("The first part denounces the destruction of Edom")));
        // No book's commentary opens with the book's title, which the window's heading shows.
        const struct {
            int book;
            // Serves both as the text looked for and as the message that names the failing book.
            const char* title;
        } titles[] = {{1, "Genesis"}, {12, "2 Kings"}, {22, "Song of Solomon"}, {31, "Obadiah"}, {57, "Philemon"},
                      {63, "2 John"}, {65, "Jude"}, {66, "Revelation"}};
        // The line break is part of the comparison, so only a title on a line of its own fails.
        // The text for Genesis 1 does begin with the word "Genesis", but "is a name" follows it,
        // and it passes.
        for (const auto& t : titles)
            QVERIFY2(!db.text(QStringLiteral("select Comment from tblComment where book = %1 and chapter = 1").arg(t.book))
                          .startsWith(QLatin1String(t.title) + QStringLiteral("\r\n")),
                     t.title);
        // "Chapter Outline" is 15 characters long, so the cut takes just that heading.
        QCOMPARE(db.text(QStringLiteral("select substr(Comment, 1, 15) from tblComment where book = 12 and chapter = 1")),
                 QStringLiteral("Chapter Outline"));
        QVERIFY(db.text(QStringLiteral("select Comment from tblComment where book = 3 and chapter = 19")).contains(QStringLiteral("holy God, ver. 2.")));
    }
};

// The test class is declared in this .cpp, so the moc output has to be included after it for the
// Q_OBJECT code to be compiled.
QTEST_MAIN(tst_BuiltWorks)
#include "tst_BuiltWorks.moc"
