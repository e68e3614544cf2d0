/*
 * Turns a list of verses into the description of a Bible database: two tables rebuilt from the
 * source, two that belong to the user, and a pair of callbacks that keep the user's rows on their
 * verses. The first callback copies the old verses to a temp table while tblMain still holds them.
 * The second compares that copy with the new tblMain, so it has to run after the rebuild and on
 * the same connection, since temp tables belong to one connection.
 */
#include "BibleFile.h"

#include "BuildError.h"
#include "SqliteDb.h"
#include "VerseText.h"

namespace {
// A highlight stands on a verse whose text changed: its positions follow
// the words they covered (the rows still carry the verses' old IDs).
void moveHighlightsWithTheirWords(SqliteDb& db)
{
    // All rows are gathered before the first UPDATE, so the table is not changed while it is being
    // read. Old verses saved without a body (NULL) are passed over, as there is no old text to
    // compare.
    std::vector<QVariantList> highlights;
    try {
        highlights = db.rows(QStringLiteral(
            "SELECT h.rowid, h.start, h.\"End\", p.body, m.body FROM tblHighlight h "
            "JOIN temp.previousVerses p ON p.ID = h.ID "
            "JOIN tblMain m ON m.book = p.book AND m.chapter = p.chapter AND m.verse = p.verse "
            "WHERE p.body IS NOT NULL AND p.body <> m.body"));
    } catch (const BuildError&) {
        return;  // a table of another shape: its rows stay as they are
    }
    for (const QVariantList& h : highlights) {
        bool startOk = false, endOk = false;
        int start = h[1].toInt(&startOk), end = h[2].toInt(&endOk);
        const int oldStart = start, oldEnd = end;
        // Positions that are not integers, or that movedHighlight cannot place, leave the row as
        // it was.
        if (!startOk || !endOk || !VerseText::movedHighlight(h[3].toString(), h[4].toString(), start, end)) continue;
        if (start == oldStart && end == oldEnd) continue;
        // The row is addressed by rowid because ID is the verse's number, which several highlights
        // may share.
        db.exec(QStringLiteral("UPDATE tblHighlight SET start = %1, \"End\" = %2 WHERE rowid = %3")
                    .arg(start)
                    .arg(end)
                    .arg(h[0].toLongLong()));
    }
}
}  // namespace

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
    // IDs follow the position in the list, so one verse less shifts all that come after it:
    // without the third verse, old ID 4 becomes 3. This is why the callbacks below have to
    // renumber the user's rows.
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
            // The first column list that fits the old tblMain wins. With NULL for the body, notes
            // and highlights can still follow their verses, but highlight positions stay
            // unchanged.
            for (const char* columns : {"ID, book, chapter, verse, body", "ID, book, chapter, verse, NULL AS body"}) {
                try {
                    db.exec(QStringLiteral("CREATE TEMP TABLE previousVerses AS SELECT %1 FROM tblMain").arg(QLatin1String(columns)));
                    return;
                } catch (const BuildError&) {
                    // an older shape: try with less
                }
            }
            db.exec(QStringLiteral("CREATE TEMP TABLE previousVerses (ID, book, chapter, verse, body)"));  // no verses of the old shape: nothing to carry over
        },
        [](SqliteDb& db) {
            // Comes before the renumbering, because it finds each highlight's old verse by the old
            // ID.
            moveHighlightsWithTheirWords(db);
            db.exec(QStringLiteral(
                "CREATE TEMP TABLE verseMoves AS SELECT p.ID AS oldID, m.ID AS newID FROM temp.previousVerses p "
                "JOIN tblMain m ON m.book = p.book AND m.chapter = p.chapter AND m.verse = p.verse "
                "WHERE m.ID <> p.ID"));
            for (const char* table : {"tblNotes", "tblHighlight"}) {
                try {
                    // One statement per table changes each row once, so with moves 5 to 6 and 6 to
                    // 7 a note on 5 ends on 6 and not on 7. The WHERE clause protects rows without
                    // a move, whose ID the subquery would set to NULL.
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
