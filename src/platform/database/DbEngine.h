#pragma once
// The database engine: workspaces, databases and result sets over SQLite
// files, speaking the SQL dialect the program's queries are written in
// (Jet's `like` with *, ?, # and brackets, `Top N`, rows in ID order).
//
// Every failure raises DbError: its message() names the file and a plain
// reason for the user ("the file is damaged", "another program is writing
// to the file", "a table is missing", ...); the statement and SQLite's own
// words are its detail(), written to the log (standard error) where the
// error is raised. Nothing is swallowed here; callers that skip failures
// catch around the one step they skip.
//
// The files are SQLite databases. The SQL texts are the program's own and
// run as they stand: Jet's like ("*", "?", "#", "[a-f]", "[!abc]"; case is
// ignored, also beyond ASCII; "_" and "%" are ordinary characters), "Top N",
// texts compared with = < > without regard to case, rows of a select on one
// table in ascending ID order when it has an ID column and no order by,
// "delete * from". Plain SQLite DDL passes through Execute unchanged.
//
// Locks: a connection waits up to the busy timeout (5 s unless the
// workspace says otherwise) for another's lock, then raises DbError. Result
// sets read their rows lazily; before any write, every result set of this
// process on the same file reads its remaining rows, so the program's own
// readers never hold a writer up. Each Update, Delete and Execute is one
// transaction (unless Execute("begin") opened one).
//
// Lifetimes: a Recordset keeps its connection alive when its Database
// object is released; an explicit Database::Close (or Workspace::Close)
// closes the database and all its result sets, after which every use raises
// DbError "... is closed". Close twice is harmless; destructors never throw.
#include "platform/database/DbError.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;

enum RecordsetType {
    dbOpenTable = 1,
    dbOpenDynaset = 2,      // writable where the database is; sees its own changes
    dbOpenSnapshot = 4,     // static read-only copy
    dbOpenForwardOnly = 8,  // read once, front to back
};

class Database;
class Recordset;
class DbConnection;   // private to the engine
class RecordsetImpl;  // private to the engine

class Workspace {
public:
    // Jet's user "admin" with an empty password; the name, user and password
    // are accepted for the callers' sake only: SQLite files have no users,
    // and nothing of them is kept.
    explicit Workspace(const QString& name = QString(),
                       const QString& user = QStringLiteral("admin"),
                       const QString& password = QString());
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Opens a file shared (never exclusive; `exclusive` is ignored);
    // `readOnly` false gives a writable connection. A missing file is never
    // created. Raises DbError for a missing, empty, damaged or foreign file
    // (a real Jet file is named as such in the message). A write-protected
    // file asked for writing opens read-only (ReadOnly() tells), and every
    // write through it raises DbError.
    std::shared_ptr<Database> OpenDatabase(const QString& path, bool exclusive = false, bool readOnly = false);
    // Closes every database opened in this workspace (and their result
    // sets). Releasing a workspace without Close closes nothing: a database
    // still held elsewhere stays usable.
    void Close();

    // How long a database opened later waits for another connection's lock
    // before an operation fails (default 5 seconds).
    void setBusyTimeout(int milliseconds);

private:
    std::vector<std::weak_ptr<Database>> m_databases;
    int m_busyTimeoutMs = 5000;
};

class Database : public std::enable_shared_from_this<Database> {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // `source` is a table name or a select statement in the program's dialect.
    std::shared_ptr<Recordset> OpenRecordset(const QString& source, RecordsetType type = dbOpenDynaset);
    // The same with values bound to the statement's `?` placeholders.
    std::shared_ptr<Recordset> OpenRecordset(const QString& sql, const QVariantList& params,
                                             RecordsetType type = dbOpenDynaset);
    // Runs a statement that returns no rows (create, insert, update, delete;
    // several separated by ";" when no values are bound), all inside one
    // transaction that is rolled back on failure; raises DbError on failure.
    // A select raises DbError (it needs a result set). "begin", "commit",
    // "rollback" and pragmas run as they are.
    void Execute(const QString& sql, const QVariantList& params = {});

    // The table definitions: names as stored, and a look-up by name without
    // regard to case.
    QStringList TableDefs() const;
    bool HasTableDef(const QString& name) const;
    QStringList FieldNames(const QString& table) const;

    QString Name() const;    // the file's path
    bool ReadOnly() const;
    bool IsOpen() const;
    // Closes the database and every result set opened on it; closing twice
    // is harmless.
    void Close();

    sqlite3* handle() const;  // for the data builders and tests

private:
    friend class Workspace;
    friend class Recordset;
    Database();
    DbConnection& connection() const;  // raises DbError when closed
    std::shared_ptr<DbConnection> m_conn;
};

// A result set. Semantics where the callers rely on them:
// - Opening reads the first row only (the rest as the moves reach them); an
//   empty set has Bof() and Eof() both true, otherwise the first row is
//   current.
// - A move the set refuses raises DbError: MoveNext at Eof, MovePrevious at
//   Bof, MoveFirst/MoveLast/MoveNext/MovePrevious on an empty set, and in a
//   forward-only set MovePrevious, Find and MoveFirst once it has moved on.
// - Dynasets see their own changes: a row added with AddNew/Update is
//   appended at the end of the set (the current row stays where it was); a
//   deleted row stays current but cannot be read until the next move, and
//   every move passes over it. Other connections see the changes when they
//   open a result set again.
// - Snapshots and forward-only sets cannot be changed; neither can a set
//   over several tables, an aggregate, or a read-only database. A snapshot
//   is a static copy: rows not read yet are read before this program writes
//   to the file, so its own changes never show in it.
// - An SQL text that changes data (insert, update, delete) raises DbError
//   here; it goes to Database::Execute.
// - Find: on no match NoMatch() is true and the current row stays as it
//   was.
class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void MoveFirst();
    void MoveLast();
    void MoveNext();      // past the last row: Eof() is true, no row is current
    void MovePrevious();  // before the first row: Bof() is true
    // Eof/Bof stand for the end and start flags (EOF itself is a macro of
    // the C library and cannot name a member).
    bool Eof() const;
    bool Bof() const;
    // Rows reached so far: up to the furthest row that was current (1 for a
    // fresh set with rows, 0 for an empty one), plus rows added since; after
    // MoveLast or a move past the end, the full count. A table-type set
    // (dbOpenTable, on a table name only) counts all its rows at once.
    int RecordCount() const;

    // Fields by name (without regard to case, "tblMain.body" accepted) or by
    // position, 0 first. A missing field or no current row raises DbError.
    // A null value is a null QVariant.
    QVariant Field(const QString& name) const;
    QVariant Field(int index) const;
    int FieldCount() const;
    QString FieldName(int index) const;
    bool HasField(const QString& name) const;

    // Criterion text such as "id = 12", "bookmarkid = 3" or
    // "name like 'ab*'", in the program's dialect, over the set's fields.
    // FindFirst searches from the first row, FindNext from the row after the
    // current one, FindLast from the last row back, FindPrevious from the row
    // before the current one back. A bad criterion raises DbError.
    void FindFirst(const QString& criteria);
    void FindNext(const QString& criteria);
    void FindLast(const QString& criteria);
    void FindPrevious(const QString& criteria);
    bool NoMatch() const;

    // Editing (dynasets on one table only). Between AddNew/Edit and Update
    // the new values are kept in a buffer (Field reads them; a move or Find
    // drops them, like CancelUpdate); SetField names any column of the
    // table. Update writes the row in one transaction, Delete removes the
    // current row.
    void AddNew();
    void Edit();
    void SetField(const QString& name, const QVariant& value);
    void SetField(int index, const QVariant& value);
    void Update();
    void CancelUpdate();
    void Delete();

    void Close();
    bool IsOpen() const;
    RecordsetType Type() const;

private:
    friend class Database;
    Recordset();
    std::unique_ptr<RecordsetImpl> d;
};
