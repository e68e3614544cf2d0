/*
 * Keeps the installed StartupWindows as a plain pointer, never deleted here.
 */
#include "core/StartupWindows.h"

namespace {
StartupWindows* g_windows = nullptr;
}

StartupWindows* StartupWindows::installed() { return g_windows; }
void StartupWindows::install(StartupWindows* windows) { g_windows = windows; }
