#pragma once
// The last touches every Bible's verse text gets, whatever its source, and
// the checks that it is plain text.
//
// - A typographic apostrophe between two letters (brother’s, don’t) is
//   written as the keyboard's "'", the one a user types into a search;
//   quotation marks stay as the source has them.
// - The asterisks a typed text sets around a stressed word (Darby's
//   "shall *ye* abide") go, the words stay; square brackets of supplied
//   words and braces of psalm titles are how a translation is printed, and
//   stay.
// - Plain text carries no markup of its source: no backslash codes, no
//   angle brackets, no entities, no other white space than single blanks
//   between words.
//
// When a verse's text changes in a rebuild, a highlight made on the old
// text is moved so that it stays on the same words (see movedHighlight).
#include "SourceVerse.h"

#include <QString>
#include <QStringList>
#include <QStringView>

class VerseText {
public:
    static QString foldApostrophes(QStringView text);
    static QString withoutEmphasisMarks(QStringView text);

    // What is wrong with `text` as a verse's plain text ("a backslash
    // code", "an angle bracket" ...); empty when nothing is.
    static QString residue(QStringView text);

    struct Report {
        int apostrophesFolded = 0;   // places
        int emphasisMarksRemoved = 0;
        int residueVerses = 0;
        QStringList residueExamples; // "2:6:3 a backslash code", the first few
    };
    // Folds the apostrophes of every verse, removes its emphasis marks and
    // looks for residue.
    static Report finish(SourceVerses& verses);

    // A highlight covering the 1-based positions start to end - 1 of
    // `oldText`, moved onto `newText`:
    // - where the old text stands whole inside the new one, it moves by
    //   the offset;
    // - otherwise positions in the unchanged head stay, positions in the
    //   unchanged tail move by the change of length;
    // - in the changed middle, where the new middle is the old one with
    //   characters taken out (marks removed), each position follows its
    //   character, and a highlight keeps what is left of its words;
    //   otherwise an end inside it reaches the end of the new middle (a
    //   start there, its beginning).
    // Letters compare without regard to case and "’" equals "'", so a verse
    // whose words only changed their case or apostrophes keeps its
    // positions. False (start and end untouched) when nothing sensible
    // remains, e.g. the highlighted words are gone.
    static bool movedHighlight(QStringView oldText, QStringView newText, int& start, int& end);
};
