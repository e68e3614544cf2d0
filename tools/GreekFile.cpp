/*
 * Lays verses and lexicon entries out as the rows of two built tables and hands them over as one
 * DataFile; nothing is written to disk until its build() is called. The values in each row must
 * follow the column order of the CREATE statement above it.
 */
#include "GreekFile.h"

DataFile GreekFile::dataFile(const SourceVerses& verses, const std::vector<GreekLexiconEntry>& entries)
{
    DataFile file(QStringLiteral("greek.mdb"));

    BuiltTable main;
    main.name = QStringLiteral("tblMain");
    main.create = QStringLiteral(
        "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER NOT NULL, chapter INTEGER NOT NULL, "
        "verse INTEGER NOT NULL, body TEXT NOT NULL)");
    // Being unique, the index also stops the build when a verse is given twice.
    main.indexes = {QStringLiteral("CREATE UNIQUE INDEX idxGreekBookChapterVerse ON tblMain (book, chapter, verse)")};
    main.rows.reserve(verses.size());
    int id = 0;
    for (const SourceVerse& v : verses) main.rows.push_back({++id, v.book, v.chapter, v.verse, v.body});
    file.addBuiltTable(std::move(main));

    BuiltTable lexicon;
    lexicon.name = QStringLiteral("greek_lexicon");
    lexicon.create = QStringLiteral(
        "CREATE TABLE greek_lexicon (strong INTEGER PRIMARY KEY, word TEXT, sound TEXT, greek TEXT, "
        "wordorigin TEXT, wordusage TEXT, definition TEXT)");
    // `strong` is the primary key, so two entries with one number cannot both be stored.
    lexicon.rows.reserve(entries.size());
    for (const GreekLexiconEntry& e : entries)
        lexicon.rows.push_back({e.strong, e.word, e.sound, e.greek, e.wordorigin, e.wordusage, e.definition});
    file.addBuiltTable(std::move(lexicon));
    return file;
}
