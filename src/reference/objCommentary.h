#pragma once
// "comment.mdb" (table tblComment): Matthew Henry's concise commentary, one
// text per chapter in Bible order. Opened by its constructor (with the
// add-on offer when the file is missing), on its last row. The commentary
// window shows a chapter's text and searches the texts forward; the
// right-click look-up asks for the reader's chapter as one text. Never
// writes.
#include "texts/StoreBase.h"

#include "reference/FoldedColumn.h"

#include <QString>

class objCommentary : public StoreBase {
public:
    // Locates "comment.mdb" and opens it; when it is missing, OpenStatus is
    // false after the add-on question (the add-ons window modal on Yes).
    objCommentary();

    // The copy of the current row, refreshed by Update; a reopen that
    // selects nothing empties Comment, and so does Find before it searches.
    qint16 book = 0;
    qint16 chapter = 0;
    QString Comment;
    QString ID;

    // The first commentary. After a reopen that selected nothing (a chapter
    // without commentary) the whole table is opened again first, so the
    // move lands on the first commentary instead of failing.
    void Movefirst();

    // Copies the current row's fields; a field that can't be read (no
    // current row, a null) leaves its member as it was.
    void Update();
    // Reopens on the chapter's commentary and returns Comment (empty when
    // the chapter has none: EOF is then true). The two texts are numbers.
    QString FindBookChapter(const QString& book, const QString& chapter);
    // "Commentary for <book> <chapter>" + two line breaks + the text, or
    // "There is no comment for this chapter.". Never raises; the whole
    // table is open afterwards, its first commentary current.
    QString GetComment(qint16 book, qint16 chapter);
    // The next commentary after IDx (Direction true) that contains the text
    // (blanks stripped, case ignored, apostrophes literal, wildcards kept).
    // Nothing more ahead: the no-more notice, and the first commentary
    // becomes current. A pattern the engine refuses raises DbError before
    // anything changes.
    bool Find(const QString& FindText, const QString& IDx, bool Direction);

private:
    void OpenStore(const QString& path);
    void refreshRow() override { Update(); }
    void afterReopen(bool empty) override;
    // Every commentary case-folded, for the searches of plain text.
    FoldedColumn m_folded{QStringLiteral("tblComment"), QStringLiteral("Comment")};
};
