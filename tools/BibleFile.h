#pragma once
// The layout of a Bible file:
//   tblMain      the verses: ID 1..n in Bible order (the row id), book,
//                chapter, verse, body; an index on (book, chapter, verse)
//                for chapters and verse look-ups, and one on (book, body)
//                that holds every column the searches read, so a search
//                over a range of books reads the index alone
//   tblInfo      one row: FileName, Translation, URL
//   tblNotes     the user's notes (ID, Note, Title), kept across builds
//   tblHighlight the user's highlights (ID, start, End, Colour), kept
// When the verses of an existing file change, the notes and highlights
// move with their verses (found by book, chapter and verse).
#include "DataFile.h"
#include "SourceVerse.h"

#include <QString>

struct BibleInfo {
    QString fileName;     // "kjv.mdb"
    QString translation;  // "KJV - King James Version"
    QString url;
};

class BibleFile {
public:
    static DataFile dataFile(const BibleInfo& info, const SourceVerses& verses);
};
