/*
 * Builds the data files for the story browser's tests: a small story table and Bibles holding a
 * few gospel chapters. The verse texts are computed from translation, book, chapter and verse, so
 * a test can work out what a page should show without reading the file. Both writers return false
 * when a step fails, which lets the caller check them.
 */
#include "StoriesFixture.h"

#include "support/BibleFileWriter.h"

#include <QDir>
#include <QFile>

namespace StoriesFixture {

QList<QVariantList> rows()
{
    // Stored as a database null, which is distinct from the blank text in row 2 and the ";;" in
    // rows 7 and 9.
    const QVariant null;
    return {
        {1, "Births", "group", 1, null, null, null, null},
        {2, "Baptism", "story", 1, "3.13-17", "1.9-11", null, "   "},
        {3, "<b>x</b> & y", "story", 1, "1.1", null, null, null},
        {4, "Lonely group", "group", 2, null, null, null, null},
        {5, "Teaching", "group", 3, null, null, null, null},
        {6, "The sermon", "story", 3, "5.1-3;6.1-2", null, "6.17-18", null},
        {7, "Bad lists", "story", 3, "1.1", ";;", "abc", "1.1 or 1=1"},
        {8, "Baptism again", "story", 3, "3.16", null, null, null},
        {9, "One bad list", "story", 3, "1.1", ";;", "6.17", null},
        {10, "Pieces", "story", 3, "1.3,5", "1.1-3,7-9", null, "1.3;4"},
        {11, "No chapter", "story", 3, "12", null, null, null},
    };
}

bool writeStories(const QString& folder, const QList<QVariantList>& rows)
{
    const QString path = QDir(folder).filePath(QStringLiteral("stories.mdb"));
    // A file left from an earlier call would already hold the table, and creating it again would
    // fail.
    QFile::remove(path);
    BibleFileWriter file(path);
    return file.exec({QStringLiteral("CREATE TABLE tblStories (id INTEGER PRIMARY KEY, title TEXT, grp TEXT, grpID INTEGER, "
                                     "Matthew TEXT, Mark TEXT, Luke TEXT, John TEXT)")})
           && file.execBound(QStringLiteral("INSERT INTO tblStories VALUES (?, ?, ?, ?, ?, ?, ?, ?)"), rows);
}

QString verseText(const QString& translation, int book, int chapter, int verse)
{
    // This one verse has characters that are special in HTML, so a page that puts it in unescaped
    // can be noticed.
    if (book == 40 && chapter == 3 && verse == 14) return QStringLiteral("a < b & c");
    return QStringLiteral("%1 %2:%3:%4").arg(translation).arg(book).arg(chapter).arg(verse);
}

bool writeBible(const QString& path, const QString& translation, qint64 size, bool withInfo)
{
    struct Chapter {
        int book, chapter, verses;
    };
    const Chapter chapters[] = {{40, 1, 25}, {40, 3, 17}, {40, 5, 10}, {40, 6, 5}, {41, 1, 11}, {42, 6, 20}, {43, 1, 34}};
    BibleFileWriter::Bible bible;
    // The id runs on through all chapters and does not restart: Matthew 1 takes 1 to 25, so
    // Matthew 3:1 gets 26.
    qint64 id = 0;
    for (const Chapter& c : chapters)
        for (int v = 1; v <= c.verses; ++v)
            bible.verses.append({++id, c.book, c.chapter, v, verseText(translation, c.book, c.chapter, v)});
    // Without this the file has verses but no description of itself.
    if (withInfo) bible.info = BibleFileWriter::Info{QFileInfo(path).fileName(), translation, QString()};
    bible.size = size;
    return BibleFileWriter::write(path, bible);
}

}  // namespace StoriesFixture
