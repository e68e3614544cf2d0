/*
 * Sorts a verse list, drops what cannot stand in a Bible file, and closes numbering holes where a
 * reference count backs this. The steps depend on their order: duplicates and chapters are
 * recognised by neighbouring verses, which needs the sort first.
 */
#include "VerseListFixer.h"

#include <algorithm>

namespace {
// Counts up from the first verse's own number, so 2, 3, 4 has no hole and 1, 2, 4 has one. The
// range must not be empty.
bool hasHole(SourceVerses::const_iterator first, SourceVerses::const_iterator last)
{
    int expected = first->verse;
    for (auto it = first; it != last; ++it, ++expected)
        if (it->verse != expected) return true;
    return false;
}
}  // namespace

VerseListFixer::Report VerseListFixer::fix(SourceVerses& verses, const ReferenceCount& reference)
{
    Report report;
    std::stable_sort(verses.begin(), verses.end(), [](const SourceVerse& a, const SourceVerse& b) {
        if (a.book != b.book) return a.book < b.book;
        if (a.chapter != b.chapter) return a.chapter < b.chapter;
        return a.verse < b.verse;
    });

    SourceVerses kept;
    kept.reserve(verses.size());
    for (SourceVerse& v : verses) {
        if (v.book < 1 || v.book > 66 || v.chapter < 1 || v.verse < 1) {
            ++report.outsideDropped;
        } else if (v.body.isEmpty()) {
            // Empty verses go before the duplicate test, so an empty copy cannot displace a later
            // one with text.
            ++report.emptyDropped;
        } else if (!kept.empty() && kept.back().book == v.book && kept.back().chapter == v.chapter &&
                   kept.back().verse == v.verse) {
            ++report.duplicatesDropped;  // the first one stands
        } else {
            kept.push_back(std::move(v));
        }
    }
    verses = std::move(kept);

    if (!reference) return report;
    for (auto first = verses.begin(); first != verses.end();) {
        auto last = std::find_if(first, verses.end(), [&](const SourceVerse& v) {
            return v.book != first->book || v.chapter != first->chapter;
        });
        int count = int(last - first);
        // Verses 1, 2, 4, 5 with a reference count of 4 become 1 to 4. With a count of 5 a verse
        // is really absent, and the numbers stay.
        if (hasHole(first, last) && first->verse == 1 && count == reference(first->book, first->chapter)) {
            int n = 1;
            for (auto it = first; it != last; ++it) it->verse = n++;
            report.renumbered << QStringLiteral("%1:%2").arg(first->book).arg(first->chapter);
        }
        first = last;
    }
    return report;
}
