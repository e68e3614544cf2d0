// The notes windows on a copy of the real King James Version whose tblNotes
// holds 10,000 notes (verses 1-10,000): one page move of the notes manager
// (the save of the page's 40 notes and the refill of its 80 boxes), the same
// move on a page nobody changed (the refill alone), and the opening of the
// notes search up to its filled list.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen bench/bench_notes
#include "WholeBibleFixture.h"
#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/controls/ListView.h"
#include "platform/richtext/RichTextBox.h"
#include "study/frmAddNotes.h"
#include "study/frmNotesSearch.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kNotes = 10000;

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

// A private world with the KJV copy holding 10,000 notes, open in gDatabase.
struct NotesWorld {
    TestEnv env;
    bool ready = false;
    NotesWorld()
    {
        const QString folder = env.cRoot() + QStringLiteral("/bibles");
        if (!WholeBibleFixture::installRealKjv(folder)) return;
        const QString path = folder + QStringLiteral("/kjv.mdb");
        sqlite3* db = nullptr;
        if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) return;
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db,
                           "insert into tblNotes (ID, Note, Title) select ID, 'A note of some length on verse ' || ID "
                           "|| ', with \"quotes\" and it''s apostrophe.', 'Verse ' || ID from tblMain where ID <= ?",
                           -1, &stmt, nullptr);
        sqlite3_bind_int(stmt, 1, kNotes);
        const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        if (!ok) return;
        InitializeGlobals();
        gStartingUp = false;
        gDatabase->OpenDatabase(path);
        ready = true;
    }
    ~NotesWorld() { InitializeGlobals(); }
};

void pageMoves(benchmark::State& state, bool changeANote)
{
    NotesWorld world;
    if (!world.ready) {
        state.SkipWithError("the real kjv.mdb is not installed");
        return;
    }
    gBibleVerses->GetVerse(1, *gDatabase, 19, 119, 1, gVersesPerPage);  // inside the noted verses
    frmAddNotes w;
    w.show();
    QApplication::processEvents();
    std::vector<double> steps;
    int n = 0;
    for (auto _ : state) {
        // Every box of the page keeps a note; one is changed each time, or none.
        if (changeANote) w.txtNote[n % 40]->setText(QStringLiteral("changed note %1").arg(n));
        const auto t0 = Clock::now();
        if (n % 2 == 0) w.UpDown_DownClick();
        else w.UpDown_UpClick();
        steps.push_back(ms(Clock::now() - t0));
        ++n;
    }
    report(state, steps);
    w.close();
}

void BM_NotesPageMove(benchmark::State& state) { pageMoves(state, true); }
BENCHMARK(BM_NotesPageMove)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_NotesPageMoveUnchanged(benchmark::State& state) { pageMoves(state, false); }
BENCHMARK(BM_NotesPageMoveUnchanged)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_NotesSearchOpen(benchmark::State& state)
{
    NotesWorld world;
    if (!world.ready) {
        state.SkipWithError("the real kjv.mdb is not installed");
        return;
    }
    std::vector<double> runs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto s = std::make_unique<frmNotesSearch>();
        s->show();  // the list is filled as the window opens
        runs.push_back(ms(Clock::now() - t0));
        if (s->lstNotes->itemCount() != kNotes) {
            state.SkipWithError("the list is not filled");
            return;
        }
        state.PauseTiming();
        s.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    report(state, runs);
}
BENCHMARK(BM_NotesSearchOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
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
