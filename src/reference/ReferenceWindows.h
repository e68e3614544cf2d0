#pragma once
// The windows of this subsystem, registered with the main window's tools
// (the window registry of the reader) once at start-up.

void registerReferenceWindows();

void registerWorkWindows();  // Strong's numbers, Easton's encyclopedia and the commentary
void registerDictionaryWindows();  // the names and words dictionaries, the time line and the readings
