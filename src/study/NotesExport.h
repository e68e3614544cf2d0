#pragma once
// The notes search's export: every note as three lines (the title; three
// blanks and the note; an empty line), lines ending in CR LF, written as
// UTF-8 to a temporary file that is renamed into place, so a failed export
// never leaves a cut-off file where an earlier one stood.
#include <QString>
#include <QStringList>

class NotesExport {
public:
    // The file's text for titles[i] and texts[i], i from 0.
    static QString text(const QStringList& titles, const QStringList& texts);
    // Writes path; false (and an earlier file there untouched) on failure.
    static bool write(const QString& path, const QStringList& titles, const QStringList& texts);
};
