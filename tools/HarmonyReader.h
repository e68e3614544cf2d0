#pragma once
// Reads the gospel harmony's source, a JavaScript module whose whole content
// is one plain object literal:
//
//     export const harmonyData = { 'Section': [ { title: '...', matthew: 'MAT.3.13-MAT.3.17', ... }, ... ], ... };
//
// Only that literal is accepted: single- or double-quoted strings, bare
// identifier keys, objects, arrays and commas (a trailing comma allowed).
// Anything else (a comment, a number, a call, a template string, a second
// statement) fails with BuildError naming the line and column and what was
// found there, so a changed source never builds a wrong file quietly.
#include <QString>
#include <QVariant>
#include <vector>

struct HarmonyStory {
    QString title;
    // The four gospels' references as written; a key that is absent is a
    // null QVariant, an empty string an empty text.
    QVariant matthew, mark, luke, john;
};

struct HarmonySection {
    QString title;
    std::vector<HarmonyStory> stories;
};

class HarmonyReader {
public:
    // Parses the source's text; `sourceName` names it in messages.
    static std::vector<HarmonySection> parse(const QString& text, const QString& sourceName);
    // Reads and parses a file (UTF-8); a file that can't be read fails too.
    static std::vector<HarmonySection> read(const QString& path);
};
