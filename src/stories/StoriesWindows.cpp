#include "stories/StoryWindows.h"

// Registers the windows of the gospel story browser with the main window's tools.
void registerStoriesWindows() {}
