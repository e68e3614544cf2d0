/*
 * Opens an existing SQLite file, runs statements on it and throws failures as logged DbError
 * exceptions. open() checks the file's header before the engine sees it, then registers the
 * connection under the file's canonical path. execute() translates the SQL, and write() first
 * makes the recordsets of connections on the same file finish their pending reads, then wraps the
 * work in a transaction. Statement handles are raw: whoever gets one from prepare() must finalize
 * it. The registry and the recordset lists hold bare pointers without a lock, so all of this
 * belongs on one thread.
 */
#include "platform/database/DbConnection.h"

#include "platform/database/JetLike.h"
#include "platform/database/JetSqlTranslator.h"
#include "platform/database/RecordsetImpl.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace {

// Connections of this process by file, so a writer can ask every reader of
// the same file to let go of it first.
QHash<QString, std::vector<DbConnection*>>& registry()
{
    // Never destroyed: a connection held by a global may close after the
    // statics of this file are gone.
    static auto* connections = new QHash<QString, std::vector<DbConnection*>>();
    return *connections;
}

using StatementPtr = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Verbs that execute() runs outside write(): begin, commit and their kin manage the transaction
// themselves, and SQLite refuses a vacuum inside one. The comparison is exact, so the verb must
// come in lower case.
bool isControlVerb(const QString& verb)
{
    static const QStringList verbs = {
        QStringLiteral("begin"),  QStringLiteral("commit"), QStringLiteral("end"),     QStringLiteral("rollback"),
        QStringLiteral("savepoint"), QStringLiteral("release"), QStringLiteral("vacuum"), QStringLiteral("pragma"),
        QStringLiteral("attach"), QStringLiteral("detach"), QStringLiteral("analyze"), QStringLiteral("reindex")};
    return verbs.contains(verb);
}

// An error of the file at `path`: written to the log, then thrown.
[[noreturn]] void refuse(DbError::Kind kind, const QString& path, const QString& detail, const QString& reason = {})
{
    const DbError error(kind, path, detail, reason);
    error.log();
    throw error;
}
}  // namespace

std::shared_ptr<DbConnection> DbConnection::open(const QString& path, bool readOnly, int busyTimeoutMs)
{
    if (path.isEmpty()) refuse(DbError::Kind::Missing, QString(), QStringLiteral("no file was named"),
                               QStringLiteral("no database file was named"));
    const QFileInfo info(path);
    if (!info.exists()) refuse(DbError::Kind::Missing, path, QStringLiteral("no such file"));
    if (info.isDir())
        refuse(DbError::Kind::Unreadable, path, QStringLiteral("a folder"), QStringLiteral("the name is a folder, not a file"));
    QByteArray header;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) refuse(DbError::Kind::Unreadable, path, file.errorString());
        header = file.read(100);
    }
    // SQLite would take a file of zero bytes for a new, empty database, so it is turned away here
    // rather than showing up later as missing tables.
    if (header.isEmpty()) refuse(DbError::Kind::Empty, path, QStringLiteral("zero bytes"));
    // These two formats carry their name in bytes 4 to 18, which lets them be reported as Foreign
    // instead of the vaguer NotADatabase.
    const QByteArray signature = header.mid(4, 15);
    if (signature == "Standard Jet DB" || signature == "Standard ACE DB")
        refuse(DbError::Kind::Foreign, path, QString::fromLatin1(signature));
    if (!header.startsWith(QByteArray("SQLite format 3\0", 16)))
        refuse(DbError::Kind::NotADatabase, path, QStringLiteral("no SQLite header"));
    // Comes after the signature check: 40 bytes that start like SQLite are Damaged, 40 bytes of
    // something else are NotADatabase.
    if (header.size() < 100) refuse(DbError::Kind::Damaged, path, QStringLiteral("the header is cut short"));

    std::shared_ptr<DbConnection> conn(new DbConnection());
    conn->m_path = path;
    // The canonical path resolves links and relative parts, so connections opened under different
    // spellings of one file share a registry entry.
    conn->m_key = info.canonicalFilePath();
    conn->m_readOnly = readOnly;
    const QByteArray file = QFile::encodeName(path);
    sqlite3* db = nullptr;
    // Never SQLITE_OPEN_CREATE. The program uses its connections from the
    // GUI thread only, so SQLite needn't lock each one around every call.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const int opened = sqlite3_open_v2(file.constData(), &db, flags, nullptr);
    // SQLite can hand back a handle even when opening fails. It holds the message and the extended
    // code, so both are read before it is closed.
    if (opened != SQLITE_OK) {
        const QString words = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        const int rc = db ? sqlite3_extended_errcode(db) : opened;
        sqlite3_close_v2(db);
        refuse(kindOf(rc, words), path, words);
    }
    conn->m_db = db;
    // The entry doesn't keep the connection alive. When a later step throws, conn is destroyed and
    // its destructor takes the entry out again through close().
    registry()[conn->m_key].push_back(conn.get());
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    if (!JetLike::registerWith(db)) conn->raise(QStringLiteral("The engine's like could not be installed"));
    // A write-protected file asked for writing is opened read-only; writes
    // through it then raise "opened read-only".
    if (!readOnly && sqlite3_db_readonly(db, "main") == 1) conn->m_readOnly = true;

    // Read the schema now, so a damaged or foreign file fails here.
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        // The count gives one row, so SQLITE_ROW is success here; mapping it to SQLITE_OK lets one
        // test below cover both prepare and step.
        if (rc == SQLITE_ROW) rc = SQLITE_OK;
    }
    // Copied before the finalize and the close, after which the handle's message can no longer be
    // relied on.
    const QString words = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(check);
    if (rc != SQLITE_OK) {
        conn->close();
        // The header said SQLite: what follows it can't be read.
        const DbError::Kind kind = kindOf(rc, words);
        refuse(kind == DbError::Kind::NotADatabase ? DbError::Kind::Damaged : kind, path, words);
    }
    return conn;
}

DbConnection::~DbConnection()
{
    close();
}

// Does nothing when already closed, so an explicit close() and the destructor can both run. The
// recordsets are told first, while the handle still exists.
void DbConnection::close()
{
    if (!m_db) return;
    // A copy, so that the loop holds even if a recordset detaches itself while it is being closed.
    const std::vector<RecordsetImpl*> sets = m_recordsets;
    for (RecordsetImpl* rs : sets) rs->closeFromDatabase();
    // Unlike sqlite3_close, this accepts a handle that still has unfinalized statements; SQLite
    // then frees it when the last of them is finalized.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    auto it = registry().find(m_key);
    if (it != registry().end()) {
        std::erase(it.value(), this);
        if (it.value().empty()) registry().erase(it);
    }
}

void DbConnection::ensureOpen() const
{
    if (!m_db) raise(DbError::Kind::Closed, QStringLiteral("the database is closed"));
}

// The other raise helpers end here. The detail quotes the SQL when there is one: the problem "no
// such table: t" with "select * from t" gives: no such table: t in "select * from t". Only a bad
// pattern gets a reason of its own, chosen by the fault JetLike finds in the problem's words.
void DbConnection::raise(DbError::Kind kind, const QString& problem, const QString& sql) const
{
    QString reason;
    if (kind == DbError::Kind::BadPattern) {
        reason = JetLike::faultOf(problem) == JetLike::Fault::BackwardRange
                     ? QStringLiteral("the search text has a range in brackets that runs backwards")
                     : QStringLiteral("the search text has a \"[\" without \"]\"");
    }
    refuse(kind, m_path, sql.isEmpty() ? problem : QStringLiteral("%1 in \"%2\"").arg(problem, sql), reason);
}

void DbConnection::raise(const QString& problem, const QString& sql) const
{
    raise(DbError::Kind::Internal, problem, sql);
}

// Takes the words from the handle's last error, so no other SQLite call on this connection may
// come between the failing one and this.
void DbConnection::raiseSqlite(int rc, const QString& sql) const
{
    const QString words = lastError();
    raise(kindOf(rc, words), words, sql);
}

// Throws a caught error anew with this connection's path. Kind Other becomes Internal, and an
// empty detail is replaced by the error's message.
void DbConnection::raiseAgain(const DbError& error, const QString& sql) const
{
    raise(error.kind() == DbError::Kind::Other ? DbError::Kind::Internal : error.kind(),
          error.detail().isEmpty() ? error.message() : error.detail(), sql);
}

DbError::Kind DbConnection::kindOf(int rc, const QString& engineWords)
{
    using Kind = DbError::Kind;
    // Has to come before the mask: this code is 522, and 522 & 0xff is 10, plain SQLITE_IOERR,
    // which would come out as DiskError. For the other codes the mask is wanted:
    // SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    if (rc == SQLITE_IOERR_SHORT_READ) return Kind::Damaged;  // a file cut short
    switch (rc & 0xff) {
    case SQLITE_CORRUPT: return Kind::Damaged;
    case SQLITE_NOTADB: return Kind::NotADatabase;
    case SQLITE_READONLY: return Kind::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Kind::Busy;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return Kind::Unreadable;
    case SQLITE_FULL: return Kind::DiskFull;
    case SQLITE_IOERR: return Kind::DiskError;
    case SQLITE_CONSTRAINT: return Kind::Refused;
    default: break;
    }
    // SQLite reports a missing table or column with its general error code, so only the wording
    // tells these cases apart. Text that matches none of them is Internal.
    if (JetLike::faultOf(engineWords) != JetLike::Fault::None) return Kind::BadPattern;
    if (engineWords.startsWith(QLatin1String("no such table"))) return Kind::NoTable;
    if (engineWords.startsWith(QLatin1String("no such column"))) return Kind::NoField;
    return Kind::Internal;
}

QString DbConnection::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("the database is closed");
}

sqlite3_stmt* DbConnection::prepare(const QString& sql, const QString& shownSql) const
{
    ensureOpen();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &stmt, &tail);
    if (rc != SQLITE_OK) {
        const QString words = lastError();
        sqlite3_finalize(stmt);
        raise(kindOf(rc, words), words, shownSql);
    }
    // For blanks or a lone comment SQLite reports success but gives no statement, so the result
    // code alone doesn't catch this.
    if (!stmt) raise(QStringLiteral("The SQL text is empty"), shownSql);
    return stmt;
}

// Differs from prepare() in that text which doesn't compile gives nullptr, with nothing thrown or
// logged. Blank text gives nullptr too. A closed database still throws.
sqlite3_stmt* DbConnection::tryPrepare(const QString& sql) const
{
    ensureOpen();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

// On a wrong number of values this finalizes stmt before throwing, so the caller must not finalize
// it again. On success the statement stays the caller's.
void DbConnection::bind(sqlite3_stmt* stmt, const QVariantList& params, const QString& shownSql) const
{
    // This is the highest parameter number, not the number of marks in the text: ?1 used twice
    // counts as 1, ?3 alone as 3.
    const int count = sqlite3_bind_parameter_count(stmt);
    if (count != params.size()) {
        sqlite3_finalize(stmt);
        raise(QStringLiteral("The statement has %1 placeholder(s) but %2 value(s) were given")
                  .arg(count)
                  .arg(params.size()),
              shownSql);
    }
    for (int i = 0; i < count; ++i) bindValue(stmt, i + 1, params[i]);
}

void DbConnection::bindValue(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        sqlite3_bind_int64(stmt, index, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, value.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. The local buffer is gone
        // by the time the statement is stepped.
        sqlite3_bind_blob(stmt, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDate:
        // Dates are stored as ISO text, year first, so that comparing the text also compares the
        // dates.
        sqlite3_bind_text(stmt, index, value.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                          SQLITE_TRANSIENT);
        return;
    case QMetaType::QDateTime:
        // Qt::ISODate writes whole seconds, so milliseconds are dropped.
        sqlite3_bind_text(stmt, index, value.toDateTime().toString(Qt::ISODate).toUtf8().constData(), -1,
                          SQLITE_TRANSIENT);
        return;
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

namespace {

// Whole numbers that fit are ints, the others long longs.
QVariant integerValue(qint64 v)
{
    // 2147483647 is still an int, 2147483648 a long long. columnValue() and unpackValue() both
    // come through here, so a number has the same type whether it was packed or not.
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return QVariant(static_cast<int>(v));
    return QVariant(static_cast<qlonglong>(v));
}

// Copies with memcpy because packed values aren't aligned: a number starts right after its type
// byte, wherever that falls, and access through a typed pointer would be undefined there.
template <typename T>
char* putRaw(char* out, const T& v)
{
    std::memcpy(out, &v, sizeof v);
    return out + sizeof v;
}

template <typename T>
T takeRaw(const char*& p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
}

// Moves p past the length and the bytes. A negative length stands for a null pointer and has no
// bytes after it. The result points into the packed data and is valid only as long as that is.
const char* takeBytes(const char*& p, int& size)
{
    const qint32 n = takeRaw<qint32>(p);
    if (n < 0) {
        size = 0;
        return nullptr;
    }
    const char* data = p;
    p += n;
    size = n;
    return data;
}

}  // namespace

QVariant DbConnection::columnValue(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return integerValue(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
        // The pointer is fetched before the length, as SQLite asks, since fetching can convert the
        // value and change its length. Passing the length keeps text with a zero character whole.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt, column)));
    }
    default: return QVariant();
    }
}

// Takes the bytes from the newest block and starts another when the rest is too small, leaving
// that rest unused. With 65000 of 65536 bytes used, a request for 1000 opens a new block; one for
// 100000 gets a block of just that size. Blocks don't move, so earlier results stay valid until
// clear() or the arena's end.
char* PackArena::allocate(size_t size)
{
    if (m_blocks.empty() || m_capacity - m_used < size) {
        constexpr size_t kBlock = 64 * 1024;
        m_capacity = std::max(size, kBlock);
        m_blocks.push_back(std::unique_ptr<char[]>(new char[m_capacity]));
        m_used = 0;
    }
    char* p = m_blocks.back().get() + m_used;
    m_used += size;
    return p;
}

void PackArena::clear()
{
    // Pointers handed out by allocate() are invalid from here on.
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_used = m_capacity = 0;
}

// The packed form of a value: its SQLite type in one byte, then the int64 or
// double, or the length and bytes of a text or blob (a length of -1 for
// SQLite's null pointer); a null is its type alone.
const char* DbConnection::packColumns(sqlite3_stmt* stmt, int first, PackArena& arena)
{
    struct Value {
        int type;
        qint64 integer;
        double real;
        const void* data;
        int size;
    };
    // Works in two passes: the first reads the columns and adds up their size, the second writes
    // them into one piece of the arena. An integer and the text "abc" take 9 + 8 = 17 bytes. The
    // statement must not be stepped in between, as the text and blob pointers belong to it.
    QVarLengthArray<Value, 16> values;
    size_t bytes = 0;
    const int count = sqlite3_column_count(stmt);
    for (int i = first; i < count; ++i) {
        Value v{sqlite3_column_type(stmt, i), 0, 0.0, nullptr, 0};
        bytes += 1;
        switch (v.type) {
        case SQLITE_INTEGER:
            v.integer = sqlite3_column_int64(stmt, i);
            bytes += sizeof(qint64);
            break;
        case SQLITE_FLOAT:
            v.real = sqlite3_column_double(stmt, i);
            bytes += sizeof(double);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            v.data = v.type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, i))
                                           : sqlite3_column_blob(stmt, i);
            // SQLite gives a null pointer for an empty blob. Storing -1 keeps that, so
            // unpackValue() builds the same null QByteArray as columnValue().
            v.size = v.data ? sqlite3_column_bytes(stmt, i) : -1;
            bytes += sizeof(qint32) + static_cast<size_t>(std::max(v.size, 0));
            break;
        default: break;
        }
        values.append(v);
    }
    char* const start = arena.allocate(bytes);
    char* out = start;
    for (const Value& v : values) {
        *out++ = static_cast<char>(v.type);
        switch (v.type) {
        case SQLITE_INTEGER: out = putRaw(out, v.integer); break;
        case SQLITE_FLOAT: out = putRaw(out, v.real); break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            out = putRaw(out, static_cast<qint32>(v.size));
            if (v.size > 0) {
                std::memcpy(out, v.data, static_cast<size_t>(v.size));
                out += v.size;
            }
            break;
        default: break;
        }
    }
    return start;
}

// Reads one value and leaves p at the next. The packed row holds neither a column count nor an end
// mark, so the caller must read the values in the order packed and know how many there are.
QVariant DbConnection::unpackValue(const char*& p)
{
    const int type = static_cast<unsigned char>(*p++);
    switch (type) {
    case SQLITE_INTEGER: return integerValue(takeRaw<qint64>(p));
    case SQLITE_FLOAT: return QVariant(takeRaw<double>(p));
    case SQLITE_TEXT: {
        int size = 0;
        const char* text = takeBytes(p, size);
        return QVariant(QString::fromUtf8(text, size));
    }
    case SQLITE_BLOB: {
        int size = 0;
        const char* data = takeBytes(p, size);
        return QVariant(QByteArray(data, size));
    }
    default: return QVariant();
    }
}

// Covers this connection as well as the others on its file. With a rollback journal, an unfinished
// select holds a shared lock that a commit has to wait for; on the same thread that select could
// not move on during the wait, and the busy timeout would run out. The lists are copied so that
// changes to them don't upset the loops.
void DbConnection::releaseReaders()
{
    const auto it = registry().constFind(m_key);
    if (it == registry().constEnd()) return;
    const std::vector<DbConnection*> connections = it.value();
    for (DbConnection* c : connections) {
        const std::vector<RecordsetImpl*> sets = c->m_recordsets;
        for (RecordsetImpl* rs : sets) rs->finishPending();
    }
}

// Runs body in a transaction of its own, or within one that is already open. In the second case it
// neither commits nor rolls back: an exception passes through, and whoever began the transaction
// settles it.
void DbConnection::write(const std::function<void()>& body, const QString& shownSql)
{
    ensureOpen();
    if (m_readOnly)
        raise(DbError::Kind::ReadOnly, QStringLiteral("The database is opened read-only; nothing can be written"),
              shownSql);
    releaseReaders();
    // SQLite is in autocommit mode exactly when no transaction is open.
    const bool own = sqlite3_get_autocommit(m_db) != 0;
    if (own) {
        // IMMEDIATE takes the write lock now, so a busy file fails before body has run instead of
        // halfway through it.
        const int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) raiseSqlite(rc, shownSql);
    }
    try {
        body();
    } catch (...) {
        // The result is ignored: after some errors, such as a full disk, SQLite may already have
        // rolled back, and this then merely fails.
        if (own) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    const int committed = own ? sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) : SQLITE_OK;
    if (committed != SQLITE_OK) {
        // A failed COMMIT can leave the transaction open, so it is rolled back here. The words are
        // copied first, because ROLLBACK replaces the handle's message.
        const QString words = lastError();
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        raise(kindOf(committed, words), words, shownSql);
    }
}

// The leading verb decides the path: a select is refused, control verbs run as they are, and the
// rest goes through write(). Errors from running quote the caller's SQL, not the translation.
void DbConnection::execute(const QString& sql, const QVariantList& params)
{
    ensureOpen();
    QString verb;
    QString text;
    try {
        text = JetSqlTranslator::translateCommand(sql, params, &verb);
    } catch (const DbError& e) {
        raiseAgain(e);
    }
    if (verb == QLatin1String("select"))
        raise(QStringLiteral("Execute runs statements that return no rows; a select needs a result set"), sql);
    if (isControlVerb(verb)) {
        releaseReaders();
        runStatements(text, sql, params);
    } else {
        write([&] { runStatements(text, sql, params); }, sql);
    }
    // The statement may have created, altered or dropped a table, so columns() must read the lists
    // afresh.
    m_columns.clear();
}

// SQLite compiles one statement at a time and sets tail to where the next begins, so the loop
// moves p along until the text is used up.
void DbConnection::runStatements(const QString& sql, const QString& shownSql, const QVariantList& params)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* p = utf8.constData();
    const char* end = p + utf8.size();
    int count = 0;
    while (p < end) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        const int prepared = sqlite3_prepare_v2(m_db, p, static_cast<int>(end - p), &raw, &tail);
        if (prepared != SQLITE_OK) {
            const QString words = lastError();
            sqlite3_finalize(raw);
            raise(kindOf(prepared, words), words, shownSql);
        }
        p = tail;
        if (!raw) continue;  // blanks or a comment
        StatementPtr stmt(raw, &sqlite3_finalize);
        if (++count > 1 && !params.isEmpty())
            raise(QStringLiteral("Values can be bound to one statement only"), shownSql);
        // A first statement with placeholders goes to bind() even when no values were given, so
        // that the count check raises instead of the placeholders running as NULL.
        if (count == 1 && (!params.isEmpty() || sqlite3_bind_parameter_count(raw) > 0)) {
            // bind() finalizes the raw statement when it throws, so the owner lets go first and
            // takes it back afterwards; otherwise it would be finalized twice.
            stmt.release();
            bind(raw, params, shownSql);  // finalizes on failure
            stmt.reset(raw);
        }
        int rc;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) raiseSqlite(rc, shownSql);
    }
    if (count == 0) raise(QStringLiteral("The SQL text is empty"), shownSql);
}

QStringList DbConnection::tableNames(bool withViews) const
{
    ensureOpen();
    // The prefix is compared with substr because an underscore is a wildcard in SQLite's like, and
    // open() installs a different like on the connection anyway.
    const char* sql = withViews ? "SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                                  "AND substr(name,1,7) <> 'sqlite_' ORDER BY rowid"
                                : "SELECT name FROM sqlite_master WHERE type = 'table' "
                                  "AND substr(name,1,7) <> 'sqlite_' ORDER BY rowid";
    StatementPtr stmt(prepare(QString::fromLatin1(sql), QString()), &sqlite3_finalize);
    QStringList names;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) names << columnValue(stmt.get(), 0).toString();
    if (rc != SQLITE_DONE) raiseSqlite(rc, QString::fromLatin1(sql));
    return names;
}

// Gives the name as the schema spells it, so "verses" finds "Verses". The result is a null string
// when no table or view matches.
QString DbConnection::findTable(const QString& name) const
{
    const QStringList names = tableNames(true);
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
    return QString();
}

QStringList DbConnection::columns(const QString& table) const
{
    const QString key = table.toLower();
    const auto it = m_columns.constFind(key);
    if (it != m_columns.constEnd()) return it.value();
    StatementPtr stmt(prepare(QStringLiteral("PRAGMA table_info(%1)").arg(JetSqlTranslator::quoteIdentifier(table)),
                              QString()),
                      &sqlite3_finalize);
    // Field 1 of a table_info row is the column's name; field 0 is its position.
    QStringList names;
    while (sqlite3_step(stmt.get()) == SQLITE_ROW) names << columnValue(stmt.get(), 1).toString();
    m_columns.insert(key, names);
    return names;
}

// Gives the schema's spelling of the column, or a null string when the table or the column doesn't
// exist.
QString DbConnection::findColumn(const QString& table, const QString& column) const
{
    const QStringList names = columns(table);
    for (const QString& n : names)
        if (n.compare(column, Qt::CaseInsensitive) == 0) return n;
    return QString();
}

// Only the pointer is kept: a recordset must be detached before it is destroyed, or close() and
// releaseReaders() would call into a dead object.
void DbConnection::attach(RecordsetImpl* rs)
{
    m_recordsets.push_back(rs);
}

void DbConnection::detach(RecordsetImpl* rs)
{
    std::erase(m_recordsets, rs);
}
