#pragma once
// The program's start: fills the global state, shows the splash window while
// the installed Bibles are found, creates and shows the one main window on
// the start-up chapter, then returns; the program runs on in the event loop.
// The reader's windows come through the installed StartupWindows.

// Runs the start-up sequence. Every step runs even if an earlier one failed.
void Main();
// True when the start-up ended the program (no "kjv.mdb"): no window is
// left open and the event loop must not be entered.
bool MainEndedProgram();
