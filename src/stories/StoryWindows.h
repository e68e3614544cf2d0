#pragma once
// The windows of this subsystem, registered with the main window's tools
// (the window registry of the reader) once at start-up.

void registerStoryWindows();

void registerStoriesWindows();  // the gospel story browser
