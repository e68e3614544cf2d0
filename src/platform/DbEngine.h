#pragma once
// The database engine: workspaces, databases and result sets over SQLite
// files, speaking the SQL dialect the program's queries are written in
// (Jet's `like` with *, ?, # and brackets, `Top N`, rows in ID order).
//
// Every failure raises DbError with a message naming the file or the
// statement. Nothing is swallowed here; callers that skip failures catch
// around the one step they skip.
#include "platform/DbError.h"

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
    // are kept for the callers' sake only.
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
    QString m_name;
    QString m_user;
    QString m_password;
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
    // Runs a statement that returns no rows (create, insert, update, delete),
    // inside a transaction; raises DbError on failure.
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
    // Rows reached so far (a freshly opened dynaset counts the rows it has
    // read); after MoveLast the full count.
    int RecordCount() const;

    // Fields by name (without regard to case, "tblMain.body" accepted) or by
    // position, 0 first. A missing field or no current row raises DbError.
    // A null value is a null QVariant.
    QVariant Field(const QString& name) const;
    QVariant Field(int index) const;
    int FieldCount() const;
    QString FieldName(int index) const;
    bool HasField(const QString& name) const;

    // Criterion text such as "id = 12" or "bookmarkid = 3".
    void FindFirst(const QString& criteria);
    void FindNext(const QString& criteria);
    void FindLast(const QString& criteria);
    void FindPrevious(const QString& criteria);
    bool NoMatch() const;

    // Editing (dynasets on one table only). Between AddNew/Edit and Update
    // the new values are kept in a buffer; Update writes the row in one
    // transaction, Delete removes the current row.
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
