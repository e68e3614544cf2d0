#pragma once
// The layout of "morneven.mdb", Spurgeon's Morning and Evening readings
// (morneven/spurgeon.json of the shared data):
//   morneven  one row per reading in date order, the morning before the
//             evening: ID 1..n, quote (the quoted words of the key verse),
//             verseID (its reference), description (the heading line, an
//             empty line and the reading: paragraphs parted by an empty
//             line, the prose in one line each, the lines of a hymn's
//             stanza kept; lines ending CR LF)
// The source's stray C1 characters, the blanks before "?" and "!" and the
// book name "Song of Songs" are mended.
#include "DataFile.h"

#include <QString>

class MornEvenFile {
public:
    static QString sourceFile();  // the path below the shared data folder
    // Raises BuildError when the file is missing, unreadable, or not an
    // array of readings with date, time, keyverse and body.
    static DataFile dataFile(const QString& sharedDataFolder);
    static BuiltTable fromJson(const QByteArray& json);
    // The mends of a text of the source.
    static QString mendText(QString text);
};
