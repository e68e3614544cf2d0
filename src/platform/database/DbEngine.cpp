/*
 * Puts the public engine classes in front of DbConnection and RecordsetImpl, which do the real
 * work. A workspace opens connections and remembers its databases weakly, so it can close them
 * without keeping them alive. A database shares its connection with each result set it opens, and
 * a result set hands its calls to the RecordsetImpl it owns. Calls that need the file pass through
 * Database::connection(), which raises once the database is closed.
 */
#include "platform/database/DbEngine.h"

#include "platform/database/DbConnection.h"
#include "platform/database/RecordsetImpl.h"

#include <algorithm>

// ---------------------------------------------------------------- Workspace

Workspace::Workspace(const QString& name, const QString& user, const QString& password)
{
    Q_UNUSED(name);
    Q_UNUSED(user);
    Q_UNUSED(password);
}

Workspace::~Workspace() = default;

std::shared_ptr<Database> Workspace::OpenDatabase(const QString& path, bool exclusive, bool readOnly)
{
    Q_UNUSED(exclusive);  // always shared
    // Entries of databases released since the last open are dropped here, so the list doesn't grow
    // for as long as the workspace lives.
    std::erase_if(m_databases, [](const std::weak_ptr<Database>& w) { return w.expired(); });
    std::shared_ptr<Database> db(new Database());
    // When open raises, the new Database is released on the way out and the list gains no entry.
    db->m_conn = DbConnection::open(path, readOnly, m_busyTimeoutMs);
    m_databases.push_back(db);
    return db;
}

void Workspace::Close()
{
    // The locked pointer keeps the database alive until its Close has returned, even if its last
    // other holder lets go meanwhile.
    for (const std::weak_ptr<Database>& w : m_databases)
        if (const std::shared_ptr<Database> db = w.lock()) db->Close();
    m_databases.clear();
}

void Workspace::setBusyTimeout(int milliseconds)
{
    // A negative wait is stored as 0. The value is handed over in OpenDatabase, so databases
    // already open keep theirs.
    m_busyTimeoutMs = std::max(0, milliseconds);
}

// ----------------------------------------------------------------- Database

Database::Database() = default;

Database::~Database() = default;

DbConnection& Database::connection() const
{
    // OpenDatabase sets m_conn before it hands the object out, so a closed connection is the case
    // to catch here, not a null one.
    m_conn->ensureOpen();
    return *m_conn;
}

std::shared_ptr<Recordset> Database::OpenRecordset(const QString& source, RecordsetType type)
{
    return OpenRecordset(source, QVariantList(), type);
}

std::shared_ptr<Recordset> Database::OpenRecordset(const QString& sql, const QVariantList& params,
                                                   RecordsetType type)
{
    // Called for its check alone: a closed database raises before a Recordset is made.
    connection();
    std::shared_ptr<Recordset> rs(new Recordset());
    // The shared pointer itself is passed, not a reference, so that the result set can outlive
    // this Database.
    rs->d = std::make_unique<RecordsetImpl>(m_conn, sql, params, type);
    return rs;
}

void Database::Execute(const QString& sql, const QVariantList& params)
{
    connection().execute(sql, params);
}

QStringList Database::TableDefs() const
{
    return connection().tableNames();
}

bool Database::HasTableDef(const QString& name) const
{
    // TableDefs leaves views out, so the name of a view gives false here.
    const QStringList names = TableDefs();
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
}

QStringList Database::FieldNames(const QString& table) const
{
    DbConnection& conn = connection();
    // The caller's spelling is turned into the stored name first; an empty result means there is
    // no such table or view.
    const QString stored = conn.findTable(table);
    if (stored.isEmpty()) conn.raise(DbError::Kind::NoTable, QStringLiteral("There is no table \"%1\"").arg(table));
    return conn.columns(stored);
}

QString Database::Name() const
{
    // Name, ReadOnly, IsOpen, Close and handle test the pointer instead of calling connection(),
    // so they can be used on a closed database without raising.
    return m_conn ? m_conn->path() : QString();
}

bool Database::ReadOnly() const
{
    return m_conn && m_conn->readOnly();
}

bool Database::IsOpen() const
{
    return m_conn && m_conn->isOpen();
}

void Database::Close()
{
    if (m_conn) m_conn->close();
}

sqlite3* Database::handle() const
{
    return m_conn ? m_conn->db() : nullptr;
}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset() = default;

// Defined here because unique_ptr needs the complete RecordsetImpl to delete it, and the public
// header only declares that class.
Recordset::~Recordset() = default;

// OpenRecordset fills d before it returns the set, so the calls below forward without a null test.
void Recordset::MoveFirst() { d->moveFirst(); }
void Recordset::MoveLast() { d->moveLast(); }
void Recordset::MoveNext() { d->moveNext(); }
void Recordset::MovePrevious() { d->movePrevious(); }
bool Recordset::Eof() const { return d->eof(); }
bool Recordset::Bof() const { return d->bof(); }
int Recordset::RecordCount() const { return d->recordCount(); }

QVariant Recordset::Field(const QString& name) const { return d->field(name); }
QVariant Recordset::Field(int index) const { return d->field(index); }
int Recordset::FieldCount() const { return d->fieldCount(); }
QString Recordset::FieldName(int index) const { return d->fieldName(index); }
bool Recordset::HasField(const QString& name) const { return d->hasField(name); }

void Recordset::FindFirst(const QString& criteria) { d->findFirst(criteria); }
void Recordset::FindNext(const QString& criteria) { d->findNext(criteria); }
void Recordset::FindLast(const QString& criteria) { d->findLast(criteria); }
void Recordset::FindPrevious(const QString& criteria) { d->findPrevious(criteria); }
bool Recordset::NoMatch() const { return d->noMatch(); }

void Recordset::AddNew() { d->addNew(); }
void Recordset::Edit() { d->edit(); }
void Recordset::SetField(const QString& name, const QVariant& value) { d->setField(name, value); }
void Recordset::SetField(int index, const QVariant& value) { d->setField(index, value); }
void Recordset::Update() { d->update(); }
void Recordset::CancelUpdate() { d->cancelUpdate(); }
void Recordset::Delete() { d->deleteRow(); }

void Recordset::Close() { d->close(); }
bool Recordset::IsOpen() const { return d->isOpen(); }
RecordsetType Recordset::Type() const { return d->type(); }
