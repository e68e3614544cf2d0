#pragma once
// A small connection to one SQLite file for the data builder. Every
// failure raises BuildError naming the file and the statement.
#include <QString>
#include <QVariantList>
#include <vector>

struct sqlite3;

class SqliteDb {
public:
    enum class OpenMode { Existing, Create };

    SqliteDb(const QString& path, OpenMode mode);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    QString path() const { return m_path; }

    // False when the file is not an SQLite database at all or is damaged
    // beyond reading its schema; any other failure (a lock) raises.
    bool isReadableDatabase();

    void exec(const QString& sql);
    // The first column of the first row as a number (0 without a row).
    qint64 integer(const QString& sql);
    bool hasTable(const QString& name);
    // Every row of a query, each row's values in column order.
    std::vector<QVariantList> rows(const QString& sql);
    // Adds the rows to the table; each row's values in column order.
    void insert(const QString& table, const std::vector<QVariantList>& rows);

    void close();

private:
    [[noreturn]] void fail(const QString& what) const;

    QString m_path;
    sqlite3* m_db = nullptr;
};
