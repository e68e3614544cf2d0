#pragma once
// The windows of this subsystem, registered with the main window's tools
// (the window registry of the reader) once at start-up.

void registerTextsWindows();

void registerCompareWindows();  // the comparison and the Apocrypha
void registerGreekWindows();  // the Greek New Testament and the Greek lexicon
