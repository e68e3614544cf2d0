#pragma once
// "comment.mdb": table tblComment, Matthew Henry's concise commentary from
// the SWORD module MHCC, one row per chapter in Bible order.
#include "DataFile.h"

#include <QString>
#include <functional>
#include <vector>

class CommentFile {
public:
    struct Row {
        int book = 0;
        int chapter = 0;
        QString comment;
    };
    // The verse count of a chapter (0 past the book's last chapter).
    using VerseCount = std::function<int(int book, int chapter)>;

    // The chapters of both testaments from their slots (SwordCommentary):
    // slot 0 and 1 the module's and testament's headings, then per book its
    // heading and per chapter the chapter's heading and its verses. A
    // chapter's text is the book's heading (first chapter only), the
    // chapter's heading and its verses, in that order. Chapters without
    // any text are left out. Raises BuildError when the slots do not fit
    // the verse counts.
    static std::vector<Row> rows(const std::vector<QString>& oldTestament, const std::vector<QString>& newTestament,
                                 const VerseCount& verseCount);
    // The module's markup as plain text: titles, outline rows and section
    // heads on lines of their own, the book's title (the window's heading
    // names the book) and "Chapter N" titles dropped, "&amp;"
    // decoded, "#(35)" written "35", CR LF line breaks.
    static QString plainText(const QString& markup);

    static DataFile dataFile(const std::vector<Row>& rows);
};
