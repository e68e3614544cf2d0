#pragma once
// Bible files of every book and chapter for tests of the start-up and the
// main window: the real chapter counts, a few verses per chapter (more
// where a test needs them), verse text "Book<b> <c>:<v> text of the verse",
// a tblInfo row, empty note and highlight tables, and the file grown
// (sparsely) to the size of a real Bible so that the installed-Bible list
// takes it.
#include <QString>
#include <map>
#include <utility>

class WholeBibleFixture {
public:
    using VerseCounts = std::map<std::pair<int, int>, int>;  // (book, chapter) -> verses

    // Verses per chapter: `defaultVerses`, except where `verses` says
    // otherwise. True when the file was written.
    static bool write(const QString& path, const QString& fileName, const QString& translation,
                      int defaultVerses = 3, const VerseCounts& verses = {});
    // The counts the navigation tests rely on: Genesis 50 (26 verses),
    // John 3 (36), Revelation 22 (21).
    static VerseCounts landmarks();
    // Chapters of a book in the real Bible.
    static int chapterCount(int book);
    // The real "kjv.mdb" that the data builder installed, or empty text.
    static QString realKjv();
    // Copies the real KJV into folder; false when there is none.
    static bool installRealKjv(const QString& folder);
};
