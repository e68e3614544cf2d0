#pragma once
// Puts the verses of one source in shape for a Bible file: Bible order,
// no verse 0, no empty verse, no verse twice.
//
// Some sources number a chapter with a hole (an empty verse slot, the text
// of the following verses one number too high). When such a chapter holds
// exactly as many verses as the reference numbering gives it, its verses
// are numbered again without the hole, so that the same verse is found by
// book, chapter and verse in every Bible.
#include "SourceVerse.h"

#include <QStringList>
#include <functional>

class VerseListFixer {
public:
    struct Report {
        int emptyDropped = 0;
        int duplicatesDropped = 0;
        int outsideDropped = 0;       // verse 0 or a book outside 1-66
        QStringList renumbered;       // "book:chapter" of the chapters numbered again
    };

    // Verse count of a chapter in the reference numbering (0 when unknown).
    using ReferenceCount = std::function<int(int book, int chapter)>;

    // Sorts and cleans `verses` in place. Holes are closed only when
    // `reference` is given.
    static Report fix(SourceVerses& verses, const ReferenceCount& reference = {});
};
