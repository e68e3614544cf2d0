/*
 * Runs a select or a bare table name through SQLite and offers the rows as a set that can be
 * walked, searched and, when it reads one table, changed. The constructor prepares the statement
 * and reads one row; later rows are fetched into m_rows when a move, a find or a count needs them,
 * and stay there until close(). Moves and finds share one position, held in m_pos, m_bof and
 * m_eof. Field changes gather in m_buffer after addNew() or edit(), until update() writes them and
 * reads the row back by its row id. m_offset is 1 when that row id stands in front of the columns,
 * otherwise 0.
 */
#include "platform/database/RecordsetImpl.h"

#include "platform/database/DbConnection.h"

#include <sqlite3.h>

namespace {

using StatementPtr = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

const QString kRowidAlias = QStringLiteral("scrivela_rowid__");
const QString kRowidParam = QStringLiteral(":scrivela_rowid");

// "tblMain.body" and "[body]" name the field "body".
QString bareFieldName(const QString& name)
{
    QString n = name.trimmed();
    const int dot = n.lastIndexOf(u'.');
    // A name that ends in ")" is an expression such as "max(t.a)", whose dot separates nothing, so
    // it stays whole.
    if (dot >= 0 && !n.endsWith(u')')) n = n.mid(dot + 1);
    if (n.size() >= 2 && n.front() == u'[' && n.back() == u']') n = n.mid(1, n.size() - 2);
    return n;
}

}  // namespace

RecordsetImpl::RecordsetImpl(std::shared_ptr<DbConnection> conn, const QString& source, const QVariantList& params,
                             RecordsetType type)
    : m_conn(std::move(conn)), m_source(source), m_params(params), m_type(type)
{
    m_conn->ensureOpen();
    JetSqlStatement st;
    QString tableName;
    if (JetSqlTranslator::isTableName(source, &tableName)) {
        const QString stored = m_conn->findTable(tableName);
        if (stored.isEmpty()) m_conn->raise(DbError::Kind::NoTable, QStringLiteral("There is no table \"%1\"").arg(tableName));
        st.isSelect = true;
        st.head = QStringLiteral("SELECT");
        st.columns = QStringLiteral("*");
        st.from = QStringLiteral("FROM ") + JetSqlTranslator::quoteIdentifier(stored);
        st.singleTable = true;
        st.table = stored;
        st.qualifier = st.tableRef = JetSqlTranslator::quoteIdentifier(stored);
    } else {
        if (type == dbOpenTable)
            m_conn->raise(QStringLiteral("A table-type result set needs a table name, not an SQL text"), source);
        try {
            st = JetSqlTranslator::translateQuery(source, params);
        } catch (const DbError& e) {
            m_conn->raiseAgain(e);
        }
    }

    QString idColumn;
    if (st.singleTable) {
        // When the table isn't found, m_table stays empty: the set then gets no row id and no
        // order by ID, and can't be changed.
        const QString stored = m_conn->findTable(st.table);
        if (!stored.isEmpty()) {
            idColumn = m_conn->findColumn(stored, QStringLiteral("ID"));
            m_table = stored;
            m_qualifier = st.qualifier;
        }
    }

    // The row id goes first so rows can be found again and written back; a
    // view or a table without row ids gives a result set that cannot be
    // changed.
    sqlite3_stmt* stmt = nullptr;
    if (!m_table.isEmpty()) {
        stmt = m_conn->tryPrepare(st.compose(kRowidAlias, idColumn));
        if (stmt) {
            m_offset = 1;
            m_tableRef = st.tableRef;
            // A snapshot keeps its row ids as well, because find() makes use of them, but it stays
            // unwritable.
            m_writable = type == dbOpenDynaset || type == dbOpenTable;
        } else {
            // m_qualifier is left as it is: find() still needs it as the alias for criteria that
            // name the table.
            m_table.clear();
        }
    }
    if (!stmt) stmt = m_conn->prepare(st.compose(QString(), idColumn), source);
    // Preparing has not run anything yet, so a statement that would write is turned away here
    // before it changes the file.
    if (!sqlite3_stmt_readonly(stmt)) {
        sqlite3_finalize(stmt);
        m_conn->raise(QStringLiteral("A result set needs a select; changes go through Execute"), source);
    }
    m_conn->bind(stmt, params, source);  // finalizes on failure
    m_stmt = stmt;
    const int count = sqlite3_column_count(stmt);
    for (int i = m_offset; i < count; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        m_names << name;
        // Of two columns with the same name the first one answers to it; the other can be reached
        // only by its number. The numbers stored here leave out the row id column.
        if (!m_index.contains(name.toLower())) m_index.insert(name.toLower(), i - m_offset);
    }
    // Reads one row again with the same columns as the set. The select's own where is left out, so
    // a row still comes back after an edit that makes it fail that condition.
    if (m_offset)
        m_rowSql = st.head + u' ' + st.qualifier + QStringLiteral(".rowid AS ") + kRowidAlias + QStringLiteral(", ")
                   + st.columns + QStringLiteral(" FROM ") + st.tableRef + QStringLiteral(" WHERE ") + st.qualifier
                   + QStringLiteral(".rowid = ") + kRowidParam;

    try {
        if (fetchOne()) {
            setCurrent(0);
        } else {
            // Both flags together mean a set that was empty when opened. The moves test for one
            // flag without the other, so that such a set is reported as empty and not as left at
            // one end.
            m_bof = m_eof = true;
            m_reachedEnd = true;
        }
    } catch (...) {
        // The destructor doesn't run when a constructor throws, so the statement has to be
        // released here.
        finalize();
        throw;
    }
    // Comes last for the same reason: a set that failed to open would never reach the detach() in
    // the destructor.
    m_conn->attach(this);
}

RecordsetImpl::~RecordsetImpl()
{
    finalize();
    m_conn->detach(this);
}

// May be called repeatedly. The null it leaves in m_stmt tells fetchOne() that there is nothing
// more to step.
void RecordsetImpl::finalize() noexcept
{
    if (m_stmt) sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

void RecordsetImpl::raise(const QString& problem) const
{
    m_conn->raise(problem, m_source);
}

void RecordsetImpl::checkOpen() const
{
    if (m_closed) m_conn->raise(DbError::Kind::Closed, m_closedWhy);
}

void RecordsetImpl::checkColumn(int index) const
{
    if (index < 0 || index >= m_names.size())
        raise(QStringLiteral("There is no field number %1 (the result set has %2)").arg(index).arg(m_names.size()));
}

// Appends the next row to m_rows, or returns false at the end. With `packed` the values are stored
// in compact form, and valuesOf() turns them into QVariants when they are first asked for.
bool RecordsetImpl::fetchOne(bool packed)
{
    if (!m_stmt) {
        // A failed step is remembered, so each further attempt to fetch raises the same error;
        // otherwise the rows read so far would pass for the complete result.
        if (m_fetchRc != 0) m_conn->raise(DbConnection::kindOf(m_fetchRc, m_fetchError), m_fetchError, m_source);
        return false;
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        Row row;
        const int count = sqlite3_column_count(m_stmt);
        if (m_offset) row.rowid = sqlite3_column_int64(m_stmt, 0);
        if (packed) {
            row.packed = DbConnection::packColumns(m_stmt, m_offset, m_packed);
        } else {
            row.values.reserve(static_cast<size_t>(count - m_offset));
            for (int i = m_offset; i < count; ++i) row.values.push_back(DbConnection::columnValue(m_stmt, i));
        }
        m_rows.push_back(std::move(row));
        return true;
    }
    if (rc == SQLITE_DONE) {
        finalize();  // lets go of the file's read lock at once
        return false;
    }
    // Taken before finalize(), which works on the same connection and could replace the message.
    m_fetchError = m_conn->lastError();
    m_fetchRc = rc;
    finalize();
    m_conn->raise(DbConnection::kindOf(m_fetchRc, m_fetchError), m_fetchError, m_source);
}

// Fetches until the row `index` is in memory: with 2 rows read, ensureRow(5) steps 4 times. False
// when the result ends earlier or the index is negative.
bool RecordsetImpl::ensureRow(int index)
{
    while (static_cast<int>(m_rows.size()) <= index)
        if (!fetchOne()) return false;
    return index >= 0;
}

void RecordsetImpl::fetchAll()
{
    while (fetchOne()) {
    }
}

// Unpacks a row at most once, then drops the pointer to the packed form. The row id isn't among
// the packed values, so their count is that of m_names.
const std::vector<QVariant>& RecordsetImpl::valuesOf(const Row& row) const
{
    if (row.packed) {
        const char* p = row.packed;
        const int count = static_cast<int>(m_names.size());
        row.values.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) row.values.push_back(DbConnection::unpackValue(p));
        row.packed = nullptr;
    }
    return row.values;
}

// Reads the remaining rows into memory, which ends the statement and its read lock while the set
// stays usable. m_reachedEnd isn't touched, so recordCount() doesn't grow through this. An error
// waits for the next fetchOne().
void RecordsetImpl::finishPending() noexcept
{
    try {
        while (fetchOne(true)) {
        }
    } catch (...) {
        // kept in m_fetchError
    }
}

// Finds the first undeleted row at or after `from`, fetching as it goes; -1 when there is none.
int RecordsetImpl::nextLive(int from)
{
    for (int i = std::max(from, 0); ensureRow(i); ++i)
        if (!m_rows[i].deleted) return i;
    return -1;
}

// Looks only at rows already in memory, so a caller that means the real last row must call
// fetchAll() first.
int RecordsetImpl::previousLive(int from) const
{
    for (int i = std::min(from, static_cast<int>(m_rows.size()) - 1); i >= 0; --i)
        if (!m_rows[i].deleted) return i;
    return -1;
}

// Also true when rows were read but all of them have since been deleted. May fetch to find out.
bool RecordsetImpl::isEmptySet()
{
    return nextLive(0) < 0;
}

void RecordsetImpl::setCurrent(int index)
{
    m_pos = index;
    m_bof = m_eof = false;
    // The furthest row visited, for recordCount(): going to index 4 makes it 5, and going back
    // leaves it at 5.
    m_reached = std::max(m_reached, index + 1);
}

int RecordsetImpl::currentIndex() const
{
    checkOpen();
    if (m_bof || m_eof || m_pos < 0 || m_pos >= static_cast<int>(m_rows.size()))
        raise(QStringLiteral("There is no current row"));
    // deleteRow() leaves the position on the deleted row, so reading fails until a move or a find
    // leads to another one.
    if (m_rows[m_pos].deleted) raise(QStringLiteral("The current row has been deleted"));
    return m_pos;
}

void RecordsetImpl::moveFirst()
{
    checkOpen();
    cancelUpdate();
    // Allowed only while the set still stands on its first row, where nothing has to be gone back
    // to.
    if (m_type == dbOpenForwardOnly && !(!m_bof && !m_eof && m_pos == 0))
        raise(QStringLiteral("MoveFirst is not possible in a forward-only result set"));
    const int i = nextLive(0);
    if (i < 0) raise(QStringLiteral("MoveFirst: the result set is empty"));
    setCurrent(i);
}

void RecordsetImpl::moveLast()
{
    checkOpen();
    cancelUpdate();
    fetchAll();
    const int i = previousLive(static_cast<int>(m_rows.size()) - 1);
    if (i < 0) raise(QStringLiteral("MoveLast: the result set is empty"));
    setCurrent(i);
    // From here on recordCount() gives the full number.
    m_reachedEnd = true;
}

void RecordsetImpl::moveNext()
{
    checkOpen();
    cancelUpdate();
    if (m_eof && !m_bof) raise(QStringLiteral("MoveNext past the end of the result set"));
    if (isEmptySet()) raise(QStringLiteral("MoveNext: the result set is empty"));
    // With row 3 deleted, a move from row 2 starts looking at 3 and stops at 4.
    const int i = nextLive(m_bof ? 0 : m_pos + 1);
    if (i < 0) {
        m_pos = static_cast<int>(m_rows.size());
        m_eof = true;
        m_bof = false;
        m_reachedEnd = true;
    } else {
        setCurrent(i);
    }
}

void RecordsetImpl::movePrevious()
{
    checkOpen();
    cancelUpdate();
    if (m_type == dbOpenForwardOnly)
        raise(QStringLiteral("MovePrevious is not possible in a forward-only result set"));
    if (m_bof && !m_eof) raise(QStringLiteral("MovePrevious before the start of the result set"));
    if (isEmptySet()) raise(QStringLiteral("MovePrevious: the result set is empty"));
    if (m_eof) fetchAll();
    const int i = previousLive(m_eof ? static_cast<int>(m_rows.size()) - 1 : m_pos - 1);
    if (i < 0) {
        m_pos = -1;
        m_bof = true;
        m_eof = false;
    } else {
        setCurrent(i);
    }
}

bool RecordsetImpl::eof() const
{
    checkOpen();
    return m_eof;
}

bool RecordsetImpl::bof() const
{
    checkOpen();
    return m_bof;
}

// Except for a table-type set, counts only the rows visited so far: a query of 10 rows gives 1
// after opening, 3 after two moveNext() and 10 after moveLast(). Deleted rows don't count; added
// ones count at once.
int RecordsetImpl::recordCount()
{
    checkOpen();
    if (m_type == dbOpenTable) fetchAll();
    const bool all = m_reachedEnd || m_type == dbOpenTable;
    int count = 0;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        if (!m_rows[i].deleted && (all || i < m_reached || m_rows[i].added)) ++count;
    return count;
}

int RecordsetImpl::indexOf(const QString& name) const
{
    auto it = m_index.constFind(name.toLower());
    // The full name is tried first, since a column of the result may itself have a dot or brackets
    // in its name.
    if (it == m_index.constEnd()) it = m_index.constFind(bareFieldName(name).toLower());
    return it == m_index.constEnd() ? -1 : it.value();
}

QVariant RecordsetImpl::valueAt(int column) const
{
    if (m_edit != EditMode::None) {
        // Compared in lower case because m_buffer holds the table's spelling of a column and
        // m_names the result set's.
        const QString key = m_names[column].toLower();
        for (const auto& [col, value] : m_buffer)
            if (col.toLower() == key) return value;
        // A field not yet set reads as null; the table's defaults show only after update() has
        // read the new row back.
        if (m_edit == EditMode::Adding) return QVariant();
        return valuesOf(m_rows[m_editRow])[column];
    }
    return valuesOf(m_rows[currentIndex()])[column];
}

QVariant RecordsetImpl::field(const QString& name) const
{
    checkOpen();
    const int column = indexOf(name);
    if (column < 0)
        m_conn->raise(DbError::Kind::NoField, QStringLiteral("There is no field \"%1\" in the result set").arg(name),
                      m_source);
    return valueAt(column);
}

QVariant RecordsetImpl::field(int index) const
{
    checkOpen();
    checkColumn(index);
    return valueAt(index);
}

int RecordsetImpl::fieldCount() const
{
    checkOpen();
    return static_cast<int>(m_names.size());
}

QString RecordsetImpl::fieldName(int index) const
{
    checkOpen();
    checkColumn(index);
    return m_names[index];
}

bool RecordsetImpl::hasField(const QString& name) const
{
    checkOpen();
    return indexOf(name) >= 0;
}

// Common to the four finds: tests the criterion on one row after another from `start`, so hits
// follow the order of this set. Forwards it fetches as needed; backwards it relies on the caller
// to have fetched the rows. Without a match the position stays where it was and only m_noMatch
// changes.
void RecordsetImpl::find(const QString& criteria, int start, int step)
{
    checkOpen();
    cancelUpdate();
    if (m_type == dbOpenForwardOnly) raise(QStringLiteral("Find is not possible in a forward-only result set"));
    if (criteria.trimmed().isEmpty()) raise(QStringLiteral("Find needs a criterion"));
    QString expression;
    try {
        expression = JetSqlTranslator::translateCriteria(criteria);
    } catch (const DbError& e) {
        m_conn->raiseAgain(e);
    }
    // SQLite evaluates the criterion: on the table's row itself where the
    // rows have row ids (so the columns' types apply as in a query),
    // otherwise over the row's values bound as a one-row table.
    StatementPtr stmt(nullptr, &sqlite3_finalize);
    bool byRowid = false;
    if (m_offset) {
        // Null for a field of the result set that is no column of the table.
        stmt.reset(m_conn->tryPrepare(
            QStringLiteral("SELECT (%1) FROM %2 WHERE %3.rowid = ?1").arg(expression, m_tableRef, m_qualifier)));
        byRowid = stmt != nullptr;
    }
    if (!byRowid) {
        QString columns;
        for (int i = 0; i < m_names.size(); ++i) {
            if (i) columns += QStringLiteral(", ");
            columns += u'?' + QString::number(i + 1) + QStringLiteral(" AS ")
                       + JetSqlTranslator::quoteIdentifier(m_names[i]);
        }
        // The one-row table takes the name of the real one, so that a criterion such as
        // "tblMain.id = 3" works here as well.
        const QString alias = m_qualifier.isEmpty() ? QStringLiteral("t") : m_qualifier;
        stmt.reset(m_conn->prepare(QStringLiteral("SELECT (%1) FROM (SELECT %2) AS %3").arg(expression, columns, alias),
                                   criteria));
    }
    const int columnCount = static_cast<int>(m_names.size());
    for (int i = start; step > 0 ? ensureRow(i) : i >= 0; i += step) {
        if (i >= static_cast<int>(m_rows.size())) break;
        const Row& row = m_rows[i];
        if (row.deleted) continue;
        if (byRowid) {
            sqlite3_bind_int64(stmt.get(), 1, row.rowid);
        } else {
            const std::vector<QVariant>& values = valuesOf(row);
            for (int c = 0; c < columnCount; ++c) DbConnection::bindValue(stmt.get(), c + 1, values[c]);
        }
        const int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) m_conn->raiseSqlite(rc, criteria);
        // As in a where clause, null counts as no match and any number but 0 as one. A row that
        // has gone from the table gives SQLITE_DONE and doesn't match either.
        const bool match = rc == SQLITE_ROW && sqlite3_column_type(stmt.get(), 0) != SQLITE_NULL
                           && sqlite3_column_double(stmt.get(), 0) != 0.0;
        // SQLite refuses new values on a statement that has been stepped and not reset, so this
        // must come before the next row is bound.
        sqlite3_reset(stmt.get());
        if (match) {
            setCurrent(i);
            m_noMatch = false;
            return;
        }
    }
    m_noMatch = true;
}

void RecordsetImpl::findFirst(const QString& criteria)
{
    find(criteria, 0, 1);
}

void RecordsetImpl::findNext(const QString& criteria)
{
    checkOpen();
    // Nothing lies after the end, so the criterion isn't even translated.
    if (m_eof && !m_bof) {
        m_noMatch = true;
        return;
    }
    find(criteria, m_bof ? 0 : m_pos + 1, 1);
}

void RecordsetImpl::findLast(const QString& criteria)
{
    checkOpen();
    // The search has to start from the real last row. With no rows the start is -1, the loop
    // doesn't run and noMatch() becomes true.
    fetchAll();
    find(criteria, static_cast<int>(m_rows.size()) - 1, -1);
}

void RecordsetImpl::findPrevious(const QString& criteria)
{
    checkOpen();
    if (m_bof && !m_eof) {
        m_noMatch = true;
        return;
    }
    if (m_eof) fetchAll();
    find(criteria, m_eof ? static_cast<int>(m_rows.size()) - 1 : m_pos - 1, -1);
}

bool RecordsetImpl::noMatch() const
{
    checkOpen();
    return m_noMatch;
}

void RecordsetImpl::checkUpdatable(const char* operation) const
{
    checkOpen();
    const QString op = QString::fromLatin1(operation);
    // Asked first, so that a read-only database is named as the reason whatever the type of the
    // set.
    if (m_conn->readOnly())
        m_conn->raise(DbError::Kind::ReadOnly, op + QStringLiteral(" is not possible: the database is opened read-only"),
                      m_source);
    if (m_type == dbOpenSnapshot || m_type == dbOpenForwardOnly)
        raise(op + QStringLiteral(" is not possible: a snapshot or forward-only result set cannot be changed"));
    if (!m_writable)
        raise(op + QStringLiteral(" is not possible: this result set does not read one table and cannot be changed"));
}

void RecordsetImpl::addNew()
{
    checkUpdatable("AddNew");
    // Drops whatever an earlier addNew() or edit() had collected. The position doesn't change.
    m_edit = EditMode::Adding;
    m_buffer.clear();
}

void RecordsetImpl::edit()
{
    checkUpdatable("Edit");
    const int i = currentIndex();
    m_edit = EditMode::Editing;
    // Reading and update() go by this row while the edit lasts. Moves and finds call
    // cancelUpdate(), so values not yet written are lost with them.
    m_editRow = i;
    m_buffer.clear();
}

void RecordsetImpl::setField(const QString& name, const QVariant& value)
{
    checkOpen();
    if (m_edit == EditMode::None) raise(QStringLiteral("A field can be set only after AddNew or Edit"));
    // Looked up in the table and not in the result set, so a column that the select leaves out can
    // be set too.
    const QString column = m_conn->findColumn(m_table, bareFieldName(name));
    if (column.isEmpty())
        m_conn->raise(m_conn->findTable(m_table).isEmpty() ? DbError::Kind::NoTable : DbError::Kind::NoField,
                      QStringLiteral("There is no field \"%1\" in the table \"%2\"").arg(name, m_table), m_source);
    // A field set twice keeps its last value, and its column appears once in the statement
    // update() builds.
    for (auto& [col, v] : m_buffer)
        if (col == column) {
            v = value;
            return;
        }
    m_buffer.emplace_back(column, value);
}

void RecordsetImpl::setField(int index, const QVariant& value)
{
    checkOpen();
    checkColumn(index);
    setField(m_names[index], value);
}

// Reads the row's present state from the table into `row`; false when no row has this id any more.
bool RecordsetImpl::fetchRow(qint64 rowid, Row& row)
{
    StatementPtr stmt(m_conn->prepare(m_rowSql, m_source), &sqlite3_finalize);
    const int index = sqlite3_bind_parameter_index(stmt.get(), kRowidParam.toUtf8().constData());
    sqlite3_bind_int64(stmt.get(), index, rowid);
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) m_conn->raiseSqlite(rc, m_source);
    row.rowid = rowid;
    row.values.clear();
    const int count = sqlite3_column_count(stmt.get());
    // Starts at 1 because column 0 is the row id.
    for (int i = 1; i < count; ++i) row.values.push_back(DbConnection::columnValue(stmt.get(), i));
    row.deleted = false;
    return true;
}

void RecordsetImpl::update()
{
    checkOpen();
    if (m_edit == EditMode::None) raise(QStringLiteral("Update without AddNew or Edit"));
    const QString table = JetSqlTranslator::quoteIdentifier(m_table);
    QString sql;
    if (m_edit == EditMode::Adding) {
        if (m_buffer.empty()) {
            // SQLite accepts no empty column list, so a new row without any field set needs this
            // form.
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList cols, marks;
            for (const auto& [col, v] : m_buffer) {
                cols << JetSqlTranslator::quoteIdentifier(col);
                marks << QStringLiteral("?");
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(u','), marks.join(u','));
        }
    } else {
        if (m_buffer.empty()) {
            cancelUpdate();
            return;
        }
        QStringList sets;
        for (const auto& [col, v] : m_buffer) sets << JetSqlTranslator::quoteIdentifier(col) + QStringLiteral(" = ?");
        // Only the fields that were set are written; the other columns keep what the table holds
        // now, even if it differs from the values in memory.
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QStringLiteral(", ")));
    }
    qint64 rowid = m_edit == EditMode::Editing ? m_rows[m_editRow].rowid : 0;
    m_conn->write(
        [&] {
            StatementPtr stmt(m_conn->prepare(sql, sql), &sqlite3_finalize);
            int k = 1;
            for (const auto& [col, v] : m_buffer) DbConnection::bindValue(stmt.get(), k++, v);
            // k has moved past the fields: with two of them set, they take numbers 1 and 2 and the
            // row id takes 3.
            if (m_edit == EditMode::Editing) sqlite3_bind_int64(stmt.get(), k, rowid);
            const int rc = sqlite3_step(stmt.get());
            if (rc != SQLITE_DONE) m_conn->raiseSqlite(rc, m_source);
            // Read right after the insert, before another one on this connection can replace the
            // number.
            if (m_edit == EditMode::Adding) rowid = sqlite3_last_insert_rowid(m_conn->db());
        },
        m_source);
    // Copied because cancelUpdate() resets both. It runs only after the write has succeeded; when
    // the write raises, the edit stays open with its values.
    const EditMode mode = m_edit;
    const int editRow = m_editRow;
    cancelUpdate();
    Row row;
    // Reading back brings in what SQLite itself decided: defaults, converted types and the work of
    // triggers.
    const bool found = fetchRow(rowid, row);
    if (mode == EditMode::Adding) {
        if (found) {
            row.added = true;
            // The new row goes behind the rows in memory, whatever the order by says, and doesn't
            // become the current one.
            m_rows.push_back(std::move(row));
        }
    } else if (found) {
        m_rows[editRow] = std::move(row);
    } else {
        // An update that hits no row is no error for SQLite, for instance when another statement
        // has deleted it meanwhile, so its absence shows only here.
        m_rows[editRow].deleted = true;
    }
}

void RecordsetImpl::cancelUpdate()
{
    m_edit = EditMode::None;
    m_editRow = -1;
    m_buffer.clear();
}

void RecordsetImpl::deleteRow()
{
    checkUpdatable("Delete");
    const int i = currentIndex();
    cancelUpdate();
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(JetSqlTranslator::quoteIdentifier(m_table));
    const qint64 rowid = m_rows[i].rowid;
    m_conn->write(
        [&] {
            StatementPtr stmt(m_conn->prepare(sql, sql), &sqlite3_finalize);
            sqlite3_bind_int64(stmt.get(), 1, rowid);
            const int rc = sqlite3_step(stmt.get());
            if (rc != SQLITE_DONE) m_conn->raiseSqlite(rc, m_source);
        },
        m_source);
    // Marked only once the write has succeeded, and kept in m_rows so that m_pos and the other
    // rows' indexes stay valid; moveNext() goes on from here.
    m_rows[i].deleted = true;
}

void RecordsetImpl::close()
{
    // Closing again does nothing and keeps the reason first recorded, which checkOpen() reports on
    // later use.
    if (m_closed) return;
    finalize();
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_packed.clear();
    cancelUpdate();
    m_closed = true;
    m_closedWhy = QStringLiteral("The result set on \"%1\" is closed").arg(m_source);
}

void RecordsetImpl::closeFromDatabase() noexcept
{
    try {
        if (m_closed) return;
        close();
        // Replaces the reason close() has just set with one that tells the user why the set closed
        // without being asked to.
        m_closedWhy = QStringLiteral("The result set on \"%1\" is closed: its database was closed").arg(m_source);
    } catch (...) {
    }
}
