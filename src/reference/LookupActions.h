#pragma once
// The main window's right-click look-ups of this subsystem, registered as
// the tools' actions: each creates its store for one call, asks it, shows
// the answer in the quick-info window and releases the store. The
// thesaurus command, which shows its answer there too, is registered with
// them.

void registerLookupActions();
