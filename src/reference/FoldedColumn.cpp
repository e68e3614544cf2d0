/*
 * Answers text searches from an in-memory list of IDs and folded texts. Each search first calls
 * load(), which reads the table on the first successful call and does nothing later, so subsequent
 * changes to the table go unseen. Search texts pass through the same fold() as the rows, which
 * makes a plain byte comparison enough.
 */
#include "reference/FoldedColumn.h"

#include "platform/database/DbEngine.h"
#include "platform/database/JetLike.h"

#include <algorithm>

bool FoldedColumn::isPlain(const QString& text)
{
    static const QString wildcards = QStringLiteral("*?#[]");
    return std::none_of(text.begin(), text.end(), [](QChar c) { return wildcards.contains(c); });
}

std::string FoldedColumn::fold(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::string out;
    JetLike::foldUtf8(utf8.constData(), int(utf8.size()), out);
    return out;
}

// The rows are gathered in a local list and the flag is set last, so a read that throws leaves the
// column unloaded and the next search tries again.
void FoldedColumn::load(Database& db)
{
    if (m_loaded) return;
    const auto rs = db.OpenRecordset(QStringLiteral("select ID, ") + m_column + QStringLiteral(" from ") + m_table,
                                     dbOpenForwardOnly);
    std::vector<Row> rows;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QVariant value = rs->Field(1);
        if (value.isNull()) continue;  // like never matches a null
        rows.push_back({rs->Field(0).toLongLong(), fold(value.toString())});
    }
    rs->Close();
    m_rows = std::move(rows);
    m_loaded = true;
}

qint64 FoldedColumn::firstBeginning(Database& db, const QString& text)
{
    load(db);
    const std::string needle = fold(text);
    // The first hit wins, which relies on m_rows being in ascending ID; an empty text matches the
    // first row.
    for (const Row& row : m_rows)
        if (row.text.compare(0, needle.size(), needle) == 0) return row.id;
    return -1;
}

// The row at `from` is itself excluded: with hits at 3, 7 and 12 and `from` 7, forward gives 12
// and backward, walking from the end, gives 3.
qint64 FoldedColumn::nearestContaining(Database& db, const QString& text, qint64 from, bool forward)
{
    load(db);
    const std::string needle = fold(text);
    const auto holds = [&needle](const Row& row) { return row.text.find(needle) != std::string::npos; };
    if (forward) {
        for (const Row& row : m_rows)
            if (row.id > from && holds(row)) return row.id;
    } else {
        for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
            if (it->id < from && holds(*it)) return it->id;
    }
    return -1;
}

qint64 FoldedColumn::nearestMatching(Database& db, const JetLike& like, qint64 from, bool forward)
{
    load(db);
    const auto matches = [&like](const Row& row) { return like.matchesFolded(row.text.data(), int(row.text.size())); };
    if (forward) {
        for (const Row& row : m_rows)
            if (row.id > from && matches(row)) return row.id;
    } else {
        for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
            if (it->id < from && matches(*it)) return it->id;
    }
    return -1;
}
