#pragma once
// What the Strong's and Easton's windows share in a search: the retries
// with the first five, four, three, two and one characters, and the
// message for a data file that cannot be read.
#include <QString>
#include <functional>

class WorkSearch {
public:
    // Runs find(text); when it returns false, find with the first 5, 4, 3,
    // 2 and 1 characters of the text (the whole text when it is shorter),
    // stopping at the first true. A cut that equals the one tried before is
    // not tried again (it would give the same answer). True when a call
    // returned true.
    static bool findWithRetries(const QString& text, const std::function<bool(const QString&)>& find);
    // The retries alone, for a caller that tried the whole text itself.
    static bool retryCuts(const QString& text, const std::function<bool(const QString&)>& find);
    // "The file <path> cannot be read: <detail>" with the advice to reinstall it.
    static QString unreadableMessage(const QString& path, const QString& detail);
};
