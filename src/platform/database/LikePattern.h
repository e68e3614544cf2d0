#pragma once
// A search text as the database engine's `like` reads it: "*" any run of
// characters, "?" one character, "#" one digit, "[abc]", "[!abc]" and
// "[a-f]" a set, every other character itself; case is ignored. The text is
// read by the engine's own reader (JetLike::parse), so it tells whether the
// engine will refuse the pattern (with a message for the user) and finds the
// stretches of a verse text that it matches, so that hits can be marked in
// the verse's own letters.
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <utility>

class LikePattern {
public:
    // `text` is what stands between the pattern's outer stars (any it has
    // of its own are passed over too).
    explicit LikePattern(const QString& text);

    // Empty when the engine accepts the pattern; otherwise a message for
    // the user that names the fault.
    QString problem() const { return m_problem; }
    bool isValid() const { return m_problem.isEmpty(); }

    // The non-empty, non-overlapping stretches (start, length) of `text`
    // that the pattern matches, in order, each as short as it can be.
    QList<std::pair<qsizetype, qsizetype>> ranges(const QString& text) const;

    // The pattern without its outer stars as a regular expression, to be
    // compiled without regard to case; empty when the pattern is not valid
    // or stands for no character at all (stars alone, "[]").
    QString regexPattern() const { return m_regexPattern; }

private:
    QString m_problem;
    // Marks are found without the pattern's outer stars (they match nothing
    // more); a literal pattern is searched for as text, any other one as a
    // regular expression.
    QString m_literal;
    bool m_isLiteral = false;
    QString m_regexPattern;
    QRegularExpression m_regex;
};
