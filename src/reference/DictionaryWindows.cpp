#include "reference/ReferenceWindows.h"

#include "reader/WindowRegistry.h"
#include "reference/frmDictionary.h"
#include "reference/frmMornEven.h"
#include "reference/frmTime.h"
#include "reference/frmWordsDictionary.h"

namespace {
// A window that gave up while loading (its file missing or unreadable) is
// not shown.
template <typename Window>
void registerWindow(const char* toolId)
{
    WindowRegistry::addWindow(QLatin1String(toolId), [](QWidget* owner) -> QWidget* {
        auto* window = new Window(owner);
        if (window->loaded()) return window;
        delete window;
        return nullptr;
    });
}
}  // namespace

// Registers the windows of the names and words dictionaries, the time line and the readings with the main window's tools.
void registerDictionaryWindows()
{
    registerWindow<frmDictionary>("ID_Dictionary");
    registerWindow<frmWordsDictionary>("ID_WordsDictionary");
    registerWindow<frmTime>("ID_Time");
    registerWindow<frmMornEven>("ID_Morneven");
}
