#pragma once
// The layout of "Apocrypha.mdb": tblMain alone (ID 1..n in reading order,
// book 1-15, chapter, verse, body), laid out like a Bible file's verse
// table. It has no tblInfo and stays far below the size of a Bible, so no
// Bible list takes it for one.
#include "DataFile.h"
#include "SourceVerse.h"

class ApocryphaFile {
public:
    static DataFile dataFile(const SourceVerses& verses);
};
