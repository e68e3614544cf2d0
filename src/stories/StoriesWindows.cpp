#include "stories/StoryWindows.h"

#include "reader/WindowRegistry.h"
#include "stories/frmStories.h"

// Registers the windows of the gospel story browser with the main window's tools.
void registerStoriesWindows()
{
    WindowRegistry::addWindow(QStringLiteral("ID_stories"),
                              [](QWidget* owner) -> QWidget* { return frmStories::create(owner); });
}
