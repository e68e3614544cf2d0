#pragma once
// tblTime of "utils.mdb", the time line: the dated events of the
// Theographic Bible Metadata (timeline/theographic/Events.csv of the shared
// data), in the order of its "Sort Key" (ties by its ID):
//   id     the BC events 1..n, the AD events from 576 on (the program dates
//          an entry BC below 576 and AD from 576 on; the ids between stay
//          unused)
//   year   the year without its era and without leading zeros
//   event  the event's title, its misspellings mended
#include "DataFile.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TimeLineTable {
public:
    static constexpr int firstAdId = 576;

    static QString sourceFile();  // the path below the shared data folder
    // Raises BuildError when the file is missing, unreadable, lacks a column
    // or holds a date it cannot read.
    static BuiltTable build(const QString& sharedDataFolder);
    static BuiltTable fromRecords(const std::vector<QStringList>& records);

    struct Year {
        int year = 0;   // 1 and up
        bool bc = false;
    };
    // An astronomical start date ("-4003", "29", "0033", "0033-05-15"):
    // -N is N+1 BC, 0 is 1 BC, a positive year is AD. Nothing for a text
    // that is no such date.
    static std::optional<Year> yearOf(const QString& startDate);
    // The title with the source's misspellings mended.
    static QString mendTitle(const QString& title);
};
