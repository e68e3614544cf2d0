#pragma once
// One SQLite connection of the engine, shared by its Database and every
// result set opened on it, so a result set keeps working when the Database
// object is released first. Private to the engine.
#include "platform/database/DbError.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class RecordsetImpl;

// Room for packed rows: blocks that never move once filled, so a row's
// bytes keep their place; all freed at once.
class PackArena {
public:
    char* allocate(size_t size);
    void clear();

private:
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_used = 0;
    size_t m_capacity = 0;
};

class DbConnection {
public:
    // Opens an existing file shared; never creates one. Raises DbError for a
    // missing, empty, foreign (Jet) or damaged file.
    static std::shared_ptr<DbConnection> open(const QString& path, bool readOnly, int busyTimeoutMs);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    sqlite3* db() const { return m_db; }
    QString path() const { return m_path; }
    bool readOnly() const { return m_readOnly; }
    bool isOpen() const { return m_db != nullptr; }
    // Closes every result set on the connection, then the connection.
    void close();
    void ensureOpen() const;

    // Raise a DbError on this file, written to the log first: the kind
    // gives the user's reason; the problem (the engine's words) and the
    // statement, when given, go to the log only. Without a kind the problem
    // is a request the engine can't carry out (Kind::Internal).
    [[noreturn]] void raise(DbError::Kind kind, const QString& problem, const QString& sql = QString()) const;
    [[noreturn]] void raise(const QString& problem, const QString& sql = QString()) const;
    // The same for SQLite's result code `rc` and the connection's last error.
    [[noreturn]] void raiseSqlite(int rc, const QString& sql = QString()) const;
    // An error of the translator or another part of the engine, raised
    // again on this file.
    [[noreturn]] void raiseAgain(const DbError& error, const QString& sql = QString()) const;
    // The kind of error SQLite's result code and message stand for.
    static DbError::Kind kindOf(int rc, const QString& engineWords);
    // The message of the connection's last error.
    QString lastError() const;

    sqlite3_stmt* prepare(const QString& sql, const QString& shownSql) const;
    // The same without raising: null when SQLite refuses the text (the
    // caller has another way).
    sqlite3_stmt* tryPrepare(const QString& sql) const;
    void bind(sqlite3_stmt* stmt, const QVariantList& params, const QString& shownSql) const;
    static void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);
    static QVariant columnValue(sqlite3_stmt* stmt, int column);
    // The values of the current row's columns from `first` on, packed into
    // `arena` as SQLite gives them; returns where they start. unpackValue
    // reads one back from `p` (which then stands after it) as columnValue
    // would have given it.
    static const char* packColumns(sqlite3_stmt* stmt, int first, class PackArena& arena);
    static QVariant unpackValue(const char*& p);

    // Runs `body` as one transaction (unless one is already open), after
    // every result set on this file in this process has read its pending
    // rows, so no reader of ours holds the file while it is written.
    void write(const std::function<void()>& body, const QString& shownSql);
    // Execute: one or more statements; a select's rows are discarded.
    void execute(const QString& sql, const QVariantList& params);

    // Tables (and views when asked) by name as stored.
    QStringList tableNames(bool withViews = false) const;
    // The stored name of a table or view, found without regard to case;
    // empty when there is none.
    QString findTable(const QString& name) const;
    QStringList columns(const QString& table) const;
    // The stored name of a column of `table`, found without regard to case.
    QString findColumn(const QString& table, const QString& column) const;

    void attach(RecordsetImpl* rs);
    void detach(RecordsetImpl* rs);

private:
    DbConnection() = default;
    void releaseReaders();
    void runStatements(const QString& sql, const QString& shownSql, const QVariantList& params);

    sqlite3* m_db = nullptr;
    QString m_path;
    QString m_key;  // canonical path: connections on one file know each other
    bool m_readOnly = false;
    std::vector<RecordsetImpl*> m_recordsets;
    mutable QHash<QString, QStringList> m_columns;  // by lower-case table name
};
