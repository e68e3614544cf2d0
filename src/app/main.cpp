/*
 * Brings the program up in a fixed order: the Qt application with its name and icon, the four
 * window groups, then startup and the event loop.
 */
#include "core/Main.h"
#include "core/StartupWindows.h"
#include "reader/ProgramIcon.h"
#include "reader/ReaderStartup.h"
#include "reference/ReferenceWindows.h"
#include "stories/StoryWindows.h"
#include "study/StudyWindows.h"
#include "texts/TextsWindows.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The settings are kept under the executable's name.
    QApplication::setApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QApplication::setWindowIcon(ProgramIcon::icon());

    registerStudyWindows();
    registerTextsWindows();
    registerReferenceWindows();
    registerStoryWindows();

    ReaderStartup windows;
    // Installed before Main() runs, and taken out again after the event loop while the object
    // still exists.
    StartupWindows::install(&windows);
    Main();
    if (MainEndedProgram()) return 0;
    const int result = QApplication::exec();
    StartupWindows::install(nullptr);
    return result;
}
