// The right-click look-ups from the command to the filled quick-info window,
// on copies of the built files (offscreen): Easton's for "Abraham" and for
// an empty selection (the whole encyclopedia), the names dictionary, the
// commentary and the Greek lexicon.
#include "../tests/support/TestEnv.h"
#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/ModalRunner.h"
#include "platform/services/SettingsStore.h"
#include "reader/frmMain.h"
#include "reader/frmMessage.h"
#include "reference/LookupActions.h"
#include "texts/GreekLookup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {
// Times each right-click look-up as a tool command run on the main window. world() is built once:
// it copies the works into a private TestEnv, sets up the globals and the reader, registers the
// look-up actions and installs a ModalRunner hook. lookUp then puts the selection in the verse
// pane and runs the command. The hook stores the length of the message text in lastLength, which
// ends up in the chars counter.
QString realFile(const QString& name)
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("scrivela/bibles/") + name);
    return QFile::exists(path) ? path : QString();
}

// A private world with copies of the built works and a main window whose
// verse pane holds the text looked up.
struct World {
    QStringList missing;
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<frmMain> main;
    qsizetype lastLength = 0;

    World()
    {
        QStringList real;
        for (const char* name : {"easton.mdb", "utils.mdb", "comment.mdb", "greek.mdb", "kjv.mdb"}) {
            const QString path = realFile(QLatin1String(name));
            if (path.isEmpty()) missing << QLatin1String(name);
            // Empty paths stay in this list and are skipped when copying; missing keeps the names
            // for lookUp to test.
            real << path;
        }
        env = std::make_unique<TestEnv>();
        QDir().mkpath(env->cRoot() + "/bibles");
        for (const QString& path : real)
            if (!path.isEmpty()) QFile::copy(path, env->cRoot() + "/bibles/" + QFileInfo(path).fileName());
        SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed"));
        InitializeGlobals();
        // The reader on Mark 14, the chapter the commentary look-up takes.
        if (!missing.contains(QStringLiteral("kjv.mdb"))) {
            gDatabase->OpenDatabase(env->cRoot() + QStringLiteral("/bibles/kjv.mdb"));
            // Book 41 is Mark. The database is opened first, since it is handed over here as the
            // source of the verses.
            gBibleVerses->GetVerse(1, *gDatabase, 41, 14, 0);
        }
        main = std::make_unique<frmMain>();
        registerLookupActions();
        registerGreekLookup();
        // The hook keeps a pointer to this World, which holds good because the static in world()
        // is built in place and never moved. Windows other than frmMessage leave lastLength alone.
        ModalRunner::setHook([this](QWidget* w) {
            if (auto* message = qobject_cast<frmMessage*>(w)) lastLength = message->rtfMessage->Text().size();
        });
    }
};

World& world()
{
    static World w;
    return w;
}

void lookUp(benchmark::State& state, const char* tool, const char* needs, const QString& selection)
{
    World& w = world();
    // Works are checked by name, so a missing one skips just the look-ups that name it.
    if (w.missing.contains(QLatin1String(needs))) {
        state.SkipWithError("the work has not been built");
        return;
    }
    w.main->rtfMain->setText(selection + QStringLiteral(" and more"));
    // For "Abraham" the pane holds "Abraham and more" with the first 7 characters selected; an
    // empty selection gives length 0 at the start.
    w.main->rtfMain->setSelStart(0);
    w.main->rtfMain->setSelLength(int(selection.size()));
    for (auto _ : state) {
        // Cleared so that a command that shows no message counts 0, not the length from the pass
        // before.
        w.lastLength = 0;
        w.main->RunToolCommand(QLatin1String(tool));
        benchmark::DoNotOptimize(w.lastLength);
    }
    state.counters["chars"] = double(w.lastLength);
}

void BM_EastonAbraham(benchmark::State& s) { lookUp(s, "ID_mnuEastons", "easton.mdb", QStringLiteral("Abraham")); }
BENCHMARK(BM_EastonAbraham)->Unit(benchmark::kMillisecond);
void BM_EastonEmptySelection(benchmark::State& s) { lookUp(s, "ID_mnuEastons", "easton.mdb", QString()); }
BENCHMARK(BM_EastonEmptySelection)->Unit(benchmark::kMillisecond);
void BM_NamesAbba(benchmark::State& s) { lookUp(s, "ID_mnuNames", "utils.mdb", QStringLiteral("Abba")); }
BENCHMARK(BM_NamesAbba)->Unit(benchmark::kMillisecond);
void BM_WordsLet(benchmark::State& s) { lookUp(s, "ID_mnuBibleWordsDictionary", "utils.mdb", QStringLiteral("let")); }
BENCHMARK(BM_WordsLet)->Unit(benchmark::kMillisecond);
void BM_CommentaryMark14(benchmark::State& s) { lookUp(s, "ID_mnuCommentary", "comment.mdb", QString()); }
BENCHMARK(BM_CommentaryMark14)->Unit(benchmark::kMillisecond);
void BM_GreekLove(benchmark::State& s) { lookUp(s, "ID_GreekLexicon", "greek.mdb", QStringLiteral("love")); }
BENCHMARK(BM_GreekLove)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The static World outlives app, but a widget must not, so the window is destroyed here by
    // hand.
    world().main.reset();
    return 0;
}
