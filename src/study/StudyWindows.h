#pragma once
// The windows of this subsystem, registered with the main window's tools
// (the window registry of the reader) once at start-up.

void registerStudyWindows();

void registerSearchWindows();  // the find dialog and the query window
void registerNotesWindows();  // the notes manager and the notes search
void registerOrganizerWindows();  // the bookmark and topic organizer
