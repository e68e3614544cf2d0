#pragma once
// Small Bible files made by the tests themselves: tblMain with running IDs
// over the chapters given, tblInfo, and empty tblNotes and tblHighlight.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct FixtureChapter {
    int book;
    int chapter;
    int verses;
};

namespace BibleFixture {

// Genesis 1 (31 verses), 2 (25), 3 (24), Exodus 1 (22), John 3 (36),
// John 4 (54), Revelation 22 (21): 213 verses, IDs 1-213 in this order.
QList<FixtureChapter> standardChapters();
// The text of a generated verse.
QString verseText(int book, int chapter, int verse);

// Runs statements on a file with SQLite itself (creating it when missing);
// false, with a warning, when one fails.
bool exec(const QString& path, const QStringList& statements);
// Runs statements through the program's own database engine, as another
// connection of the program (the notes manager's, another store) would.
bool execThroughEngine(const QString& path, const QStringList& statements);
// One statement with bound values.
bool execBound(const QString& path, const QString& sql, const QList<QVariantList>& rows);

struct Options {
    QString fileName = QStringLiteral("kjv.mdb");     // tblInfo.FileName
    QString translation = QStringLiteral("King James Version");
    QString url = QStringLiteral("http://example.org/kjv");
    bool withInfo = true;
    bool withNotes = true;
    bool withHighlights = true;
    int bodyRepeat = 1;   // the verse text repeated this many times
};
// Makes a Bible file at path (replacing one there) and returns path.
QString create(const QString& path, const QList<FixtureChapter>& chapters, const Options& options);
QString create(const QString& path, const QList<FixtureChapter>& chapters = standardChapters());

// Grows or cuts a file to exactly size bytes (the added bytes are zeros;
// SQLite reads only the pages its header counts).
bool resize(const QString& path, qint64 size);

}  // namespace BibleFixture
