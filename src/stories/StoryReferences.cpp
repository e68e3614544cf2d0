/*
 * Reads a gospel column's reference list into chapters and verse ranges, then writes the query
 * that fetches them. A successful parse yields at least one item with at least one piece, and
 * passageSql depends on that.
 */
#include "StoryReferences.h"

#include <QStringList>

namespace {
// A whole number of digits alone (blanks around allowed), at most nine digits.
bool readNumber(const QString& text, int* value)
{
    const QString t = text.trimmed();
    // Nine digits reach at most 999999999, which fits an int, so toInt cannot overflow.
    if (t.isEmpty() || t.size() > 9) return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    *value = t.toInt();
    return true;
}
}  // namespace

bool StoryReferences::parse(const QString& list, QVector<Item>* items)
{
    items->clear();
    // Items gather in a local list, so a failure halfway leaves the caller's list empty.
    QVector<Item> out;
    // Kept across items: in "1.18-25;16" the second item has no dot and takes chapter 1.
    int chapter = 0;
    for (const QString& itemText : list.split(QLatin1Char(';'))) {
        QString verses = itemText;
        const int dot = itemText.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            if (!readNumber(itemText.left(dot), &chapter)) return false;
            verses = itemText.mid(dot + 1);
        }
        Item item;
        item.chapter = chapter;
        for (const QString& pieceText : verses.split(QLatin1Char(','))) {
            const QStringList ends = pieceText.split(QLatin1Char('-'));
            Piece piece;
            if (ends.size() > 2 || !readNumber(ends.first(), &piece.first)) return false;
            piece.last = piece.first;
            if (ends.size() == 2 && !readNumber(ends.last(), &piece.last)) return false;
            item.pieces.append(piece);
        }
        out.append(item);
    }
    *items = out;
    return true;
}

QString StoryReferences::passageSql(int book, const QVector<Item>& items)
{
    auto condition = [](const Piece& p) {
        return p.first == p.last ? QStringLiteral("verse=%1").arg(p.first)
                                 : QStringLiteral("verse >=%1 and verse <= %2").arg(p.first).arg(p.last);
    };
    QString sql = QStringLiteral("select id, chapter,verse,body from tblMain where ");
    for (const Item& item : items) {
        sql += QStringLiteral(" (book=%1 and chapter=%2 and ").arg(book).arg(item.chapter);
        if (item.pieces.size() == 1) {
            sql += condition(item.pieces.first());
        } else {
            QStringList alternatives;
            for (const Piece& p : item.pieces)
                alternatives << (p.first == p.last ? condition(p) : QLatin1Char('(') + condition(p) + QLatin1Char(')'));
            // The outer brackets hold the "or" between pieces under the book and chapter tests,
            // since "and" binds tighter.
            sql += QLatin1Char('(') + alternatives.join(QStringLiteral(" or ")) + QLatin1Char(')');
        }
        sql += QStringLiteral(") or");
    }
    // Cuts the " or" left after the last item; with no items it would cut into the word "where".
    sql.chop(3);
    return sql;
}
