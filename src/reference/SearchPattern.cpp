/*
 * Turns typed text into like patterns and SQL literals; the wildcards are added first and quoted()
 * is applied last.
 */
#include "reference/SearchPattern.h"

#include "platform/database/JetLike.h"

QString SearchPattern::beginsWith(const QString& text) { return text.trimmed() + QLatin1Char('*'); }

QString SearchPattern::contains(const QString& text) { return QLatin1Char('*') + text.trimmed() + QLatin1Char('*'); }

// For example, *o'clock* becomes '*o''clock*', so the apostrophe doesn't end the literal.
QString SearchPattern::quoted(const QString& pattern)
{
    QString inner = pattern;
    inner.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

bool SearchPattern::isValid(const QString& pattern) { return JetLike(pattern).isValid(); }
