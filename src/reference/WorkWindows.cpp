#include "reference/ReferenceWindows.h"

#include "reader/WindowRegistry.h"
#include "reference/frmComment.h"
#include "reference/frmEaston.h"
#include "reference/frmStrong.h"

namespace {
// A window that gave up while loading (its file missing or unreadable)
// opens nothing.
template <typename Window>
QWidget* openOrNothing(QWidget* owner)
{
    auto* window = new Window(owner);
    if (window->gaveUp()) {
        window->deleteLater();
        return nullptr;
    }
    return window;
}
}  // namespace

// Registers the windows of Strong's numbers, Easton's encyclopedia and the commentary with the main window's tools.
void registerWorkWindows()
{
    WindowRegistry::addWindow(QStringLiteral("ID_Strong'sReference"), &openOrNothing<frmStrong>);
    WindowRegistry::addWindow(QStringLiteral("ID_Easton'sDictionary"), &openOrNothing<frmEaston>);
    WindowRegistry::addWindow(QStringLiteral("ID_MathewHenry'sCommentary"), &openOrNothing<frmComment>);
}
