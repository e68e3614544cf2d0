#pragma once
// tblwordsdictionary of "utils.mdb", the words dictionary: the World
// English Bible's glossary (the public-domain list that follows Revelation
// 22:21 in its SWORD module), one row per entry in its order:
//   id         1..n
//   word       the entry's word
//   meaning    its explanation, markup stripped
//   reference  the first verse of the WEB that holds the whole word, in the
//              glossary's letter case if one does, else in any case,
//              named "Matthew 20:2"; empty when no verse holds it
//   verse      that verse's text; empty with the reference
#include "DataFile.h"
#include "SourceVerse.h"

#include <QString>
#include <vector>

class WordsGlossaryTable {
public:
    struct Entry {
        QString word;
        QString meaning;
    };
    // The entries of the glossary in an OSIS entry (the raw text of
    // Revelation 22:21); none when it holds no glossary.
    static std::vector<Entry> parseGlossary(const QString& osis);
    // The index in `verses` of the first verse that holds `word` as a whole
    // word (no letter or digit next to it), in its letter case when one
    // does, else in any case; -1 when none does.
    static int contextOf(const QString& word, const SourceVerses& verses);
    // The table; raises BuildError when `osis` holds no glossary.
    static BuiltTable build(const QString& osis, const SourceVerses& verses);
    // The verses of a Bible file's tblMain in ID order; raises BuildError
    // when it cannot be read.
    static SourceVerses readBibleFile(const QString& path);
    // "Matthew 20:2", with the book names the program shows.
    static QString referenceName(const SourceVerse& verse);
};
