#include "texts/HitMarker.h"

#include "core/RtfText.h"

HitMarker::HitMarker(const QStringList& texts, const QString& open, const QString& close)
    : m_open(open), m_close(close)
{
    QStringList alternatives;
    for (const QString& text : texts) {
        if (text.isEmpty()) continue;
        const QString regex = likeToRegex(text);
        if (!regex.isEmpty()) alternatives << QStringLiteral("(?:%1)").arg(regex);
    }
    if (alternatives.isEmpty()) return;
    m_regex = QRegularExpression(alternatives.join(QLatin1Char('|')),
                                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    m_active = m_regex.isValid();
    if (m_active) m_regex.optimize();
}

QString HitMarker::likeToRegex(const QString& pattern)
{
    QString out;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('*')) {
            out += QLatin1String(".*?");
        } else if (c == QLatin1Char('?')) {
            out += QLatin1Char('.');
        } else if (c == QLatin1Char('#')) {
            out += QLatin1String("[0-9]");
        } else if (c == QLatin1Char('[')) {
            const int end = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0) return QString();  // an unclosed set: the engine refuses it
            QString set = pattern.mid(i + 1, end - i - 1);
            QString cls = QStringLiteral("[");
            int k = 0;
            if (set.startsWith(QLatin1Char('!'))) {
                cls += QLatin1Char('^');
                k = 1;
            }
            if (k >= set.size()) return QString();
            for (; k < set.size(); ++k) {
                const QChar s = set[k];
                if (s == QLatin1Char('-') && k > 0 && k + 1 < set.size()) cls += QLatin1Char('-');
                else if (s.isLetterOrNumber()) cls += s;
                else cls += QLatin1Char('\\') + QString(s);
            }
            cls += QLatin1Char(']');
            out += cls;
            i = end;
        } else {
            out += QRegularExpression::escape(QString(c));
        }
    }
    return out;
}

void HitMarker::appendMarked(QString& out, QStringView body) const
{
    if (!m_active) {
        appendRtfText(out, body);
        return;
    }
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = m_regex.globalMatch(body);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() == 0) continue;
        appendRtfText(out, body.mid(done, m.capturedStart() - done));
        out += m_open;
        appendRtfText(out, body.mid(m.capturedStart(), m.capturedLength()));
        out += m_close;
        done = m.capturedEnd();
    }
    appendRtfText(out, body.mid(done));
}

int HitMarker::hitCount(QStringView body) const
{
    if (!m_active) return 0;
    int n = 0;
    QRegularExpressionMatchIterator it = m_regex.globalMatch(body);
    while (it.hasNext())
        if (it.next().capturedLength() > 0) ++n;
    return n;
}

bool HitMarker::firstHit(const QString& text, int& start, int& length) const
{
    if (!m_active) return false;
    QRegularExpressionMatchIterator it = m_regex.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() == 0) continue;
        start = int(m.capturedStart());
        length = int(m.capturedLength());
        return true;
    }
    return false;
}
