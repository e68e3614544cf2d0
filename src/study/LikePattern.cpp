/*
 * Turns a search text with the wildcards * ? # and [ ] into something that can be looked for, and
 * reports where it occurs in a text. The constructor chooses one of three outcomes: a plain
 * literal, a regular expression, or a problem message for the user. ranges then uses the literal
 * or the expression and gives start and length pairs for the hits.
 */
#include "study/LikePattern.h"

namespace {
// A character of a set, safe inside a regular expression's brackets.
QString setCharacter(char32_t c)
{
    const QString s = QString::fromUcs4(&c, 1);
    if (c == U'\\' || c == U']' || c == U'[' || c == U'^' || c == U'-') return QLatin1Char('\\') + s;
    return s;
}
}  // namespace

LikePattern::LikePattern(const QString& text)
{
    // The outer stars can't be part of a set, which would need its "]" after them.
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char('*')) ++from;
    while (to > from && text[to - 1] == QLatin1Char('*')) --to;
    // Outer stars add nothing to a search inside a text and would stretch the hit to its ends:
    // "*lord*" becomes the literal "lord". A text of stars alone becomes an empty literal, which
    // ranges never finds.
    const QString inner = text.mid(from, to - from);
    static const QRegularExpression special(QStringLiteral("[*?#\\[]"));
    if (!inner.contains(special)) {
        m_isLiteral = true;
        m_literal = inner;
        return;
    }
    // Whole code points, so that a character stored as two UTF-16 units counts as one for "?" and
    // for set ranges.
    const QList<uint> cps = inner.toUcs4();
    const qsizetype n = cps.size();
    QString rx;
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = cps[i];
        if (c == U'*') {
            // Lazy, so a hit ends at the nearest fit: "l*d" in "lord and lad" gives {0, 4} and {9,
            // 3}, not one hit over the whole text.
            rx += QLatin1String(".*?");
        } else if (c == U'?') {
            rx += QLatin1Char('.');
        } else if (c == U'#') {
            // Written out because \d would match the digits of other scripts too under
            // UseUnicodePropertiesOption.
            rx += QLatin1String("[0-9]");
        } else if (c == U'[') {
            qsizetype j = i + 1;
            bool negated = false;
            if (j < n && cps[j] == U'!') {
                negated = true;
                ++j;
            }
            QString set;
            bool closed = false;
            while (j < n) {
                const char32_t lo = cps[j];
                if (lo == U']') {
                    closed = true;
                    break;
                }
                char32_t hi = lo;
                // A "-" makes a range only between two characters of the set. In "[a-f]" lo is a
                // and hi is f; in "[a-]" the "]" follows, so a and "-" are taken singly.
                if (j + 2 < n && cps[j + 1] == U'-' && cps[j + 2] != U']') {
                    hi = cps[j + 2];
                    j += 3;
                } else {
                    j += 1;
                }
                // Compared by code point, before case is ignored: "[a-Z]" is refused because a is
                // 97 and Z is 90.
                if (hi < lo) {
                    m_problem = QStringLiteral(
                                    "The search text \"%1\" can't be used: the range %2-%3 in "
                                    "brackets runs backwards. Write it from the lower letter "
                                    "to the higher one, for example [a-f].")
                                    .arg(text, QString::fromUcs4(&lo, 1), QString::fromUcs4(&hi, 1));
                    return;
                }
                set += setCharacter(lo);
                if (hi != lo) set += QLatin1Char('-') + setCharacter(hi);
            }
            if (!closed) {
                m_problem = QStringLiteral(
                                "The search text \"%1\" can't be used: a \"[\" has no closing \"]\". "
                                "Brackets stand for one of the letters between them, for "
                                "example [ae].")
                                .arg(text);
                return;
            }
            // "[]" stands for no character at all.
            if (!set.isEmpty()) rx += (negated ? QLatin1String("[^") : QLatin1String("[")) + set + QLatin1Char(']');
            // Leaves i on the "]", which the loop's ++i then steps over.
            i = j;
        } else {
            rx += QRegularExpression::escape(QString::fromUcs4(&c, 1));
        }
    }
    m_regex = QRegularExpression(rx, QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::DotMatchesEverythingOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
}

QList<std::pair<qsizetype, qsizetype>> LikePattern::ranges(const QString& text) const
{
    QList<std::pair<qsizetype, qsizetype>> out;
    if (!isValid() || text.isEmpty()) return out;
    if (m_isLiteral) {
        if (m_literal.isEmpty()) return out;
        // Goes on after the end of each hit, so hits never overlap: "aa" in "aaa" gives only {0,
        // 2}.
        for (qsizetype at = text.indexOf(m_literal, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(m_literal, at + m_literal.size(), Qt::CaseInsensitive))
            out.append({at, m_literal.size()});
        return out;
    }
    if (!m_regex.isValid()) return out;
    QRegularExpressionMatchIterator it = m_regex.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // An expression can match nothing at all, as the one from "[]" does; such empty hits have
        // nothing to mark.
        if (m.capturedLength() > 0) out.append({m.capturedStart(), m.capturedLength()});
    }
    return out;
}
