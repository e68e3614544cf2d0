#include "core/Main.h"

#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/StartupWindows.h"
#include "core/NumericValue.h"
#include "core/objDatabase.h"
#include "platform/database/DbError.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"

#include <QCoreApplication>
#include <QFileInfo>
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

// The start-up Bible: the files tried in turn until one opens as a Bible,
// and the first that could not be opened, with the reason.
struct StartupBible {
    bool opened = false;
    QStringList triedFiles;
    QString failedFile;
    QString failedReason;

    bool tried(const QString& fileName) const { return triedFiles.contains(fileName, Qt::CaseInsensitive); }

    void open(const QString& fileName)
    {
        const QString path = FindDataFile(fileName);
        // A file found nowhere: the open step takes its default, "kjv.mdb".
        const QString file = path.isEmpty() ? QStringLiteral("kjv.mdb") : QFileInfo(path).fileName();
        triedFiles << fileName << file;
        QString reason;
        try {
            gDatabase->OpenDatabase(path, QString());
            if (gDatabase->Path().isEmpty()) reason = QStringLiteral("The file was not found.");
            else reason = BibleFileProblem(gDatabase->Path());
        } catch (const DbError& e) {
            reason = e.message();
        }
        if (reason.isEmpty()) {
            opened = true;
            return;
        }
        gDatabase->close();  // nothing is shown from a Bible that can't be read
        if (failedFile.isEmpty()) {
            failedFile = file;
            failedReason = reason;
        }
    }

    void report(StartupWindows& windows) const
    {
        if (failedFile.isEmpty()) return;
        const QString cannot = QStringLiteral("The Bible \"%1\" could not be opened.\n\n%2\n\n")
                                   .arg(failedFile, failedReason.trimmed());
        if (opened) {
            const int shown = InstalledBibleIndex(gDatabase->Path());
            const QString name = shown >= 0 && !gBibleTranslations[shown].trimmed().isEmpty()
                                     ? gBibleTranslations[shown].trimmed()
                                     : QFileInfo(gDatabase->Path()).fileName();
            MsgBox(cannot + QStringLiteral("\"%1\" (%2) is shown instead.")
                                .arg(name, QFileInfo(gDatabase->Path()).fileName()),
                   vbExclamation);
            return;
        }
        const int answer =
            MsgBox(cannot + QStringLiteral("No other Bible could be opened either, so no Bible is open.\n\n"
                                           "Choose Yes to choose a Bible, No to add a Bible, or Cancel to go on "
                                           "without one."),
                   vbYesNoCancel + vbExclamation);
        if (answer == vbYes) windows.showBibleChooser();
        else if (answer == vbNo) windows.showAddOns();
    }
};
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
    // damaged setting, a Bible removed since) opens "kjv.mdb". A Bible that
    // can't be read gives way to the first listed Bible that can, and the
    // user is told which could not be opened and which is shown.
    const int bible = wholeNumber(setting("Startupdatabase", "database", QStringLiteral("0")));
    const bool listed = bible >= 0 && bible < kBibleSlots && !gBibleFileNames[bible].isEmpty();
    StartupBible start;
    skipFailure([&] {
        if (!gDatabase) return;
        start.open(listed ? gBibleFileNames[bible] : QStringLiteral("kjv.mdb"));
        for (int i = 0; i < kBibleSlots && !start.opened; ++i)
            if (!gBibleFileNames[i].isEmpty() && !start.tried(gBibleFileNames[i])) start.open(gBibleFileNames[i]);
        // The standard Bible passed over as unreadable while another is shown.
        const QString problem = StandardBibleProblem();
        if (start.opened && start.failedFile.isEmpty() && !problem.isEmpty()
            && QFileInfo(gDatabase->Path()).fileName().compare(QLatin1String("kjv.mdb"), Qt::CaseInsensitive) != 0) {
            start.failedFile = QStringLiteral("kjv.mdb");
            start.failedReason = problem;
        }
    });
    int openBible = -1;
    skipFailure([&] {
        if (gDatabase && start.opened) openBible = InstalledBibleIndex(gDatabase->mvarPath);
        if (openBible >= 0) windows->setMainCaption(BibleCaption(gDatabase->mvarPath));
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
        windows->selectBibleInList(openBible);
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

    // The start-up Bible that could not be opened, named once the window is up.
    skipFailure([&] { start.report(*windows); });
}
