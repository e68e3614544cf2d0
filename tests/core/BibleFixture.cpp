#include "BibleFixture.h"

#include "platform/DbEngine.h"

#include <QDebug>
#include <QFile>
#include <sqlite3.h>

namespace BibleFixture {

QList<FixtureChapter> standardChapters()
{
    return {{1, 1, 31}, {1, 2, 25}, {1, 3, 24}, {2, 1, 22}, {43, 3, 36}, {43, 4, 54}, {66, 22, 21}};
}

QString verseText(int book, int chapter, int verse)
{
    return QStringLiteral("Text of %1 %2:%3.").arg(book).arg(chapter).arg(verse);
}

namespace {
sqlite3* openFile(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK) {
        qWarning() << "cannot create" << path;
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (v.isNull()) sqlite3_bind_null(stmt, index);
    else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        sqlite3_bind_int64(stmt, index, v.toLongLong());
    else {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
}
}  // namespace

bool exec(const QString& path, const QStringList& statements)
{
    sqlite3* db = openFile(path);
    if (!db) return false;
    bool ok = true;
    for (const QString& s : statements) {
        char* err = nullptr;
        if (sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            qWarning() << s << err;
            ok = false;
        }
        sqlite3_free(err);
        if (!ok) break;
    }
    sqlite3_close(db);
    return ok;
}

bool execThroughEngine(const QString& path, const QStringList& statements)
{
    try {
        Workspace ws;
        auto db = ws.OpenDatabase(path, false, false);
        for (const QString& s : statements) db->Execute(s);
        db->Close();
        ws.Close();
    } catch (const DbError& e) {
        qWarning() << e.message();
        return false;
    }
    return true;
}

bool execBound(const QString& path, const QString& sql, const QList<QVariantList>& rows)
{
    sqlite3* db = openFile(path);
    if (!db) return false;
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK;
    for (const QVariantList& row : rows) {
        if (!ok) break;
        sqlite3_reset(stmt);
        for (int i = 0; i < row.size(); ++i) bindValue(stmt, i + 1, row[i]);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    if (!ok) qWarning() << sql << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    sqlite3_exec(db, ok ? "commit" : "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ok;
}

QString create(const QString& path, const QList<FixtureChapter>& chapters, const Options& o)
{
    QFile::remove(path);
    QStringList schema{QStringLiteral("create table tblMain (ID integer primary key, book integer, chapter integer, "
                                      "verse integer, body text)")};
    if (o.withInfo) schema << QStringLiteral("create table tblInfo (FileName text, Translation text, URL text)");
    if (o.withNotes) schema << QStringLiteral("create table tblNotes (ID integer, Note text, Title text)");
    if (o.withHighlights)
        schema << QStringLiteral("create table tblHighlight (ID integer, start integer, End integer, Colour text)");
    if (!exec(path, schema)) return QString();

    QList<QVariantList> rows;
    qint64 id = 0;
    for (const FixtureChapter& c : chapters)
        for (int v = 1; v <= c.verses; ++v) {
            QString body = verseText(c.book, c.chapter, v);
            if (o.bodyRepeat > 1) {
                const QString one = body;
                for (int i = 1; i < o.bodyRepeat; ++i) body += QLatin1Char(' ') + one;
            }
            rows.append({++id, c.book, c.chapter, v, body});
        }
    if (!execBound(path, QStringLiteral("insert into tblMain values (?, ?, ?, ?, ?)"), rows)) return QString();
    // as the shipped Bible files have
    if (!exec(path, {QStringLiteral("create index idxMainBookChapterVerse on tblMain (book, chapter, verse)")}))
        return QString();
    if (o.withInfo
        && !execBound(path, QStringLiteral("insert into tblInfo values (?, ?, ?)"),
                      {{o.fileName, o.translation, o.url}}))
        return QString();
    return path;
}

QString create(const QString& path, const QList<FixtureChapter>& chapters)
{
    return create(path, chapters, Options());
}

bool resize(const QString& path, qint64 size)
{
    QFile f(path);
    return f.resize(size);
}

}  // namespace BibleFixture
