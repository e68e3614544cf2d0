/*
 * Builds SQLite Bible files from lists of verses. write() replaces any file at the path, creates
 * the tables, inserts the verses, runs the extra statements and adds the info row, stopping at the
 * first failure. These steps share one connection, which is null when opening failed; exec() and
 * execBound() then return false. A size is applied only after the connection is closed.
 */
#include "support/BibleFileWriter.h"

#include <QDebug>
#include <QFile>
#include <sqlite3.h>

namespace {

void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (v.isNull()) sqlite3_bind_null(stmt, index);
    else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        sqlite3_bind_int64(stmt, index, v.toLongLong());
    else {
        const QByteArray t = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, since t is gone before the statement is
        // stepped.
        sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
}

}  // namespace

BibleFileWriter::BibleFileWriter(const QString& path)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK) {
        qWarning() << "cannot create" << path;
        // A failed open can still leave a handle that has to be closed. Null afterwards makes the
        // destructor's close harmless.
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

BibleFileWriter::~BibleFileWriter() { sqlite3_close(m_db); }

bool BibleFileWriter::exec(const QStringList& statements)
{
    if (!m_db) return false;
    for (const QString& s : statements) {
        char* err = nullptr;
        const bool ok = sqlite3_exec(m_db, s.toUtf8().constData(), nullptr, nullptr, &err) == SQLITE_OK;
        if (!ok) qWarning() << s << err;
        sqlite3_free(err);
        if (!ok) return false;
    }
    return true;
}

bool BibleFileWriter::execBound(const QString& sql, const QList<QVariantList>& rows)
{
    if (!m_db) return false;
    // One transaction for all rows avoids a commit for each insert and lets a failure undo them
    // together.
    sqlite3_exec(m_db, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK;
    for (const QVariantList& row : rows) {
        if (!ok) break;
        // A stepped statement has to be reset before new values can be bound. Parameters count
        // from 1, hence i + 1.
        sqlite3_reset(stmt);
        for (int i = 0; i < row.size(); ++i) bindValue(stmt, i + 1, row[i]);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    if (!ok) qWarning() << sql << sqlite3_errmsg(m_db);
    sqlite3_finalize(stmt);
    sqlite3_exec(m_db, ok ? "commit" : "rollback", nullptr, nullptr, nullptr);
    return ok;
}

bool BibleFileWriter::createTables(bool withInfo, bool withNotes, bool withHighlights)
{
    QStringList schema{QStringLiteral("create table tblMain (ID integer primary key, book integer, chapter integer, "
                                      "verse integer, body text)")};
    if (withInfo) schema << QStringLiteral("create table tblInfo (FileName text, Translation text, URL text)");
    if (withNotes) schema << QStringLiteral("create table tblNotes (ID integer, Note text, Title text)");
    if (withHighlights)
        schema << QStringLiteral("create table tblHighlight (ID integer, start integer, End integer, Colour text)");
    return exec(schema);
}

bool BibleFileWriter::insertVerses(const QList<Verse>& verses)
{
    QList<QVariantList> rows;
    rows.reserve(verses.size());
    for (const Verse& v : verses) rows.append({v.id, v.book, v.chapter, v.verse, v.body});
    return execBound(QStringLiteral("insert into tblMain values (?, ?, ?, ?, ?)"), rows);
}

bool BibleFileWriter::insertInfo(const Info& info)
{
    return execBound(QStringLiteral("insert into tblInfo values (?, ?, ?)"),
                     {{info.fileName, info.translation, info.url}});
}

bool BibleFileWriter::write(const QString& path, const Bible& bible)
{
    // An old file would make "create table" fail.
    QFile::remove(path);
    {
        // The block closes the file before resize() changes its length.
        BibleFileWriter file(path);
        if (!file.createTables(bible.info.has_value(), bible.withNotes, bible.withHighlights)
            || !file.insertVerses(bible.verses) || !file.exec(bible.afterVerses)
            || (bible.info && !file.insertInfo(*bible.info)))
            return false;
    }
    // A size of 0 or less keeps the natural length.
    return bible.size <= 0 || resize(path, bible.size);
}

bool BibleFileWriter::resize(const QString& path, qint64 size)
{
    QFile f(path);
    return f.resize(size);
}
