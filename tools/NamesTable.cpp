/*
 * Builds the names dictionary table from a CSV file. build reads the records and hands them to
 * fromRecords, which finds its two columns by their header names, passes each row through
 * repairName and numbers the rows it keeps. A missing column, a short record or a result without
 * rows raises BuildError.
 */
#include "NamesTable.h"

#include "BuildError.h"
#include "CsvReader.h"

#include <QDir>

QString NamesTable::sourceFile() { return QStringLiteral("hitchcock/HitchcocksBibleNamesDictionary.csv"); }

BuiltTable NamesTable::build(const QString& sharedDataFolder)
{
    return fromRecords(CsvReader::readFile(QDir(sharedDataFolder).filePath(sourceFile())));
}

// Compares the whole name exactly, so the caller must trim it first. A mended name matches none of
// the cases, so a second call changes nothing and returns false.
bool NamesTable::repairName(QString& name, QString& meaning)
{
    // The KJV spells him Nebushasban (Jeremiah 39:13); the source joined two
    // spellings with an underscore.
    if (name == QLatin1String("Nebushasi_hahban")) {
        name = QStringLiteral("Nebushasban");
        return true;
    }
    // Two spellings in one name field; Palti has its own row.
    if (name == QLatin1String("Phalti Palti")) {
        name = QStringLiteral("Phalti");
        return true;
    }
    // A note inside the name field belongs to the meaning.
    if (name == QLatin1String("Shiloh (name of a city)")) {
        name = QStringLiteral("Shiloh");
        meaning = meaning + QStringLiteral(" (name of a city)");
        return true;
    }
    return false;
}

BuiltTable NamesTable::fromRecords(const std::vector<QStringList>& records)
{
    if (records.empty()) throw BuildError(QStringLiteral("%1 is empty").arg(sourceFile()));
    // The columns are looked up by name, so they may stand in either order; a negative index means
    // the header lacks the column.
    const int nameColumn = CsvReader::column(records.front(), QStringLiteral("Name"));
    const int meaningColumn = CsvReader::column(records.front(), QStringLiteral("Meaning"));
    if (nameColumn < 0 || meaningColumn < 0)
        throw BuildError(QStringLiteral("%1 has no columns Name and Meaning").arg(sourceFile()));

    BuiltTable table;
    table.name = QStringLiteral("tblDictionary");
    table.create = QStringLiteral("CREATE TABLE tblDictionary (id INTEGER PRIMARY KEY, name TEXT, description TEXT)");
    table.rows.reserve(records.size());
    qint64 id = 0;
    for (size_t r = 1; r < records.size(); ++r) {
        const QStringList& record = records[r];
        // Checked before the name is looked at, so a short record fails the build even where its
        // name is empty. The message counts the header as record 1: the first data row is record
        // 2.
        if (record.size() <= std::max(nameColumn, meaningColumn))
            throw BuildError(QStringLiteral("%1: record %2 has too few fields").arg(sourceFile()).arg(r + 1));
        QString name = record[nameColumn].trimmed();
        QString meaning = record[meaningColumn].trimmed();
        // Skipped before the id is raised, so nameless records leave no gaps in the numbering.
        if (name.isEmpty()) continue;
        repairName(name, meaning);
        table.rows.push_back({++id, name, meaning});
    }
    if (table.rows.empty()) throw BuildError(QStringLiteral("%1 holds no names").arg(sourceFile()));
    return table;
}
