// The find dialog and the query window on the real King James Version:
// - the find dialog's hit list for "love" (the statement run, every hit
//   reached and counted), beside SQLite's own scan of the same table with
//   like '%love%' on the same file, in the same run;
// - the query window listing every verse with "the", from the click on
//   Find to the filled list;
// - a click on a listed verse to its preview.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen bench/bench_search
#include "SearchFixture.h"
#include "platform/controls/ListView.h"
#include "reader/frmMain.h"
#include "study/frmFindVerse.h"
#include "study/frmQuery.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void report(benchmark::State& state, std::vector<double> steps)
{
    if (steps.empty()) return;
    std::sort(steps.begin(), steps.end());
    state.counters["steps"] = double(steps.size());
    state.counters["median_ms"] = steps[steps.size() / 2];
    state.counters["worst_ms"] = steps.back();
}

// One reader on the real KJV for the whole run, closed before the
// application ends.
std::unique_ptr<SearchFixture> g_reader;
bool g_tried = false;

SearchFixture* reader()
{
    if (!g_tried) {
        g_tried = true;
        g_reader = std::make_unique<SearchFixture>();
        if (!g_reader->startRealKjv()) g_reader.reset();
    }
    return g_reader.get();
}

void BM_FindHitListLove(benchmark::State& state)
{
    SearchFixture* fx = reader();
    if (!fx) {
        state.SkipWithError("the real kjv.mdb is not installed");
        return;
    }
    frmFindVerse d(fx->reader().main());
    d.optSearch[2]->setChecked(true);
    d.cboFind->setEditText(QStringLiteral("love"));
    int hits = 0;
    for (auto _ : state) {
        d.SearchChanged = true;
        d.GetRs();
        hits = d.hitCount();
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_FindHitListLove)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SqliteLikeScanLove(benchmark::State& state)
{
    SearchFixture* fx = reader();
    if (!fx) {
        state.SkipWithError("the real kjv.mdb is not installed");
        return;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(fx->biblePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError("the file can't be opened");
        return;
    }
    int hits = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "select id, body from tblmain where body like '%love%'", -1, &st, nullptr);
        hits = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
            ++hits;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    state.counters["hits"] = hits;
}
BENCHMARK(BM_SqliteLikeScanLove)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_QueryListThe(benchmark::State& state)
{
    SearchFixture* fx = reader();
    if (!fx) {
        state.SkipWithError("the real kjv.mdb is not installed");
        return;
    }
    frmQuery q;
    q.show();
    QApplication::processEvents();
    q.optSearch[2]->setChecked(true);
    q.txtQuery[0]->setText(QStringLiteral("the"));
    std::vector<double> runs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        q.cmdFind_Click();
        runs.push_back(ms(Clock::now() - t0));
    }
    state.counters["rows"] = q.lstQuery->itemCount();
    report(state, runs);
}
BENCHMARK(BM_QueryListThe)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QueryPreviewClick(benchmark::State& state)
{
    SearchFixture* fx = reader();
    if (!fx) {
        state.SkipWithError("the real kjv.mdb is not installed");
        return;
    }
    frmQuery q;
    q.show();
    QApplication::processEvents();
    q.optSearch[2]->setChecked(true);
    q.txtQuery[0]->setText(QStringLiteral("the"));
    q.cmdFind_Click();
    const int n = q.lstQuery->itemCount();
    std::vector<double> runs;
    int i = 0;
    for (auto _ : state) {
        QTreeWidgetItem* item = q.lstQuery->itemAt((i++ * 977) % std::max(1, n));
        const auto t0 = Clock::now();
        q.lstQuery_ItemClick(item);
        runs.push_back(ms(Clock::now() - t0));
    }
    report(state, runs);
}
BENCHMARK(BM_QueryPreviewClick)->Unit(benchmark::kMillisecond)->Iterations(200);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_reader.reset();
    return 0;
}
