#pragma once
// Reads the KJV Apocrypha from its two sources and repairs their known
// faults, giving the verses of "Apocrypha.mdb" in reading order:
//   - the verse files "<b>.txt", one verse a line as "[chapter:verse] text";
//   - two HTML pages, "BAR06.htm" (the Epistle of Jeremy, book 11 chapter 6)
//     and "SIR01.htm" (whose two opening paragraphs are the Prologue of
//     Sirach, stored as Sirach 1:0).
// Books are numbered 1-15 as the program's Apocrypha tables number them.
// Every repair is made by an exact list and must find what it repairs, so a
// changed source is noticed instead of silently passed over.
#include "SourceVerse.h"

#include <QString>
#include <QStringList>

class ApocryphaSource {
public:
    // The two folders of the shared data: the verse files and the pages.
    ApocryphaSource(const QString& textFolder, const QString& pageFolder);

    // The source files that are not there (empty when all are).
    QStringList missingFiles() const;
    // Every verse, books 1-15 in order, each book in chapter and verse
    // order. Raises BuildError naming the file and the fault.
    SourceVerses read() const;

    // The pieces, public for the tests.
    // One verse file: numbered lines; a line with a second "[c:v]" inside is
    // split there; a reference given twice keeps its last text (the damaged
    // repeat of Sirach 17:2-20:9). Raises BuildError for a line that isn't
    // numbered.
    static SourceVerses parseVerseFile(const QString& text, int book, const QString& fileName);
    // The verses of an HTML page: the text after each span.verse inside the
    // page's paragraphs (headings are not verses); paragraphs before the
    // first verse go to `leading`.
    static SourceVerses parsePage(const QString& html, int book, int chapter, const QString& fileName,
                                  QStringList* leading = nullptr);
    // Curly apostrophes as typed ones, runs of blanks as one, ends trimmed.
    static QString normalised(const QString& text);
    // The exact repairs of the verse files (typos, stray signs, glued or
    // merged verses); raises BuildError when one finds nothing to repair.
    static void repair(SourceVerses& verses);

    static QString verseFileName(int book);  // "" for the books of the pages

private:
    QString m_textFolder, m_pageFolder;
};
