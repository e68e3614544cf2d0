/*
 * Builds up to three reference tables independently, so that a failed source costs only its own
 * table. Each builder runs inside the local add(), which files its outcome under made and tables
 * or under skipped. The result keeps the order of the add() calls.
 */
#include "UtilsReferenceTables.h"

#include "BuildError.h"
#include "NamesTable.h"
#include "SwordReader.h"
#include "TimeLineTable.h"
#include "WordsGlossaryTable.h"

#include <QDir>
#include <QFileInfo>

UtilsReferenceTables::Result UtilsReferenceTables::collect(const QString& sharedDataFolder, const QString& outFolder,
                                                           const QStringList& webModules)
{
    Result result;
    auto add = [&](const QString& table, const QString& what, const std::function<BuiltTable()>& make) {
        try {
            // The builder runs before anything is recorded, so a failure leaves made and tables
            // untouched. Only BuildError is caught; another exception leaves collect().
            BuiltTable built = make();
            result.made << QStringLiteral("%1 %2").arg(built.rows.size()).arg(what);
            result.tables.push_back(std::move(built));
        } catch (const BuildError& e) {
            result.skipped << QStringLiteral("%1 skipped: %2").arg(table, e.message());
        }
    };
    const bool haveShared = !sharedDataFolder.isEmpty();
    add(QStringLiteral("tblDictionary"), QStringLiteral("names"), [&] {
        // add() catches this and turns it into the skipped line.
        if (!haveShared) throw BuildError(QStringLiteral("no shared data folder given (--data)"));
        return NamesTable::build(sharedDataFolder);
    });
    add(QStringLiteral("tblwordsdictionary"), QStringLiteral("glossary words"), [&] {
        // The module is needed even when web.mdb exists, because the glossary is taken from the
        // raw entry of the last verse.
        const QString osis = SwordReader::rawEntry(webModules, QStringLiteral("Rev.22.21"));
        const QString web = QDir(outFolder).filePath(QStringLiteral("web.mdb"));
        const SourceVerses verses =
            QFileInfo::exists(web) ? WordsGlossaryTable::readBibleFile(web) : SwordReader::read(webModules);
        return WordsGlossaryTable::build(osis, verses);
    });
    add(QStringLiteral("tblTime"), QStringLiteral("time-line events"), [&] {
        if (!haveShared) throw BuildError(QStringLiteral("no shared data folder given (--data)"));
        return TimeLineTable::build(sharedDataFolder);
    });
    return result;
}
