/*
 * Gathers the subsystem's window registrations behind one start-up call.
 */
#include "stories/StoryWindows.h"

void registerStoryWindows()
{
    registerStoriesWindows();
}
