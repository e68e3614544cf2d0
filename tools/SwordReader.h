#pragma once
// Reads a Bible module of the SWORD library (as Debian's sword-text-*
// packages install them) into plain verses of the 66 books.
#include "SourceVerse.h"

#include <QString>
#include <QStringList>

class SwordReader {
public:
    // Reads the first of `moduleNames` that the SWORD library knows (a
    // module is renamed now and then); `usedName` gets its name. Raises
    // BuildError when none is installed or the module cannot be read.
    static SourceVerses read(const QStringList& moduleNames, QString* usedName = nullptr);
    // The raw (OSIS) entry of one verse ("Rev.22.21") of the first of
    // `moduleNames` that is installed, with whatever the module keeps after
    // it; raises BuildError when none is installed.
    static QString rawEntry(const QStringList& moduleNames, const QString& osisRef);
    // The verse count of a chapter in SWORD's KJV numbering.
    static int kjvVerseCount(int book, int chapter);
};
