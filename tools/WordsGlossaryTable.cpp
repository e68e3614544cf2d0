/*
 * Builds tblwordsdictionary by pairing each glossary word with a verse that uses it. The glossary
 * is cut out of raw OSIS text by pattern, and the verses come from the caller, who may load them
 * from a finished Bible file with readBibleFile(). An index from single words to verses narrows
 * the search, and a whole-word test then settles which verse is quoted. The order of the verse
 * list matters, since the earliest suitable verse wins.
 */
#include "WordsGlossaryTable.h"

#include "BuildError.h"
#include "OsisText.h"

#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>

namespace {
// The books as the program names them in references.
const char* const bookNames[66] = {
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth", "Samuel I",
    "Samuel II", "Kings I", "Kings II", "Chronicles I", "Chronicles II", "Ezra", "Nehemiah", "Esther", "Job",
    "Psalm", "Proverbs", "Ecclesiastes", "Song of Solomon", "Isaiah", "Jeremiah", "Lamentations", "Ezekiel",
    "Daniel", "Hosea", "Joel", "Amos", "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephaniah", "Haggai",
    "Zechariah", "Malachi", "Matthew", "Mark", "Luke", "John", "Acts", "Romans", "Corinthians I",
    "Corinthians II", "Galatians", "Ephesians", "Philippians", "Colossians", "Thessalonians I",
    "Thessalonians II", "Timothy I", "Timothy II", "Titus", "Philemon", "Hebrews", "James", "Peter I",
    "Peter II", "John I", "John II", "John III", "Jude", "Revelation"};

bool isWordChar(QChar c) { return c.isLetterOrNumber(); }

// True when `text` holds `word` with no letter or digit on either side.
bool holdsWholeWord(const QString& text, const QString& word, Qt::CaseSensitivity cs)
{
    // The search goes on one character after a failed hit: for "art" in "part art" the hit at 1 is
    // refused and the one at 5 accepted.
    for (qsizetype at = text.indexOf(word, 0, cs); at >= 0; at = text.indexOf(word, at + 1, cs)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !isWordChar(text[at - 1])) && (end >= text.size() || !isWordChar(text[end]))) return true;
    }
    return false;
}

// The first run of letters and digits of a text, lower-cased.
QString firstToken(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && !isWordChar(text[start])) ++start;
    qsizetype end = start;
    while (end < text.size() && isWordChar(text[end])) ++end;
    // A text without a letter or digit gives an empty token, which tokenIndex() never stores, so
    // its lookup finds nothing.
    return text.mid(start, end - start).toLower();
}

// Every verse index in order, per lower-cased run of letters and digits.
QHash<QString, std::vector<int>> tokenIndex(const SourceVerses& verses)
{
    QHash<QString, std::vector<int>> index;
    index.reserve(40000);
    for (int v = 0; v < int(verses.size()); ++v) {
        const QString lower = verses[v].body.toLower();
        qsizetype i = 0;
        while (i < lower.size()) {
            while (i < lower.size() && !isWordChar(lower[i])) ++i;
            const qsizetype start = i;
            while (i < lower.size() && isWordChar(lower[i])) ++i;
            if (i > start) {
                std::vector<int>& list = index[lower.mid(start, i - start)];
                // Verses are visited in rising order, so looking at the last entry is enough to
                // list a verse once however often it repeats the word.
                if (list.empty() || list.back() != v) list.push_back(v);
            }
        }
    }
    return index;
}

// Prefers the first verse with the word in its exact case, and falls back on the first that has it
// in some other case. If verse 5 holds "abyss" and verse 9 "Abyss", the word "Abyss" gets 9;
// without verse 9 it gets 5. The result is -1 when no candidate holds it.
int contextIn(const QString& word, const SourceVerses& verses, const std::vector<int>& candidates)
{
    int anyCase = -1;
    for (int v : candidates) {
        if (holdsWholeWord(verses[v].body, word, Qt::CaseSensitive)) return v;
        if (anyCase < 0 && holdsWholeWord(verses[v].body, word, Qt::CaseInsensitive)) anyCase = v;
    }
    return anyCase;
}
}  // namespace

std::vector<WordsGlossaryTable::Entry> WordsGlossaryTable::parseGlossary(const QString& osis)
{
    std::vector<Entry> entries;
    const qsizetype glossary = osis.indexOf(QRegularExpression(QStringLiteral("<div\\b[^>]*type=\"glossary\"")));
    if (glossary < 0) return entries;
    // The short matches stop at the nearest closing tag, so one item cannot swallow the next. The
    // dot also matches line breaks, because a meaning may run over several lines.
    static const QRegularExpression item(
        QStringLiteral("<item\\b[^>]*>\\s*<seg\\b[^>]*type=\"keyword\"[^>]*>(.*?)</seg>(.*?)</item>"),
        QRegularExpression::DotMatchesEverythingOption);
    // Matching starts at the glossary's div, so list items in the text before it are not taken for
    // entries.
    for (auto it = item.globalMatch(osis, glossary); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Entry e{OsisText::plainText(m.captured(1)), OsisText::plainText(m.captured(2))};
        // An item without a word is dropped; one without a meaning is kept.
        if (!e.word.isEmpty()) entries.push_back(std::move(e));
    }
    return entries;
}

int WordsGlossaryTable::contextOf(const QString& word, const SourceVerses& verses)
{
    // With no index at hand, every verse is a candidate.
    std::vector<int> all(verses.size());
    for (int v = 0; v < int(verses.size()); ++v) all[v] = v;
    return contextIn(word, verses, all);
}

QString WordsGlossaryTable::referenceName(const SourceVerse& verse)
{
    // The names count from 0 and the books from 1, so book 9 is entry 8 and chapter 3, verse 4 of
    // it reads "Samuel I 3:4". A number outside 1 to 66 leaves the name blank.
    const QString book = verse.book >= 1 && verse.book <= 66 ? QLatin1String(bookNames[verse.book - 1]) : QString();
    return QStringLiteral("%1 %2:%3").arg(book).arg(verse.chapter).arg(verse.verse);
}

BuiltTable WordsGlossaryTable::build(const QString& osis, const SourceVerses& verses)
{
    const std::vector<Entry> entries = parseGlossary(osis);
    if (entries.empty()) throw BuildError(QStringLiteral("the text after Revelation 22:21 holds no glossary"));
    // Built once for all entries, so that a word is not searched for in the whole Bible each time.
    const QHash<QString, std::vector<int>> index = tokenIndex(verses);

    BuiltTable table;
    table.name = QStringLiteral("tblwordsdictionary");
    table.create = QStringLiteral(
        "CREATE TABLE tblwordsdictionary (id INTEGER PRIMARY KEY, word TEXT, meaning TEXT, reference TEXT, verse TEXT)");
    qint64 id = 0;
    for (const Entry& e : entries) {
        // Only the first token is looked up: "Mount of Olives" takes the verses with "mount", and
        // contextIn() then tests the full phrase.
        const auto candidates = index.constFind(firstToken(e.word));
        const int v = candidates == index.constEnd() ? -1 : contextIn(e.word, verses, *candidates);
        // A word found in no verse still gets its row and id, with reference and verse left empty.
        table.rows.push_back({++id, e.word, e.meaning, v < 0 ? QString() : referenceName(verses[v]),
                              v < 0 ? QString() : verses[v].body});
    }
    return table;
}

SourceVerses WordsGlossaryTable::readBibleFile(const QString& path)
{
    sqlite3* db = nullptr;
    SourceVerses verses;
    auto fail = [&](const QString& what) {
        // The message is put together before the close, because sqlite3_errmsg needs the open
        // handle. SQLite usually hands out a handle even when opening fails, so that case is
        // closed here as well.
        const QString message = QStringLiteral("%1: %2: %3").arg(path, what, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString());
        sqlite3_close(db);
        throw BuildError(message);
    };
    // Opened read-only, a missing file is an error and is not created.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        fail(QStringLiteral("cannot be opened"));
    sqlite3_stmt* st = nullptr;
    // The order by ID decides which verse counts as the first for a word.
    if (sqlite3_prepare_v2(db, "SELECT book, chapter, verse, body FROM tblMain ORDER BY ID", -1, &st, nullptr) != SQLITE_OK)
        fail(QStringLiteral("cannot be read"));
    verses.reserve(31200);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        SourceVerse v;
        v.book = sqlite3_column_int(st, 0);
        v.chapter = sqlite3_column_int(st, 1);
        v.verse = sqlite3_column_int(st, 2);
        v.body = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        verses.push_back(std::move(v));
    }
    // The statement is finalized before a possible fail(), since sqlite3_close refuses to close a
    // database that still has one open.
    sqlite3_finalize(st);
    // The loop ends on any code but a row, so only SQLITE_DONE proves that all verses were read;
    // otherwise the partial list is discarded.
    if (rc != SQLITE_DONE) fail(QStringLiteral("cannot be read"));
    sqlite3_close(db);
    return verses;
}
