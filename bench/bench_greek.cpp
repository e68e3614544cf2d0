// The Greek New Testament on the real data (greek.mdb and kjv.mdb as the
// set-up built them): a tree click on Luke 1 until both panes are filled,
// a search that finds nothing from Matthew 1:1 beside SQLite's own like
// scan of the same table, and a lexicon look-up that finds nothing.
#include "reader/CommandsFixture.h"

#include "core/Globals.h"
#include "platform/controls/TreeView.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/SettingsStore.h"
#include "reader/frmMain.h"
#include "support/TestEnv.h"
#include "texts/clsGreekLexicon.h"
#include "texts/frmGreek.h"
#include "texts/objGreek.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {
struct World {
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<frmMain> main;
    QString greekPath;
    bool ok = false;
};

World& world()
{
    static World w = [] {
        World w;
        const QString real = CommandsFixture::realBible(QStringLiteral("greek.mdb"));
        const QString kjv = CommandsFixture::realBible(QStringLiteral("kjv.mdb"));
        if (real.isEmpty() || kjv.isEmpty()) return w;
        w.env = std::make_unique<TestEnv>();
        const QString folder = CommandsFixture::biblesFolder(*w.env);
        if (!CommandsFixture::copyRealBible(QStringLiteral("greek.mdb"), folder)
            || !CommandsFixture::copyRealBible(QStringLiteral("kjv.mdb"), folder))
            return w;
        w.greekPath = QDir(folder).filePath(QStringLiteral("greek.mdb"));
        SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed"));
        w.main = CommandsFixture::startReader(0, 1, 1);
        w.ok = true;
        return w;
    }();
    return w;
}

void BM_TreeClickLuke1(benchmark::State& state)
{
    World& w = world();
    if (!w.ok) return state.SkipWithError("greek.mdb or kjv.mdb has not been built");
    std::unique_ptr<frmGreek> window(frmGreek::create(w.main.get()));
    if (!window) return state.SkipWithError("the Greek window did not open");
    window->show();
    QApplication::processEvents();
    for (auto _ : state) {
        emit window->tree->nodeClicked(QStringLiteral("42:1"));
        benchmark::DoNotOptimize(window->rtfMain->document());
        benchmark::DoNotOptimize(window->rtfNormal->document());
    }
    if (window->rtfMain->Text().isEmpty() || window->rtfNormal->Text().isEmpty())
        state.SkipWithError("a pane stayed empty");
}
BENCHMARK(BM_TreeClickLuke1)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_FindMissFromMatthew1(benchmark::State& state)
{
    World& w = world();
    if (!w.ok) return state.SkipWithError("greek.mdb has not been built");
    objGreek greek;
    greek.OpenDatabase(w.greekPath);
    greek.FindBookChapter(QStringLiteral("40"), QStringLiteral("1"));
    for (auto _ : state) {
        // A miss leaves the store where it started, on Matthew 1:1.
        if (greek.Find(QStringLiteral("zzqq"))) state.SkipWithError("found");
    }
}
BENCHMARK(BM_FindMissFromMatthew1)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The same search through the program's database engine alone.
void BM_EngineLikeScan(benchmark::State& state)
{
    World& w = world();
    if (!w.ok) return state.SkipWithError("greek.mdb has not been built");
    Workspace ws;
    auto db = ws.OpenDatabase(w.greekPath, false, true);
    for (auto _ : state) {
        auto rs = db->OpenRecordset(QStringLiteral("select * from tblMain where id > 0 and body like '*zzqq*'"), dbOpenDynaset);
        benchmark::DoNotOptimize(rs->Eof());
    }
}
BENCHMARK(BM_EngineLikeScan)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// SQLite's own like over the same table, every row read, as the yardstick.
void BM_SqliteLikeScan(benchmark::State& state)
{
    World& w = world();
    if (!w.ok) return state.SkipWithError("greek.mdb has not been built");
    sqlite3* db = nullptr;
    sqlite3_open_v2(w.greekPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "select * from tblMain where id > 0 and body like '%zzqq%'", -1, &st, nullptr);
    for (auto _ : state) {
        int rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) ++rows;
        sqlite3_reset(st);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_SqliteLikeScan)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_PopupGreekMiss(benchmark::State& state)
{
    World& w = world();
    if (!w.ok) return state.SkipWithError("greek.mdb has not been built");
    for (auto _ : state) {
        clsGreekLexicon lexicon;  // one instance per look-up, as the verse pane makes it
        if (lexicon.PopupGreek(QStringLiteral("zzqq")) != QLatin1String("None Found")) state.SkipWithError("found");
    }
}
BENCHMARK(BM_PopupGreekMiss)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_PopupGreekMissOnly(benchmark::State& state)
{
    World& w = world();
    if (!w.ok) return state.SkipWithError("greek.mdb has not been built");
    clsGreekLexicon lexicon;
    for (auto _ : state)
        if (lexicon.PopupGreek(QStringLiteral("zzqq")) != QLatin1String("None Found")) state.SkipWithError("found");
}
BENCHMARK(BM_PopupGreekMissOnly)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The search and SQLite's scan are compared in one run: their
    // repetitions take turns, so that the machine's load falls on both.
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    world().main.reset();
    world().env.reset();
    return 0;
}
