#pragma once
// "stories.mdb": the gospel stories in groups, with where each gospel tells
// each story, from the gospel harmony (harmony/harmonyData.js).
//
// tblStories(id, title, grp, grpID, Matthew, Mark, Luke, John): one row per
// section ("group", grpID 1-n, gospels null) followed by the rows of its
// stories ("story", the section's grpID); ids 1.. in file order. A gospel
// column holds a reference list such as "3.13-17" or "26.17-19,26-29"
// (chapter.verses, items joined by ";"), a range over chapters split at the
// chapter ends of the KJV ("5.1-48;6.1-34;7.1-29"), or null.
//
// The source's known faults are repaired by a table of their own; any other
// reference that is not a passage of the KJV's gospels fails the build.
#include "DataFile.h"
#include "HarmonyReader.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class StoriesFile {
public:
    static constexpr const char* sourcePath = "harmony/harmonyData.js";

    // The rows of tblStories, in order; `notes` receives one line for each
    // repair applied (and for a repair the source no longer needs).
    static std::vector<QVariantList> rows(const std::vector<HarmonySection>& sections, QStringList* notes = nullptr);
    static DataFile dataFile(const std::vector<HarmonySection>& sections, QStringList* notes = nullptr);

    // One source reference ("MAT.5.1-MAT.7.29", "LUK.2.39", "") of the
    // gospel `book` (40-43) in the file's grammar; an empty text gives a
    // null value. BuildError for anything else or outside the KJV.
    static QVariant convertReference(const QString& reference, int book);

    // The number of verses of a gospel chapter in the KJV (0 outside).
    static int kjvVerses(int book, int chapter);
};
