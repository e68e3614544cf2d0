// Building Bible files and "utils.mdb" through the builder's own code path,
// on small fixtures: the layout, and above all that a rebuild never loses
// the user's notes, highlights, groups and bookmarks, and that a failed
// build leaves nothing half-written where the program looks.
#include "BibleFile.h"
#include "BuildError.h"
#include "DbQuery.h"
#include "UtilsFile.h"

#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// Runs the builder on short verse lists and reads the resulting SQLite files back with DbQuery. A
// typical test builds once, writes rows as a user would, builds again with other verses, and then
// checks the reported outcome together with the rows. Verses get their IDs from their place in the
// list, so adding or removing one shifts those after it, and the user's rows have to follow. Each
// test makes its own TestEnv, and the file on disk is what links one build to the next. The
// metatype declarations let verse lists and outcomes serve as columns of QtTest data tables.
Q_DECLARE_METATYPE(SourceVerses)
Q_DECLARE_METATYPE(DataFile::Outcome)

namespace {
// Shared by the Bible builds here, so two builds in one folder meet the same kjv.mdb. The three
// strings come back unchanged as the single row of tblInfo.
const BibleInfo kjvInfo{QStringLiteral("kjv.mdb"), QStringLiteral("KJV - King James Version"), QStringLiteral("https://example.org/kjv")};

// Genesis 1:1, 2:1 and 2:2; the user's rows go on Genesis 2:1, ID 2.
SourceVerses fixture()
{
    // The fields are book, chapter, verse and text. The order of the list matters, since the first
    // entry gets ID 1, the second ID 2 and so on.
    return {{1, 1, 1, QStringLiteral("In the beginning God created the heaven and the earth.")},
            {1, 2, 1, QStringLiteral("Thus the heavens and the earth were finished, and all the host of them.")},
            {1, 2, 2, QStringLiteral("And on the seventh day God ended his work which he had made.")}};
}

// Only names the folder. A test that puts a file there before the first build has to create the
// folder itself with mkpath.
QString bibleFolder(const TestEnv& env) { return env.cRoot() + QStringLiteral("/bibles"); }

DataFile::Result buildBible(const QString& folder, const SourceVerses& verses)
{
    // A new DataFile is made for each call, so a second build can know of the first only through
    // the file on disk. A BuildError passes through to the caller.
    return BibleFile::dataFile(kjvInfo, verses).build(folder);
}

// A note and a highlight on Genesis 2:1, as the program writes them.
void writeUserRows(const QString& path)
{
    // The connection is local, so this DbQuery is gone before the caller builds again. A failing
    // QVERIFY2 returns from this helper only, and the calling test runs on although it is already
    // marked as failed.
    DbQuery db(path);
    QVERIFY2(db.exec(QStringLiteral("insert into tblNotes values (2, 'my note', 'Genesis 2:1')")), qPrintable(db.error()));
    QVERIFY2(db.exec(QStringLiteral("insert into tblHighlight values (2, 5, 10, '7')")), qPrintable(db.error()));
}

// The note and the highlight are there once each, under `id`, and stand on
// Genesis 2:1.
void checkUserRows(const QString& path, qint64 id)
{
    DbQuery db(path);
    // The plain count comes first because the join below would silently drop a note whose ID
    // matches no verse, and would not show a second copy either.
    QCOMPARE(db.number(QStringLiteral("select count(*) from tblNotes")), 1);
    QCOMPARE(db.row(QStringLiteral("select n.ID, n.Note, n.Title, m.book, m.chapter, m.verse from tblNotes n join tblMain m on m.ID = n.ID")),
             (QVariantList{id, QStringLiteral("my note"), QStringLiteral("Genesis 2:1"), 1, 2, 1}));
    QCOMPARE(db.number(QStringLiteral("select count(*) from tblHighlight")), 1);
    // END is an SQL keyword, so the column name has to be quoted. The colour was inserted as the
    // text '7' and is expected back as the number 7.
    QCOMPARE(db.row(QStringLiteral("select h.ID, h.start, h.\"End\", h.Colour, m.chapter, m.verse from tblHighlight h "
                                   "join tblMain m on m.ID = h.ID")),
             (QVariantList{id, 5, 10, 7, 2, 1}));
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, which fails against any expected content
    // that is not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class tst_DataFile : public QObject {
    Q_OBJECT
private slots:
    void newBibleFileHasTheProgramsLayout();
    // QtTest calls the slot with the _data ending first and then runs the test of the same name
    // once for each row it made.
    void rebuildKeepsNotesAndHighlights_data();
    void rebuildKeepsNotesAndHighlights();
    void rebuildMovesHighlightsWithTheirWords_data();
    void rebuildMovesHighlightsWithTheirWords();
    void rebuildKeepsAHighlightWhoseWordsAreGone();
    void failedUpdateLeavesTheFileAsItWas();
    void failedNewBuildLeavesNoFile();
    void unreadableFileIsMovedAsideNotDeleted();
    void olderFileGetsTheMissingUserTables();
    void utilsKeepsGroupsAndBookmarks();
};

void tst_DataFile::newBibleFileHasTheProgramsLayout()
{
    TestEnv env;
    const QString folder = bibleFolder(env);  // not there yet: the build makes it
    DataFile::Result result = buildBible(folder, fixture());
    QCOMPARE(result.outcome, DataFile::Outcome::Created);
    QCOMPARE(result.path, QDir(folder).filePath(QStringLiteral("kjv.mdb")));
    // The finished database must stand alone, with no temporary file of the build left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("kjv.mdb")});

    DbQuery db(result.path);
    QCOMPARE(db.row(QStringLiteral("select min(ID), max(ID), count(*) from tblMain")), (QVariantList{1, 3, 3}));
    // The third verse of the list has ID 3, although it is verse 2 of its chapter.
    QCOMPARE(db.row(QStringLiteral("select ID, book, chapter, verse, body from tblMain where book=1 and chapter=2 and verse=2")),
             (QVariantList{3, 1, 2, 2, QStringLiteral("And on the seventh day God ended his work which he had made.")}));
    QCOMPARE(db.row(QStringLiteral("select * from tblInfo")),
             (QVariantList{QStringLiteral("kjv.mdb"), QStringLiteral("KJV - King James Version"), QStringLiteral("https://example.org/kjv")}));
    QCOMPARE(db.columns(QStringLiteral("tblMain")),
             (QStringList{QStringLiteral("ID"), QStringLiteral("book"), QStringLiteral("chapter"), QStringLiteral("verse"),
                          QStringLiteral("body")}));
    QCOMPARE(db.columns(QStringLiteral("tblNotes")), (QStringList{QStringLiteral("ID"), QStringLiteral("Note"), QStringLiteral("Title")}));
    QCOMPARE(db.columns(QStringLiteral("tblHighlight")),
             (QStringList{QStringLiteral("ID"), QStringLiteral("start"), QStringLiteral("End"), QStringLiteral("Colour")}));
    // The user tables exist from the first build on, but start empty.
    QCOMPARE(db.number(QStringLiteral("select (select count(*) from tblNotes) + (select count(*) from tblHighlight)")), 0);
    // Looks for the exact wording of the CREATE statement, which SQLite keeps as written. With
    // INTEGER PRIMARY KEY the ID is the rowid itself, and SQLite stores the rowid in every index
    // entry, so an index can supply the ID without reading the table.
    QVERIFY(db.text(QStringLiteral("select sql from sqlite_master where name = 'tblMain'")).contains(QStringLiteral("ID INTEGER PRIMARY KEY")));

    // The program's queries are served by indexes: a chapter, a verse, and a
    // search over a range of books, which reads the index alone.
    auto plan = [&](const QString& sql) { return db.row(QStringLiteral("explain query plan ") + sql).value(3).toString(); };
    // Field 3 of a row of "explain query plan" is the text that describes the step. If no row came
    // back, the text would be empty and the check would fail.
    QVERIFY(plan(QStringLiteral("select id from tblMain where book=1 and chapter=2 and verse=1")).contains(QStringLiteral("INDEX")));
    // The pattern begins with a wildcard and cannot narrow the search, so the index helps through
    // the range of books and by holding the body as well.
    QVERIFY(plan(QStringLiteral("select id, body from tblMain where book>=1 and book<=5 and body like '%the%'"))
                .contains(QStringLiteral("COVERING INDEX")));
    // For "select *" to be covered, the index must hold book, chapter, verse and body; the ID
    // comes with the entry.
    QVERIFY(plan(QStringLiteral("select * from tblMain where book=1 and chapter=2")).contains(QStringLiteral("COVERING INDEX")));
    // Reading an index gives the rows in Bible order, the order of the IDs.
    QCOMPARE(db.text(QStringLiteral("select group_concat(ID) from (select ID from tblMain where book>=1 and book<=5 and body like '%the%')")),
             QStringLiteral("1,2,3"));
}

void tst_DataFile::rebuildKeepsNotesAndHighlights_data()
{
    QTest::addColumn<SourceVerses>("second");
    QTest::addColumn<DataFile::Outcome>("outcome");
    QTest::addColumn<qint64>("id");  // of Genesis 2:1 afterwards

    QTest::newRow("same verses: left alone") << fixture() << DataFile::Outcome::UpToDate << qint64(2);

    // Only the wording of the first verse differs, so no ID moves, yet the file must be seen as
    // out of date.
    SourceVerses changed = fixture();
    changed[0].body = QStringLiteral("In the beginning God created the heavens and the earth.");
    QTest::newRow("changed text: rebuilt in place") << changed << DataFile::Outcome::Updated << qint64(2);

    SourceVerses longer = fixture();
    longer.push_back({1, 2, 3, QStringLiteral("And God blessed the seventh day.")});
    QTest::newRow("verse added after") << longer << DataFile::Outcome::Updated << qint64(2);

    SourceVerses earlier = fixture();
    // Inserted at index 1, the new verse takes ID 2 and pushes Genesis 2:1 from 2 to 3.
    earlier.insert(earlier.begin() + 1, {1, 1, 2, QStringLiteral("And the earth was without form, and void.")});
    QTest::newRow("verse added before: the rows move with their verse") << earlier << DataFile::Outcome::Updated << qint64(3);

    SourceVerses fewer = fixture();
    // Without Genesis 1:1, Genesis 2:1 becomes the first entry and its ID falls from 2 to 1.
    fewer.erase(fewer.begin());
    QTest::newRow("verse gone before: the rows move with their verse") << fewer << DataFile::Outcome::Updated << qint64(1);
}

void tst_DataFile::rebuildKeepsNotesAndHighlights()
{
    QFETCH(SourceVerses, second);
    QFETCH(DataFile::Outcome, outcome);
    QFETCH(qint64, id);

    TestEnv env;
    const QString path = buildBible(bibleFolder(env), fixture()).path;
    // The rows are written under ID 2, the place of Genesis 2:1 in the first build. Where the
    // second list shifts that verse, only a move by the builder can make the later check pass.
    writeUserRows(path);

    DataFile::Result result = buildBible(bibleFolder(env), second);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.path, path);
    checkUserRows(path, id);
    DbQuery db(path);
    QCOMPARE(db.number(QStringLiteral("select count(*) from tblMain")), qint64(second.size()));
    // Compares with the first verse of the new list, whichever it is: in the row with a verse gone
    // it is Genesis 2:1.
    QCOMPARE(db.text(QStringLiteral("select body from tblMain where ID = 1")), second.front().body);
    // The information row is replaced and not added a second time.
    QCOMPARE(db.number(QStringLiteral("select count(*) from tblInfo")), 1);

    // A third run finds the file complete.
    QCOMPARE(buildBible(bibleFolder(env), second).outcome, DataFile::Outcome::UpToDate);
    // Guards against shifting twice: with the verse added before, the ID must still be 3 after the
    // extra run.
    checkUserRows(path, id);
    QCOMPARE(QDir(bibleFolder(env)).entryList(QDir::Files), QStringList{QStringLiteral("kjv.mdb")});
}

void tst_DataFile::rebuildMovesHighlightsWithTheirWords_data()
{
    QTest::addColumn<QString>("oldBody");  // of Genesis 1:6
    QTest::addColumn<QString>("newBody");
    QTest::addColumn<QString>("word");     // highlighted before the rebuild
    QTest::addColumn<bool>("verseBefore"); // a verse added before it: its ID moves too

    const QString gen16 = QStringLiteral("And God said, Let there be a firmament in the midst of the waters.");
    // The mark and its blank add two characters, so "God" moves from 5-8 to 7-10.
    QTest::newRow("paragraph mark gained") << gen16 << QStringLiteral("¶ ") + gen16 << "God" << false;
    // Here both parts of the highlight change: the position by two characters and the ID from 2 to
    // 3.
    QTest::newRow("paragraph mark gained, verse added before") << gen16 << QStringLiteral("¶ ") + gen16 << "God" << true;
    // The curly and the straight apostrophe are one character each, so only the paragraph mark
    // shifts the word: "keeper" goes from 19-25 to 21-27. The changed apostrophe stands before the
    // word and must not break the match.
    QTest::newRow("paragraph mark and apostrophe") << QStringLiteral("Am I my brother’s keeper?")
                                                   << QStringLiteral("¶ Am I my brother's keeper?") << "keeper" << false;
    // The C++ escape stands for one backslash, so the code and its blank are four characters, and
    // "JEHOVAH" moves back from 20-27 to 16-23.
    QTest::newRow("markup code gone") << QStringLiteral("but by my name \\nd JEHOVAH was I not known to them.")
                                      << QStringLiteral("but by my name JEHOVAH was I not known to them.") << "JEHOVAH" << false;
    // The change of case keeps the length, so "yonder" must stay at 23-29.
    QTest::newRow("divine name in capitals") << QStringLiteral("while I meet the Lord yonder.")
                                             << QStringLiteral("while I meet the LORD yonder.") << "yonder" << false;
    // Two asterisks vanish before the word, so "abide" moves from 16-21 to 14-19.
    QTest::newRow("emphasis marks gone before the words") << QStringLiteral("and shall *ye* abide here?")
                                                          << QStringLiteral("and shall ye abide here?") << "abide" << false;
    // Only the marks in front count for the position: the phrase moves from 11-27 to 9-25, and the
    // second pair, which follows it, must not shift it further.
    QTest::newRow("emphasis marks gone on both sides, verse added before")
        << QStringLiteral("Will *ye* contend for Baal? or will *ye* save him?")
        << QStringLiteral("Will ye contend for Baal? or will ye save him?") << "contend for Baal" << true;
}

void tst_DataFile::rebuildMovesHighlightsWithTheirWords()
{
    QFETCH(QString, oldBody);
    QFETCH(QString, newBody);
    QFETCH(QString, word);
    QFETCH(bool, verseBefore);

    const QString gen11 = fixture().front().body;
    // Genesis 1:6 is the second entry and so has ID 2; the verse number plays no part in that.
    SourceVerses first{{1, 1, 1, gen11}, {1, 1, 6, oldBody}};
    TestEnv env;
    const QString path = buildBible(bibleFolder(env), first).path;
    // Highlights count characters from 1 while indexOf counts from 0, hence the added 1.
    const int start = int(oldBody.indexOf(word)) + 1;
    {
        DbQuery db(path);
        QVERIFY(db.exec(QStringLiteral("insert into tblNotes values (2, 'firmament', 'Genesis 1:6')")));
        // The end is the position just after the last character: "God" at 5 with three letters is
        // stored as 5 and 8.
        QVERIFY(db.exec(QStringLiteral("insert into tblHighlight values (2, %1, %2, '7')").arg(start).arg(start + word.size())));
        QVERIFY(db.exec(QStringLiteral("insert into tblHighlight values (1, 4, 13, '3')")));  // "beginning", a verse that stays
    }

    SourceVerses second{{1, 1, 1, gen11}, {1, 1, 6, newBody}};
    // Placed between the two others to keep Bible order, which gives Genesis 1:6 the ID 3.
    if (verseBefore) second.insert(second.begin() + 1, {1, 1, 5, QStringLiteral("And God called the light Day.")});
    QCOMPARE(buildBible(bibleFolder(env), second).outcome, DataFile::Outcome::Updated);

    // Opens the file anew at each call, so the same checks can run after the rebuild and again
    // after the run that changes nothing.
    auto check = [&] {
        DbQuery db(path);
        const qint64 id = verseBefore ? 3 : 2;
        // Colour 7 tells this highlight from the other one, which has colour 3. The join also
        // requires the note to have arrived at the same ID as the highlight.
        QCOMPARE(db.row(QStringLiteral("select h.ID, h.Colour, m.verse, n.Note from tblHighlight h join tblMain m on m.ID = h.ID "
                                       "join tblNotes n on n.ID = h.ID where h.Colour = 7")),
                 (QVariantList{id, 7, 6, QStringLiteral("firmament")}));
        const QVariantList moved = db.row(QStringLiteral("select start, \"End\" from tblHighlight where ID = %1").arg(id));
        const int newStart = moved.value(0).toInt(), newEnd = moved.value(1).toInt();
        // Cuts the stored range out of the new text and compares the words, so the data rows need
        // no expected positions. The start goes back to counting from 0, and end minus start is
        // the length.
        QCOMPARE(newBody.mid(newStart - 1, newEnd - newStart), word);
        // The first verse did not change, so its range must stay as it was even though its
        // neighbour's was moved.
        QCOMPARE(db.row(QStringLiteral("select start, \"End\" from tblHighlight where ID = 1")), (QVariantList{4, 13}));
        // The moved highlight replaces the old one: two went in, and two must come out.
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblHighlight")), 2);
    };
    check();
    // A run that finds the file up to date moves nothing again.
    QCOMPARE(buildBible(bibleFolder(env), second).outcome, DataFile::Outcome::UpToDate);
    check();
}

void tst_DataFile::rebuildKeepsAHighlightWhoseWordsAreGone()
{
    TestEnv env;
    const QString path =
        buildBible(bibleFolder(env), {{1, 1, 1, QStringLiteral("In the beginning God created the heaven and the earth.")}}).path;
    {
        DbQuery db(path);
        QVERIFY(db.exec(QStringLiteral("insert into tblHighlight values (1, 18, 29, '5')")));  // "God created"
    }
    // "God created" does not occur in the new text, so there is no new position to find.
    QCOMPARE(buildBible(bibleFolder(env), {{1, 1, 1, QStringLiteral("In the beginning the earth.")}}).outcome,
             DataFile::Outcome::Updated);
    // The highlight is kept with its old numbers and not deleted. The new verse has 27 characters,
    // so a stored end such as 29 can lie beyond the end of its text.
    QCOMPARE(DbQuery(path).row(QStringLiteral("select ID, start, \"End\", Colour from tblHighlight")), (QVariantList{1, 18, 29, 5}));
}

void tst_DataFile::failedUpdateLeavesTheFileAsItWas()
{
    TestEnv env;
    const QString path = buildBible(bibleFolder(env), fixture()).path;
    writeUserRows(path);

    // Twice the same verse: the verse index refuses it half-way through.
    SourceVerses bad = fixture();
    // Makes a half-done update visible: if any of the new verses had stayed in the file, the first
    // body would now read "changed".
    bad[0].body = QStringLiteral("changed");
    bad.push_back(bad.back());
    // The test depends on the error reaching the caller as a BuildError, and not as an outcome in
    // the result.
    QVERIFY_THROWS_EXCEPTION(BuildError, buildBible(bibleFolder(env), bad));

    checkUserRows(path, 2);
    DbQuery db(path);
    QCOMPARE(db.number(QStringLiteral("select count(*) from tblMain")), 3);
    QCOMPARE(db.text(QStringLiteral("select body from tblMain where ID = 1")), fixture().front().body);
    QCOMPARE(db.text(QStringLiteral("select FileName from tblInfo")), QStringLiteral("kjv.mdb"));
    // Building the good verses again must find nothing to do, so the failed run may not have left
    // any trace that makes the file look out of date.
    QCOMPARE(buildBible(bibleFolder(env), fixture()).outcome, DataFile::Outcome::UpToDate);
}

void tst_DataFile::failedNewBuildLeavesNoFile()
{
    TestEnv env;
    SourceVerses bad = fixture();
    bad.push_back(bad.back());
    QVERIFY_THROWS_EXCEPTION(BuildError, buildBible(bibleFolder(env), bad));
    // Hidden files are listed as well, so a leftover with a hidden name would also be noticed.
    QCOMPARE(QDir(bibleFolder(env)).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A partial file left by a run that was killed is replaced.
    QFile stale(QDir(bibleFolder(env)).filePath(QStringLiteral("kjv.mdb.partial")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("half");
    stale.close();
    // The outcome is Created, not Updated: the leftover does not count as an existing Bible file.
    QCOMPARE(buildBible(bibleFolder(env), fixture()).outcome, DataFile::Outcome::Created);
    QCOMPARE(QDir(bibleFolder(env)).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kjv.mdb")});
}

void tst_DataFile::unreadableFileIsMovedAsideNotDeleted()
{
    TestEnv env;
    // The foreign file is written before any build has run, so the folder has to be made here.
    QDir().mkpath(bibleFolder(env));
    const QString path = QDir(bibleFolder(env)).filePath(QStringLiteral("kjv.mdb"));
    const QByteArray foreign(4096, 'J');  // not an SQLite file, e.g. a real Jet file
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(foreign);
    // Closing writes out the buffered bytes, so the build meets the whole file.
    f.close();

    DataFile::Result result = buildBible(bibleFolder(env), fixture());
    // Nothing can be taken over from a file that cannot be read, so the result counts as a new
    // file.
    QCOMPARE(result.outcome, DataFile::Outcome::Created);
    // The note must name the new place of the old file, which is how the caller learns where it
    // went.
    QVERIFY(result.note.contains(QStringLiteral("kjv.mdb.unreadable")));
    QCOMPARE(fileBytes(path + QStringLiteral(".unreadable")), foreign);
    QCOMPARE(DbQuery(path).number(QStringLiteral("select count(*) from tblMain")), 3);
}

void tst_DataFile::olderFileGetsTheMissingUserTables()
{
    TestEnv env;
    QDir().mkpath(bibleFolder(env));
    const QString path = QDir(bibleFolder(env)).filePath(QStringLiteral("kjv.mdb"));
    // A file of the verses alone, with a note table of its own.
    {
        DataFile bare(QStringLiteral("kjv.mdb"));
        // IF NOT EXISTS lets the statement run on a file that already has the table, without
        // touching its rows.
        bare.addUserTable(QStringLiteral("CREATE TABLE IF NOT EXISTS tblNotes (ID INTEGER, Note TEXT, Title TEXT)"));
        // The parts are the table's name, its CREATE statement, further statements such as indexes
        // (none here), and the rows in column order.
        BuiltTable main{QStringLiteral("tblMain"),
                        QStringLiteral("CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book, chapter, verse, body)"),
                        {},
                        {{1, 1, 1, 1, QStringLiteral("old")}, {2, 1, 2, 1, QStringLiteral("old two")}}};
        bare.addBuiltTable(main);
        bare.build(bibleFolder(env));
    }
    {
        DbQuery db(path);
        QVERIFY(db.exec(QStringLiteral("insert into tblNotes values (2, 'my note', 'Genesis 2:1')")));
    }

    // In both files Genesis 2:1 is the second verse, so the note keeps ID 2 while the text under
    // it is replaced.
    QCOMPARE(buildBible(bibleFolder(env), fixture()).outcome, DataFile::Outcome::Updated);
    DbQuery db(path);
    QCOMPARE(db.columns(QStringLiteral("tblHighlight")),
             (QStringList{QStringLiteral("ID"), QStringLiteral("start"), QStringLiteral("End"), QStringLiteral("Colour")}));
    QCOMPARE(db.row(QStringLiteral("select n.Note, m.chapter, m.verse from tblNotes n join tblMain m on m.ID = n.ID")),
             (QVariantList{QStringLiteral("my note"), 2, 1}));
    // The first file had no tblInfo, so the build has to add built tables that are missing, not
    // just refill those it finds.
    QCOMPARE(db.text(QStringLiteral("select FileName from tblInfo")), QStringLiteral("kjv.mdb"));
}

void tst_DataFile::utilsKeepsGroupsAndBookmarks()
{
    TestEnv env;
    const QString folder = bibleFolder(env);
    DataFile::Result first = UtilsFile::dataFile().build(folder);
    QCOMPARE(first.outcome, DataFile::Outcome::Created);
    QCOMPARE(QFileInfo(first.path).fileName(), QStringLiteral("utils.mdb"));
    {
        DbQuery db(first.path);
        QCOMPARE(db.columns(QStringLiteral("tblGroups")), (QStringList{QStringLiteral("GroupID"), QStringLiteral("Description")}));
        QCOMPARE(db.columns(QStringLiteral("tblBookmarks")),
                 (QStringList{QStringLiteral("bookmarkID"), QStringLiteral("GroupIDLink"), QStringLiteral("description"),
                              QStringLiteral("book"), QStringLiteral("chapter"), QStringLiteral("verse")}));
        // The keys are given by the database, and a deleted key is not given again.
        QVERIFY(db.exec(QStringLiteral("insert into tblGroups (Description) values ('Faith')")));
        // Takes key 2, the highest so far, and is then deleted; that is the case in which a key
        // could be given out again.
        QVERIFY(db.exec(QStringLiteral("insert into tblGroups (Description) values ('Gone')")));
        QVERIFY(db.exec(QStringLiteral("delete from tblGroups where GroupID = 2")));
        QVERIFY(db.exec(QStringLiteral("insert into tblGroups (Description) values ('Hope')")));
        // "Faith" has 1, "Gone" had 2, so "Hope" must get 3. A plain INTEGER PRIMARY KEY in SQLite
        // takes one more than the largest key present and would give 2 again. Bookmarks refer to
        // their group by this number, so a reused key would put old bookmarks into a new group.
        QCOMPARE(db.number(QStringLiteral("select max(GroupID) from tblGroups")), 3);
        QVERIFY(db.exec(QStringLiteral("insert into tblBookmarks (GroupIDLink, description, book, chapter, verse) "
                                       "values ('1', 'John 3:16 For God so loved the world', '43', '3', '16')")));
        // The values went in as quoted text and must come back as numbers.
        QCOMPARE(db.row(QStringLiteral("select bookmarkID, GroupIDLink, book, chapter, verse from tblBookmarks")),
                 (QVariantList{1, 1, 43, 3, 16}));
    }

    // The user's own groups and bookmarks do not make the file out of date.
    QCOMPARE(UtilsFile::dataFile().build(folder).outcome, DataFile::Outcome::UpToDate);

    // A reference table added to the file later: built beside the user's tables.
    DataFile withTable = UtilsFile::dataFile();
    withTable.addBuiltTable({QStringLiteral("tblNames"), QStringLiteral("CREATE TABLE tblNames (Name TEXT, Meaning TEXT)"),
                             {QStringLiteral("CREATE INDEX idxNames ON tblNames (Name)")},
                             {{QStringLiteral("Aaron"), QStringLiteral("a teacher")}}});
    // A built table that the file does not have yet is enough to make the build report an update.
    QCOMPARE(withTable.build(folder).outcome, DataFile::Outcome::Updated);
    QCOMPARE(withTable.build(folder).outcome, DataFile::Outcome::UpToDate);

    DbQuery db(first.path);
    // Of the three groups inserted, the deleted one must stay gone and the other two must outlast
    // the update.
    QCOMPARE(db.number(QStringLiteral("select count(*) from tblGroups")), 2);
    QCOMPARE(db.text(QStringLiteral("select group_concat(Description) from tblGroups")), QStringLiteral("Faith,Hope"));
    QCOMPARE(db.text(QStringLiteral("select description from tblBookmarks where GroupIDLink = 1")),
             QStringLiteral("John 3:16 For God so loved the world"));
    QCOMPARE(db.text(QStringLiteral("select Meaning from tblNames where Name = 'Aaron'")), QStringLiteral("a teacher"));
}

// The tests need no window system, so this main creates only a QCoreApplication.
QTEST_GUILESS_MAIN(tst_DataFile)
#include "tst_DataFile.moc"
