/*
 * Reads fields as text without letting a database error out, and trims spaces.
 */
#include "reference/StoreText.h"

#include "platform/services/SkipFailure.h"

QString StoreText::field(const Recordset& rs, const char* name)
{
    try {
        const QVariant value = rs.Field(QLatin1String(name));
        return value.isNull() ? QString() : value.toString();
    } catch (const DbError&) {
        return QString();
    }
}

QString StoreText::trimBlanks(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text[start] == u' ') ++start;
    while (end > start && text[end - 1] == u' ') --end;
    return text.mid(start, end - start);
}

QString StoreText::fieldOrLast(Recordset* rs, const char* name)
{
    if (!rs) return QString();
    if (rs->Eof()) {
        // Moving to the last row lets the next call read a field again; a failure of the move is
        // skipped and the answer is still empty.
        skipFailure([&] { rs->MoveLast(); });
        return QString();
    }
    return field(*rs, name);
}
