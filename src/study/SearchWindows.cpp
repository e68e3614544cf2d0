#include "study/StudyWindows.h"

#include "reader/WindowRegistry.h"
#include "study/frmFindVerse.h"
#include "study/frmQuery.h"

// Registers the windows of the find dialog and the query window with the main window's tools.
void registerSearchWindows()
{
    WindowRegistry::addWindow(QStringLiteral("ID_SearchVerses"),
                              [](QWidget* owner) { return new frmFindVerse(owner); });
    // The query window has no owner: returning from it to the main window
    // is then an activation of the main window.
    WindowRegistry::addWindow(QStringLiteral("ID_Query"), [](QWidget*) { return new frmQuery(nullptr); });
}
