#include "BibleFile.h"

#include "BuildError.h"
#include "SqliteDb.h"

DataFile BibleFile::dataFile(const BibleInfo& info, const SourceVerses& verses)
{
    DataFile file(info.fileName);
    file.addUserTable(QStringLiteral("CREATE TABLE IF NOT EXISTS tblNotes (ID INTEGER, Note TEXT, Title TEXT)"),
                      {QStringLiteral("CREATE INDEX IF NOT EXISTS idxNotesID ON tblNotes (ID)")});
    file.addUserTable(
        QStringLiteral("CREATE TABLE IF NOT EXISTS tblHighlight (ID INTEGER, start INTEGER, \"End\" INTEGER, Colour INTEGER)"),
        {QStringLiteral("CREATE INDEX IF NOT EXISTS idxHighlightID ON tblHighlight (ID)")});

    BuiltTable main;
    main.name = QStringLiteral("tblMain");
    main.create = QStringLiteral(
        "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER NOT NULL, chapter INTEGER NOT NULL, "
        "verse INTEGER NOT NULL, body TEXT NOT NULL)");
    main.indexes = {
        QStringLiteral("CREATE UNIQUE INDEX idxMainBookChapterVerse ON tblMain (book, chapter, verse)"),
        QStringLiteral("CREATE INDEX idxMainText ON tblMain (book, chapter, verse, body)"),
    };
    main.rows.reserve(verses.size());
    int id = 0;
    for (const SourceVerse& v : verses) main.rows.push_back({++id, v.book, v.chapter, v.verse, v.body});
    file.addBuiltTable(std::move(main));

    BuiltTable infoTable;
    infoTable.name = QStringLiteral("tblInfo");
    infoTable.create = QStringLiteral("CREATE TABLE tblInfo (FileName TEXT, Translation TEXT, URL TEXT)");
    infoTable.rows.push_back({info.fileName, info.translation, info.url});
    file.addBuiltTable(std::move(infoTable));

    file.setCarryOver(
        [](SqliteDb& db) {
            db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.previousVerses"));
            try {
                db.exec(QStringLiteral("CREATE TEMP TABLE previousVerses AS SELECT ID, book, chapter, verse FROM tblMain"));
            } catch (const BuildError&) {
                db.exec(QStringLiteral("CREATE TEMP TABLE previousVerses (ID, book, chapter, verse)"));  // no verses of the old shape: nothing to carry over
            }
        },
        [](SqliteDb& db) {
            db.exec(QStringLiteral(
                "CREATE TEMP TABLE verseMoves AS SELECT p.ID AS oldID, m.ID AS newID FROM temp.previousVerses p "
                "JOIN tblMain m ON m.book = p.book AND m.chapter = p.chapter AND m.verse = p.verse "
                "WHERE m.ID <> p.ID"));
            for (const char* table : {"tblNotes", "tblHighlight"}) {
                try {
                    db.exec(QStringLiteral("UPDATE %1 SET ID = (SELECT newID FROM temp.verseMoves WHERE oldID = %1.ID) "
                                       "WHERE ID IN (SELECT oldID FROM temp.verseMoves)")
                            .arg(QLatin1String(table)));
                } catch (const BuildError&) {
                    // a table of another shape: its rows stay as they are
                }
            }
            db.exec(QStringLiteral("DROP TABLE temp.verseMoves"));
            db.exec(QStringLiteral("DROP TABLE temp.previousVerses"));
        });
    return file;
}
