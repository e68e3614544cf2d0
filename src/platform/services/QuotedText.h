#pragma once
// A text the user typed, as a message quotes it: its first 60 characters,
// then "…" where it runs on, so a long search text never makes a box taller
// than the screen. Every message that repeats a search text quotes it so.
#include <QString>

class QuotedText {
public:
    static constexpr qsizetype kLimit = 60;
    static QString brief(const QString& text);
};
