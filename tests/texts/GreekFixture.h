#pragma once
// A small "greek.mdb" written by the tests: a few chapters of tblMain in
// the stored Greek letters and a few entries of greek_lexicon.
#include <QList>
#include <QString>

namespace GreekFixture {

struct Verse {
    int book;
    int chapter;
    int verse;
    const char* body;
};
// Matthew 1 (3 verses), Matthew 2 (2), John 1 (2), Romans 8 (2),
// Revelation 22 (2): IDs 1-11 in this order.
QList<Verse> verses();
// The ID of the first verse of book:chapter in verses(), or 0.
int firstId(int book, int chapter);

struct Options {
    bool withMain = true;
    bool withLexicon = true;
};
// Writes the file at path (replacing one there); true when written.
bool write(const QString& path, const Options& options);
bool write(const QString& path);

}  // namespace GreekFixture
