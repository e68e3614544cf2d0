/*
 * Replaces, splits and cuts text with exact, left-to-right searches. Each routine leaves its input
 * text alone and returns its result, except that SplitToArray hands the pieces back through the
 * caller's list and returns their number.
 */
#include "core/TextRoutines.h"

QString ReplaceText(const QString& expression, const QString& find, const QString& replacement,
                    int /*start*/, int /*count*/, int /*compare*/)
{
    if (expression.isEmpty()) return QString();
    // An empty find would match at every scan position without moving it on, and the loop below
    // would never end.
    if (find.isEmpty()) return expression;
    QString result;
    result.reserve(expression.size());
    qsizetype scan = 0;
    for (;;) {
        const qsizetype at = expression.indexOf(find, scan, Qt::CaseSensitive);
        if (at < 0) break;
        result += QStringView(expression).mid(scan, at - scan);
        result += replacement;
        scan = at + find.size();
    }
    result += QStringView(expression).mid(scan);
    return result;
}

QStringList SplitText(const QString& text, const QString& delimiter)
{
    if (text.isEmpty()) return {QString()};
    if (delimiter.size() != 1) return {text};
    return text.split(delimiter.at(0), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

int SplitToArray(const QString& text, QStringList& list, const QString& delimiter)
{
    if (delimiter.isEmpty() || !text.contains(delimiter, Qt::CaseSensitive)) {
        // made anew: element 0 empty, element 1 the whole text
        list = QStringList{QString(), text};
        return 1;
    }
    // element 0 keeps what the caller's list held
    const QString first = list.isEmpty() ? QString() : list.first();
    // The old element 0 was copied out above because this clear destroys it.
    list.clear();
    list.append(first);
    qsizetype scan = 0;
    for (;;) {
        const qsizetype at = text.indexOf(delimiter, scan, Qt::CaseSensitive);
        if (at < 0) break;
        list.append(text.mid(scan, at - scan));
        scan = at + delimiter.size();
    }
    // The rest after the last delimiter counts even when empty: "a,b," gives "a", "b" and "", and
    // the return value is 3, as element 0 isn't counted.
    list.append(text.mid(scan));
    return int(list.size() - 1);
}

QString StripNull(const QString& text)
{
    const qsizetype at = text.indexOf(QChar(u'\0'));
    return at < 0 ? text : text.left(at);
}
