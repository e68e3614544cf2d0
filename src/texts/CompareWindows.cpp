#include "texts/TextsWindows.h"

// Registers the windows of the comparison and the Apocrypha with the main window's tools.
void registerCompareWindows() {}
