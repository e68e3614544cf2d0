#include "reference/StoreText.h"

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
