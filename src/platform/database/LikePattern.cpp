/*
 * Splits a search text into one of two forms, plain text or a regular expression, and uses that
 * form to find its hits in a verse. The constructor does all the analysis: it strips the outer
 * stars, keeps the rest as a literal when no special character is left, and otherwise joins one
 * piece of expression for each part that JetLike::parse returns. A fault in the pattern leaves
 * only a message, and ranges() then finds nothing.
 */
#include "platform/database/LikePattern.h"

#include "platform/database/JetLike.h"
#include "platform/services/QuotedText.h"

#include <string>

namespace {
// A character of a set, safe inside a regular expression's brackets.
QString setCharacter(char32_t c)
{
    const QString s = QString::fromUcs4(&c, 1);
    // Unescaped, a "^" in first place would negate the set and a "-" between two characters would
    // make a range.
    if (c == U'\\' || c == U']' || c == U'[' || c == U'^' || c == U'-') return QLatin1Char('\\') + s;
    return s;
}

QString regexOf(const JetLike::Element& e)
{
    switch (e.kind) {
    // Lazy, so that a hit ends as early as it can: "a*b" marks "axb" in "axbxb", not the whole
    // text.
    case JetLike::Kind::Star: return QStringLiteral(".*?");
    case JetLike::Kind::One: return QStringLiteral(".");
    // Not \d, which would also take the digits of other scripts under UseUnicodePropertiesOption.
    case JetLike::Kind::Digit: return QStringLiteral("[0-9]");
    case JetLike::Kind::Char: return QRegularExpression::escape(QString::fromUcs4(&e.ch, 1));
    case JetLike::Kind::Set: {
        QString set = e.negated ? QStringLiteral("[^") : QStringLiteral("[");
        for (const auto& [lo, hi] : e.ranges) {
            set += setCharacter(lo);
            if (hi != lo) set += QLatin1Char('-') + setCharacter(hi);
        }
        return set + QLatin1Char(']');
    }
    }
    return QString();
}
}  // namespace

LikePattern::LikePattern(const QString& text)
{
    // The outer stars can't be part of a set, which would need its "]" after them.
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char('*')) ++from;
    while (to > from && text[to - 1] == QLatin1Char('*')) --to;
    // "**ab*" gives from = 2 and to = 4, so "ab" is left. With stars alone the two meet and the
    // empty text goes the literal way.
    const QString inner = text.mid(from, to - from);
    static const QRegularExpression special(QStringLiteral("[*?#\\[]"));
    if (!inner.contains(special)) {
        m_isLiteral = true;
        m_literal = inner;
        m_regexPattern = QRegularExpression::escape(inner);
        return;
    }
    // As code points, a character that takes two QChars still counts as one for "?" and for the
    // ends of a range.
    const QList<uint> ucs = inner.toUcs4();
    const std::u32string cps(ucs.begin(), ucs.end());
    const JetLike::Parsed parsed = JetLike::parse(cps);
    switch (parsed.fault) {
    case JetLike::Fault::BackwardRange:
        m_problem = QStringLiteral(
                        "The search text \"%1\" can't be used: the range %2-%3 in "
                        "brackets runs backwards. Write it from the lower letter "
                        "to the higher one, for example [a-f].")
                        .arg(QuotedText::brief(text), QString::fromUcs4(&parsed.from, 1), QString::fromUcs4(&parsed.to, 1));
        return;
    case JetLike::Fault::UnclosedSet:
        m_problem = QStringLiteral(
                        "The search text \"%1\" can't be used: a \"[\" has no closing \"]\". "
                        "Brackets stand for one of the letters between them, for "
                        "example [ae].")
                        .arg(QuotedText::brief(text));
        return;
    case JetLike::Fault::None: break;
    }
    for (const JetLike::Element& e : parsed.elements) m_regexPattern += regexOf(e);
    // The dot must match line breaks too, since "*" and "?" stand for any character.
    m_regex = QRegularExpression(m_regexPattern, QRegularExpression::CaseInsensitiveOption |
                                                     QRegularExpression::DotMatchesEverythingOption |
                                                     QRegularExpression::UseUnicodePropertiesOption);
}

QList<std::pair<qsizetype, qsizetype>> LikePattern::ranges(const QString& text) const
{
    QList<std::pair<qsizetype, qsizetype>> out;
    if (!isValid() || text.isEmpty()) return out;
    if (m_isLiteral) {
        // An empty text is found everywhere and has no length to move on by, so the loop below
        // would never end.
        if (m_literal.isEmpty()) return out;
        for (qsizetype at = text.indexOf(m_literal, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(m_literal, at + m_literal.size(), Qt::CaseInsensitive))
            out.append({at, m_literal.size()});
        return out;
    }
    if (!m_regex.isValid()) return out;
    QRegularExpressionMatchIterator it = m_regex.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // An expression that is empty, as from "[]", matches with length 0 at each position; such
        // hits have nothing to mark.
        if (m.capturedLength() > 0) out.append({m.capturedStart(), m.capturedLength()});
    }
    return out;
}
