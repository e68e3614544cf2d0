#pragma once
// A find over a store's table that lets SQLite scan the table once: the ID
// of the first row (in ID order) that meets a criterion, then the result
// set moved onto that row. It gives what the result set's own FindFirst
// gives, which asks SQLite about one row at a time and is slow over
// thousands of rows.
#include <QString>

class Database;
class Recordset;

class TableFind {
public:
    // The ID of the first row of `table` that meets `criteria` (the
    // program's dialect), or -1. DbError for a criterion the engine refuses.
    static qint64 firstId(Database& db, const QString& table, const QString& criteria);
    // Moves `rs` (rows in ascending ID) onto the row with that ID, walking
    // from its first row; false, with the result set at its end, when no
    // row has it.
    static bool moveTo(Recordset& rs, qint64 id);
    // firstId, then moveTo; on no match the current row stays as it was.
    static bool findFirst(Database& db, Recordset& rs, const QString& table, const QString& criteria);
};
