#pragma once
// A gospel column's reference list, read as numbers: items joined by ";",
// each "chapter.verses" or just "verses" (the chapter of the item before;
// chapter 0 for a first item without one), verses as pieces joined by ","
// that are one verse ("16") or a range with both ends ("18-25"). Blanks
// around items and pieces are allowed. The passage query is built from the
// numbers read, so no text of the column ever reaches the SQL.
#include <QString>
#include <QVector>

class StoryReferences {
public:
    struct Piece {
        int first = 0;
        int last = 0;  // equal to first for a single verse
    };
    struct Item {
        int chapter = 0;
        QVector<Piece> pieces;
    };

    // False (and `items` left empty) for a list that is not of the grammar:
    // an empty list or item, a piece that is not a number or a range of two
    // numbers, a chapter that is not a number.
    static bool parse(const QString& list, QVector<Item>* items);

    // The passage query of a gospel book for the items:
    // "select id, chapter,verse,body from tblMain where  (book=40 and chapter=1 and verse >=18 and verse <= 25) or ..."
    // An item of several pieces reads "... and chapter=26 and ((verse >=17 and verse <= 19) or verse=26)".
    static QString passageSql(int book, const QVector<Item>& items);
};
