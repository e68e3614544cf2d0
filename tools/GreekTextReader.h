#pragma once
// Reads the Greek New Testament of the Byzantine Majority Text from its
// ".BP5" files (NN_XXX.BP5, book 39 + NN): one line per verse, "CC.VV"
// followed by the words, each with its Strong's number(s) and a parsing
// code in braces. Only the words are kept, joined by one blank, in the
// plain letters in which the program stores Greek.
#include "SourceVerse.h"

#include <QString>

class GreekTextReader {
public:
    struct Line {
        int chapter = 0;
        int verse = 0;
        QString body;   // empty for a verse line without words
        int words = 0;
    };
    // One line of a ".BP5" file; false when it does not begin with "CC.VV"
    // (a blank line, say).
    static bool parseLine(const QString& text, Line& line);

    struct Result {
        SourceVerses verses;
        int emptyVerses = 0;   // verse lines without words, left out
        qint64 words = 0;
    };
    // Every book 40-66 from `folder`, in Bible order. Raises BuildError
    // naming the file when a book's file is missing or a line is no verse.
    static Result readFolder(const QString& folder);
};
