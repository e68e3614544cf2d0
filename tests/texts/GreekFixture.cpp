/*
 * Holds a fixed set of verses and lexicon entries and writes them into a fresh SQLite file. The
 * verse list is the single source for both write() and firstId(): a verse's ID is its place in the
 * list, counted from 1, so reordering the list moves the IDs in both together. The options choose
 * which tables exist, which lets a test produce an incomplete file.
 */
#include "GreekFixture.h"

#include "support/BibleFileWriter.h"

#include <QFile>
#include <QVariantList>

namespace GreekFixture {

QList<Verse> verses()
{
    return {
        {40, 1, 1, "biblos genesews ihsou xristou"},
        {40, 1, 2, "abraam egennhsen ton isaak o logos"},
        {40, 1, 3, "ioudas de egennhsen ton fares patros"},
        {40, 2, 1, "tou de ihsou gennhqentos en bhqleem"},
        {40, 2, 2, "legontes pou estin o texqeis basileus LOGOS {kai} o logos"},
        {43, 1, 1, "en arxh hn o logos"},
        {43, 1, 2, "outos hn en arxh pros ton qeon"},
        {45, 8, 1, "ouden ara nun katakrima"},
        {45, 8, 2, "o gar nomos tou pneumatos"},
        {66, 22, 1, "kai edeicen moi potamon"},
        {66, 22, 2, "h xaris tou kuriou logos"},
    };
}

// Relies on the verses of a chapter standing together in verse order. For book 40, chapter 2 the
// first match is at index 3, so the ID is 4.
int firstId(int book, int chapter)
{
    const QList<Verse> all = verses();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].book == book && all[i].chapter == chapter) return i + 1;
    return 0;
}

bool write(const QString& path, const Options& options)
{
    // The writer would open an existing file as it is, and CREATE TABLE would then fail on the
    // table already there.
    QFile::remove(path);
    BibleFileWriter w(path);
    if (!w.isOpen()) return false;
    if (options.withMain) {
        if (!w.exec({QStringLiteral("CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, "
                                    "verse INTEGER, body TEXT)")}))
            return false;
        QList<QVariantList> rows;
        int id = 0;
        for (const Verse& v : verses()) rows.append({++id, v.book, v.chapter, v.verse, QString::fromLatin1(v.body)});
        if (!w.execBound(QStringLiteral("INSERT INTO tblMain VALUES (?, ?, ?, ?, ?)"), rows)) return false;
    }
    if (options.withLexicon) {
        if (!w.exec({QStringLiteral("CREATE TABLE greek_lexicon (strong INTEGER PRIMARY KEY, word TEXT, sound TEXT, "
                                    "greek TEXT, wordorigin TEXT, wordusage TEXT, definition TEXT)")}))
            return false;
        // Values follow the column order of the table above. Entry 2960 carries "++", a single "+"
        // and braces, and entry 162 a number before a bracket, so that the breaking and escaping
        // of definitions have something to work on.
        const QList<QVariantList> rows = {
            {1, "A", "al'-fah", "a", "of Hebrew origin;", "Alpha", "the first letter of the alphabet"},
            {25, QString::fromUtf8("agapáō"), "ag-ap-ah'-o", "agapaw", "perhaps from ágan (much);", "(be-)love(-ed)",
             "1) to love 2) to welcome 2a) to be fond of"},
            {162, QString::fromUtf8("aichmalōteúō"), "aheekh-mal-o-tew'-o", "aixmalwteuw", "from G164;",
             "lead captive", "to capture (like G163)"},
            {2960, QString::fromUtf8("kyriakós"), "koo-ree-ak-os'", "kuriakos", "from G2962;", "Lord's",
             "belonging to the Lord ++ of {the} Lord + more"},
            {5368, QString::fromUtf8("philéō"), "fil-eh'-o", "filew", "from G5384;", "kiss, beloved",
             "to be a friend to"},
        };
        if (!w.execBound(QStringLiteral("INSERT INTO greek_lexicon VALUES (?, ?, ?, ?, ?, ?, ?)"), rows)) return false;
    }
    // SQLite writes nothing to disk until something is stored, so an unrelated table makes this a
    // real database that lacks both expected tables.
    if (!options.withMain && !options.withLexicon)
        return w.exec({QStringLiteral("CREATE TABLE other (x INTEGER)")});
    return true;
}

bool write(const QString& path) { return write(path, Options()); }

}  // namespace GreekFixture
