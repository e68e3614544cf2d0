#include "platform/database/DbConnection.h"
#include "platform/database/DbEngine.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>
#include <optional>
#include <sqlite3.h>

namespace {

enum class Damage {
    ZeroBytes, Jet, RandomBytes, HeaderThenNoise, CutToHeader, CutPages, MissingTable, ReadOnlyOpen, Immutable,
    LockedWrite, LockedOpen, UnclosedBracket, BackwardRange, ClosedSet,
};

// Makes a fresh SQLite file with the given statements (the engine itself
// never creates files).
void makeDb(const QString& path, const QStringList& statements)
{
    // A file left under the same name would already hold the tables, and the create statements
    // would fail.
    QFile::remove(path);
    sqlite3* db = nullptr;
    // A failed QCOMPARE records the failure and returns from makeDb only; the calling test goes
    // on.
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
             SQLITE_OK);
    for (const QString& s : statements) {
        char* err = nullptr;
        const int rc = sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK) qWarning() << s << err;
        // The message is allocated by SQLite and has to be released by its own function, after it
        // has been printed. On success err is still null, which sqlite3_free accepts.
        sqlite3_free(err);
        QCOMPARE(rc, SQLITE_OK);
    }
    // Closed before returning, so the engine under test does not meet this connection's locks.
    sqlite3_close(db);
}

// A small Bible file: verses inserted out of ID order on purpose.
QString makeBible(const TestEnv& env, const QString& name = QStringLiteral("kjv.mdb"))
{
    // The ending is .mdb, but the content is SQLite; the engine has to go by the content.
    const QString path = env.cRoot() + u'/' + name;
    // In tblMain the ID is the integer primary key, so SQLite itself keeps the rows by ID. In
    // tblNotes it is an ordinary column and the rows go in as 5, 2, 4, so there ID order needs a
    // real sort. Several tests count on these exact rows, so a change here means checking their
    // expected IDs.
    makeDb(path, {
        "create table tblMain (ID integer primary key, book integer, chapter integer, verse integer, body text)",
        "insert into tblMain values (3, 1, 1, 3, 'And God said, Let there be light: and there was light.')",
        "insert into tblMain values (1, 1, 1, 1, 'In the beginning God created the heaven and the earth.')",
        "insert into tblMain values (5, 1, 2, 1, 'Thus the heavens and the earth were finished.')",
        "insert into tblMain values (2, 1, 1, 2, 'And the earth was without form, and void; it''s dark.')",
        "insert into tblMain values (4, 1, 1, 4, 'And God saw the light, that it was good: 100% ÉTÉ.')",
        "insert into tblMain values (6, 66, 22, 21, 'The grace of our Lord Jesus Christ be with you all. Amen.')",
        "create table tblNotes (ID integer, Note text, Title text)",
        "insert into tblNotes values (5, 'fifth', 'Genesis 2:1')",
        "insert into tblNotes values (2, 'second', 'Genesis 1:2')",
        "insert into tblNotes values (4, '', 'Genesis 1:4')",
        "create table tblHighlight (ID integer, start integer, End integer, Colour text)",
        "create table tblInfo (FileName text, Translation text, URL text)",
        "insert into tblInfo values ('kjv.mdb', 'King James Version', 'http://example.org')",
    });
    return path;
}

// Walks the set from its first row and collects one field as numbers, in the order of the rows. It
// moves the set: afterwards it stands at Eof, and a caller that wants to read a row has to move
// first.
QList<int> ids(Recordset& rs, const QString& field = QStringLiteral("ID"))
{
    QList<int> out;
    // MoveFirst raises an error on an empty set, so that case is answered before it.
    if (rs.Eof()) return out;
    rs.MoveFirst();
    while (!rs.Eof()) {
        out << rs.Field(field).toInt();
        rs.MoveNext();
    }
    return out;
}

// Hashes the whole content, so two calls show whether a single byte has changed in between. A file
// that can't be opened gives an empty array.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The error a step raises, if any.
template <typename F>
std::optional<DbError> caught(F&& f)
{
    try {
        f();
    } catch (const DbError& e) {
        return e;
    }
    return std::nullopt;
}

// The user's text of the error.
template <typename F>
QString errorOf(F&& f)
{
    const std::optional<DbError> e = caught(f);
    if (!e) return QString();
    return e->message().isEmpty() ? QStringLiteral("(empty message)") : e->message();
}

// The log's part of it: the statement and the engine's words.
template <typename F>
QString detailOf(F&& f)
{
    const std::optional<DbError> e = caught(f);
    return e ? e->detail() : QString();
}

}  // namespace

class tst_DbEngine : public QObject {
    Q_OBJECT
private slots:
    void opensTableInIdOrder()
    {
        TestEnv env;
        Workspace ws;
        auto db = ws.OpenDatabase(makeBible(env));
        QVERIFY(db->IsOpen());
        QVERIFY(!db->ReadOnly());
        // A bare table name is accepted in place of a select, in any case.
        auto rs = db->OpenRecordset("tblmain");
        QVERIFY(!rs->Eof());
        QVERIFY(!rs->Bof());
        // A set that has rows stands on the first one as soon as it is opened; no MoveFirst is
        // needed.
        QCOMPARE(rs->Field("ID").toInt(), 1);
        QCOMPARE(ids(*rs), (QList<int>{1, 2, 3, 4, 5, 6}));
        auto notes = db->OpenRecordset("TBLNOTES");
        QCOMPARE(ids(*notes), (QList<int>{2, 4, 5}));
    }

    void dialect_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<int>>("expected");
        // The expected IDs are compared in order, so every row of this table checks the sorting as
        // well as the choice of rows.
        QTest::newRow("no order by gives ID order") << "select * from tblMain where book = 1" << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("order by kept") << "select * from tblMain order by ID desc" << QList<int>{6, 5, 4, 3, 2, 1};
        // IDs 3 to 6 match; the default ID order applies before the cut, so 3 is the one that
        // stays.
        QTest::newRow("Top 1") << "select Top 1 * from tblMain where id > 2" << QList<int>{3};
        QTest::newRow("top 2 with order") << "SELECT TOP 2 * FROM tblMain ORDER BY id DESC" << QList<int>{6, 5};
        QTest::newRow("blanks before number") << "select * from tblMain where id >=   2 and id <  4" << QList<int>{2, 3};
        QTest::newRow("no blank after star") << "select *from tblMain where book = 66 and chapter = 22" << QList<int>{6};
        // The star stands for any run of characters; "light" occurs in verses 3 and 4.
        QTest::newRow("qualified names") << "SELECT tblMain.* FROM tblmain WHERE (tblMain.body like '*light*')"
                                         << QList<int>{3, 4};
        QTest::newRow("nested brackets and semicolon")
            << "select id from tblMain where (((tblMain.book)= 1) AND ((tblMain.chapter)=1) AND ((tblMain.verse)=2));"
            << QList<int>{2};
        QTest::newRow("names in any case") << "SELECT ID, BODY FROM TBLMAIN WHERE Book=1 AND CHAPTER=2" << QList<int>{5};
        // Inside an SQL text two apostrophes stand for one, so the pattern looks for "it's", which
        // verse 2 contains.
        QTest::newRow("doubled apostrophe") << "select * from tblMain where body like '*it''s*'" << QList<int>{2};
        QTest::newRow("text equality ignores case") << "select * from tblNotes where note = 'FIFTH'" << QList<int>{5};
        QTest::newRow("like ignores case") << "select id from tblMain where body like '*GOD*'" << QList<int>{1, 3, 4};
        // SQLite's built-in LIKE folds the case of ASCII letters only, so finding ÉTÉ by été takes
        // a comparison of the engine's own.
        QTest::newRow("like non-ASCII case") << "select id from tblMain where body like '*été*'" << QList<int>{4};
        // The percent sign is a wildcard in SQLite's LIKE but an ordinary character here. So this
        // finds the "100%" of verse 4, while the pattern "%" in the next row would need a body
        // that is just a percent sign.
        QTest::newRow("percent is literal") << "select id from tblMain where body like '*100%*'" << QList<int>{4};
        QTest::newRow("percent alone matches nothing") << "select id from tblMain where body like '%'" << QList<int>{};
        QTest::newRow("or and parentheses")
            << "select * from tblMain where  (book=66 and chapter=22) or (book=1 and chapter=1 and verse >=3 and verse <= 4)"
            << QList<int>{3, 4, 6};
        // The words "Top 1" stand inside a text value and must not be taken for a row limit. No
        // verse has that text, so id = 1 alone decides.
        QTest::newRow("text in quotes untouched")
            << "select id from tblMain where body = 'select Top 1 * from x' or id = 1" << QList<int>{1};
        // Both values are quoted, yet compare as numbers: '5' finds ID 5 and '66' finds the verse
        // of book 66, whose ID is 6.
        QTest::newRow("quoted number on a number column") << "select * from tblMain where id = '5' or book = '66'"
                                                          << QList<int>{5, 6};
        QTest::newRow("bracketed names") << "select [ID] from [tblMain] where [book] = 66" << QList<int>{6};
        QTest::newRow("alias") << "select m.id from tblMain m where m.book = 66" << QList<int>{6};
        // The 6 is the number of verses, returned in a column named id, not the ID of a verse.
        QTest::newRow("count") << "select count(*) as id from tblMain" << QList<int>{6};
        QTest::newRow("Top without where") << "select Top 1 * from tblMain" << QList<int>{1};
        QTest::newRow("Top larger than the set") << "select top 10 id from tblMain where book = 1" << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("Top 0") << "select top 0 * from tblMain" << QList<int>{};
        // Verses 3, 4 and 6 match, and the limit of two drops the 6.
        QTest::newRow("Top with like") << "select top 2 * from tblMain where body like '*light*' or id = 6"
                                       << QList<int>{3, 4};
        // Here "top" is the name given to a column; a translation that looked for the bare word
        // would damage the query.
        QTest::newRow("top as a field name") << "select id as top from tblMain where id = 2" << QList<int>{2};
        QTest::newRow("blanks after the last number") << "select * from tblMain where book = 66 and chapter = 22   "
                                                       << QList<int>{6};
        QTest::newRow("in list") << "select * from tblMain where id in (4, 2)" << QList<int>{2, 4};
        QTest::newRow("between") << "select * from tblMain where id between 2 and 4" << QList<int>{2, 3, 4};
        // Every verse has an e in it, so the negated pattern leaves none.
        QTest::newRow("not like") << "select * from tblMain where body not like '*e*'" << QList<int>{};
        // The pattern is read from Title row by row. The titles hold no wildcards, so a note would
        // have to equal its own title.
        QTest::newRow("like pattern from another field") << "select * from tblNotes where Note like Title" << QList<int>{};
        // No verse has a digit followed by a blank (the 100 in verse 4 is followed by a percent
        // sign), nor a hash sign itself, so nothing matches.
        QTest::newRow("hash pattern") << "select id from tblMain where body like '*# *'" << QList<int>{};
        // The brackets stand for one character out of the range and the percent sign for itself,
        // so the "0%" in verse 4 fits.
        QTest::newRow("digits in set") << "select id from tblMain where body like '*[0-9]%*'" << QList<int>{4};
        QTest::newRow("quote in a like pattern") << "select id from tblMain where body like '*it''*'" << QList<int>{2};
    }
    void dialect()
    {
        QFETCH(QString, sql);
        QFETCH(QList<int>, expected);
        TestEnv env;
        Workspace ws;
        // The third argument asks for read-only opening, so the dialect is also shown to work
        // without write access.
        auto db = ws.OpenDatabase(makeBible(env), false, true);
        auto rs = db->OpenRecordset(sql);
        // The first column is read by whatever name the set gives it, since a query may rename it,
        // as "id as top" does.
        QCOMPARE(ids(*rs, rs->FieldName(0)), expected);
    }

    void idOrderIsNotSortedTextOrder()
    {
        // ID order also where ID is an ordinary column, and numbers sort as numbers.
        TestEnv env;
        const QString path = env.cRoot() + "/t.mdb";
        makeDb(path, {"create table t (ID integer, name text)", "insert into t values (10, 'a')",
                      "insert into t values (9, 'b')", "insert into t values (100, 'c')"});
        Workspace ws;
        auto db = ws.OpenDatabase(path, false, true);
        // Sorted as text, the three would come out as 10, 100, 9.
        QCOMPARE(ids(*db->OpenRecordset("t")), (QList<int>{9, 10, 100}));
        QCOMPARE(ids(*db->OpenRecordset("select * from t where name <> 'x'")), (QList<int>{9, 10, 100}));
    }

    void fieldsByNameAndPosition()
    {
        TestEnv env;
        Workspace ws;
        auto db = ws.OpenDatabase(makeBible(env));
        auto rs = db->OpenRecordset("select * from tblNotes where id = 4");
        QCOMPARE(rs->FieldCount(), 3);
        QCOMPARE(rs->FieldName(1), QString("Note"));
        QCOMPARE(rs->Field(0).toInt(), 4);
        QCOMPARE(rs->Field("title").toString(), QString("Genesis 1:4"));
        QCOMPARE(rs->Field("TITLE").toString(), QString("Genesis 1:4"));
        QCOMPARE(rs->Field("tblNotes.Title").toString(), QString("Genesis 1:4"));
        QVERIFY(rs->Field(1).toString().isEmpty());
        QVERIFY(!rs->Field(1).isNull());  // an empty text is not null
        QVERIFY(rs->HasField("note"));
        QVERIFY(!rs->HasField("nope"));
        const QString missing = errorOf([&] { rs->Field("nope"); });
        QVERIFY2(missing.contains("a field is missing") && missing.contains("kjv.mdb"), qPrintable(missing));
        QVERIFY(detailOf([&] { rs->Field("nope"); }).contains("nope"));
        QVERIFY(!errorOf([&] { rs->Field(3); }).isEmpty());
        QVERIFY(!errorOf([&] { rs->Field(-1); }).isEmpty());

        db->Execute("insert into tblNotes (ID) values (9)");
        auto nul = db->OpenRecordset("select * from tblNotes where id = 9");
        QVERIFY(nul->Field("Note").isNull());
    }

    void rowCountCountsRowsReached()
    {
        TestEnv env;
        const QString path = env.cRoot() + "/big.mdb";
        // The begin here and the commit below put the 500 inserts into one transaction; otherwise
        // each would be committed to disk by itself, which is slow.
        QStringList sql{"create table tblmain (ID integer primary key, body text)", "begin"};
        for (int i = 1; i <= 500; ++i) sql << QString("insert into tblmain values (%1, 'verse %1')").arg(i);
        sql << "commit";
        makeDb(path, sql);
        Workspace ws;
        auto db = ws.OpenDatabase(path);
        auto rs = db->OpenRecordset("tblmain");
        // RecordCount tells how many rows have been reached, not how many exist: 1 after opening,
        // 3 after two moves. Going back does not lower it, and MoveLast brings it to the full 500.
        // Code that needs the total of such a set has to call MoveLast first.
        QCOMPARE(rs->RecordCount(), 1);
        rs->MoveNext();
        rs->MoveNext();
        QCOMPARE(rs->RecordCount(), 3);
        rs->MoveFirst();
        QCOMPARE(rs->RecordCount(), 3);
        rs->MoveLast();
        QCOMPARE(rs->RecordCount(), 500);
        QCOMPARE(rs->Field("ID").toInt(), 500);

        auto walked = db->OpenRecordset("select * from tblmain where id > 490", dbOpenSnapshot);
        int n = 0;
        while (!walked->Eof()) {
            ++n;
            walked->MoveNext();
        }
        // IDs 491 to 500 match, so ten rows are walked and the count agrees at the end.
        QCOMPARE(n, 10);
        QCOMPARE(walked->RecordCount(), 10);

        auto empty = db->OpenRecordset("select * from tblmain where id > 1000");
        QCOMPARE(empty->RecordCount(), 0);

        auto table = db->OpenRecordset("tblmain", dbOpenTable);
        QCOMPARE(table->RecordCount(), 500);  // a table-type set knows its full count
    }

    void refusedMovesRaise()
    {
        TestEnv env;
        Workspace ws;
        auto db = ws.OpenDatabase(makeBible(env));
        auto rs = db->OpenRecordset("select * from tblMain where book = 66");
        QCOMPARE(rs->Field("ID").toInt(), 6);
        rs->MoveNext();
        QVERIFY(rs->Eof());
        QVERIFY(!rs->Bof());
        const QString pastEnd = errorOf([&] { rs->MoveNext(); });
        QVERIFY2(pastEnd.contains("kjv.mdb") && !pastEnd.contains("book = 66"), qPrintable(pastEnd));
        const QString pastEndDetail = detailOf([&] { rs->MoveNext(); });
        QVERIFY2(pastEndDetail.contains("MoveNext") && pastEndDetail.contains("book = 66"), qPrintable(pastEndDetail));
        QVERIFY(!errorOf([&] { rs->Field("ID"); }).isEmpty());
        rs->MovePrevious();  // from the end back onto the last row
        QCOMPARE(rs->Field("ID").toInt(), 6);
        rs->MovePrevious();
        QVERIFY(rs->Bof());
        QVERIFY(!rs->Eof());
        QVERIFY(!errorOf([&] { rs->MovePrevious(); }).isEmpty());
        QVERIFY(!errorOf([&] { rs->Field(0); }).isEmpty());
        rs->MoveNext();
        QCOMPARE(rs->Field("ID").toInt(), 6);

        auto empty = db->OpenRecordset("select * from tblMain where book = 67");
        QVERIFY(empty->Eof());
        QVERIFY(empty->Bof());
        QVERIFY(!errorOf([&] { empty->MoveFirst(); }).isEmpty());
        QVERIFY(!errorOf([&] { empty->MoveLast(); }).isEmpty());
        QVERIFY(!errorOf([&] { empty->MoveNext(); }).isEmpty());
        QVERIFY(!errorOf([&] { empty->MovePrevious(); }).isEmpty());
        QVERIFY(!errorOf([&] { empty->Field("ID"); }).isEmpty());
    }

    void forwardOnlyReadsOnceFrontToBack()
    {
        TestEnv env;
        Workspace ws;
        auto db = ws.OpenDatabase(makeBible(env), false, true);
        // The notes come in ID order 2, 4, 5, which the checks below follow.
        auto rs = db->OpenRecordset("select id,title from tblNotes", dbOpenForwardOnly);
        rs->MoveFirst();  // still on the first row: allowed
        QCOMPARE(rs->Field("id").toInt(), 2);
        rs->MoveNext();
        QVERIFY(!errorOf([&] { rs->MovePrevious(); }).isEmpty());
        QVERIFY(!errorOf([&] { rs->MoveFirst(); }).isEmpty());
        QVERIFY(!errorOf([&] { rs->FindFirst("id = 2"); }).isEmpty());
        // The three refused calls have not moved the set, so it is still on its second row.
        QCOMPARE(rs->Field("id").toInt(), 4);
        rs->MoveNext();
        rs->MoveNext();
        QVERIFY(rs->Eof());
    }

    void findRows()
    {
        TestEnv env;
        Workspace ws;
        auto db = ws.OpenDatabase(makeBible(env));
        auto rs = db->OpenRecordset("tblMain");
        rs->FindFirst("id = 4");
        QVERIFY(!rs->NoMatch());
        QCOMPARE(rs->Field("ID").toInt(), 4);
        rs->FindFirst("id=2");
        QCOMPARE(rs->Field("ID").toInt(), 2);
        rs->FindNext("body like '*light*'");
        QCOMPARE(rs->Field("ID").toInt(), 3);
        rs->FindNext("body like '*light*'");
        QCOMPARE(rs->Field("ID").toInt(), 4);
        rs->FindNext("body like '*light*'");
        QVERIFY(rs->NoMatch());
        rs->FindLast("body like '*LIGHT*'");
        QCOMPARE(rs->Field("ID").toInt(), 4);
        rs->FindPrevious("book = 1");
        QCOMPARE(rs->Field("ID").toInt(), 3);
        rs->FindFirst("id = 99");
        QVERIFY(rs->NoMatch());
        rs->FindFirst("tblMain.verse = 21 and book = 66");
        QCOMPARE(rs->Field("ID").toInt(), 6);
        const QString bad = errorOf([&] { rs->FindFirst("nosuchfield = 1"); });
        QVERIFY2(bad.contains("a field is missing"), qPrintable(bad));
        QVERIFY(detailOf([&] { rs->FindFirst("nosuchfield = 1"); }).contains("nosuchfield"));

        // Criteria compare like a query on the table: a quoted number finds a
        // number column, texts ignore case, in snapshots as in dynasets.
        db->Execute("create table tblColours (ID integer, Colour integer)");
        db->Execute("insert into tblColours values (1, 12)");
        for (RecordsetType type : {dbOpenDynaset, dbOpenSnapshot}) {
            auto colours = db->OpenRecordset("select * from tblColours", type);
            colours->FindFirst("Colour = '12'");
            QVERIFY(!colours->NoMatch());
            colours->FindFirst("colour > 12");
            QVERIFY(colours->NoMatch());
            QCOMPARE(colours->Field("ID").toInt(), 1);  // the row stays where it was
        }
        auto renamed = db->OpenRecordset("select ID as verseid, body from tblMain where book = 1");
        renamed->FindFirst("verseid = 3");
        QCOMPARE(renamed->Field("body").toString().left(7), QString("And God"));

        auto notes = db->OpenRecordset("select * from tblNotes");
        notes->FindFirst("id = 5");
        QCOMPARE(notes->Field(1).toString(), QString("fifth"));
        notes->FindFirst("Title = 'GENESIS 1:2'");
        QCOMPARE(notes->Field(1).toString(), QString("second"));
    }

    void editsAreSeenByOwnSetAndAfterReopen()
    {
        TestEnv env;
        const QString path = makeBible(env);
        Workspace ws;
        auto db = ws.OpenDatabase(path);
        auto colors = db->OpenRecordset("select * from tblHighlight order by ID");
        QVERIFY(colors->Eof());
        // AddNew opens an empty buffer, SetField fills it and Update writes it as a row. Until
        // Update nothing has reached the table.
        colors->AddNew();
        colors->SetField("id", 3);
        colors->SetField("START", 2);
        colors->SetField("End", 7);
        // A field can be set by position too; 3 is Colour, the last of the four columns.
        colors->SetField(3, "12");
        QCOMPARE(colors->Field("start").toInt(), 2);  // the buffer while adding
        colors->Update();
        colors->AddNew();
        colors->SetField("ID", 1);
        colors->SetField("Colour", "4");
        colors->Update();
        // The set counts its own new rows without being opened again, and MoveLast finds no more
        // than these two.
        QCOMPARE(colors->RecordCount(), 2);
        colors->MoveLast();
        QCOMPARE(colors->RecordCount(), 2);
        colors->MoveFirst();
        // The query sorts by ID, but the set is not sorted again after an Update: the rows stay in
        // the order of adding, 3 and then 1.
        QCOMPARE(colors->Field("ID").toInt(), 3);  // added rows come at the end
        QCOMPARE(colors->Field("Colour").toString(), QString("12"));
        colors->MoveNext();
        QCOMPARE(colors->Field("ID").toInt(), 1);

        colors->FindFirst("id=3");
        colors->Edit();
        colors->SetField("Colour", "9");
        colors->Update();
        // After an Update that ends an Edit, the set is still on the same row and shows the new
        // value.
        QCOMPARE(colors->Field("Colour").toString(), QString("9"));

        colors->FindFirst("id = 1");
        colors->Delete();
        QVERIFY(!errorOf([&] { colors->Field("ID"); }).isEmpty());  // no current row after Delete
        QCOMPARE(colors->RecordCount(), 1);
        // Delete leaves the set between rows, so a move has to come before the next read.
        colors->MoveFirst();
        QCOMPARE(colors->Field("ID").toInt(), 3);
        colors->MoveNext();
        QVERIFY(colors->Eof());  // the deleted row is passed over

        // Another connection sees the changes once it opens its set.
        Workspace other;
        auto db2 = other.OpenDatabase(path, false, true);
        auto seen = db2->OpenRecordset("select * from tblHighlight");
        QCOMPARE(ids(*seen), (QList<int>{3}));
        QVERIFY(seen->Eof());
        // ids has walked this set to its end, so it has to go back to the first row before Colour
        // can be read.
        seen->MoveFirst();
        QCOMPARE(seen->Field("Colour").toString(), QString("9"));
    }

    void editingNeedsAnUpdatableSet()
    {
        TestEnv env;
        const QString path = makeBible(env);
        Workspace ws;
        auto ro = ws.OpenDatabase(path, false, true);
        QVERIFY(ro->ReadOnly());
        auto rs = ro->OpenRecordset("tblNotes");
        // The refusal comes at AddNew itself, before any value has been entered.
        QVERIFY(errorOf([&] { rs->AddNew(); }).contains("read-only"));
        QVERIFY(errorOf([&] { ro->Execute("delete from tblNotes"); }).contains("read-only"));

        // The same file is now open twice in one workspace, once read-only and once for writing;
        // each connection keeps its own mode.
        auto db = ws.OpenDatabase(path);
        auto snap = db->OpenRecordset("tblNotes", dbOpenSnapshot);
        QVERIFY(!errorOf([&] { snap->Edit(); }).isEmpty());
        // A count has no table row behind it that an edit could be written to, so this set can't
        // be updated.
        auto joined = db->OpenRecordset("select count(*) from tblNotes");
        QVERIFY(!errorOf([&] { joined->AddNew(); }).isEmpty());
        auto dyn = db->OpenRecordset("tblNotes");
        // Update and SetField need an Edit or AddNew before them; without a buffer they raise.
        QVERIFY(!errorOf([&] { dyn->Update(); }).isEmpty());
        QVERIFY(!errorOf([&] { dyn->SetField("Note", "x"); }).isEmpty());
        dyn->Edit();
        // The unknown field raises but does not end the edit, so the next SetField still goes into
        // the same buffer.
        QVERIFY(!errorOf([&] { dyn->SetField("nosuch", 1); }).isEmpty());
        dyn->SetField("Note", "changed");
        dyn->CancelUpdate();
        // CancelUpdate has dropped the buffer, and the field again shows the stored value of the
        // first note, ID 2.
        QCOMPARE(dyn->Field("Note").toString(), QString("second"));
    }

    void executeRunsInATransaction()
    {
        TestEnv env;
        Workspace ws;
        auto db = ws.OpenDatabase(makeBible(env));
        db->Execute("create table tblBookmarks (bookmarkID integer primary key autoincrement, description text)");
        QVERIFY(db->HasTableDef("TBLBOOKMARKS"));
        db->Execute("insert into tblBookmarks (description) values ('a')");
        // The second statement fails: the first is rolled back with it.
        const QString e = errorOf([&] {
            db->Execute("insert into tblBookmarks (description) values ('b'); insert into nosuch values (1)");
        });
        QVERIFY2(e.contains("a table is missing"), qPrintable(e));
        QCOMPARE(db->OpenRecordset("select * from tblBookmarks where description = 'b'")->RecordCount(), 0);
        db->Execute("delete * from tblBookmarks where bookmarkid = 1");
        QVERIFY(db->OpenRecordset("tblBookmarks")->Eof());
        QVERIFY(detailOf([&] { db->Execute("select * from tblMain"); }).contains("a select needs a result set"));
        QVERIFY(detailOf([&] { db->OpenRecordset("delete from tblMain"); }).contains("Execute"));
        QCOMPARE(db->OpenRecordset("tblMain")->Field("ID").toInt(), 1);
        db->Execute("insert into tblBookmarks (description) values ('Abc')");
        db->Execute("update tblBookmarks set description = 'xyz' where description = 'ABC'");
        QCOMPARE(db->OpenRecordset("tblBookmarks")->Field("description").toString(), QString("xyz"));
        db->Execute("delete from tblBookmarks");
        QVERIFY(!errorOf([&] { db->OpenRecordset("select * from tblMain", dbOpenTable); }).isEmpty());

        // A transaction of the caller's own spans several Execute calls.
        db->Execute("begin");
        db->Execute("insert into tblBookmarks (description) values ('c')");
        db->Execute("insert into tblBookmarks (description) values ('d')");
        db->Execute("rollback");
        QVERIFY(db->OpenRecordset("tblBookmarks")->Eof());
    }

    void boundParametersHoldAnyText()
    {
        TestEnv env;
        Workspace ws;
        auto db = ws.OpenDatabase(makeBible(env));
        // The value holds both kinds of quotes, a semicolon and a statement. Bound to a ?, it
        // stays a value and never becomes part of the SQL, so it comes back unchanged and tblMain
        // still exists.
        const QString text = "it's \"quoted\"; drop table tblMain; --";
        db->Execute("insert into tblNotes (ID, Note, Title) values (?, ?, ?)", {7, text, "T"});
        auto rs = db->OpenRecordset("select * from tblNotes where Note = ?", {text});
        QCOMPARE(rs->Field("ID").toInt(), 7);
        QCOMPARE(rs->Field("Note").toString(), text);
        auto ci = db->OpenRecordset("select * from tblNotes where Note = ?", {text.toUpper()});
        QVERIFY(!ci->Eof());  // a bound text compares without regard to case too
        // Wildcards and the disregard of case also work in a bound pattern. The apostrophe is
        // single here, as no SQL text surrounds it.
        auto like = db->OpenRecordset("select id from tblMain where body like ?", {"*IT'S*"});
        QCOMPARE(ids(*like, "id"), (QList<int>{2}));
        QVERIFY(db->HasTableDef("tblMain"));
        // A ? without a value raises; it is not quietly taken as null.
        QVERIFY(!errorOf([&] { db->OpenRecordset("select * from tblNotes where id = ?", {}); }).isEmpty());
    }

    // Every fault of a file gives the user its name and a plain reason; the
    // statement and the engine's own words go to the log only.
    void damagedFilesGivePlainReasons_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("zero bytes") << int(Damage::ZeroBytes) << "the file is empty";
        QTest::newRow("jet") << int(Damage::Jet) << "Access (Jet) database";
        QTest::newRow("random bytes") << int(Damage::RandomBytes) << "the file is not a database";
        QTest::newRow("header, then noise") << int(Damage::HeaderThenNoise) << "the file is damaged";
        QTest::newRow("truncated to its header") << int(Damage::CutToHeader) << "the file is damaged";
        QTest::newRow("truncated pages") << int(Damage::CutPages) << "the file is damaged";
        QTest::newRow("missing table") << int(Damage::MissingTable) << "a table is missing";
        QTest::newRow("read-only open") << int(Damage::ReadOnlyOpen) << "the file is read-only";
        QTest::newRow("immutable file") << int(Damage::Immutable) << "the file is read-only";
        QTest::newRow("write-locked, write") << int(Damage::LockedWrite) << "another program is writing to the file";
        QTest::newRow("write-locked, open") << int(Damage::LockedOpen) << "another program is writing to the file";
        QTest::newRow("unclosed bracket") << int(Damage::UnclosedBracket) << "the search text has a \"[\" without \"]\"";
        QTest::newRow("backward range") << int(Damage::BackwardRange)
                                        << "the search text has a range in brackets that runs backwards";
        QTest::newRow("closed result set") << int(Damage::ClosedSet) << "the file has been closed";
    }
    void damagedFilesGivePlainReasons()
    {
        QFETCH(int, damage);
        QFETCH(QString, reason);
        TestEnv env;
        const QString path = makeBible(env);
        const QString search = QStringLiteral("select * from tblMain where body like ?");
        auto write = [&](const QByteArray& bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
        Workspace ws;
        ws.setBusyTimeout(50);
        Workspace holder;
        std::shared_ptr<Database> held;
        bool immutable = false;
        switch (Damage(damage)) {
        case Damage::ZeroBytes: write(QByteArray()); break;
        case Damage::Jet: {
            QByteArray jet(2048, '\0');
            jet.replace(4, 15, "Standard Jet DB");
            write(jet);
            break;
        }
        case Damage::RandomBytes: {
            QByteArray noise(8192, '\0');
            for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
            write(noise);
            break;
        }
        case Damage::HeaderThenNoise: write(QByteArray("SQLite format 3\0", 16) + QByteArray(4096, '\x5a')); break;
        case Damage::CutToHeader: {
            QFile f(path);
            QVERIFY(f.resize(50));
            break;
        }
        case Damage::CutPages: {
            // Enough rows for many pages, then the file cut in the middle.
            makeDb(path, {"create table tblMain (ID integer primary key, body text)",
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < 400) "
                          "insert into tblMain select i, printf('%0500d', i) from n"});
            QFile f(path);
            QVERIFY(f.resize(f.size() / 2));
            break;
        }
        case Damage::MissingTable:
            makeDb(path, {"create table tblNotes (ID integer, Note text)"});
            break;
        case Damage::Immutable:
            immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
            if (!immutable) QSKIP("chattr +i is not available here");
            break;
        case Damage::LockedWrite:
        case Damage::LockedOpen:
            held = holder.OpenDatabase(path);
            held->Execute(Damage(damage) == Damage::LockedOpen ? "begin exclusive" : "begin immediate");
            held->Execute("insert into tblNotes values (9, 'held', 'x')");
            break;
        default: break;
        }

        const std::optional<DbError> error = caught([&] {
            const bool readOnly = Damage(damage) == Damage::ReadOnlyOpen;
            auto db = ws.OpenDatabase(path, false, readOnly);
            switch (Damage(damage)) {
            case Damage::ReadOnlyOpen:
            case Damage::Immutable:
            case Damage::LockedWrite: db->Execute("delete from tblNotes where ID = ?", {2}); break;
            case Damage::UnclosedBracket: db->OpenRecordset(search, {QStringLiteral("*[*")}); break;
            case Damage::BackwardRange: db->OpenRecordset(search, {QStringLiteral("*[z-a]*")}); break;
            case Damage::ClosedSet: {
                auto rs = db->OpenRecordset(search, {QStringLiteral("*light*")});
                rs->Close();
                rs->MoveNext();
                break;
            }
            default: ids(*db->OpenRecordset(search, {QStringLiteral("*")})); break;
            }
        });
        if (immutable) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        if (held) held->Execute("rollback");

        QVERIFY(error.has_value());
        const QString message = error->message();
        QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message));
        QVERIFY2(error->reason().contains(reason), qPrintable(error->reason()));
        QCOMPARE(error->fileName(), path);
        for (const char* internal : {"select", "tblMain", "database (", "like", "sqlite", "malformed"})
            QVERIFY2(!message.contains(QLatin1String(internal), Qt::CaseInsensitive), qPrintable(message));
        QVERIFY(!error->detail().isEmpty());
        QCOMPARE(QString::fromUtf8(error->what()), message);
    }

    // SQLite's result codes, extended ones too, and its words give the
    // reason; the faults a test can't bring about on a file are here.
    void resultCodesGiveReasons_data()
    {
        QTest::addColumn<int>("rc");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("kind");
        using K = DbError::Kind;
        QTest::newRow("corrupt") << SQLITE_CORRUPT << "database disk image is malformed" << int(K::Damaged);
        QTest::newRow("corrupt index") << SQLITE_CORRUPT_INDEX << "" << int(K::Damaged);
        QTest::newRow("short read") << SQLITE_IOERR_SHORT_READ << "disk I/O error" << int(K::Damaged);
        QTest::newRow("not a database") << SQLITE_NOTADB << "file is not a database" << int(K::NotADatabase);
        QTest::newRow("read-only") << SQLITE_READONLY << "attempt to write a readonly database" << int(K::ReadOnly);
        QTest::newRow("read-only, moved") << SQLITE_READONLY_DBMOVED << "" << int(K::ReadOnly);
        QTest::newRow("busy") << SQLITE_BUSY << "database is locked" << int(K::Busy);
        QTest::newRow("busy snapshot") << SQLITE_BUSY_SNAPSHOT << "" << int(K::Busy);
        QTest::newRow("locked") << SQLITE_LOCKED << "database table is locked" << int(K::Busy);
        QTest::newRow("can't open") << SQLITE_CANTOPEN << "unable to open database file" << int(K::Unreadable);
        QTest::newRow("permission") << SQLITE_PERM << "access permission denied" << int(K::Unreadable);
        QTest::newRow("disk full") << SQLITE_FULL << "database or disk is full" << int(K::DiskFull);
        QTest::newRow("write error") << SQLITE_IOERR_WRITE << "disk I/O error" << int(K::DiskError);
        QTest::newRow("trigger refused") << SQLITE_CONSTRAINT_TRIGGER << "refused" << int(K::Refused);
        QTest::newRow("no such table") << SQLITE_ERROR << "no such table: tblMain" << int(K::NoTable);
        QTest::newRow("no such column") << SQLITE_ERROR << "no such column: nope" << int(K::NoField);
        QTest::newRow("pattern") << SQLITE_ERROR << "Invalid like pattern \"*[*\": \"[\" without \"]\"" << int(K::BadPattern);
        QTest::newRow("syntax") << SQLITE_ERROR << "near \"selec\": syntax error" << int(K::Internal);
    }
    void resultCodesGiveReasons()
    {
        QFETCH(int, rc);
        QFETCH(QString, words);
        QFETCH(int, kind);
        QCOMPARE(int(DbConnection::kindOf(rc, words)), kind);
        const DbError e(DbError::Kind(kind), QStringLiteral("/data/kjv.mdb"), words);
        QCOMPARE(e.message(), QStringLiteral("\"/data/kjv.mdb\": %1.").arg(DbError::reasonFor(DbError::Kind(kind))));
        QCOMPARE(e.detail(), words);
    }

    void missingFileIsNotCreated()
    {
        TestEnv env;
        const QString path = env.cRoot() + "/absent.mdb";
        Workspace ws;
        // Opening for writing must not create the file either, which SQLite would do if it were
        // given its create flag.
        for (bool readOnly : {false, true}) {
            const QString e = errorOf([&] { ws.OpenDatabase(path, false, readOnly); });
            QVERIFY2(e.contains(path) && e.contains("does not exist"), qPrintable(e));
        }
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!errorOf([&] { ws.OpenDatabase(env.cRoot()); }).isEmpty());  // a folder
    }

    void missingTableOrFieldOrBadSqlRaise_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing table name") << "tblNothing" << "tblNothing";
        QTest::newRow("missing table in select") << "select * from tblNothing" << "tblNothing";
        QTest::newRow("missing field") << "select nofield from tblMain" << "nofield";
        QTest::newRow("bad sql") << "selec * frm tblMain" << "selec";
        QTest::newRow("unterminated quote") << "select * from tblMain where body = 'abc" << "abc";
        QTest::newRow("two statements") << "select * from tblMain; delete from tblMain" << "more than one";
        QTest::newRow("bad like pattern") << "select * from tblMain where body like '[abc'" << "[abc";
        QTest::newRow("empty") << "   " << "empty";
    }
    void missingTableOrFieldOrBadSqlRaise()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        TestEnv env;
        const QString path = makeBible(env);
        Workspace ws;
        auto db = ws.OpenDatabase(path);
        const QString e = errorOf([&] { db->OpenRecordset(sql); });
        const QString detail = detailOf([&] { db->OpenRecordset(sql); });
        // The user reads the file and a reason; the log the statement.
        QVERIFY2(e.contains("kjv.mdb") && !e.contains(expected, Qt::CaseInsensitive), qPrintable(e));
        QVERIFY2(detail.contains(expected, Qt::CaseInsensitive), qPrintable(detail));
        QCOMPARE(ids(*db->OpenRecordset("tblMain")).size(), 6);  // nothing was changed
        QVERIFY(!errorOf([&] { db->FieldNames("tblNothing"); }).isEmpty());
    }

    void lockedFileWaitsThenRaises()
    {
        TestEnv env;
        const QString path = makeBible(env);
        Workspace holder;
        holder.setBusyTimeout(100);
        auto a = holder.OpenDatabase(path);
        a->Execute("begin exclusive");
        a->Execute("insert into tblNotes values (1, 'held', 'x')");

        Workspace ws;
        ws.setBusyTimeout(100);
        const QString e = errorOf([&] { ws.OpenDatabase(path); });
        QVERIFY2(e.contains(path) && e.contains("another program is writing to the file"), qPrintable(e));

        a->Execute("commit");
        auto b = ws.OpenDatabase(path);
        auto rs = b->OpenRecordset("select * from tblNotes where note = 'held'");
        QCOMPARE(rs->Field("ID").toInt(), 1);

        // A writer waits for another's write lock and then gives up with a message.
        b->Execute("begin immediate");
        const QString w = errorOf([&] { a->Execute("delete from tblNotes"); });
        QVERIFY2(w.contains("another program is writing to the file") && w.contains("kjv.mdb"), qPrintable(w));
        b->Execute("rollback");
        a->Execute("delete from tblNotes where id = 1");
    }

    void readersOfOurOwnDoNotBlockWriters()
    {
        // A half-read result set on one connection must not keep another
        // connection of the program from saving.
        TestEnv env;
        const QString path = env.cRoot() + "/big.mdb";
        // The 2000 rows leave much still to be read when the write comes.
        QStringList sql{"create table tblmain (ID integer primary key, body text)",
                        "create table tblNotes (ID integer, Note text, Title text)", "begin"};
        for (int i = 1; i <= 2000; ++i) sql << QString("insert into tblmain values (%1, 'verse %1')").arg(i);
        sql << "commit";
        makeDb(path, sql);
        Workspace ws;
        // With no waiting time, a read lock left over from one of the sets would make the write
        // fail at once.
        ws.setBusyTimeout(0);
        auto reader = ws.OpenDatabase(path, false, true);
        auto verses = reader->OpenRecordset("tblmain", dbOpenSnapshot);
        // This set now stands on row 2, with the other rows still ahead of it.
        verses->MoveNext();
        auto main = ws.OpenDatabase(path);
        auto mainSet = main->OpenRecordset("tblmain");
        auto writer = ws.OpenDatabase(path);
        // This is the third connection to the file, and both readers still have open sets.
        writer->Execute("insert into tblNotes values (5, 'saved', 'Genesis 1:5')");
        auto notes = writer->OpenRecordset("tblNotes");
        notes->Edit();
        notes->SetField("Note", "saved again");
        notes->Update();
        QCOMPARE(notes->Field("Note").toString(), QString("saved again"));
        // The readers go on where they were.
        QCOMPARE(verses->Field("ID").toInt(), 2);
        // Going on to the end shows that the rows not yet reached at the time of the write are
        // still available to the set.
        verses->MoveLast();
        QCOMPARE(verses->Field("ID").toInt(), 2000);
        QCOMPARE(mainSet->Field("ID").toInt(), 1);
        mainSet->MoveNext();
        QCOMPARE(mainSet->Field("ID").toInt(), 2);
    }

    void rowsReadAheadOfAWriteKeepTheirValues_data()
    {
        // The literal is put into the SQL as it stands, and expected holds the same value with the
        // exact type that Field must return.
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("int") << "42" << QVariant(42);
        // Written as a subtraction because 2147483648 does not fit into an int, so its negative
        // can't be written directly.
        QTest::newRow("smallest int") << "-2147483648" << QVariant(int(-2147483647 - 1));
        // A number too large for an int has to come back as a qlonglong, not cut short.
        QTest::newRow("beyond int") << "5000000000" << QVariant(qlonglong(5000000000LL));
        QTest::newRow("real") << "-2.5" << QVariant(-2.5);
        QTest::newRow("text") << "'Ἐν ἀρχῇ ἦν ὁ λόγος, it''s'" << QVariant(QStringLiteral("Ἐν ἀρχῇ ἦν ὁ λόγος, it's"));
        // QString("") is empty but not null, which keeps this row apart from the null one below.
        QTest::newRow("empty text") << "''" << QVariant(QString(""));
        QTest::newRow("null") << "null" << QVariant();
        // The length is given because the data starts with a zero byte, where a plain C string
        // would end.
        QTest::newRow("blob") << "x'00ff10'" << QVariant(QByteArray("\x00\xff\x10", 3));
        QTest::newRow("empty blob") << "x''" << QVariant(QByteArray());
    }

    void rowsReadAheadOfAWriteKeepTheirValues()
    {
        // Rows a set had not reached yet when another connection wrote are
        // read before the write: they show the values as they were, of the
        // same types as rows read the ordinary way, in every column.
        QFETCH(QString, literal);
        QFETCH(QVariant, expected);
        TestEnv env;
        const QString path = env.cRoot() + "/values.mdb";
        // The columns a and c have no declared type, so SQLite keeps each value in the type it was
        // written with. The literal stands in a and c of row 2 and in c of row 3.
        makeDb(path, {"create table t (ID integer, a, b text, c)", "insert into t values (1, 1, 'first', 1)",
                      QString("insert into t values (2, %1, 'second', %1)").arg(literal),
                      QString("insert into t values (3, 'third', 'third', %1)").arg(literal)});
        Workspace ws;
        auto db = ws.OpenDatabase(path);
        // This set serves as the measure: it has read its rows in the ordinary way before the
        // write and is compared with the same values at the end.
        auto ordinary = db->OpenRecordset("t", dbOpenSnapshot);
        ordinary->MoveLast();  // every row read before any write
        auto dynaset = db->OpenRecordset("t");
        auto snapshot = db->OpenRecordset("t", dbOpenSnapshot);
        // The column d is computed from b, so this set can't be fetched again row by row from the
        // table alone.
        auto computed = db->OpenRecordset("select ID, a, b, c, b || '!' as d from t");
        auto writer = ws.OpenDatabase(path);
        // All three sets stand on row 1 at this moment, so rows 2 and 3 have to be kept for them
        // before the update changes the table.
        writer->Execute("update t set a = 'changed', b = 'changed', c = 'changed'");

        // Comparing with == is not enough: variants of different number types can be equal, and a
        // null string equals an empty one. So the type and the null state are compared too, also
        // after conversion to text and to bytes.
        auto same = [](const QVariant& v, const QVariant& w) {
            return v.typeId() == w.typeId() && v == w && v.isNull() == w.isNull()
                   && v.toString().isNull() == w.toString().isNull()
                   && v.toByteArray().isNull() == w.toByteArray().isNull();
        };
        for (const std::shared_ptr<Recordset>& rs : {dynaset, snapshot, computed}) {
            QCOMPARE(rs->Field("ID").toInt(), 1);
            rs->MoveNext();
            QCOMPARE(rs->Field("ID").toInt(), 2);
            QVERIFY2(same(rs->Field("a"), expected), qPrintable(rs->Field("a").toString()));
            QCOMPARE(rs->Field("b").toString(), QString("second"));
            QVERIFY(same(rs->Field("c"), expected));
            // Position 3 is c in each of the three sets, as d comes after it.
            QVERIFY(same(rs->Field(3), expected));
            rs->MoveNext();
            QCOMPARE(rs->Field("a").toString(), QString("third"));
            QVERIFY(same(rs->Field("c"), expected));
            rs->MoveNext();
            QVERIFY(rs->Eof());
        }
        ordinary->MoveFirst();
        ordinary->MoveNext();
        QVERIFY(same(ordinary->Field("a"), expected));
        QVERIFY(same(ordinary->Field("c"), expected));
        // Find over such rows, on the values kept (d is no column of the table).
        computed->FindFirst("d = 'third!'");
        QVERIFY(!computed->NoMatch());
        QCOMPARE(computed->Field("ID").toInt(), 3);
        QVERIFY(same(computed->Field("c"), expected));
        // From row 3 the search goes back to row 2, where b is 'second' and d is therefore
        // 'second!'.
        computed->FindPrevious("d = 'second!'");
        QVERIFY(!computed->NoMatch());
        QCOMPARE(computed->Field("ID").toInt(), 2);
        // A new opening shows the write.
        auto reopened = db->OpenRecordset("t");
        // Row 2 is the one that held the literal before the update.
        reopened->MoveNext();
        QCOMPARE(reopened->Field("a").toString(), QString("changed"));
    }

    void readOnlyOpenLeavesFileAlone()
    {
        TestEnv env;
        const QString path = makeBible(env);
        const QByteArray before = fileHash(path);
        {
            Workspace ws;
            auto db = ws.OpenDatabase(path, false, true);
            auto rs = db->OpenRecordset("select * from tblMain where body like '*light*'");
            rs->MoveLast();
            // Closed before the file is hashed again, so that anything written on closing would
            // show as well.
            ws.Close();
        }
        QCOMPARE(fileHash(path), before);
        // SQLite keeps its rollback journal and its write-ahead log beside the database under
        // these names; reading must leave neither behind.
        QVERIFY(!QFileInfo::exists(path + "-journal"));
        QVERIFY(!QFileInfo::exists(path + "-wal"));
    }

    void writeProtectedFileOpensReadOnly()
    {
        TestEnv env;
        const QString path = makeBible(env);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        Workspace ws;
        // The call asks for write access; on a protected file it falls back to read-only and does
        // not fail.
        auto db = ws.OpenDatabase(path);
        const bool canStillWrite = QFileInfo(path).isWritable();  // e.g. running as root
        // An account that may write in spite of the permissions gets a writable database, so the
        // read-only checks apply only to the others.
        if (!canStillWrite) {
            QVERIFY(db->ReadOnly());
            QVERIFY(errorOf([&] { db->Execute("delete from tblNotes"); }).contains("read-only"));
        }
        QCOMPARE(db->OpenRecordset("tblMain")->Field("ID").toInt(), 1);
        db->Close();
        // The write permission comes back, as some platforms refuse to delete a protected file.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void closing()
    {
        TestEnv env;
        const QString path = makeBible(env);
        Workspace ws;
        auto db = ws.OpenDatabase(path);
        auto rs = db->OpenRecordset("tblMain");
        auto other = db->OpenRecordset("tblNotes");
        rs->Close();
        QVERIFY(!rs->IsOpen());
        QVERIFY(errorOf([&] { rs->MoveNext(); }).contains("closed"));
        rs->Close();  // twice is harmless
        db->Close();
        QVERIFY(!db->IsOpen());
        // This set was not closed by hand; closing the database closes the sets opened from it.
        QVERIFY(!other->IsOpen());
        QVERIFY(errorOf([&] { other->Field("ID"); }).contains("closed"));
        QVERIFY(errorOf([&] { db->OpenRecordset("tblMain"); }).contains("closed"));
        QVERIFY(errorOf([&] { db->Execute("delete from tblNotes"); }).contains("closed"));
        QVERIFY(errorOf([&] { db->TableDefs(); }).contains("closed"));
        db->Close();
        // The name can still be asked for after closing, unlike the table list.
        QCOMPARE(db->Name(), path);

        // A result set outlives its released Database object.
        std::shared_ptr<Recordset> kept;
        {
            // The workspace and the database object both end with this block, while the set lives
            // on in kept. It has to hold on to whatever it needs from them, since MoveLast below
            // still reads rows.
            Workspace w2;
            auto db2 = w2.OpenDatabase(path);
            kept = db2->OpenRecordset("select * from tblMain where book = 1");
        }
        kept->MoveLast();
        // Book 1 has the verses 1 to 5, so the last row is 5.
        QCOMPARE(kept->Field("ID").toInt(), 5);

        // Workspace::Close closes its databases and their result sets.
        Workspace w3;
        auto db3 = w3.OpenDatabase(path);
        auto rs3 = db3->OpenRecordset("tblMain");
        w3.Close();
        QVERIFY(!db3->IsOpen());
        QVERIFY(!rs3->IsOpen());
        // Closing a set or a database that the workspace has already closed does nothing.
        rs3->Close();
        db3->Close();
    }

    void tableDefinitions()
    {
        TestEnv env;
        Workspace ws;
        auto db = ws.OpenDatabase(makeBible(env), false, true);
        const QStringList tables = db->TableDefs();
        // The tables are listed in the order in which makeBible creates them.
        QCOMPARE(tables, (QStringList{"tblMain", "tblNotes", "tblHighlight", "tblInfo"}));
        QVERIFY(db->HasTableDef("tblmain"));
        QVERIFY(db->HasTableDef("TBLINFO"));
        QVERIFY(!db->HasTableDef("tblStories"));
        // The table is found in any case, but the names come back spelled as in its definition and
        // in the order of its columns.
        QCOMPARE(db->FieldNames("TBLHIGHLIGHT"), (QStringList{"ID", "start", "End", "Colour"}));
        auto info = db->OpenRecordset("tblInfo", dbOpenSnapshot);
        QCOMPARE(info->Field("Translation").toString(), QString("King James Version"));
    }
};

// No widgets are used here, so an application object without a GUI is enough and the tests run
// without a display.
QTEST_GUILESS_MAIN(tst_DbEngine)
#include "tst_DbEngine.moc"
