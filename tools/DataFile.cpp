/*
 * Makes one SQLite file match a set of tables held in memory, while leaving the user's rows in
 * place. Tables and carry-over steps are registered first; build() then picks one of three paths:
 * keep the file, refill it inside a transaction, or write a fresh one. The last two share the same
 * helpers for filling tables, so a new and an updated file get the same built tables. Errors leave
 * build() as exceptions, without a Result.
 */
#include "DataFile.h"

#include "BuildError.h"
#include "SqliteDb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {
// Part of every fingerprint: a change of the builder's own rules (not of
// its sources) that needs the files built again changes this.
constexpr char formatTag[] = "scrivela-mkdata format 1";

// The length goes in front so that neighbouring texts cannot run together: "ab" and "c" give
// 2:ab1:c, while "a" and "bc" give 1:a2:bc.
void hashText(QCryptographicHash& hash, const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    hash.addData(QByteArray::number(utf8.size()));
    hash.addData(QByteArrayView(":"));
    hash.addData(utf8);
}

// A free name beside `path` for an unreadable file moved out of the way;
// it does not end in ".mdb", so no scan of the folder takes it for data.
QString asideName(const QString& path)
{
    QString base = path + QStringLiteral(".unreadable");
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n) name = base + QString::number(n);
    return name;
}
}  // namespace

DataFile::DataFile(const QString& fileName) : m_fileName(fileName) {}

void DataFile::addUserTable(const QString& create, const QStringList& indexes)
{
    m_user.push_back({create, indexes});
}

void DataFile::addBuiltTable(BuiltTable table) { m_built.push_back(std::move(table)); }

void DataFile::setCarryOver(Step before, Step after)
{
    m_before = std::move(before);
    m_after = std::move(after);
}

// Depends on the order of tables, indexes and rows as well as on their content. User tables are
// left out, so registering another one does not cause a rebuild.
qint32 DataFile::fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(formatTag));
    for (const BuiltTable& t : m_built) {
        hashText(hash, t.name);
        hashText(hash, t.create);
        for (const QString& index : t.indexes) hashText(hash, index);
        hash.addData(QByteArray::number(qulonglong(t.rows.size())));
        for (const QVariantList& row : t.rows) {
            for (const QVariant& v : row) {
                // The type is hashed as well, because the number 1 and the text "1" give the same
                // string.
                hash.addData(QByteArray::number(v.typeId()));
                hashText(hash, v.toString());
            }
        }
    }
    QByteArray digest = hash.result();
    quint32 value = (quint32(uchar(digest[0])) << 24) | (quint32(uchar(digest[1])) << 16) |
                    (quint32(uchar(digest[2])) << 8) | quint32(uchar(digest[3]));
    // user_version is a signed 32-bit number, so the top bit is cleared. A fresh SQLite file holds
    // 0 there, so 0 is replaced: the bytes 80 00 00 00 become 0 and then 1.
    value &= 0x7fffffffu;
    return value ? qint32(value) : 1;
}

DataFile::Result DataFile::build(const QString& folder) const
{
    if (!QDir().mkpath(folder)) throw BuildError(QStringLiteral("%1: cannot make the folder").arg(folder));
    Result result;
    result.path = QDir(folder).filePath(m_fileName);

    if (QFileInfo::exists(result.path)) {
        bool readable = false;
        {
            // The inner block ends before the rename below, so db is gone by the time the file is
            // moved.
            SqliteDb db(result.path, SqliteDb::OpenMode::Existing);
            readable = db.isReadableDatabase();
            if (readable) {
                if (isUpToDate(db)) {
                    makeUserTables(db);  // only adds what is missing
                    result.outcome = Outcome::UpToDate;
                } else {
                    updateInPlace(db);
                    result.outcome = Outcome::Updated;
                }
            }
        }
        if (readable) return result;
        QString aside = asideName(result.path);
        if (std::rename(QFile::encodeName(result.path).constData(), QFile::encodeName(aside).constData()) != 0)
            throw BuildError(QStringLiteral("%1: not a database, and it cannot be moved aside").arg(result.path));
        result.note = QStringLiteral("the unreadable file that was there is kept as %1").arg(aside);
    }
    buildNew(result.path);
    result.outcome = Outcome::Created;
    return result;
}

// The counts catch rows added or removed without a change of user_version. hasTable() goes first
// because counting in a missing table would be an SQL error.
bool DataFile::isUpToDate(SqliteDb& db) const
{
    if (db.integer(QStringLiteral("PRAGMA user_version")) != fingerprint()) return false;
    for (const BuiltTable& t : m_built) {
        if (!db.hasTable(t.name)) return false;
        if (db.integer(QStringLiteral("SELECT count(*) FROM %1").arg(t.name)) != qint64(t.rows.size())) return false;
    }
    return true;
}

void DataFile::makeUserTables(SqliteDb& db) const
{
    for (const UserTable& t : m_user) {
        db.exec(t.create);
        for (const QString& index : t.indexes) {
            try {
                db.exec(index);
            } catch (const BuildError&) {
                // a user table of another shape keeps its rows; it only goes without the index
            }
        }
    }
}

void DataFile::makeBuiltTables(SqliteDb& db) const
{
    for (const BuiltTable& t : m_built) {
        db.exec(t.create);
        db.insert(t.name, t.rows);
        for (const QString& index : t.indexes) db.exec(index);
    }
    // user_version is stored in the database file and obeys the caller's transaction, so the new
    // mark and the new rows take effect together.
    db.exec(QStringLiteral("PRAGMA user_version = %1").arg(fingerprint()));
}

void DataFile::buildNew(const QString& path) const
{
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);  // left by a build that was cut short
    try {
        {
            SqliteDb db(partial, SqliteDb::OpenMode::Create);
            db.exec(QStringLiteral("PRAGMA journal_mode = OFF"));  // the whole file is thrown away on failure
            db.exec(QStringLiteral("BEGIN"));
            makeUserTables(db);
            makeBuiltTables(db);
            db.exec(QStringLiteral("COMMIT"));
            db.close();
        }
        if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0)
            throw BuildError(QStringLiteral("%1: cannot rename the new file into place").arg(path));
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
}

void DataFile::updateInPlace(SqliteDb& db) const
{
    // IMMEDIATE takes the write lock at once, so a file locked by another writer fails here,
    // before m_before has run.
    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        if (m_before) m_before(db);
        // Dropping a table drops its indexes too, which frees their names for makeBuiltTables().
        for (const BuiltTable& t : m_built) db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(t.name));
        makeUserTables(db);
        makeBuiltTables(db);
        if (m_after) m_after(db);
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // A failing ROLLBACK is swallowed so that the throw below passes on the first error.
        try {
            db.exec(QStringLiteral("ROLLBACK"));
        } catch (const BuildError&) {
            // the transaction is gone already; the file is as it was
        }
        throw;
    }
}
