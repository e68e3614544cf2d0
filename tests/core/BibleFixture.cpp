/*
 * Builds small Bible databases for the tests and changes them afterwards. create turns a list of
 * chapters into numbered verses, collects them in a BibleFileWriter::Bible and lets the writer
 * make the file. exec, execBound and resize pass their work to the same writer, while
 * execThroughEngine opens the file through a Workspace and turns a DbError into a warning and
 * false.
 */
#include "BibleFixture.h"

#include "platform/database/DbEngine.h"
#include "support/BibleFileWriter.h"

#include <QDebug>

namespace BibleFixture {

QList<FixtureChapter> standardChapters()
{
    return {{1, 1, 31}, {1, 2, 25}, {1, 3, 24}, {2, 1, 22}, {43, 3, 36}, {43, 4, 54}, {66, 22, 21}};
}

QString verseText(int book, int chapter, int verse)
{
    return QStringLiteral("Text of %1 %2:%3.").arg(book).arg(chapter).arg(verse);
}

bool exec(const QString& path, const QStringList& statements)
{
    return BibleFileWriter(path).exec(statements);
}

bool execThroughEngine(const QString& path, const QStringList& statements)
{
    try {
        Workspace ws;
        auto db = ws.OpenDatabase(path, false, false);
        for (const QString& s : statements) db->Execute(s);
        db->Close();
        ws.Close();
    } catch (const DbError& e) {
        qWarning() << e.message();
        return false;
    }
    return true;
}

bool execBound(const QString& path, const QString& sql, const QList<QVariantList>& rows)
{
    return BibleFileWriter(path).execBound(sql, rows);
}

QString create(const QString& path, const QList<FixtureChapter>& chapters, const Options& o)
{
    BibleFileWriter::Bible bible;
    // IDs run on across chapters and books: with the standard chapters Genesis 2:1 gets 32 and
    // John 3:1 gets 103. Tests rely on these numbers.
    qint64 id = 0;
    for (const FixtureChapter& c : chapters)
        for (int v = 1; v <= c.verses; ++v) {
            QString body = verseText(c.book, c.chapter, v);
            if (o.bodyRepeat > 1) {
                const QString one = body;
                // The copies are joined by blanks, so a bodyRepeat of 3 gives the text three times
                // with two blanks between.
                for (int i = 1; i < o.bodyRepeat; ++i) body += QLatin1Char(' ') + one;
            }
            bible.verses.append({++id, c.book, c.chapter, v, body});
        }
    // as the shipped Bible files have
    bible.afterVerses << QStringLiteral("create index idxMainBookChapterVerse on tblMain (book, chapter, verse)");
    if (o.withInfo) bible.info = BibleFileWriter::Info{o.fileName, o.translation, o.url};
    bible.withNotes = o.withNotes;
    bible.withHighlights = o.withHighlights;
    return BibleFileWriter::write(path, bible) ? path : QString();
}

QString create(const QString& path, const QList<FixtureChapter>& chapters)
{
    return create(path, chapters, Options());
}

bool resize(const QString& path, qint64 size) { return BibleFileWriter::resize(path, size); }

}  // namespace BibleFixture
