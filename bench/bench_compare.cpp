// The comparison and Apocrypha windows on the real data files:
// - comparison Find Next from Genesis 1 to a hit in Luke ("Theophilus",
//   Luke 1:3), both panes filled and marked (KJV over the WEB);
// - comparison activation on Psalm 119 (both panes refilled);
// - Apocrypha query "the" (5,109 verses) to the filled pane.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen bench/bench_compare
#include "TextsFixture.h"
#include "core/Globals.h"
#include "platform/services/WindowActivation.h"
#include "texts/frmCatholic.h"
#include "texts/frmCompare.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

// Times the comparison window, the Apocrypha window and the Apocrypha query on its own. Each
// benchmark builds its own TextsFixture, installs the built files in it and reports itself skipped
// when one is missing. Window, file and query text are set up before the loop, so only the search
// or the refill is timed. The fixture is declared first, so it is destroyed after the window or
// store that uses it.
int entryOf(const QString& fileName)
{
    for (int i = 0; i < kBibleSlots; ++i)
        if (gBibleFileNames[i].compare(fileName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The && chain stops at the first file that cannot be installed, so the globals start only with
// both Bibles in place.
bool startCompare(TextsFixture& fx, int book, int chapter)
{
    return fx.installReal(QStringLiteral("kjv.mdb")) && fx.installReal(QStringLiteral("web.mdb"))
           && fx.startGlobals(QStringLiteral("kjv.mdb"), book, chapter);
}

void BM_CompareFindNextGenesisToLuke(benchmark::State& state)
{
    TextsFixture fx;
    if (!startCompare(fx, 1, 1)) {
        state.SkipWithError("kjv.mdb and web.mdb are not built");
        return;
    }
    frmCompare window;
    window.show();
    // The item is found by the slot number kept as its data, not by its position in the list. A
    // file without a slot gives -1 here.
    window.cboBottom->setCurrentIndex(window.cboBottom->findData(entryOf(QStringLiteral("web.mdb"))));
    window.txtFind->setText(QStringLiteral("Theophilus"));
    for (auto _ : state) {
        state.PauseTiming();
        // The last hit left the top set in Luke. This puts it back on Genesis 1, with the clock
        // stopped, so that each pass searches the same stretch.
        window.rsTopBible->ExecuteSQL(QStringLiteral("select * from tblmain where book=1 and chapter=1"));
        state.ResumeTiming();
        window.cmdFind_Click();
    }
    // Checked once, after the loop, so it speaks for the last pass; book 42 is Luke.
    if (window.rsTopBible->book != 42) state.SkipWithError("the hit is not in Luke");
}
BENCHMARK(BM_CompareFindNextGenesisToLuke)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_CompareActivationPsalm119(benchmark::State& state)
{
    TextsFixture fx;
    if (!startCompare(fx, 19, 119)) {
        state.SkipWithError("kjv.mdb and web.mdb are not built");
        return;
    }
    frmCompare window;
    window.show();
    window.cboBottom->setCurrentIndex(window.cboBottom->findData(entryOf(QStringLiteral("web.mdb"))));
    for (auto _ : state) WindowActivation::simulateReturn(&window);
}
BENCHMARK(BM_CompareActivationPsalm119)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_ApocryphaQueryThe(benchmark::State& state)
{
    TextsFixture fx;
    InitializeGlobals();
    if (!fx.installReal(QStringLiteral("Apocrypha.mdb"))) {
        state.SkipWithError("Apocrypha.mdb is not built");
        return;
    }
    std::unique_ptr<frmCatholic> window(frmCatholic::create(nullptr));
    window->show();
    window->txtQuery[0]->setText(QStringLiteral("the"));
    for (auto _ : state) window->cmdFind_Click();
}
BENCHMARK(BM_ApocryphaQueryThe)->Unit(benchmark::kMillisecond)->Iterations(10);

// The parts of it: the store's document alone.
void BM_ApocryphaQueryTheDocument(benchmark::State& state)
{
    TextsFixture fx;
    InitializeGlobals();
    if (!fx.installReal(QStringLiteral("Apocrypha.mdb"))) {
        state.SkipWithError("Apocrypha.mdb is not built");
        return;
    }
    objCatholic store;
    store.OpenDatabase(fx.pathOf(QStringLiteral("Apocrypha.mdb")));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Query(0, QStringLiteral("the"), QString(), QString(), true, true));
}
BENCHMARK(BM_ApocryphaQueryTheDocument)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the QApplication is built, so the variable has to be set
    // first; a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
