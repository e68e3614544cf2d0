/*
 * Finds a row in two steps: a query yields its ID, then the result set is walked until that ID
 * turns up.
 */
#include "reference/TableFind.h"

#include "platform/database/DbEngine.h"

qint64 TableFind::firstId(Database& db, const QString& table, const QString& criteria)
{
    const auto rs = db.OpenRecordset(QStringLiteral("select top 1 ID from ") + table + QStringLiteral(" where ") + criteria,
                                     dbOpenForwardOnly);
    const qint64 id = rs->Eof() ? -1 : rs->Field(0).toLongLong();
    rs->Close();
    return id;
}

bool TableFind::moveTo(Recordset& rs, qint64 id)
{
    // Both ends at once means an empty result set, which has no first row to move to.
    if (rs.Eof() && rs.Bof()) return false;
    rs.MoveFirst();
    while (!rs.Eof()) {
        if (rs.Field(QStringLiteral("ID")).toLongLong() == id) return true;
        rs.MoveNext();
    }
    return false;
}

bool TableFind::findFirst(Database& db, Recordset& rs, const QString& table, const QString& criteria)
{
    const qint64 id = firstId(db, table, criteria);
    // With -1 the walk is not started, so the current row is kept.
    return id >= 0 && moveTo(rs, id);
}
