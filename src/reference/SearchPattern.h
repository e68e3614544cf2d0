#pragma once
// How a typed search text goes into a Jet `like` criterion: blanks
// stripped, wildcards kept, and quoted so that no text can end the
// literal (an apostrophe is doubled and matches an apostrophe).
#include <QString>

class SearchPattern {
public:
    // "text*" of the text stripped of leading and trailing blanks.
    static QString beginsWith(const QString& text);
    // "*text*" of the stripped text.
    static QString contains(const QString& text);
    // The pattern as a quoted SQL literal: "'" + pattern with "'" doubled + "'".
    static QString quoted(const QString& pattern);
    // True when the engine takes the pattern (an unbalanced "[" it refuses).
    static bool isValid(const QString& pattern);
};
