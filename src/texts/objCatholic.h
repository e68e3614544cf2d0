#pragma once
// "Apocrypha.mdb" as the Apocrypha window reads it: every operation reopens
// the one result set on an SQL text and walks it into an RTF document for
// the result pane (a chapter, up to 50 verses from a verse, the next or
// previous verse holding a word, or the list of every verse matching a
// query of up to three terms). Search texts are bound to the statements;
// hits are marked while the document is built, in verse bodies only.
#include "texts/HitMarker.h"
#include "texts/StoreBase.h"

#include <QString>

class objCatholic : public StoreBase {
public:
    objCatholic() = default;

    // The ID of the last verse Find found; 0 until the first hit.
    qint16 LastFoundID = 0;

    // The nearest verse after (Direction 2) or before (any other) the last
    // hit that contains Searchstr (the first in reading order on the first
    // search), in `book` (0: all), with up to 49 verses after it, the word
    // marked; "ERROR" when there is none. DbError (a pattern the engine
    // refuses) goes to the caller.
    QString Find(qint16 book, const QString& Searchstr, qint32 Direction);
    // Every verse matching the terms (Bool1/Bool2: AND, else OR), `book`
    // limiting the last condition as written; an empty text after the
    // message "There were no verses containing that text." when none does.
    // DbError goes to the caller.
    QString Query(qint16 book, const QString& Text1, const QString& Text2, const QString& Text3, bool Bool1,
                  bool Bool2);
    // A chapter (Verse 0), or up to 50 verses from a verse. A chapter the
    // book lacks gives the book's first verse; "error" after a message when
    // the verse window is empty. DbError for a book that doesn't exist.
    QString GetVerses(qint16 book, qint16 chapter, qint16 Verse = 0, const HitMarker& marker = HitMarker());
    // Sets HeaderRTF, then opens tblMain as a dynaset, last row current; an
    // empty name opens nothing. Always false; DbError goes to the caller.
    bool OpenDatabase(const QString& FileName);

    // One verse line of the documents.
    static void appendVerseLine(QString& out, int book, const QString& chapter, const QString& verse,
                                const QString& body, const HitMarker& marker);
    static QString closingText() { return QStringLiteral("\\plain\\cf0}}}}}}}}}}}}}}}}}}}}}}"); }

protected:
    void afterReopen(bool) override { m_fieldsOf = nullptr; }

private:
    void reopenIgnoringErrors(const QString& SQL, const QVariantList& params = {});
    void closeResultSet();
    // Appends the verse line of the current row.
    void appendCurrent(QString& out, const HitMarker& marker);

    const Recordset* m_fieldsOf = nullptr;
    QList<int> m_fieldIndex;
};
