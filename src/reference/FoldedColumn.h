#pragma once
// A case-folded copy of one text column of a store's table, read once, so
// that searches need no scan by the engine: plain text (no wildcards) gives
// the rows that the engine's like gives for "text*" or "*text*" (case
// ignored the same way), in ID order, and a compiled pattern is matched by
// the engine's own matcher.
#include <QString>
#include <string>
#include <vector>

class Database;
class JetLike;

class FoldedColumn {
public:
    FoldedColumn(QString table, QString column) : m_table(std::move(table)), m_column(std::move(column)) {}

    // True when the text holds none of the like wildcards ("*", "?", "#",
    // "[", "]"), so that the folded copy can answer for it.
    static bool isPlain(const QString& text);

    // The ID of the first row whose value begins with the text, or -1.
    qint64 firstBeginning(Database& db, const QString& text);
    // The ID of the nearest row after `from` (forward) or before it whose
    // value contains the text, or -1.
    qint64 nearestContaining(Database& db, const QString& text, qint64 from, bool forward);
    // The same for the rows whose value `like` matches: the row that
    // "ID > from and column like pattern" gives first (forward), or the
    // last of "ID < from and ...". An invalid pattern matches nothing.
    qint64 nearestMatching(Database& db, const JetLike& like, qint64 from, bool forward);

private:
    struct Row {
        qint64 id = 0;
        std::string text;  // case-folded UTF-8
    };
    void load(Database& db);
    static std::string fold(const QString& text);

    QString m_table;
    QString m_column;
    std::vector<Row> m_rows;  // rows with a value, ascending ID
    bool m_loaded = false;
};
