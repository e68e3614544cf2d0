/*
 * Turns the records of an events CSV into the rows of tblTime. Each record is checked and its date
 * converted to a year with an era; the events are then sorted and split into BC and AD rows, each
 * era with its own run of ids. The ids carry the era, since the year column holds only the bare
 * number. An unreadable number or date stops the whole build, while a record with a blank title is
 * merely left out.
 */
#include "TimeLineTable.h"

#include "BuildError.h"
#include "CsvReader.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

QString TimeLineTable::sourceFile() { return QStringLiteral("timeline/theographic/Events.csv"); }

BuiltTable TimeLineTable::build(const QString& sharedDataFolder)
{
    return fromRecords(CsvReader::readFile(QDir(sharedDataFolder).filePath(sourceFile())));
}

std::optional<TimeLineTable::Year> TimeLineTable::yearOf(const QString& startDate)
{
    // Month and day come together or not at all: "0033-05-15" matches, "0033-05" does not. Six
    // digits at most keep the number within an int.
    static const QRegularExpression date(QStringLiteral("^(-?)(\\d{1,6})(?:-\\d{2}-\\d{2})?$"));
    const QRegularExpressionMatch m = date.match(startDate.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const int value = m.captured(2).toInt();
    const int astronomical = m.captured(1).isEmpty() ? value : -value;
    if (astronomical > 0) return Year{astronomical, false};
    // Astronomical years have a year 0, the BC count has none: -4003 gives 1 + 4003 = 4004 BC, and
    // 0 gives 1 BC.
    return Year{1 - astronomical, true};
}

QString TimeLineTable::mendTitle(const QString& title)
{
    // whole words of the source spelled wrongly, and how the KJV spells them
    static const struct {
        const char* wrong;
        const char* right;
    } mends[] = {
        {"Annuciation", "Annunciation"}, {"Circumsized", "Circumcised"}, {"Winseskins", "Wineskins"},
        {"Johoahaz", "Jehoahaz"},        {"Jehoahash", "Jehoash"},        {"Sampson", "Samson"},
        {"Mahlaleel", "Mahalaleel"},     {"advises the counsel", "advises the council"},
    };
    // The patterns are compiled once, on the first call. The word boundaries let "Sampson's"
    // become "Samson's" but leave longer words alone, and the match minds case.
    static const std::vector<std::pair<QRegularExpression, QString>> compiled = [] {
        std::vector<std::pair<QRegularExpression, QString>> list;
        for (const auto& m : mends)
            list.emplace_back(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(m.wrong))), QLatin1String(m.right));
        return list;
    }();
    QString text = title.trimmed();
    for (const auto& [word, right] : compiled) text.replace(word, right);
    return text;
}

BuiltTable TimeLineTable::fromRecords(const std::vector<QStringList>& records)
{
    if (records.empty()) throw BuildError(QStringLiteral("%1 is empty").arg(sourceFile()));
    const QStringList& header = records.front();
    const int titleColumn = CsvReader::column(header, QStringLiteral("title"));
    const int idColumn = CsvReader::column(header, QStringLiteral("ID"));
    const int dateColumn = CsvReader::column(header, QStringLiteral("startDate"));
    const int sortColumn = CsvReader::column(header, QStringLiteral("Sort Key"));
    if (titleColumn < 0 || idColumn < 0 || dateColumn < 0 || sortColumn < 0)
        throw BuildError(QStringLiteral("%1 lacks one of the columns title, ID, startDate, Sort Key").arg(sourceFile()));
    // The highest index in use sets the least record length: with columns 0, 2, 5 and 7 a record
    // needs 8 fields, or the lookups below would run past its end.
    const int needed = std::max({titleColumn, idColumn, dateColumn, sortColumn});

    struct Event {
        double sortKey;
        qint64 sourceId;
        Year year;
        QString title;
    };
    std::vector<Event> events;
    for (size_t r = 1; r < records.size(); ++r) {
        const QStringList& record = records[r];
        // The number in the message counts the header as record 1.
        if (record.size() <= needed)
            throw BuildError(QStringLiteral("%1: record %2 has too few fields").arg(sourceFile()).arg(r + 1));
        bool keyOk = false, idOk = false;
        const double key = record[sortColumn].trimmed().toDouble(&keyOk);
        const qint64 id = record[idColumn].trimmed().toLongLong(&idOk);
        const std::optional<Year> year = yearOf(record[dateColumn]);
        const QString title = mendTitle(record[titleColumn]);
        if (!keyOk || !idOk || !year)
            throw BuildError(QStringLiteral("%1: record %2 has no readable ID, startDate or Sort Key").arg(sourceFile()).arg(r + 1));
        // This follows the number checks, so a record without a title still stops the build when
        // its date cannot be read.
        if (title.isEmpty()) continue;
        events.push_back({key, id, *year, title});
    }
    // Events alike in both sort key and ID keep the order of the file.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.sourceId < b.sourceId;
    });

    BuiltTable table;
    table.name = QStringLiteral("tblTime");
    table.create = QStringLiteral("CREATE TABLE tblTime (id INTEGER PRIMARY KEY, year TEXT, event TEXT)");
    // Both counters run over the sorted events, so ids rise with the sort key within each era.
    qint64 nextBc = 1, nextAd = firstAdId;
    std::vector<QVariantList> bc, ad;
    for (const Event& e : events) {
        if (e.year.bc) bc.push_back({nextBc++, QString::number(e.year.year), e.title});
        else ad.push_back({nextAd++, QString::number(e.year.year), e.title});
    }
    // nextBc is one past the last id given: 575 BC events leave it at 576, which still fits, while
    // one more would take the first AD id.
    if (nextBc > firstAdId)
        throw BuildError(QStringLiteral("%1 holds %2 BC events; the ids below %3 hold %4")
                             .arg(sourceFile()).arg(nextBc - 1).arg(firstAdId).arg(firstAdId - 1));
    if (bc.empty() && ad.empty()) throw BuildError(QStringLiteral("%1 holds no events").arg(sourceFile()));
    table.rows = std::move(bc);
    // BC rows go first, which keeps the ids of the whole table rising.
    table.rows.insert(table.rows.end(), ad.begin(), ad.end());
    return table;
}
