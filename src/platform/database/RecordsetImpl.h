#pragma once
// The working part of a Recordset: a lazily stepped SQLite statement and the
// rows read from it so far. Private to the engine; see DbEngine.h for the
// behaviour callers rely on.
#include "platform/database/DbConnection.h"
#include "platform/database/DbEngine.h"
#include "platform/database/JetSqlTranslator.h"

#include <QHash>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3_stmt;

class RecordsetImpl {
public:
    RecordsetImpl(std::shared_ptr<DbConnection> conn, const QString& source, const QVariantList& params,
                  RecordsetType type);
    ~RecordsetImpl();
    RecordsetImpl(const RecordsetImpl&) = delete;
    RecordsetImpl& operator=(const RecordsetImpl&) = delete;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool eof() const;
    bool bof() const;
    int recordCount();

    QVariant field(const QString& name) const;
    QVariant field(int index) const;
    int fieldCount() const;
    QString fieldName(int index) const;
    bool hasField(const QString& name) const;

    void findFirst(const QString& criteria);
    void findNext(const QString& criteria);
    void findLast(const QString& criteria);
    void findPrevious(const QString& criteria);
    bool noMatch() const;

    void addNew();
    void edit();
    void setField(const QString& name, const QVariant& value);
    void setField(int index, const QVariant& value);
    void update();
    void cancelUpdate();
    void deleteRow();

    void close();
    bool isOpen() const { return !m_closed; }
    RecordsetType type() const { return m_type; }

    // For the connection: read every pending row now (before a write), and
    // close because the database closes. Neither throws; a read error is
    // kept and raised by the next move that needs more rows.
    void finishPending() noexcept;
    void closeFromDatabase() noexcept;

private:
    struct Row {
        qint64 rowid = 0;
        // Read through valuesOf: a row read ahead of a write keeps its values
        // packed in m_packed until they are first needed.
        mutable std::vector<QVariant> values;
        mutable const char* packed = nullptr;
        bool deleted = false;
        bool added = false;  // by AddNew on this set
    };
    enum class EditMode { None, Adding, Editing };

    [[noreturn]] void raise(const QString& problem) const;
    void checkOpen() const;
    void checkColumn(int index) const;
    void checkUpdatable(const char* operation) const;
    // Reads the next row; `packed` keeps its values as stored (see m_packed).
    bool fetchOne(bool packed = false);
    const std::vector<QVariant>& valuesOf(const Row& row) const;
    bool ensureRow(int index);
    void fetchAll();
    int nextLive(int from);
    int previousLive(int from) const;
    bool isEmptySet();
    void setCurrent(int index);
    int currentIndex() const;
    int indexOf(const QString& name) const;
    QVariant valueAt(int column) const;
    void find(const QString& criteria, int start, int step);
    bool fetchRow(qint64 rowid, Row& row);
    void finalize() noexcept;

    std::shared_ptr<DbConnection> m_conn;
    QString m_source;
    QVariantList m_params;
    RecordsetType m_type;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_fetchError;  // the engine's words for the read that failed
    int m_fetchRc = 0;     // and SQLite's result code
    int m_offset = 0;  // 1 when the row id is the statement's first column
    QStringList m_names;
    QHash<QString, int> m_index;  // lower-case name -> first column of that name
    QString m_table;              // the one table read, when its rows have row ids
    QString m_tableRef;           // that table with its alias, as written
    QString m_qualifier;          // how the statement and criteria name the table
    bool m_writable = false;      // a dynaset (or table-type set) on that table
    QString m_rowSql;             // reads one row again by its row id
    std::vector<Row> m_rows;
    // The values of the rows read ahead of a write, one after the other as
    // SQLite gave them: most such rows are never looked at (the set is
    // reopened or closed first), so they are turned into QVariants only when
    // a row is read.
    PackArena m_packed;
    int m_pos = -1;
    bool m_bof = true;
    bool m_eof = true;
    int m_reached = 0;          // rows up to the furthest current row
    bool m_reachedEnd = false;  // the cursor has been past the last row
    EditMode m_edit = EditMode::None;
    int m_editRow = -1;
    std::vector<std::pair<QString, QVariant>> m_buffer;  // column as stored, value
    bool m_noMatch = false;
    bool m_closed = false;
    QString m_closedWhy;
};
