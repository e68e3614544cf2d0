#pragma once
// One verse as a source gives it: book 1-66 in Protestant order, chapter,
// verse and the plain text.
#include <QString>
#include <vector>

struct SourceVerse {
    int book = 0;
    int chapter = 0;
    int verse = 0;
    QString body;
};

using SourceVerses = std::vector<SourceVerse>;
