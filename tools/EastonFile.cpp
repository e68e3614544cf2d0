/*
 * Reads a dictionary from CSV text and makes one table row of each article. rows() has parseCsv()
 * split the text, finds its columns by name, cleans each body and gathers an article over several
 * records: item number 0 opens one, other numbers add to the one opened last. The order of the
 * records therefore matters. An article can be compared with earlier ones only when it is
 * complete, that is, when the next one opens or the input ends.
 */
#include "EastonFile.h"

#include "BuildError.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>

std::vector<QStringList> EastonFile::parseCsv(const QString& text)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false, fieldStarted = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quote marks inside a quoted field stand for one, and the second is stepped
                // over. The field """" thus gives a single quote mark: the first opens, the middle
                // two are the pair, the last closes.
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote mark opens a quoted field only at the field's start; after other characters, as
        // in 5"x, it is kept as text.
        if (c == QLatin1Char('"') && !fieldStarted) {
            quoted = fieldStarted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            fieldStarted = false;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
            record << field;
            field.clear();
            fieldStarted = false;
            if (!(record.size() == 1 && record.first().isEmpty())) records.push_back(record);
            record.clear();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Takes in a last record without a line end. "a," at the end of the text gives "a" and an
    // empty field, while a text that ends with a line break leaves nothing over and adds no
    // record.
    if (fieldStarted || !record.isEmpty()) {
        record << field;
        records.push_back(record);
    }
    return records;
}

namespace {
const QRegularExpression& blankRun()
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    return blanks;
}

// A table of the source is one line of rows that begin with "|", laid out
// in columns of blanks. Each row becomes a line of cells separated by a
// tab. A row set in from the table's left edge (a continued cell, a
// heading, an entry of the right-hand column) starts with a tab, an empty
// first cell; in a tree (rows marked "- "), each step of setting-in is a
// level of the tree and a tab.
QStringList tableLines(const QString& line)
{
    struct Row {
        qsizetype margin;
        QString cells;
    };
    std::vector<Row> rows;
    std::vector<qsizetype> margins;
    bool tree = false;
    const QStringList pieces = line.trimmed().split(QLatin1Char('|'));
    for (qsizetype i = 1; i < pieces.size(); ++i) {  // pieces[0] comes before the first "|"
        const QString& piece = pieces.at(i);
        qsizetype margin = 0;
        while (margin < piece.size() && piece.at(margin) == QLatin1Char(' ')) ++margin;
        rows.push_back({margin, piece.trimmed().replace(blankRun(), QStringLiteral("\t"))});
        // An empty row stays as an empty line, but its margin is not counted, or it could push the
        // other rows a level in.
        if (rows.back().cells.isEmpty()) continue;
        margins.push_back(margin);
        tree = tree || rows.back().cells.startsWith(QStringLiteral("- "));
    }
    std::sort(margins.begin(), margins.end());
    margins.erase(std::unique(margins.begin(), margins.end()), margins.end());

    QStringList lines;
    for (const Row& row : rows) {
        qsizetype level = 0;
        if (!row.cells.isEmpty()) {
            // The level is the margin's place among the distinct margins found. Margins of 1, 5
            // and 9 blanks give 0, 1 and 2 tabs in a tree, and 0, 1 and 1 in another table. This
            // needs the margins of all rows, hence the second pass.
            level = std::lower_bound(margins.begin(), margins.end(), row.margin) - margins.begin();
            if (!tree) level = std::min<qsizetype>(level, 1);
        }
        lines << QString(level, QLatin1Char('\t')) + row.cells;
    }
    return lines;
}

// Lines without blanks at their starts or ends and without doubled
// blanks; the tables as rows of tab-separated cells.
QString cleanText(QString text)
{
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    text.replace(link, QStringLiteral("\\1"));
    text.remove(QLatin1Char('_'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString& line : text.trimmed().split(QLatin1Char('\n'))) {
        // Table lines keep their leading tabs, which carry the level, so they are not trimmed
        // again like the others.
        if (line.trimmed().startsWith(QLatin1Char('|'))) lines << tableLines(line);
        else lines << line.trimmed().replace(blankRun(), QStringLiteral(" "));
    }
    return lines.join(QStringLiteral("\r\n"));
}

// Repeats are looked up by the cleaned name, so two spellings that become equal here count as one
// name.
QString cleanName(QString name)
{
    name.replace(QChar(0x2019), QLatin1Char('\''));
    name.replace(QStringLiteral("Olves"), QStringLiteral("Olives"));
    return name.trimmed();
}
}  // namespace

std::vector<EastonFile::Row> EastonFile::rows(const QByteArray& csv)
{
    QString text = QString::fromUtf8(csv);
    // A byte-order mark left in place would become part of the first column's name, and the search
    // for that column would fail.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const std::vector<QStringList> records = parseCsv(text);
    if (records.empty()) throw BuildError(QStringLiteral("Easton.csv is empty"));
    const QStringList& header = records.front();
    const qsizetype lookup = header.indexOf(QStringLiteral("dictLookup"));
    const qsizetype dictText = header.indexOf(QStringLiteral("dictText"));
    const qsizetype itemNum = header.indexOf(QStringLiteral("itemNum"));
    if (lookup < 0 || dictText < 0 || itemNum < 0)
        throw BuildError(QStringLiteral("Easton.csv lacks the columns dictLookup, dictText and itemNum"));
    const qsizetype needed = std::max({lookup, dictText, itemNum}) + 1;

    std::vector<Row> out;
    std::multimap<QString, size_t> byName;
    // Drops the newest article when an earlier one has the same name and the same full text;
    // articles that share a name but differ in text all stay.
    auto finishRepeat = [&] {
        if (out.empty()) return;
        const Row& last = out.back();
        const size_t lastIndex = out.size() - 1;
        auto range = byName.equal_range(last.name);
        auto self = range.second;
        bool repeat = false;
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second == lastIndex) self = it;
            else if (out[it->second].description == last.description) repeat = true;
        }
        if (repeat) {
            // The entry must go along with the article: the next article takes over the same
            // index, and a leftover entry would point to it under the wrong name.
            if (self != range.second) byName.erase(self);
            out.pop_back();
        }
    };
    for (size_t r = 1; r < records.size(); ++r) {
        const QStringList& record = records[r];
        if (record.size() < needed) throw BuildError(QStringLiteral("Easton.csv: record %1 is short").arg(r + 1));
        // Read as a decimal number, so that "2.0" counts as 2. Text that is no number gives 0 and
        // so opens a new article.
        const int item = int(record.at(itemNum).toDouble());
        const QString body = cleanText(record.at(dictText));
        if (item == 0) {
            finishRepeat();
            out.push_back({cleanName(record.at(lookup)), body});
            byName.emplace(out.back().name, out.size() - 1);
        } else if (!out.empty()) {
            QString& description = out.back().description;
            if (!description.isEmpty()) description += QStringLiteral("\r\n");
            // The body is added after arg() has run, so a "%1" in it would stay as it is. Text "A"
            // followed by item 1 "B" becomes "A", a line break and "(1.) B".
            description += QStringLiteral("(%1.) ").arg(item) + body;
        }
    }
    finishRepeat();
    return out;
}

DataFile EastonFile::dataFile(const std::vector<Row>& rows)
{
    BuiltTable table;
    table.name = QStringLiteral("easton");
    table.create = QStringLiteral("CREATE TABLE easton (ID INTEGER PRIMARY KEY, name TEXT, Description TEXT)");
    int id = 0;
    for (const Row& row : rows) table.rows.push_back({++id, row.name, row.description});
    DataFile file(QStringLiteral("easton.mdb"));
    file.addBuiltTable(std::move(table));
    return file;
}
