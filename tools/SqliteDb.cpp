/*
 * Wraps one SQLite connection: the constructor opens it, the destructor closes it, and the calls
 * between run SQL and turn a failure into a BuildError. Prepared statements sit in a local guard,
 * so they are finalised even when a throw leaves the method. Query results are copied into
 * QVariants, so they outlive both the statement and the connection.
 */
#include "SqliteDb.h"

#include "BuildError.h"

#include <QFile>
#include <sqlite3.h>

namespace {
// A prepared statement, finalised however the caller leaves.
class Statement {
public:
    // A constructor cannot return the result code, so it goes out through `rc`, which the caller
    // checks before stepping. After a failed prepare the statement is null, and finalising null
    // does nothing.
    Statement(sqlite3* db, const QByteArray& sql, int* rc) { *rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

constexpr int busyTimeoutMs = 15000;
}  // namespace

SqliteDb::SqliteDb(const QString& path, OpenMode mode) : m_path(path)
{
    // Without the create flag a missing file is an error; SQLite would otherwise make an empty
    // database under a mistyped path.
    int flags = SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite mostly hands back a handle even when opening fails, and the detailed message
        // belongs to it, so the text is copied before close(). The handle must be closed here
        // because a constructor that throws gets no destructor call.
        QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        close();
        throw BuildError(QStringLiteral("%1: cannot open: %2").arg(path, message));
    }
    // A call that meets another connection's lock retries for up to 15 seconds before it fails as
    // busy.
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
}

SqliteDb::~SqliteDb() { close(); }

void SqliteDb::close()
{
    if (m_db) sqlite3_close_v2(m_db);
    // The null handle makes a second call harmless, as when the destructor follows an explicit
    // close().
    m_db = nullptr;
}

void SqliteDb::fail(const QString& what) const
{
    // All three texts go into one arg() call, so a "%1" inside the SQL or the path is not taken
    // for a placeholder. The message is read before the throw unwinds the caller's statement.
    throw BuildError(QStringLiteral("%1: %2: %3").arg(m_path, what, QString::fromUtf8(sqlite3_errmsg(m_db))));
}

bool SqliteDb::isReadableDatabase()
{
    // Opening does not yet read the file; only a query on the schema makes SQLite look at its
    // content.
    int rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    // The low byte is the primary code, extended codes add detail above it: 267 (a corrupt virtual
    // table) & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return false;
    fail(QStringLiteral("cannot read the schema"));
}

void SqliteDb::exec(const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throw BuildError(QStringLiteral("%1: %2: %3").arg(m_path, sql, message));
    }
}

qint64 SqliteDb::integer(const QString& sql)
{
    int rc = 0;
    Statement st(m_db, sql.toUtf8(), &rc);
    if (rc != SQLITE_OK) fail(sql);
    rc = sqlite3_step(st.get());
    // A NULL in the column also reads as 0, so the caller cannot tell it from a missing row.
    if (rc == SQLITE_ROW) return sqlite3_column_int64(st.get(), 0);
    if (rc == SQLITE_DONE) return 0;
    fail(sql);
}

std::vector<QVariantList> SqliteDb::rows(const QString& sql)
{
    int rc = 0;
    Statement st(m_db, sql.toUtf8(), &rc);
    if (rc != SQLITE_OK) fail(sql);
    std::vector<QVariantList> result;
    const int columns = sqlite3_column_count(st.get());
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(st.get(), i)) {
            case SQLITE_INTEGER:
                row << qint64(sqlite3_column_int64(st.get(), i));
                break;
            case SQLITE_FLOAT:
                row << sqlite3_column_double(st.get(), i);
                break;
            case SQLITE_NULL:
                row << QVariant();
                break;
            default:
                // Blobs arrive here as well as text and are decoded as UTF-8.
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), i)),
                                         sqlite3_column_bytes(st.get(), i));
            }
        }
        result.push_back(std::move(row));
    }
    // The loop ends on any code but a row, so an error halfway must be told from the regular end;
    // otherwise a cut-off result would pass as complete.
    if (rc != SQLITE_DONE) fail(sql);
    return result;
}

bool SqliteDb::hasTable(const QString& name)
{
    int rc = 0;
    // SQLite ignores ASCII case in table names, hence NOCASE: "TBLSTORIES" finds tblStories. Views
    // do not count.
    Statement st(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", &rc);
    if (rc != SQLITE_OK) fail(QStringLiteral("looking for table %1").arg(name));
    QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(st.get(), 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(QStringLiteral("looking for table %1").arg(name));
    return rc == SQLITE_ROW;
}

void SqliteDb::insert(const QString& table, const std::vector<QVariantList>& rows)
{
    if (rows.empty()) return;
    QString sql = QStringLiteral("INSERT INTO %1 VALUES (").arg(table);
    // The first row sets the number of placeholders: three values give "(?, ?, ?)". Every other
    // row must have the same length.
    for (qsizetype i = 0; i < rows.front().size(); ++i) sql += i ? QStringLiteral(", ?") : QStringLiteral("?");
    sql += u')';
    int rc = 0;
    Statement st(m_db, sql.toUtf8(), &rc);
    if (rc != SQLITE_OK) fail(sql);
    QByteArray text;
    for (const QVariantList& row : rows) {
        // A reset readies the statement for the next run but keeps the old bindings, so each row
        // has to bind every column anew.
        sqlite3_reset(st.get());
        for (int i = 0; i < row.size(); ++i) {
            const QVariant& v = row[i];
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(st.get(), i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(st.get(), i + 1, v.toDouble());
                break;
            default:
                if (v.isNull()) {
                    rc = sqlite3_bind_null(st.get(), i + 1);
                } else {
                    // The buffer is reused for the next value, so SQLITE_TRANSIENT has SQLite take
                    // its own copy.
                    text = v.toString().toUtf8();
                    rc = sqlite3_bind_text(st.get(), i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                }
            }
            if (rc != SQLITE_OK) fail(sql);
        }
        if (sqlite3_step(st.get()) != SQLITE_DONE) fail(sql);
    }
}
