#pragma once
// tblDictionary of "utils.mdb", the names dictionary: one row per name of
// Hitchcock's Bible Names Dictionary (hitchcock/HitchcocksBibleNamesDictionary.csv
// of the shared data), in the file's order:
//   id           1..n
//   name         the name
//   description  its meaning
// Names that occur twice stay two rows. Three damaged names are mended
// (see repairName).
#include "DataFile.h"

#include <QString>
#include <QStringList>
#include <vector>

class NamesTable {
public:
    static QString sourceFile();  // the path below the shared data folder
    // Raises BuildError when the file is missing, unreadable or not of two
    // columns "Name,Meaning".
    static BuiltTable build(const QString& sharedDataFolder);
    // The rows from the records of the file (header first).
    static BuiltTable fromRecords(const std::vector<QStringList>& records);
    // Mends a name and its meaning in place; true when it changed them.
    static bool repairName(QString& name, QString& meaning);
};
