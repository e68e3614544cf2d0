#include "reference/ReferenceWindows.h"

// Registers the windows of Strong's numbers, Easton's encyclopedia and the commentary with the main window's tools.
void registerWorkWindows() {}
