#include "study/StudyWindows.h"

#include "reader/WindowRegistry.h"
#include "study/frmOrganize.h"

// Registers the windows of the bookmark and topic organizer with the main window's tools.
void registerOrganizerWindows()
{
    WindowRegistry::addWindow(QStringLiteral("ID_Bookmark/TopicOrganizer"), [](QWidget* owner) -> QWidget* {
        auto* window = new frmOrganize(owner);
        if (window->loaded()) return window;
        delete window;  // it has said why
        return nullptr;
    });
}
