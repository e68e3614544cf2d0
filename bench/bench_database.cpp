// Jet like over 31,102 verse-length rows, measured beside SQLite's own
// instr-based scan of the same rows in the same run.
#include "platform/database/DbEngine.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>

namespace {

// Builds a made-up Bible of kVerses rows in a temporary folder and times searches, walks and
// look-ups over it. The raw scans step SQL straight on the engine's SQLite connection through scan
// and runScan, so Jet's like and SQLite's instr read the same rows. The later benchmarks go
// through OpenRecordset and so add the cost of the engine's result set. They all share the one
// Fixture that fixture() makes on its first call, and none of them writes to it.
constexpr int kVerses = 31102;

// A generated Bible: verses of 12 to 40 words drawn from a fixed vocabulary.
QString makeBible(const QString& path)
{
    static const char* words[] = {
        "and", "the", "of", "unto", "he", "that", "shall", "lord", "his", "they", "be", "is", "him", "not", "them",
        "it", "with", "all", "thou", "thy", "was", "god", "which", "my", "me", "said", "but", "ye", "their", "have",
        "will", "thee", "from", "as", "are", "when", "this", "out", "were", "upon", "man", "by", "you", "israel",
        "king", "son", "up", "there", "hath", "then", "people", "came", "had", "house", "into", "on", "her", "come",
        "one", "children", "s", "before", "your", "also", "day", "land", "men", "shalt", "let", "go", "hand", "us",
        "saith", "made", "went", "even", "do", "now", "behold", "saying", "every", "earth", "things", "our",
        "father", "neither", "city", "heart", "jerusalem", "brought", "David", "Moses", "Jesus", "Christ", "spirit",
        "glory", "light", "darkness", "water", "fire", "bread", "wine", "peace", "grace", "mercy", "truth", "faith",
        "hope", "righteousness", "judgment", "law", "prophet", "temple", "sabbath", "heaven", "angel", "servant",
        "wilderness", "mountain",
        "river", "sea", "ship", "field", "vineyard", "sheep", "shepherd", "gold", "silver", "brass", "iron", "stone",
        "altar", "offering", "sacrifice", "priest", "Levites", "tribe", "nation", "Gentiles", "Egypt", "Babylon",
        "Assyria", "Philistines", "Jordan", "Zion", "Judah", "Ephraim", "Benjamin", "Joseph", "Abraham", "Isaac",
        "Jacob", "Sarah", "Rachel", "Ruth", "Esther", "Daniel", "Elijah", "Elisha", "Samuel", "Saul", "Solomon",
        "Paul", "Peter", "John", "James", "Mary", "Martha", "Lazarus", "Pharisees", "scribes", "disciples",
        "multitude", "wisdom", "understanding", "knowledge", "fear", "praise", "sing", "rejoice", "weep", "mourn",
        "forgive", "sin", "iniquity", "transgression", "blessed", "cursed", "holy", "unclean", "clean", "everlasting"};
    constexpr int vocabulary = sizeof(words) / sizeof(words[0]);
    // About one verse in 25 holds a word with "love" in it, as in the KJV.
    static const char* loveWords[] = {"love", "loved", "beloved", "lovingkindness", "Love", "gloves", "lovers"};
    // The create table below fails on a file that already has tblMain, so an old file goes first.
    QFile::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // One transaction, begun here and committed after the indexes, spares a disk sync per row.
    sqlite3_exec(db,
                 "create table tblMain (ID integer primary key, book integer, chapter integer, verse integer, "
                 "body text); begin",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert into tblMain values (?, ?, ?, ?, ?)", -1, &insert, nullptr);
    // The fixed seed gives the same verses on each run with the same standard library, so hit
    // counts can be compared.
    std::mt19937 rng(1611);
    std::uniform_int_distribution<int> length(12, 40), pick(0, vocabulary - 1), chance(0, 24), pickLove(0, 6);
    for (int id = 1; id <= kVerses; ++id) {
        std::string body;
        const int n = length(rng);
        // -1 equals no word position, so a verse that is not drawn gets no planted word.
        const int lovePlace = chance(rng) == 0 ? std::uniform_int_distribution<int>(0, n - 1)(rng) : -1;
        for (int w = 0; w < n; ++w) {
            std::string word = w == lovePlace ? loveWords[pickLove(rng)] : words[pick(rng)];
            if (w == 0) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
            body += word;
            // With 14 words, the 7th is followed by a comma and the 14th by the full stop, because
            // the end of the verse is tested first.
            body += (w + 1 == n) ? "." : ((w % 7 == 6) ? ", " : " ");
        }
        sqlite3_bind_int(insert, 1, id);
        // Books take 472 ids each: id 472 is in book 1, 473 in book 2 and 31,102 in book 66.
        // Chapter and verse repeat only after 19 * 25 = 475 ids, more than a book holds, so no
        // book has the same pair twice and the unique index below can be built. Raising 472 above
        // 475 would break that.
        sqlite3_bind_int(insert, 2, 1 + (id - 1) / 472);
        sqlite3_bind_int(insert, 3, 1 + ((id - 1) / 25) % 19);
        sqlite3_bind_int(insert, 4, 1 + (id - 1) % 25);
        // SQLite takes its own copy, since body ends with this pass while the binding stays until
        // the next one.
        sqlite3_bind_text(insert, 5, body.c_str(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // The indexes of the program's Bible files.
    sqlite3_exec(db,
                 "create unique index idxMainBookChapterVerse on tblMain (book, chapter, verse); "
                 "create index idxMainBookBody on tblMain (book, body); commit",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

// Members are built in this order and destroyed in reverse: the file needs the folder, db needs
// the file, and the folder is deleted last.
struct Fixture {
    QTemporaryDir dir;
    QString path = makeBible(dir.path() + QStringLiteral("/kjv.mdb"));
    Workspace ws;
    std::shared_ptr<Database> db = ws.OpenDatabase(path, false, true);
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Steps a statement on the engine's connection to the end; returns the rows.
int scan(const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    // The Jet benchmarks depend on this connection: to SQLite's built-in like an asterisk is an
    // ordinary character, and no generated verse holds one.
    sqlite3_prepare_v2(fixture().db->handle(), sql, -1, &stmt, nullptr);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) ++rows;
    sqlite3_finalize(stmt);
    return rows;
}

void runScan(benchmark::State& state, const char* sql)
{
    int rows = 0;
    for (auto _ : state) {
        rows = scan(sql);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["hits"] = rows;
    // The library multiplies this by the iterations and divides by the time: 10 passes in 0.5 s
    // give 622,040 rows/s.
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(kVerses), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SqliteInstrScan(benchmark::State& state)
{
    runScan(state, "select id from tblMain where instr(lower(body),'love')>0");
}
BENCHMARK(BM_SqliteInstrScan)->Unit(benchmark::kMillisecond);

void BM_JetLikeContains(benchmark::State& state)
{
    runScan(state, "select id from tblMain where body like '*love*'");
}
BENCHMARK(BM_JetLikeContains)->Unit(benchmark::kMillisecond);

void BM_JetLikePrefix(benchmark::State& state)
{
    // Each verse starts with a capital, so this finds rows only where like ignores case.
    runScan(state, "select id from tblMain where body like 'and*'");
}
BENCHMARK(BM_JetLikePrefix)->Unit(benchmark::kMillisecond);

void BM_JetLikeGeneralPattern(benchmark::State& state)
{
    // The ? stands for one character; of the words above, only those holding "love" fit the
    // pattern.
    runScan(state, "select id from tblMain where body like '*l?ve*'");
}
BENCHMARK(BM_JetLikeGeneralPattern)->Unit(benchmark::kMillisecond);

// The same search through the engine's result set, reading every hit.
void BM_EngineSearchWalk(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state) {
        auto rs = fixture().db->OpenRecordset(QStringLiteral("select id, body from tblmain where body like '*love*'"));
        // Reset on each pass, so hits is the count of one walk, not the sum of them.
        rows = 0;
        while (!rs->Eof()) {
            benchmark::DoNotOptimize(rs->Field(QStringLiteral("body")));
            ++rows;
            rs->MoveNext();
        }
    }
    state.counters["hits"] = rows;
}
BENCHMARK(BM_EngineSearchWalk)->Unit(benchmark::kMillisecond);

// Opening a dynaset on the whole verse table reads one row, not the table.
void BM_OpenDynasetOnTblmain(benchmark::State& state)
{
    for (auto _ : state) {
        auto rs = fixture().db->OpenRecordset(QStringLiteral("tblmain"));
        benchmark::DoNotOptimize(rs->Field(QStringLiteral("ID")));
    }
}
BENCHMARK(BM_OpenDynasetOnTblmain)->Unit(benchmark::kMicrosecond);

void BM_ChapterQueryWalk(benchmark::State& state)
{
    for (auto _ : state) {
        // These are ids 8,701 to 8,725, a full chapter of 25 verses.
        auto rs = fixture().db->OpenRecordset(QStringLiteral("select * from tblMain where book=19 and chapter = 7"));
        while (!rs->Eof()) {
            benchmark::DoNotOptimize(rs->Field(QStringLiteral("Body")));
            rs->MoveNext();
        }
    }
}
BENCHMARK(BM_ChapterQueryWalk)->Unit(benchmark::kMicrosecond);

void BM_FindFirstById(benchmark::State& state)
{
    auto rs = fixture().db->OpenRecordset(QStringLiteral("select * from tblMain where book = 1"));
    int id = 1;
    for (auto _ : state) {
        rs->FindFirst(QStringLiteral("id = ") + QString::number(id));
        benchmark::DoNotOptimize(rs->NoMatch());
        // Cycles through 1 to 400. Book 1 holds ids 1 to 472, so each search has a row to find.
        id = id % 400 + 1;
    }
}
BENCHMARK(BM_FindFirstById)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
