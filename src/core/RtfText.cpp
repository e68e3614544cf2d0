#include "core/RtfText.h"

void appendRtfText(QString& out, QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (u == u'\\' || u == u'{' || u == u'}') out += QLatin1Char('\\');
            out += c;
        } else {
            out += QLatin1String("\\u");
            // Units from 0x8000 up turn negative: 0xFFFD is written as -3.
            out += QString::number(qint16(u));
            out += QLatin1Char('?');
        }
    }
}

QString escapedRtfText(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    appendRtfText(out, text);
    return out;
}
