#pragma once
// The reference tables of "utils.mdb", gathered from their sources: the
// names dictionary and the time line from the shared data folder, the
// words dictionary from the WEB's SWORD module (its glossary) and the
// WEB's verses (from web.mdb in the out folder when it is there, else from
// the module). A source that is missing or unreadable is named in
// `skipped` and its table left out.
#include "DataFile.h"

#include <QString>
#include <QStringList>
#include <vector>

class UtilsReferenceTables {
public:
    struct Result {
        std::vector<BuiltTable> tables;
        QStringList made;     // "2623 names" ...
        QStringList skipped;  // "tblDictionary skipped: ..." ...
    };
    static Result collect(const QString& sharedDataFolder, const QString& outFolder, const QStringList& webModules);
};
