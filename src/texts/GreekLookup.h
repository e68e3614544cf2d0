#pragma once
// The main window's right-click look-up in the Greek lexicon, registered as
// the tool's action.

void registerGreekLookup();
