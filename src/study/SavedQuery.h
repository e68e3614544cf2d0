#pragma once
// A saved query (".qry"): nine lines, each ending in CR LF: the three terms
// as typed, the indexes of the two joins ("0" AND, "1" OR), and "True" or
// "False" for each of the four scope options (Old, New, Both Testaments,
// Only This Book). The book itself is not kept.
//
// Files are written in UTF-8 and read as UTF-8, or as Windows-1252 when
// they aren't valid UTF-8 (files of older versions), so no letter of a term
// is lost.
#include <QString>
#include <QStringList>
#include <array>

class SavedQuery {
public:
    std::array<QString, 3> terms;
    std::array<int, 2> joins{0, 0};
    std::array<bool, 4> scope{false, false, true, false};

    // The nine lines of the file (without their line ends).
    QStringList lines() const;
    // Writes the file, replacing one of that name; false when it can't be
    // written (an existing file is then left as it was).
    bool write(const QString& path) const;

    // Reads a file's lines; false when it can't be read or is too large to
    // be a saved query.
    static bool readLines(const QString& path, QStringList& lines);
    // Takes the fields from the lines in their order: terms 1-3, joins 1-2,
    // scope lines 1-4. Returns how many fields were read (9 for a whole
    // query); reading stops at the first line that is missing or whose join
    // index isn't 0 or 1, and the fields after it keep their values. A scope
    // line other than "true" (ignoring case) leaves that option unselected.
    int takeLines(const QStringList& lines);

    static constexpr int kFieldCount = 9;
    static constexpr qint64 kMaxFileSize = 1 << 20;
};
