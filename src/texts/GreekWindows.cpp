#include "texts/TextsWindows.h"

// Registers the windows of the Greek New Testament and the Greek lexicon with the main window's tools.
void registerGreekWindows() {}
