/*
 * Joins the usable search texts into one regular expression when constructed, then runs it over
 * each body to mark, count or locate hits. Without a usable text the marker stays inactive, and
 * bodies are appended escaped but unmarked. All three searches pass over empty matches, so they
 * agree on what a hit is.
 */
#include "texts/HitMarker.h"

#include "core/RtfText.h"
#include "platform/database/LikePattern.h"

HitMarker::HitMarker(const QStringList& texts, const QString& open, const QString& close)
    : m_open(open), m_close(close)
{
    QStringList alternatives;
    for (const QString& text : texts) {
        if (text.isEmpty()) continue;
        const LikePattern pattern(text);
        if (!pattern.isValid()) continue;
        QString regex = pattern.regexPattern();
        // A leading star takes in the letters before the hit too, from where
        // the last hit ended (or the body begins).
        if (text.startsWith(QLatin1Char('*'))) regex.prepend(QLatin1String(".*?"));
        if (regex.isEmpty()) continue;
        // The group keeps each pattern whole once the patterns are joined with "|".
        alternatives << QStringLiteral("(?:%1)").arg(regex);
    }
    if (alternatives.isEmpty()) return;
    m_regex = QRegularExpression(alternatives.join(QLatin1Char('|')),
                                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    m_active = m_regex.isValid();
    if (m_active) m_regex.optimize();
}

void HitMarker::appendMarked(QString& out, QStringView body) const
{
    if (!m_active) {
        appendRtfText(out, body);
        return;
    }
    // `done` is the end of the text already written. For "In the beginning" and the text "the",
    // the hit starts at 3: "In " goes out plain, "the" between the control words, `done` becomes 6
    // and " beginning" follows after the loop.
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

// When it returns false, `start` and `length` keep the caller's values.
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
