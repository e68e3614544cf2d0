/*
 * Writes a Bible file with all 66 books and their chapters, and finds or copies an installed KJV.
 * write runs through the chapter table, asks versesOf for the length of each chapter and passes
 * the collected verses to BibleFileWriter.
 */
#include "WholeBibleFixture.h"

#include "support/BibleFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Entry 0 is a filler so that the book number is the index: kChapters[19] is 150.
const int kChapters[67] = {0,  50, 40, 27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 10, 42, 150, 31, 12, 8,
                           66, 52, 5,  48, 12, 14, 3,  9,  1,  4,  7,  3,  3,  3,  2,  14, 4,  28, 16, 24, 21, 28, 16,
                           16, 13, 6,  6,  4,  4,  5,  3,  6,  4,  3,  1,  13, 5,  5,  3,  5,  1,  1,  1,  22};

int versesOf(int book, int chapter, int defaultVerses, const WholeBibleFixture::VerseCounts& verses)
{
    // A listed chapter replaces the default count: with landmarks() John 3 gets 36 verses, and a
    // chapter not listed there keeps defaultVerses.
    auto it = verses.find({book, chapter});
    return it == verses.end() ? defaultVerses : it->second;
}
}  // namespace

int WholeBibleFixture::chapterCount(int book) { return book >= 1 && book <= 66 ? kChapters[book] : 0; }

WholeBibleFixture::VerseCounts WholeBibleFixture::landmarks() { return {{{1, 50}, 26}, {{43, 3}, 36}, {{66, 22}, 21}}; }

bool WholeBibleFixture::write(const QString& path, const QString& fileName, const QString& translation,
                              int defaultVerses, const VerseCounts& verses)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    BibleFileWriter::Bible bible;
    // IDs are consecutive over the whole Bible. With three verses per chapter and no exceptions,
    // Genesis 2:1 has ID 4 and the last verse 3567, from 1189 chapters.
    qint64 id = 0;
    for (int b = 1; b <= 66; ++b)
        for (int c = 1; c <= kChapters[b]; ++c)
            for (int v = 1; v <= versesOf(b, c, defaultVerses, verses); ++v)
                bible.verses.append(
                    {++id, b, c, v, QStringLiteral("Book%1 %2:%3 text of the verse").arg(b).arg(c).arg(v)});
    bible.afterVerses << QStringLiteral("create index tblMain_bcv on tblMain (book, chapter, verse)");
    bible.info = BibleFileWriter::Info{fileName, translation, QStringLiteral("")};
    // SQLite takes the size of the database from its header, so the sparse
    // tail only makes the file as large as a real Bible.
    bible.size = 5400000;
    return BibleFileWriter::write(path, bible);
}

QString WholeBibleFixture::realKjv()
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("scrivela/bibles/kjv.mdb"));
    return QFileInfo::exists(path) ? path : QString();
}

bool WholeBibleFixture::installRealKjv(const QString& folder)
{
    const QString kjv = realKjv();
    if (kjv.isEmpty()) return false;
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QStringLiteral("kjv.mdb"));
    // QFile::copy does not overwrite, so a file left at the target has to go first.
    QFile::remove(target);
    // A copy: the tests never touch the user's own file.
    return QFile::copy(kjv, target);
}
