#include "core/Main.h"

#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/StartupWindows.h"
#include "core/NumericValue.h"
#include "core/objDatabase.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {
bool g_ended = false;

double setting(const char* section, const char* key, const QString& defaultValue)
{
    return numericValue(GetSetting(QLatin1String(section), QLatin1String(key), defaultValue));
}

QString twipsText(double twips) { return QString::number(twips, 'g', 7); }

void letPendingEventsRun() { QCoreApplication::processEvents(); }

// A pane size (twips) that leaves the pane a usable size within a window of
// `whole` twips; a window not laid out yet (0) bounds nothing.
constexpr double kSmallestPane = 300;
bool usablePaneSize(double size, double whole) { return size >= kSmallestPane && (whole <= 0 || size <= whole); }
}  // namespace

bool MainEndedProgram() { return g_ended; }

void Main()
{
    g_ended = false;
    StartupWindows* windows = StartupWindows::installed();

    // 1-2: the global state.
    gStartingUp = true;
    skipFailure([] { InitializeGlobals(); });

    // 3: the splash window while the Bibles are found.
    skipFailure([&] {
        if (windows) windows->showSplash();
    });

    // 4: without "kjv.mdb" the program ends here (after its message).
    bool found = true;
    skipFailure([&] { found = FindInstalledBibles(); });
    if (!found) {
        skipFailure([&] {
            if (windows) windows->unloadSplash();
        });
        gStartingUp = false;
        g_ended = true;
        return;
    }
    if (!windows) return;

    // 5-6: the main window, loaded; then the splash window goes.
    skipFailure([&] { windows->createMainWindow(); });
    letPendingEventsRun();
    skipFailure([&] { windows->unloadSplash(); });
    letPendingEventsRun();

    // 7: placement.
    skipFailure([&] {
        if (GetSetting(QStringLiteral("max"), QStringLiteral("max"), QStringLiteral("yes")) == QLatin1String("yes")) {
            windows->maximiseMainWindow();
            return;
        }
        QSize screen(1024, 768);
        if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->size();
        const double left = setting("Settings", "MainLeft", QStringLiteral("100"));
        const double top = setting("Settings", "MainTop", QStringLiteral("100"));
        const double width = setting("Settings", "MainWidth", twipsText(0.9 * Twips::fromPixels(screen.width())));
        const double height = setting("Settings", "MainHeight", twipsText(0.9 * Twips::fromPixels(screen.height())));
        windows->placeMainWindow(left, top, width, height);
    });

    // 8-10: the start-up Bible. An index that names no listed Bible (a
    // damaged setting, a Bible removed since) opens "kjv.mdb"; the caption
    // names the Bible that was opened.
    const int bible = wholeNumber(setting("Startupdatabase", "database", QStringLiteral("0")));
    const bool listed = bible >= 0 && bible < kBibleSlots && !gBibleFileNames[bible].isEmpty();
    skipFailure([&] {
        if (!gDatabase) return;
        QString fileName = listed ? gBibleFileNames[bible] : QStringLiteral("kjv.mdb");
        gDatabase->OpenDatabase(FindDataFile(fileName), QString());
    });
    int openBible = -1;
    skipFailure([&] {
        if (gDatabase) openBible = InstalledBibleIndex(gDatabase->mvarPath);
        if (openBible >= 0)
            windows->setMainCaption(BibleCaption(gDatabase->mvarPath));
        else if (listed)
            windows->setMainCaption(QStringLiteral("Scrivela ") + gBibleTranslations[bible]);
    });

    // 11: the start-up book and chapter; below 1 they become 1.
    int book = wholeNumber(setting("StartupBook", "database", QStringLiteral("1")));
    int chapter = wholeNumber(setting("StartupChapter", "database", QStringLiteral("1")));
    if (book <= 0) book = 1;
    if (chapter <= 0) chapter = 1;

    // 12-13: the start-up chapter and its notes.
    gStartingUp = false;
    skipFailure([&] {
        if (!gBibleVerses || !gDatabase) return;
        windows->setVerseRTF(gBibleVerses->GetVerse(1, *gDatabase, book, chapter, 0, 100, 0, nullptr, 0, 0, 0));
        windows->setNoteRTF(gBibleVerses->NotesRTF);
    });

    // 14-15: the window appears.
    skipFailure([&] { windows->showMainWindow(); });
    skipFailure([&] { windows->toggleToolbar(); });

    // 16: the Bible list, at most 31 entries.
    skipFailure([&] {
        windows->clearBibleList();
        for (int i = 0; i <= 30; ++i) {
            const QString name = gBibleTranslations[i].trimmed();
            if (name.isEmpty()) break;
            windows->addBibleToList(i, name);
        }
        windows->selectBibleInList(openBible >= 0 ? openBible : bible);
    });

    // 17: the notes layout.
    skipFailure([&] {
        switch (gShowNotes) {
        case 1:
            windows->setVersePaneHeight(windows->splitterHeight() + 100);
            windows->checkTool(QStringLiteral("ID_ViewNoteswithVerses"));
            break;
        case 2: {
            // A height that leaves either pane no usable size takes the default.
            const double height = windows->splitterHeight();
            const double top = setting("options", "splittertop", twipsText(0.8 * height));
            windows->setVersePaneHeight(usablePaneSize(top, height) ? top : 0.8 * height);
            windows->checkTool(QStringLiteral("ID_ViewNotesinPreviewPane"));
            break;
        }
        case 3:
            windows->setVersePaneHeight(windows->splitterHeight() + 100);
            windows->checkTool(QStringLiteral("ID_ViewNotesOff"));
            break;
        default:
            break;
        }
    });

    // 18: the tree pane.
    skipFailure([&] {
        const double width = setting("options", "splitterwidth", QStringLiteral("2000"));
        windows->setTreePaneWidth(usablePaneSize(width, windows->splitterWidth()) ? width : 2000.0);
    });
}
