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

    // 8-10: the start-up Bible; an index outside the list skips both steps.
    const int bible = wholeNumber(setting("Startupdatabase", "database", QStringLiteral("0")));
    const bool listed = bible >= 0 && bible < kBibleSlots;
    skipFailure([&] {
        if (listed) windows->setMainCaption(QStringLiteral("Scrivela ") + gBibleTranslations[bible]);
    });
    skipFailure([&] {
        if (!listed || !gDatabase) return;
        QString fileName = gBibleFileNames[bible];
        gDatabase->OpenDatabase(FindDataFile(fileName), QString());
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
        windows->selectBibleInList(wholeNumber(setting("Startupdatabase", "database", QStringLiteral("0"))));
    });

    // 17: the notes layout.
    skipFailure([&] {
        switch (gShowNotes) {
        case 1:
            windows->setVersePaneHeight(windows->splitterHeight() + 100);
            windows->checkTool(QStringLiteral("ID_ViewNoteswithVerses"));
            break;
        case 2:
            windows->setVersePaneHeight(
                setting("options", "splittertop", twipsText(0.8 * windows->splitterHeight())));
            windows->checkTool(QStringLiteral("ID_ViewNotesinPreviewPane"));
            break;
        case 3:
            windows->setVersePaneHeight(windows->splitterHeight() + 100);
            windows->checkTool(QStringLiteral("ID_ViewNotesOff"));
            break;
        default:
            break;
        }
    });

    // 18: the tree pane.
    skipFailure([&] { windows->setTreePaneWidth(setting("options", "splitterwidth", QStringLiteral("2000"))); });
}
