#include "study/StudyWindows.h"

// Registers the windows of the notes manager and the notes search with the main window's tools.
void registerNotesWindows() {}
