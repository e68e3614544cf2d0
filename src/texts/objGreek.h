#pragma once
// The Greek New Testament of "greek.mdb" (table tblMain, books 40-66): one
// chapter at a time as an RTF document, and the search of the Greek text.
// The text is stored in the letters of the font "DIDIradu" (plain Latin
// letters shown as Greek) and searched in those letters.
//
// The row mirror is a copy: Update copies the current row into book,
// chapter, Verse, Body and ID; with no current row they keep their values.
#include "texts/StoreBase.h"

#include <QString>

class objGreek : public StoreBase {
public:
    objGreek() = default;

    qint16 book = 0;
    qint16 chapter = 0;
    QString Verse;
    QString Body;
    QString ID;

    // Copies the current row into the members; fields that can't be read
    // (no current row, a null value) leave their member as it was.
    void Update();
    // The RTF document of a chapter that has verses: one line per verse, the
    // reference in font 1 at twice gFontSize half-points, the Greek in font
    // 4; it ends with "\plain\cf0" and 22 closing braces. Afterwards the
    // result set is at its end and the members hold the chapter's first verse.
    QString GetVerses(int book, int chapter);
    // Positions the store on the first verse after that ID (at its end when
    // there is none); always returns an empty text.
    QString FindID(const QString& ID);
    // Positions the store on the chapter's first verse and returns its Body.
    // A chapter without verses leaves the store at its end, the members as
    // they were. The numbers may come with blanks around them; a text that
    // is no number raises DbError.
    QString FindBookChapter(const QString& book, const QString& chapter);
    // Searches the verses from the current one on (in ID order) for the text
    // (outer blanks removed, compared as the database's like compares). True:
    // the store is on the hit, over the whole table. False: on the first verse
    // of the chapter it was in. After FindID ran past the last verse, nothing
    // is found.
    bool Find(const QString& FindText);
    // Opens tblMain of the file as a snapshot on its first row; an empty path
    // opens nothing. HeaderRTF is set in every case. Errors go to the caller.
    bool OpenDatabase(const QString& FileName);

protected:
    void refreshRow() override { Update(); }

private:
    // The ID after which Find starts when the store ran past the last verse
    // (FindID found nothing); -1: from the current verse.
    qint64 m_searchAfter = -1;
};
