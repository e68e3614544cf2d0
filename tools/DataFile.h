#pragma once
// One data file of the program and how to build it without harm to what
// the user has stored in it.
//
// A data file holds two kinds of tables:
// - user tables (notes, highlights, bookmarks): made when missing, never
//   emptied, changed or dropped;
// - built tables (verses, reference works): filled from the sources and
//   replaced whole whenever what the sources give differs from what the
//   file holds.
//
// What the file holds is known by a fingerprint of the built tables
// (their statements and rows) kept in the file's user_version. A file
// whose fingerprint and row counts match is left alone.
//
// A new file is built under a temporary name in the same folder and
// renamed into place only when complete. An existing file has its built
// tables replaced in place inside one transaction, so that a failure
// leaves it as it was. A file in the way that is no database at all is
// moved aside (never deleted) and a new one is built.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

class SqliteDb;

struct BuiltTable {
    QString name;
    QString create;          // "CREATE TABLE ..."
    QStringList indexes;     // "CREATE INDEX ...", made after the rows
    std::vector<QVariantList> rows;
};

class DataFile {
public:
    enum class Outcome { Created, Updated, UpToDate };
    struct Result {
        Outcome outcome = Outcome::UpToDate;
        QString path;
        QString note;        // e.g. where an unreadable file was moved
    };
    using Step = std::function<void(SqliteDb&)>;

    explicit DataFile(const QString& fileName);
    QString fileName() const { return m_fileName; }

    // `create` is "CREATE TABLE IF NOT EXISTS ...", `indexes`
    // "CREATE INDEX IF NOT EXISTS ...".
    void addUserTable(const QString& create, const QStringList& indexes = {});
    void addBuiltTable(BuiltTable table);
    // Steps run inside the transaction that replaces the built tables of an
    // existing file: `before` while the old tables are still there, `after`
    // once the new ones are filled (to carry the user's rows over).
    void setCarryOver(Step before, Step after);

    // Builds or updates `folder`/fileName(); the folder is made when absent.
    // Raises BuildError; a failure leaves no partial file behind.
    Result build(const QString& folder) const;

    // The fingerprint of the built tables (never 0).
    qint32 fingerprint() const;

private:
    bool isUpToDate(SqliteDb& db) const;
    void makeUserTables(SqliteDb& db) const;
    void makeBuiltTables(SqliteDb& db) const;
    void buildNew(const QString& path) const;
    void updateInPlace(SqliteDb& db) const;

    QString m_fileName;
    struct UserTable {
        QString create;
        QStringList indexes;
    };
    std::vector<UserTable> m_user;
    std::vector<BuiltTable> m_built;
    Step m_before, m_after;
};
