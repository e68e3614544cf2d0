#include "reference/ReferenceWindows.h"

// Registers the windows of the names and words dictionaries, the time line and the readings with the main window's tools.
void registerDictionaryWindows() {}
