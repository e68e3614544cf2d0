#pragma once
// The layout of a Bible file:
//   tblMain      the verses: ID 1..n in Bible order (the row id), book,
//                chapter, verse, body; a unique index on (book, chapter,
//                verse), the key by which a verse is found in every Bible,
//                and one on (book, chapter, verse, body) that holds every
//                column, so that a chapter or a search over a range of
//                books reads the index alone, in Bible order like the IDs
//   tblInfo      one row: FileName, Translation, URL
//   tblNotes     the user's notes (ID, Note, Title), kept across builds
//   tblHighlight the user's highlights (ID, start, End, Colour), kept
// When the verses of an existing file change, the notes and highlights
// move with their verses (found by book, chapter and verse), and a
// highlight on a verse whose text changed moves with the words it covered
// (VerseText::movedHighlight).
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
