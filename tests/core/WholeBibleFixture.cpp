#include "WholeBibleFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sqlite3.h>

namespace {
const int kChapters[67] = {0,  50, 40, 27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 10, 42, 150, 31, 12, 8,
                           66, 52, 5,  48, 12, 14, 3,  9,  1,  4,  7,  3,  3,  3,  2,  14, 4,  28, 16, 24, 21, 28, 16,
                           16, 13, 6,  6,  4,  4,  5,  3,  6,  4,  3,  1,  13, 5,  5,  3,  5,  1,  1,  1,  22};

int versesOf(int book, int chapter, int defaultVerses, const WholeBibleFixture::VerseCounts& verses)
{
    auto it = verses.find({book, chapter});
    return it == verses.end() ? defaultVerses : it->second;
}

bool bindText(sqlite3_stmt* st, int column, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text(st, column, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}
}  // namespace

int WholeBibleFixture::chapterCount(int book) { return book >= 1 && book <= 66 ? kChapters[book] : 0; }

WholeBibleFixture::VerseCounts WholeBibleFixture::landmarks() { return {{{1, 50}, 26}, {{43, 3}, 36}, {{66, 22}, 21}}; }

bool WholeBibleFixture::write(const QString& path, const QString& fileName, const QString& translation,
                              int defaultVerses, const VerseCounts& verses)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    auto exec = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    bool ok = exec("CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, "
                   "body TEXT)") &&
              exec("CREATE INDEX tblMain_bcv ON tblMain (book, chapter, verse)") &&
              exec("CREATE TABLE tblInfo (FileName TEXT, Translation TEXT, URL TEXT)") &&
              exec("CREATE TABLE tblNotes (ID INTEGER, Note TEXT, Title TEXT)") &&
              exec("CREATE TABLE tblHighlight (ID INTEGER, start INTEGER, End INTEGER, Colour TEXT)") &&
              exec("BEGIN");
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO tblMain VALUES (?,?,?,?,?)", -1, &st, nullptr) == SQLITE_OK;
    int id = 0;
    for (int b = 1; ok && b <= 66; ++b)
        for (int c = 1; ok && c <= kChapters[b]; ++c)
            for (int v = 1; ok && v <= versesOf(b, c, defaultVerses, verses); ++v) {
                sqlite3_bind_int(st, 1, ++id);
                sqlite3_bind_int(st, 2, b);
                sqlite3_bind_int(st, 3, c);
                sqlite3_bind_int(st, 4, v);
                ok = bindText(st, 5, QStringLiteral("Book%1 %2:%3 text of the verse").arg(b).arg(c).arg(v)) &&
                     sqlite3_step(st) == SQLITE_DONE;
                sqlite3_reset(st);
            }
    sqlite3_finalize(st);
    st = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO tblInfo VALUES (?,?,?)", -1, &st, nullptr) == SQLITE_OK;
    ok = ok && bindText(st, 1, fileName) && bindText(st, 2, translation) && bindText(st, 3, QString()) &&
         sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    ok = exec("COMMIT") && ok;
    sqlite3_close(db);
    if (!ok) return false;
    // SQLite takes the size of the database from its header, so the sparse
    // tail only makes the file as large as a real Bible.
    QFile file(path);
    return file.resize(5400000);
}

QString WholeBibleFixture::realKjv()
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("scrivela/bibles/kjv.mdb"));
    return QFileInfo::exists(path) ? path : QString();
}

bool WholeBibleFixture::installRealKjv(const QString& folder)
{
    const QString kjv = realKjv();
    if (kjv.isEmpty()) return false;
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QStringLiteral("kjv.mdb"));
    QFile::remove(target);
    // A copy: the tests never touch the user's own file.
    return QFile::copy(kjv, target);
}
