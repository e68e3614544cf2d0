// The names dictionary's Show All and a key that lists the names in "a",
// the words dictionary's listing, the time line's year search and the
// readings' steps, all on copies of the built "utils.mdb" and
// "morneven.mdb" (offscreen); and the builders of the new data from the
// shared data folder and the built "web.mdb" (the SWORD glossary read
// aside).
#include "../tests/support/TestEnv.h"
#include "MornEvenFile.h"
#include "NamesTable.h"
#include "TimeLineTable.h"
#include "WordsGlossaryTable.h"
#include "platform/controls/ListView.h"
#include "reference/UpDown.h"
#include "reference/frmDictionary.h"
#include "reference/frmMornEven.h"
#include "reference/frmTime.h"
#include "reference/frmWordsDictionary.h"
#include "reference/objTime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {
// Times the dictionary, time line and readings windows or their stores, then the builders that
// make such data. world() copies the built files once into a private TestEnv; have() triggers that
// copy and tells whether a file arrived, so it is called before a window or store is made. The
// window benchmarks click buttons or send key events. The builders read the shared data folder or
// the installed web.mdb instead of the copies.
QString realFile(const QString& name)
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("scrivela/bibles/") + name);
    return QFile::exists(path) ? path : QString();
}

QString sharedData()
{
    // An unset and an empty variable count alike. The fallback path is joined at compile time, so
    // SCRIVELA_SOURCE_DIR must be a string literal.
    const QString fromEnv = qEnvironmentVariable("SCRIVELA_SHARED_DATA");
    return fromEnv.isEmpty() ? QStringLiteral(SCRIVELA_SOURCE_DIR "/../shared/data") : fromEnv;
}

// A private world holding copies of the built files.
TestEnv& world()
{
    static TestEnv env;
    // The static initializer runs the copy once, however many benchmarks call world(). A file that
    // has not been built is passed over, and have() then reports it.
    static bool copied = [] {
        QDir().mkpath(env.cRoot() + "/bibles");
        for (const char* name : {"utils.mdb", "morneven.mdb"}) {
            const QString real = realFile(QLatin1String(name));
            if (!real.isEmpty()) QFile::copy(real, env.cRoot() + "/bibles/" + QLatin1String(name));
        }
        return true;
    }();
    (void)copied;
    return env;
}

bool have(const char* name) { return QFile::exists(world().cRoot() + "/bibles/" + QLatin1String(name)); }

void BM_NamesShowAll(benchmark::State& state)
{
    if (!have("utils.mdb")) return state.SkipWithError("utils.mdb has not been built");
    frmDictionary window;
    for (auto _ : state) {
        window.cmdShowAll->click();
        benchmark::DoNotOptimize(window.boxDictionary->count());
    }
    state.counters["names"] = window.boxDictionary->count() - 1;
}
BENCHMARK(BM_NamesShowAll)->Unit(benchmark::kMillisecond);

void BM_NamesKeyListsA(benchmark::State& state)
{
    if (!have("utils.mdb")) return state.SkipWithError("utils.mdb has not been built");
    frmDictionary window;
    window.show();
    // A line edit inserts text on key press, not on release, so the box still holds "a" at each
    // event and every pass asks for the same list.
    window.txtDictionary->setText("a");
    for (auto _ : state) {
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
        // sendEvent runs the handlers before it returns, so the count below is read after them,
        // and the event may live on the stack.
        QApplication::sendEvent(window.txtDictionary, &up);
        benchmark::DoNotOptimize(window.lstDictionary->itemCount());
    }
    state.counters["listed"] = window.lstDictionary->itemCount();
}
BENCHMARK(BM_NamesKeyListsA)->Unit(benchmark::kMillisecond);

void BM_WordsKeyListsCh(benchmark::State& state)
{
    if (!have("utils.mdb")) return state.SkipWithError("utils.mdb has not been built");
    frmWordsDictionary window;
    window.show();
    window.txtDictionary->setText("ch");
    for (auto _ : state) {
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_H, Qt::NoModifier, "h");
        QApplication::sendEvent(window.txtDictionary, &up);
        benchmark::DoNotOptimize(window.lstDictionary->itemCount());
    }
}
BENCHMARK(BM_WordsKeyListsCh)->Unit(benchmark::kMillisecond);

void BM_TimeLineYear(benchmark::State& state)
{
    if (!have("utils.mdb")) return state.SkipWithError("utils.mdb has not been built");
    objTime store;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetItemFromYear(1));
}
BENCHMARK(BM_TimeLineYear)->Unit(benchmark::kMillisecond);

void BM_ReadingStep(benchmark::State& state)
{
    if (!have("morneven.mdb")) return state.SkipWithError("morneven.mdb has not been built");
    frmMornEven window;
    // Up and down take turns, so an even number of passes has as many clicks one way as the other
    // and a long run does not drift in one direction.
    bool up = true;
    for (auto _ : state) {
        (up ? window.UpDown1->upButton() : window.UpDown1->downButton())->click();
        up = !up;
    }
}
BENCHMARK(BM_ReadingStep)->Unit(benchmark::kMillisecond);

void BM_BuildNamesAndTimeLine(benchmark::State& state)
{
    for (auto _ : state) {
        // Nothing further up catches an exception, so one that left this function would end the
        // whole run instead of skipping one benchmark.
        try {
            benchmark::DoNotOptimize(NamesTable::build(sharedData()).rows.size());
            benchmark::DoNotOptimize(TimeLineTable::build(sharedData()).rows.size());
        } catch (const std::exception& e) {
            return state.SkipWithError(e.what());
        }
    }
}
BENCHMARK(BM_BuildNamesAndTimeLine)->Unit(benchmark::kMillisecond);

void BM_GlossaryContexts(benchmark::State& state)
{
    const QString web = realFile("web.mdb");
    if (web.isEmpty()) return state.SkipWithError("web.mdb has not been built");
    // A small hand-made glossary of eight entries, with a two-word and a hyphenated key among
    // them, so that no glossary file is read.
    QString osis = QStringLiteral("<div type=\"glossary\"/>");
    for (const char* w : {"Abaddon", "ephah", "cherub", "denarius", "sexual immorality", "Har-magedon", "gospel", "soul"})
        osis += QStringLiteral("<item><seg type=\"keyword\">%1</seg> meaning</item>").arg(QLatin1String(w));
    for (auto _ : state) {
        // The Bible is read again in each pass, so its reading is part of the time.
        const SourceVerses verses = WordsGlossaryTable::readBibleFile(web);
        benchmark::DoNotOptimize(WordsGlossaryTable::build(osis, verses).rows.size());
    }
}
BENCHMARK(BM_GlossaryContexts)->Unit(benchmark::kMillisecond);

void BM_BuildReadingsFile(benchmark::State& state)
{
    // One temporary folder serves every pass and is deleted, with what was built in it, when the
    // function ends.
    QTemporaryDir out;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(MornEvenFile::dataFile(sharedData()).build(out.path()).outcome);
        } catch (const std::exception& e) {
            return state.SkipWithError(e.what());
        }
    }
}
BENCHMARK(BM_BuildReadingsFile)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need the application object. The windows are locals of their benchmarks, so they are
    // gone before it is.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
