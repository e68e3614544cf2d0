// The main window on the real King James Version: the start-up from Main()
// to the shown window holding Genesis 1, and "Next Chapter" from Genesis 1
// through Revelation 22, each step from the click to the pane holding the
// new chapter (and, separately, to the pane painted).
//
// Run offscreen: QT_QPA_PLATFORM=offscreen bench/bench_window
#include "MainWindowFixture.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/richtext/RichTextBox.h"
#include "reader/ReaderStartup.h"
#include "reader/frmMain.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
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
    state.counters["p99_ms"] = steps[steps.size() * 99 / 100];
    state.counters["worst_ms"] = steps.back();
}

void BM_StartupToShownWindow(benchmark::State& state)
{
    std::vector<double> runs;
    for (auto _ : state) {
        state.PauseTiming();
        MainWindowFixture fx;
        if (!fx.installRealKjv()) {
            state.SkipWithError("the real kjv.mdb is not installed");
            return;
        }
        fx.markNoticesSeen();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        frmMain* m = fx.start();
        QApplication::processEvents();  // the first paint
        runs.push_back(ms(Clock::now() - t0));
        benchmark::DoNotOptimize(m);
        state.PauseTiming();
        fx.onModal = nullptr;
        state.ResumeTiming();
    }
    report(state, runs);
}
BENCHMARK(BM_StartupToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// One pass through the whole Bible per iteration; paint: whether each step
// also waits for the pane to be painted.
void nextChapterPass(benchmark::State& state, bool paint)
{
    MainWindowFixture fx;
    if (!fx.installRealKjv()) {
        state.SkipWithError("the real kjv.mdb is not installed");
        return;
    }
    fx.markNoticesSeen();
    frmMain* m = fx.start();
    if (!m) {
        state.SkipWithError("the main window did not start");
        return;
    }
    QApplication::processEvents();
    std::vector<double> steps;
    for (auto _ : state) {
        state.PauseTiming();
        m->tree_NodeClick(QStringLiteral("1:1"));
        QApplication::processEvents();
        state.ResumeTiming();
        for (;;) {
            const auto t0 = Clock::now();
            m->RunToolCommand(QStringLiteral("ID_NextChapter"));
            if (paint) m->rtfMain->viewport()->repaint();
            steps.push_back(ms(Clock::now() - t0));
            if (gDatabase->book().toInt() == 66 && gDatabase->chapter().toInt() == 22) break;
        }
    }
    report(state, steps);
}

void BM_NextChapterThroughTheBible(benchmark::State& state) { nextChapterPass(state, false); }
void BM_NextChapterThroughTheBiblePainted(benchmark::State& state) { nextChapterPass(state, true); }
BENCHMARK(BM_NextChapterThroughTheBible)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NextChapterThroughTheBiblePainted)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
