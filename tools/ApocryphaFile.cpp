/*
 * Turns the verse list into a single built table with a unique index on the reference. Row IDs
 * follow list order, so the verses must arrive already sorted and with no reference given twice.
 */
#include "ApocryphaFile.h"

DataFile ApocryphaFile::dataFile(const SourceVerses& verses)
{
    DataFile file(QStringLiteral("Apocrypha.mdb"));
    BuiltTable main;
    main.name = QStringLiteral("tblMain");
    main.create = QStringLiteral(
        "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER NOT NULL, chapter INTEGER NOT NULL, "
        "verse INTEGER NOT NULL, body TEXT NOT NULL)");
    main.indexes = {QStringLiteral("CREATE UNIQUE INDEX idxMainBookChapterVerse ON tblMain (book, chapter, verse)")};
    main.rows.reserve(verses.size());
    int id = 0;
    for (const SourceVerse& v : verses) main.rows.push_back({++id, v.book, v.chapter, v.verse, v.body});
    file.addBuiltTable(std::move(main));
    return file;
}
