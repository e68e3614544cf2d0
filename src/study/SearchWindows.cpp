#include "study/StudyWindows.h"

// Registers the windows of the find dialog and the query window with the main window's tools.
void registerSearchWindows() {}
