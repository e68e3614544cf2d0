#pragma once
// "strongs.mdb": table tblmain of the Hebrew and Greek Strong's entries of
// the SWORD modules StrongsHebrew and StrongsGreek, Hebrew first.
#include "DataFile.h"
#include "SwordLexicon.h"

#include <QString>
#include <vector>

class StrongsFile {
public:
    struct Row {
        int smallCode = 0;
        QString word;         // the transliteration in plain letters
        QString description;  // "Hebrew H157: " ..., plain text
    };

    // The entries of one module as rows: a number given twice is kept once,
    // the "Not Used" placeholders are left out; the Hebrew repairs (braces
    // for commas, "ώ" for "ś", a transliteration in Hebrew letters) are made
    // when `hebrew` is set.
    static std::vector<Row> rows(const std::vector<SwordLexicon::Entry>& entries, bool hebrew);

    // A transliteration in plain letters: accents, aleph and ayin signs go,
    // blanks are single.
    static QString plainWord(const QString& transliteration);
    // The Hebrew module's commas: "{basin} {cup} goblet" is "basin, cup,
    // goblet" and "({one}) stout" is "(one), stout".
    static QString bracesToCommas(const QString& text);
    // The text of an entry's markup: tags dropped, line breaks as blanks,
    // entities decoded, blanks single.
    static QString plainText(const QString& markup);

    static DataFile dataFile(const std::vector<Row>& hebrewRows, const std::vector<Row>& greekRows);
};
