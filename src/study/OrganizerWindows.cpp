#include "study/StudyWindows.h"

// Registers the windows of the bookmark and topic organizer with the main window's tools.
void registerOrganizerWindows() {}
