// The program's start as the executable runs it, for timing from outside:
// prints the wall-clock time (nanoseconds since the epoch) at which the
// verse pane of the shown main window is first painted, then ends at once.
// bench/startup.sh compares it with the time the process was started.
#include "core/Main.h"
#include "core/StartupWindows.h"
#include "platform/richtext/RichTextBox.h"
#include "reader/ProgramIcon.h"
#include "reader/ReaderStartup.h"
#include "reader/frmMain.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }
};
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("scrivela"));
    QApplication::setWindowIcon(ProgramIcon::icon());
    ReaderStartup windows;
    StartupWindows::install(&windows);
    FirstPaint probe;
    Main();
    if (MainEndedProgram()) return 1;
    windows.mainWindow()->rtfMain->viewport()->installEventFilter(&probe);
    return QApplication::exec();
}
