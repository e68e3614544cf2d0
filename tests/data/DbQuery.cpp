/*
 * Runs SQL on one SQLite connection, which the constructor opens and the destructor closes. row()
 * and rows() prepare a statement, step it, let currentRow() copy the values out and then finalize
 * it; value() takes the first column of row(). Without a connection the queries return empty
 * results and exec() returns false. m_error holds the last message recorded, and a later success
 * does not clear it.
 */
#include "DbQuery.h"

#include <QFile>
#include <sqlite3.h>

DbQuery::DbQuery(const QString& path)
{
    // No SQLITE_OPEN_CREATE, so a missing file is an error and not a new empty database.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails; its message must be read before
        // that handle is closed.
        m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("cannot open");
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

DbQuery::~DbQuery()
{
    if (m_db) sqlite3_close(m_db);
}

namespace {
QVariantList currentRow(sqlite3_stmt* st)
{
    QVariantList result;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER: result << QVariant(qint64(sqlite3_column_int64(st, i))); break;
        case SQLITE_NULL: result << QVariant(); break;
        default:
            result << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
        }
    }
    return result;
}
}  // namespace

QVariantList DbQuery::row(const QString& sql)
{
    QVariantList result;
    if (!m_db) return result;
    sqlite3_stmt* st = nullptr;
    QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return result;
    }
    if (sqlite3_step(st) == SQLITE_ROW) result = currentRow(st);
    sqlite3_finalize(st);
    return result;
}

std::vector<QVariantList> DbQuery::rows(const QString& sql)
{
    std::vector<QVariantList> result;
    if (!m_db) return result;
    sqlite3_stmt* st = nullptr;
    QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return result;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) result.push_back(currentRow(st));
    // An end other than SQLITE_DONE is a failure part way, so the rows read so far are dropped and
    // cannot pass for the whole answer.
    if (rc != SQLITE_DONE) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        result.clear();
    }
    sqlite3_finalize(st);
    return result;
}

QVariant DbQuery::value(const QString& sql)
{
    QVariantList r = row(sql);
    // No row gives an invalid QVariant, which number() turns into 0 and text() into an empty
    // string.
    return r.isEmpty() ? QVariant() : r.first();
}

QStringList DbQuery::columns(const QString& table)
{
    QStringList names;
    if (!m_db) return names;
    sqlite3_stmt* st = nullptr;
    // An unknown table yields no rows here, hence an empty list.
    QByteArray utf8 = QStringLiteral("PRAGMA table_info(%1)").arg(table).toUtf8();
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK) return names;
    while (sqlite3_step(st) == SQLITE_ROW) names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return names;
}

bool DbQuery::exec(const QString& sql)
{
    if (!m_db) return false;
    char* error = nullptr;
    bool ok = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok) m_error = QString::fromUtf8(error);
    sqlite3_free(error);
    return ok;
}
