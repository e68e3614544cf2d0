/*
 * Assembles the description of utils.mdb: two user tables, created only if they do not exist yet,
 * followed by the reference tables in the order given.
 */
#include "UtilsFile.h"

DataFile UtilsFile::dataFile(std::vector<BuiltTable> referenceTables)
{
    DataFile file(QStringLiteral("utils.mdb"));
    file.addUserTable(
        QStringLiteral("CREATE TABLE IF NOT EXISTS tblGroups (GroupID INTEGER PRIMARY KEY AUTOINCREMENT, Description TEXT)"));
    file.addUserTable(QStringLiteral("CREATE TABLE IF NOT EXISTS tblBookmarks (bookmarkID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "GroupIDLink INTEGER, description TEXT, book INTEGER, chapter INTEGER, verse INTEGER)"),
                      {QStringLiteral("CREATE INDEX IF NOT EXISTS idxBookmarksGroup ON tblBookmarks (GroupIDLink)")});
    // The vector was passed by value, so its tables can be moved out.
    for (BuiltTable& table : referenceTables) file.addBuiltTable(std::move(table));
    return file;
}
