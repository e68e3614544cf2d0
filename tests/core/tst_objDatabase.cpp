/*
 * Runs objDatabase against real SQLite files that BibleFixture creates inside a TestEnv, covering
 * opening, verse queries, moving, notes and highlights. A typical test builds kjv.mdb, opens it
 * with an empty name and then reads the current verse through members such as ID and Verse, which
 * follow the row of rstRecordset. Notes and highlights come from two side sets, rsNote and
 * rsColor, that show changes from elsewhere only after a refresh. Bad moves and failed openings
 * reach the caller as DbError, while a failing ExecuteSQL leaves an empty result instead. Files
 * are prepared before they are opened unless the test is about later changes.
 */
#include "BibleFixture.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/services/BusyPointer.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sqlite3.h>

namespace {

// mkpath creates missing parent folders and also succeeds if the folder exists, so this can be
// called repeatedly. An empty or bare file name is looked up here by OpenDatabase.
QString biblesFolder(const TestEnv& env)
{
    const QString folder = env.cRoot() + QStringLiteral("/bibles");
    QDir().mkpath(folder);
    return folder;
}

// Notes go in as 5, 2, 4, out of ID order, so a lookup that relied on sorted rows would fail.
// Verse 4 has a note with empty text, which must stay distinguishable from having no note. The
// highlight belongs to verse 3, from 2 to 6, with its colour stored as the text '5'.
QString makeKjv(const TestEnv& env)
{
    const QString path = BibleFixture::create(biblesFolder(env) + QStringLiteral("/kjv.mdb"));
    BibleFixture::exec(path, {
        "insert into tblNotes values (5, 'fifth', 'Genesis 1:5')",
        "insert into tblNotes values (2, 'second', 'Genesis 1:2')",
        "insert into tblNotes values (4, '', 'Genesis 1:4')",
        "insert into tblHighlight values (3, 2, 6, '5')",
    });
    return path;
}

// Returns the first column of the first row as a number, or -1 if the query can't be prepared or
// yields no row. It uses a read-only connection of its own, so it sees what was committed to the
// file and not what objDatabase holds in memory.
int rowsOf(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int(stmt, 0);
    // The statement has to be finalized before the close, because sqlite3_close refuses a
    // connection with open statements. Finalizing a null statement, as after a failed prepare,
    // does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return n;
}

// A test environment whose kjv.mdb (with three notes and one highlight) is
// open in db.
struct KjvFixture {
    // The order of the members matters: env must exist before makeKjv uses its folder. Destruction
    // runs backwards, so db is released while the environment still stands.
    TestEnv env;
    QString path = makeKjv(env);
    objDatabase db;
    KjvFixture() { db.OpenDatabase(QString()); }
};

// True only for a DbError. Any other exception passes through and fails the test, so an unexpected
// kind of error is not mistaken for the expected one.
template <typename F>
bool raises(F&& f)
{
    try {
        f();
    } catch (const DbError&) {
        return true;
    }
    return false;
}

}  // namespace

// Each test function builds its own files and database objects. The list of status texts is the
// only state the functions share, and it is emptied before each of them.
class tst_objDatabase : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. The sink captures this object, which is
    // why cleanup takes it away again.
    void init() { gMainStatusSink = [this](const QString& t) { m_status << t; }; m_status.clear(); }
    void cleanup() { gMainStatusSink = nullptr; }

    void openWithEmptyNameOpensKjvOnGenesis1()
    {
        TestEnv env;
        const QString path = makeKjv(env);
        objDatabase db;
        db.OpenDatabase(QString(), QString());
        QCOMPARE(db.Path(), path);
        QCOMPARE(db.ID().toInt(), 1);
        QCOMPARE(db.book().toInt(), 1);
        QCOMPARE(db.chapter().toInt(), 1);
        QCOMPARE(db.Verse().toInt(), 1);
        QCOMPARE(db.Body().toString(), BibleFixture::verseText(1, 1, 1));
        QVERIFY(!db.Eof());
        // Standing on the first row is not the same as being before it, so Bof is false here.
        QVERIFY(db.Bof() == false);
        // A successful opening reports exactly one status text. The failing openings further down
        // must report none.
        QCOMPARE(m_status, QStringList{QStringLiteral("Status: Ready")});
        QVERIFY(!BusyPointer::isBusy());
        QVERIFY(env.messages().boxes().empty());
        // the verse set holds Genesis 1 only
        db.Movelast();
        // Genesis 1 has 31 verses in the fixture. If the set held the whole table, the last row
        // would belong to Revelation 22.
        QCOMPARE(db.Verse().toInt(), 31);
        QCOMPARE(db.chapter().toInt(), 1);
    }

    void openNameFoundNowhereKeepsConnection()
    {
        TestEnv env;
        makeKjv(env);
        objDatabase db;
        db.OpenDatabase(QStringLiteral("kjv.mdb"));
        // Moves off the first row, so that a silent reopening, which would start at ID 1 again,
        // could be told from the kept position.
        db.Movenext();
        m_status.clear();
        db.OpenDatabase(QStringLiteral("nowhere.mdb"));
        // A name that can't be found clears Path but raises nothing and leaves the open connection
        // usable, as the query below shows.
        QVERIFY(db.Path().isEmpty());
        QCOMPARE(db.ID().toInt(), 2);   // still the earlier connection, same row
        db.ExecuteSQL(QStringLiteral("select * from tblMain where id = 7"));
        QCOMPARE(db.ID().toInt(), 7);
        QVERIFY(m_status.isEmpty());
        QVERIFY(env.messages().boxes().empty());
        QVERIFY(!BusyPointer::isBusy());
    }

    void openFullPathOutsideTheDataFolders()
    {
        TestEnv env;
        // This file lies in the root folder and not in the bibles folder, so it can only be found
        // by its full path.
        const QString path = BibleFixture::create(env.root() + QStringLiteral("/elsewhere.mdb"));
        objDatabase db;
        db.OpenDatabase(path);
        QCOMPARE(db.Path(), path);
        QCOMPARE(db.ID().toInt(), 1);
    }

    void badFileReachesCallerAndKeepsEarlierConnection_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no tblMain") << "notblmain";
        QTest::newRow("not a database") << "text";
        QTest::newRow("locked") << "locked";
    }
    void badFileReachesCallerAndKeepsEarlierConnection()
    {
        QFETCH(QString, kind);
        TestEnv env;
        const QString good = makeKjv(env);
        const QString bad = env.root() + QStringLiteral("/bad.mdb");
        // Stays null for the other two kinds. For "locked" it is a second connection whose
        // exclusive transaction keeps the file from being read.
        sqlite3* locker = nullptr;
        if (kind == QLatin1String("notblmain")) {
            // A valid database that lacks the verse table, so the failure comes from the query on
            // tblMain and not from the file format.
            BibleFixture::exec(bad, {"create table tblInfo (FileName text, Translation text, URL text)"});
        } else if (kind == QLatin1String("text")) {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 4096 bytes without the SQLite file header, which the engine refuses as not being a
            // database.
            f.write(QByteArray(4096, 'x'));
        } else {
            BibleFixture::create(bad);
            QCOMPARE(sqlite3_open_v2(QFile::encodeName(bad).constData(), &locker, SQLITE_OPEN_READWRITE, nullptr),
                     SQLITE_OK);
            QCOMPARE(sqlite3_exec(locker, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
        }

        objDatabase db;
        db.OpenDatabase(good);
        // Goes to John 3, away from the Genesis 1 where every opening starts. Had the failed
        // opening reset the position, book would not be 43 below.
        db.ExecuteSQL(QStringLiteral("select * from tblMain where book = 43 and chapter = 3"));
        m_status.clear();
        QVERIFY(raises([&] { db.OpenDatabase(bad); }));
        // The lock is released right after the attempt, before any check can leave the function
        // early.
        if (locker) {
            sqlite3_exec(locker, "rollback", nullptr, nullptr, nullptr);
            sqlite3_close(locker);
        }
        QVERIFY(!BusyPointer::isBusy());
        QVERIFY(m_status.isEmpty());
        // the earlier connection and its position are intact
        QCOMPARE(db.Path(), good);
        QCOMPARE(db.book().toInt(), 43);
        QCOMPARE(db.Verse().toInt(), 1);
        // The notes still come from the good file, so the failed opening has not replaced the side
        // sets either.
        QCOMPARE(db.FindNote(5), QStringLiteral("[fifth]"));
        db.ExecuteSQL(QStringLiteral("select * from tblMain where id = 10"));
        QCOMPARE(db.ID().toInt(), 10);
    }

    void bibleWithoutGenesis1StartsAtRevelation22()
    {
        TestEnv env;
        // Each triple is book, chapter and number of verses: Exodus 1 with 3 verses and Revelation
        // 22 with 21. The query for Genesis 1 therefore finds nothing, and the opening takes the
        // same way out as a reader who runs past the end.
        BibleFixture::create(biblesFolder(env) + QStringLiteral("/kjv.mdb"), {{2, 1, 3}, {66, 22, 21}});
        objDatabase db;
        db.OpenDatabase(QString());
        QCOMPARE(env.messages().prompts(), QStringList{QStringLiteral("You are at the end of the Bible")});
        QCOMPARE(env.messages().boxes().front().style, int(vbOKOnly));
        QCOMPARE(db.book().toInt(), 66);
        QCOMPARE(db.chapter().toInt(), 22);
        QCOMPARE(db.Verse().toInt(), 1);
    }

    void queryBCV()
    {
        KjvFixture f;
        objDatabase& db = f.db;
        // the verses strictly between the two ids
        QVERIFY(db.QueryBCV(0, 0, 5, 3));
        db.Update();
        QCOMPARE(db.ID().toInt(), 6);
        db.Movenext();
        QCOMPARE(db.ID().toInt(), 7);
        db.Movenext();
        QVERIFY(db.Eof());
        // a whole chapter
        QVERIFY(db.QueryBCV(43, 4, 0));
        db.Update();
        QCOMPARE(db.book().toInt(), 43);
        QCOMPARE(db.chapter().toInt(), 4);
        // nothing found: the message, then Revelation 22
        QVERIFY(!db.QueryBCV(12, 1, 0));
        db.Update();
        QCOMPARE(f.env.messages().prompts(), QStringList{QStringLiteral("You are at the end of the Bible")});
        QCOMPARE(db.book().toInt(), 66);
        QCOMPARE(db.chapter().toInt(), 22);
    }

    void queryBCVTable_data()
    {
        QTest::addColumn<QVariant>("book");
        QTest::addColumn<QVariant>("chapter");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<int>("howMany");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("firstId");
        QTest::addColumn<int>("rows");
        // ids: Genesis 1-3 1-80, Exodus 1 81-102, John 3 103-138, John 4 139-192, Revelation 22 193-213
        QTest::newRow("chapter") << QVariant(43) << QVariant(4) << QVariant(0) << 0 << true << 139 << 54;
        // Numbers given as texts work like numbers, and the ID may be a null QVariant because a
        // chapter query does not use it.
        QTest::newRow("chapter as texts") << QVariant("43") << QVariant("3") << QVariant() << 0 << true << 103 << 36;
        // A negative count acts like 0, so ID 9 plays no part. Genesis 3 holds IDs 57 to 80, which
        // is 24 rows.
        QTest::newRow("negative count is a chapter") << QVariant(1) << QVariant(3) << QVariant(9) << -1 << true << 57 << 24;
        // More than 30 and less than 34 gives 31, 32 and 33: a count of 4 yields three rows.
        QTest::newRow("strictly between") << QVariant(0) << QVariant(0) << QVariant(30) << 4 << true << 31 << 3;
        // No whole number lies between 5 and 6, so a count of 1 finds nothing and falls back to
        // the 21 verses of Revelation 22, IDs 193 to 213.
        QTest::newRow("count 1 selects nothing") << QVariant(1) << QVariant(1) << QVariant(5) << 1 << false << 193 << 21;
        // The range asks for 211 to 219 but the table ends at 213. Three rows count as found, so
        // neither message nor fallback follows.
        QTest::newRow("runs off the end") << QVariant(0) << QVariant(0) << QVariant(210) << 10 << true << 211 << 3;
        // One step further than the row above: the range 214 to 217 is wholly outside the table,
        // so the fallback applies.
        QTest::newRow("past the end") << QVariant(0) << QVariant(0) << QVariant(213) << 5 << false << 193 << 21;
        QTest::newRow("chapter the book lacks") << QVariant(43) << QVariant(5) << QVariant(1) << 0 << false << 193 << 21;
        // Pasted into the SQL as it stands, this text would change the condition and select other
        // rows. The expected result is the same as for a chapter that doesn't exist.
        QTest::newRow("text that is no number") << QVariant("1 or 1=1") << QVariant(1) << QVariant(1) << 0 << false << 193 << 21;
    }
    void queryBCVTable()
    {
        QFETCH(QVariant, book);
        QFETCH(QVariant, chapter);
        QFETCH(QVariant, id);
        QFETCH(int, howMany);
        QFETCH(bool, found);
        QFETCH(int, firstId);
        QFETCH(int, rows);
        KjvFixture f;
        objDatabase& db = f.db;
        QCOMPARE(db.QueryBCV(book, chapter, id, qint16(howMany)), found);
        QCOMPARE(f.env.messages().prompts(),
                 found ? QStringList() : QStringList{QStringLiteral("You are at the end of the Bible")});
        db.Update();
        QCOMPARE(db.ID().toInt(), firstId);
        // Walks the whole set, since a correct first ID alone would not show rows missing from or
        // added to the end. Movenext from the last row sets Eof and ends the loop.
        int n = 0;
        while (!db.Eof()) {
            ++n;
            db.Movenext();
        }
        QCOMPARE(n, rows);
        QVERIFY(!BusyPointer::isBusy());
    }

    void membersReadTheCurrentRowLive()
    {
        KjvFixture f;
        objDatabase& db = f.db;
        db.ExecuteSQL(QStringLiteral("select * from tblMain where book = 1 and chapter = 1"));
        // A QVariant taken from a member is a snapshot. It still holds 1 at the end, although the
        // member itself has followed every move.
        const QVariant copied = db.ID();
        db.Movenext();
        QCOMPARE(db.ID().toInt(), 2);
        // a move made by a caller on the result set itself, without Update
        db.rstRecordset->MoveNext();
        QCOMPARE(db.ID().toInt(), 3);
        QCOMPARE(db.Verse().toInt(), 3);
        db.rstRecordset->MoveLast();
        QCOMPARE(db.Verse().toInt(), 31);
        QCOMPARE(copied.toInt(), 1);
        db.Moveprevious();
        QCOMPARE(db.Verse().toInt(), 30);
        db.Movefirst();
        QCOMPARE(db.Verse().toInt(), 1);
        QVERIFY(db.Bof() == false);
    }

    void fieldsMissingFromAQueryKeepTheirBinding()
    {
        KjvFixture f;
        objDatabase& db = f.db;
        db.ExecuteSQL(QStringLiteral("select id from tblmain where book=43 AND chapter=3 and verse = 16"));
        // Genesis 1-3 and Exodus 1 take up IDs 1 to 102, so John 3:16 is 102 + 16 = 118.
        QCOMPARE(db.ID().toInt(), 118);
        // book stays bound to the replaced (closed) result set
        QVERIFY(raises([&] { db.book(); }));
        // A query that delivers the columns again binds all of them to the new set, which ends the
        // stale state of book.
        db.ExecuteSQL(QStringLiteral("select * from tblmain where id = 118"));
        QCOMPARE(db.book().toInt(), 43);
        QCOMPARE(db.Verse().toInt(), 16);
    }

    void movesPastTheEndFailToTheCaller()
    {
        KjvFixture f;
        objDatabase& db = f.db;
        // IDs 212 and 213, the last two rows. The first move reaches 213, the second goes past it
        // and sets Eof, and only a further move raises an error.
        db.ExecuteSQL(QStringLiteral("select * from tblMain where id >= 212"));
        db.Movenext();
        QVERIFY(!db.Eof());
        db.Movenext();
        QVERIFY(db.Eof());
        QVERIFY(raises([&] { db.ID(); }));
        QVERIFY(raises([&] { db.Movenext(); }));
    }

    void executeSqlFailuresAndEmptyResults()
    {
        KjvFixture f;
        objDatabase& db = f.db;
        // Unlike QueryBCV, a direct query without matches shows no message and does not fall back
        // to Revelation 22. It simply stands at Eof.
        db.ExecuteSQL(QStringLiteral("select * from tblMain where book = 12"));
        QVERIFY(db.Eof());
        QVERIFY(raises([&] { db.ID(); }));

        // The SQL error does not leave ExecuteSQL. The caller can recognise it only by Eof, just
        // like an empty result.
        db.ExecuteSQL(QStringLiteral("select * from tblNoSuchTable"));
        QVERIFY(f.env.messages().boxes().empty());
        QVERIFY(db.Eof());
        QVERIFY(raises([&] { db.ID(); }));
        QVERIFY(!BusyPointer::isBusy());
        // the side sets were refreshed all the same
        QCOMPARE(db.FindNote(2), QStringLiteral("[second]"));

        // A failed query does no lasting harm to the connection: the next good one works as usual.
        db.ExecuteSQL(QStringLiteral("select * from tblMain where id = 9"));
        QVERIFY(!db.Eof());
        QCOMPARE(db.ID().toInt(), 9);
    }

    void neverOpenedInstance()
    {
        objDatabase db;
        // Eof is true without any result set, so a loop that runs until Eof ends at once. Bof, the
        // fields and the moves raise an error instead.
        QVERIFY(db.Eof());
        QVERIFY(raises([&] { db.Bof(); }));
        QVERIFY(raises([&] { db.ID(); }));
        QVERIFY(raises([&] { db.Movenext(); }));
        db.ExecuteSQL(QStringLiteral("select * from tblMain"));   // no error leaves it
        QVERIFY(db.FindNote(1).isEmpty());
        // Values other than 0, so that the checks prove FindColor wrote all three.
        QVariant s = 5, e = 6;
        qint16 c = 7;
        db.FindColor(1, s, e, c);
        QCOMPARE(s.toInt(), 0);
        QCOMPARE(e.toInt(), 0);
        QCOMPARE(c, qint16(0));
        // From here to the end the test only requires that the calls return without raising,
        // although there is no connection to work on.
        db.HighlightColorExecuteSQL(1, 1, 2, QStringLiteral("3"));
        db.RefreshColorRS();
        db.RefreshNoteRS();
        db.Update();
        // released at the end of scope without raising
    }

    void findNote()
    {
        KjvFixture f;
        objDatabase& db = f.db;
        // FindNote puts the text in brackets. That lets a verse with an empty note, "[]", differ
        // from a verse without one, which gives an empty string.
        QCOMPARE(db.FindNote(5), QStringLiteral("[fifth]"));
        QCOMPARE(db.FindNote(2), QStringLiteral("[second]"));
        QCOMPARE(db.FindNote(4), QStringLiteral("[]"));
        QVERIFY(db.FindNote(1).isEmpty());
        QString note, title;
        // noteFor returns the bare note and title, and tells by its return value whether the verse
        // has a note at all.
        QVERIFY(db.noteFor(5, note, title));
        QCOMPARE(note, QStringLiteral("fifth"));
        QCOMPARE(title, QStringLiteral("Genesis 1:5"));
        QVERIFY(!db.noteFor(6, note, title));
    }

    void findColor()
    {
        TestEnv env;
        makeKjv(env);
        // Added before the opening so that it is in the highlight set from the start. Its colour
        // 'red' is no number, which the last part of the test needs.
        BibleFixture::exec(env.cRoot() + QStringLiteral("/bibles/kjv.mdb"),
                           {"insert into tblHighlight values (8, 1, 3, 'red')"});
        objDatabase db;
        db.OpenDatabase(QString());
        // None of these starting values is an expected result, so each check shows whether the
        // argument was written or left alone.
        QVariant start = -1, end = 77;
        qint16 colour = 9;
        db.FindColor(3, start, end, colour);
        QCOMPARE(start.toInt(), 2);
        QCOMPARE(end.toInt(), 6);
        QCOMPARE(colour, qint16(5));
        // no highlight: start 0, the rest untouched
        end = 77;
        colour = 9;
        db.FindColor(4, start, end, colour);
        QCOMPARE(start.toInt(), 0);
        QCOMPARE(end.toInt(), 77);
        QCOMPARE(colour, qint16(9));
        // a colour that can't be read: all three 0
        db.FindColor(8, start, end, colour);
        QCOMPARE(start.toInt(), 0);
        QCOMPARE(end.toInt(), 0);
        QCOMPARE(colour, qint16(0));
    }

    void findColorWithEmptyTable()
    {
        TestEnv env;
        BibleFixture::create(biblesFolder(env) + QStringLiteral("/kjv.mdb"));
        objDatabase db;
        db.OpenDatabase(QString());
        QVariant start = 5, end = 6;
        qint16 colour = 7;
        // With no highlights in the file all three arguments become 0. That differs from a verse
        // missing in a filled table, where end and colour keep what the caller put in.
        db.FindColor(3, start, end, colour);
        QCOMPARE(start.toInt(), 0);
        QCOMPARE(end.toInt(), 0);
        QCOMPARE(colour, qint16(0));
    }

    void notesAndHighlightsBeyond16BitIds()
    {
        TestEnv env;
        const QString path = BibleFixture::create(biblesFolder(env) + QStringLiteral("/kjv.mdb"));
        // 40000 cut down to 16 bits is 40000 - 65536 = -25536. The row planted under that ID would
        // give "[wrapped]" if the number were narrowed on the way. In the same manner 32768 would
        // turn into -32768.
        BibleFixture::exec(path, {
            "insert into tblNotes values (40000, 'far', 'Revelation 22:21')",
            "insert into tblNotes values (-25536, 'wrapped', 'wrong')",
            "insert into tblHighlight values (32768, 1, 4, '2')",
        });
        objDatabase db;
        db.OpenDatabase(QString());
        QCOMPARE(db.FindNote(40000), QStringLiteral("[far]"));
        QVariant start, end;
        qint16 colour = 0;
        db.FindColor(32768, start, end, colour);
        QCOMPARE(start.toInt(), 1);
        QCOMPARE(end.toInt(), 4);
        QCOMPARE(colour, qint16(2));
        // The reverse check: no highlight is stored under -32768, so finding one would mean that
        // the two numbers were mixed up.
        db.FindColor(-32768, start, end, colour);
        QCOMPARE(start.toInt(), 0);
    }

    void highlightReplacesTheVersesHighlight()
    {
        TestEnv env;
        const QString path = makeKjv(env);
        objDatabase db;
        db.OpenDatabase(QString());
        db.HighlightColorExecuteSQL(9, 2, 5, QStringLiteral("4"));
        // The second highlight for verse 9 differs from the first in all three values, so the
        // checks below can tell a full replacement from a partly updated row.
        db.HighlightColorExecuteSQL(9, 3, 8, QStringLiteral("6"));
        QCOMPARE(rowsOf(path, QStringLiteral("select count(*) from tblHighlight where ID = 9")), 1);
        QCOMPARE(rowsOf(path, QStringLiteral("select start from tblHighlight where ID = 9")), 3);
        QCOMPARE(rowsOf(path, QStringLiteral("select End from tblHighlight where ID = 9")), 8);
        QCOMPARE(rowsOf(path, QStringLiteral("select Colour from tblHighlight where ID = 9")), 6);
        QVariant start, end;
        qint16 colour = 0;
        // No refresh is called in between: storing a highlight through this object also brings its
        // own highlight set up to date.
        db.FindColor(9, start, end, colour);
        QCOMPARE(start.toInt(), 3);
        QCOMPARE(end.toInt(), 8);
        QCOMPARE(colour, qint16(6));
        // the stored one of verse 3 is replaced too, not duplicated
        db.HighlightColorExecuteSQL(3, 1, 2, QStringLiteral("1"));
        // One row for verse 9 and one for verse 3. A third would mean that the highlight from the
        // fixture had survived next to the new one.
        QCOMPARE(rowsOf(path, QStringLiteral("select count(*) from tblHighlight")), 2);
        // the reader's position is not touched
        QCOMPARE(db.ID().toInt(), 1);
    }

    void failedHighlightKeepsTheOldOne()
    {
        TestEnv env;
        const QString path = makeKjv(env);
        // A file that refuses one colour, so that saving the new row fails
        // after the old row was deleted.
        QVERIFY(BibleFixture::exec(path, {"create trigger refuse before insert on tblHighlight "
                                          "when new.Colour = '99' begin select raise(abort, 'refused'); end"}));
        objDatabase db;
        db.OpenDatabase(QString());
        db.HighlightColorExecuteSQL(9, 2, 5, QStringLiteral("4"));
        // The trigger refuses colour 99. By then the old row is already deleted, so the file keeps
        // it only if deleting and inserting are undone together.
        db.HighlightColorExecuteSQL(9, 3, 8, QStringLiteral("99"));
        QCOMPARE(rowsOf(path, QStringLiteral("select count(*) from tblHighlight where ID = 9")), 1);
        QCOMPARE(rowsOf(path, QStringLiteral("select Colour from tblHighlight where ID = 9")), 4);
        QVariant start, end;
        qint16 colour = 0;
        // The set in memory must agree with the file and still give the old range and colour after
        // the failure.
        db.FindColor(9, start, end, colour);
        QCOMPARE(start.toInt(), 2);
        QCOMPARE(colour, qint16(4));
        // and the next highlight is stored normally
        db.HighlightColorExecuteSQL(9, 1, 3, QStringLiteral("5"));
        QCOMPARE(rowsOf(path, QStringLiteral("select Colour from tblHighlight where ID = 9")), 5);
    }

    void changesOfOtherConnectionsShowAfterRefresh()
    {
        TestEnv env;
        const QString path = makeKjv(env);
        objDatabase db;
        db.OpenDatabase(QString());
        // A second object on the same file has its own connection and its own side sets, so its
        // writes reach db only through the file.
        objDatabase other;
        other.OpenDatabase(path);

        QVERIFY(BibleFixture::execThroughEngine(path, {"insert into tblNotes values (7, 'seventh', 'Genesis 1:7')"}));
        // Stored through the other object, so db's highlight set knows nothing of it yet.
        other.HighlightColorExecuteSQL(7, 1, 2, QStringLiteral("3"));
        QVERIFY(db.FindNote(7).isEmpty());   // seen only after a refresh
        db.RefreshNoteRS();
        QCOMPARE(db.FindNote(7), QStringLiteral("[seventh]"));
        QVariant start, end;
        qint16 colour = 0;
        db.FindColor(7, start, end, colour);
        // Refreshing the notes does not refresh the highlights: verse 7 still has none here.
        QCOMPARE(start.toInt(), 0);
        // ExecuteSQL refreshes both side sets as well, which is why the highlight shows up without
        // a call to RefreshColorRS.
        db.ExecuteSQL(QStringLiteral("select * from tblMain where id = 7"));
        db.FindColor(7, start, end, colour);
        QCOMPARE(start.toInt(), 1);
        QCOMPARE(colour, qint16(3));

        // changed elsewhere: the new text after the next refresh, the others as they were
        QVERIFY(BibleFixture::execThroughEngine(path, {"update tblNotes set Note = 'fifth, changed', "
                                                       "Title = 'Gen 1:5' where ID = 5"}));
        db.RefreshNoteRS();
        QCOMPARE(db.FindNote(5), QStringLiteral("[fifth, changed]"));
        QString note, title;
        QVERIFY(db.noteFor(5, note, title));
        QCOMPARE(title, QStringLiteral("Gen 1:5"));
        QCOMPARE(db.FindNote(2), QStringLiteral("[second]"));
        QCOMPARE(db.FindNote(7), QStringLiteral("[seventh]"));

        // deleted elsewhere: gone after the next refresh
        QVERIFY(BibleFixture::execThroughEngine(path, {"delete from tblNotes where ID = 5"}));
        db.RefreshNoteRS();
        QVERIFY(db.FindNote(5).isEmpty());
        QCOMPARE(db.FindNote(2), QStringLiteral("[second]"));
    }

    void refreshedNoteIndexEqualsAFreshOne()
    {
        // Each refresh brings the note index up to date where it stands; after
        // every change below it must hold what a fresh opening of the file
        // finds: per verse its first row in ID order, ties in table order.
        KjvFixture f;
        // Each step names the change, the SQL that makes it and a few expected FindNote results.
        // The steps build on one another in the same file, so their order can't be changed: the
        // second row for verse 2 must exist before the first one is deleted. An empty string as
        // the expected result means that the verse has no note.
        const struct {
            const char* what;
            QStringList sql;
            QList<std::pair<int, QString>> notes;  // FindNote of some verses after the step
        } steps[] = {
            {"nothing changed", {}, {{2, "[second]"}, {4, "[]"}, {5, "[fifth]"}}},
            {"a second row for a verse: the first one counts",
             {"insert into tblNotes values (2, 'second again', 'Genesis 1:2b')"},
             {{2, "[second]"}}},
            {"the first of two rows deleted: the next one takes over",
             {"delete from tblNotes where ID = 2 and Note = 'second'"},
             {{2, "[second again]"}}},
            {"a note and a title changed, a new verse, a text ID",
             {"update tblNotes set Note = 'fifth, changed' where ID = 5",
              "update tblNotes set Title = 'Gen 1:4' where ID = 4",
              "insert into tblNotes values (8, 'eighth', 'Genesis 1:8')",
              "insert into tblNotes values ('9', 'ninth', 'Genesis 1:9')"},
             {{5, "[fifth, changed]"}, {8, "[eighth]"}, {9, "[ninth]"}}},
            {"a note changed back to its earlier text",
             {"update tblNotes set Note = 'fifth' where ID = 5"},
             {{5, "[fifth]"}}},
            {"rows without a verse are passed over",
             {"insert into tblNotes values (null, 'nowhere', 'none')",
              "insert into tblNotes values ('x', 'nowhere', 'none')"},
             {{0, ""}}},
            {"every note deleted", {"delete from tblNotes"}, {{2, ""}, {5, ""}, {9, ""}}},
            {"notes again after none",
             {"insert into tblNotes values (3, 'third', 'Genesis 1:3')",
              "insert into tblNotes values (5, 'fifth anew', 'Genesis 1:5')"},
             {{3, "[third]"}, {5, "[fifth anew]"}, {2, ""}}},
        };
        for (const auto& step : steps) {
            // The first step has no SQL, which tests a refresh with nothing to take in. The step's
            // name is printed if a statement fails.
            if (!step.sql.isEmpty()) QVERIFY2(BibleFixture::execThroughEngine(f.path, step.sql), step.what);
            f.db.RefreshNoteRS();
            for (const auto& [id, shown] : step.notes) QCOMPARE(f.db.FindNote(id), shown);
            // A newly opened object builds its index from nothing and serves as the yardstick for
            // the one that has been refreshed step by step.
            objDatabase fresh;
            fresh.OpenDatabase(f.path);
            // The range covers every verse the steps touch and some without notes. Verse 0 is
            // included because an ID of null or 'x' would end up there if it were simply converted
            // to a number.
            for (qint64 id = 0; id <= 12; ++id) {
                QString note, title, freshNote, freshTitle;
                const bool has = f.db.noteFor(id, note, title);
                // First both must agree on whether there is a note, then on its texts. If neither
                // has one, the strings are expected to be equal as well.
                QCOMPARE(has, fresh.noteFor(id, freshNote, freshTitle));
                QVERIFY2(note == freshNote && title == freshTitle,
                         qPrintable(QStringLiteral("%1: verse %2 has \"%3\" / \"%4\", a fresh index \"%5\" / \"%6\"")
                                        .arg(QLatin1String(step.what)).arg(id).arg(note, title, freshNote, freshTitle)));
                QCOMPARE(f.db.FindNote(id), fresh.FindNote(id));
            }
        }
        // States the end result outright, independent of the comparison with a fresh object: verse
        // 5 has its new note and the old notes of verse 2 are gone.
        QCOMPARE(f.db.FindNote(5), QStringLiteral("[fifth anew]"));
        QVERIFY(f.db.FindNote(2).isEmpty());
    }

    void sideSetsAreDynasets()
    {
        KjvFixture f;
        objDatabase& db = f.db;
        QVERIFY(db.rsNote && db.rsColor);
        // Searches rsNote directly, without FindNote. NoMatch has to be asked before the fields
        // are read, as only a match puts the set on the wanted row.
        db.rsNote->FindFirst(QStringLiteral("id = 2"));
        QVERIFY(!db.rsNote->NoMatch());
        QCOMPARE(db.rsNote->Field(1).toString(), QStringLiteral("second"));
        // written through our own side set, seen after the refresh
        db.rsNote->AddNew();
        // AddNew has begun a new row. The fields are filled one by one, and the row is stored only
        // with Update.
        db.rsNote->SetField(QStringLiteral("ID"), 11);
        db.rsNote->SetField(QStringLiteral("Note"), QStringLiteral("eleventh"));
        db.rsNote->SetField(QStringLiteral("Title"), QStringLiteral("Genesis 1:11"));
        db.rsNote->Update();
        db.RefreshNoteRS();
        QCOMPARE(db.FindNote(11), QStringLiteral("[eleventh]"));
        // a refresh puts the set back on its first row
        db.rsNote->MoveFirst();
        const int first = db.rsNote->Field(0).toInt();
        db.rsNote->MoveLast();
        // Makes sure that MoveLast really left the first row. Otherwise the check after the
        // refresh would pass without showing anything.
        QVERIFY(db.rsNote->Field(0).toInt() != first);
        db.RefreshNoteRS();
        QCOMPARE(db.rsNote->Field(0).toInt(), first);
        // rsColor is in ID order
        db.HighlightColorExecuteSQL(1, 1, 2, QStringLiteral("2"));
        // This highlight was stored after the one for verse 3, yet it comes first, so the order
        // follows the ID and not the time of insertion.
        QCOMPARE(db.rsColor->Field(0).toInt(), 1);
    }

private:
    // Status texts in the order they arrive through gMainStatusSink. Tests clear the list
    // themselves when only later texts matter.
    QStringList m_status;
};

QTEST_MAIN(tst_objDatabase)
#include "tst_objDatabase.moc"
