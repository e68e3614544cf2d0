#pragma once
// The layout of "utils.mdb", the shared file of the tools:
//   tblGroups     the user's bookmark groups (GroupID, Description)
//   tblBookmarks  the user's bookmarks (bookmarkID, GroupIDLink,
//                 description, book, chapter, verse)
// Both are user tables, kept across builds. The reference tables that
// share this file (tblDictionary, tblwordsdictionary, tblTime) are given
// as built tables.
#include "DataFile.h"

#include <vector>

class UtilsFile {
public:
    static DataFile dataFile(std::vector<BuiltTable> referenceTables = {});
};
