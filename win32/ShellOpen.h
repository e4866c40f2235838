#pragma once
// Asks the shell to open a file, as a double-click in Explorer would.
//
// The shell's library is loaded on the first request, not at start: the
// window opens its help text seldom, and importing shell32.dll at start
// costs every start a noticeable share of its time.

#include <windows.h>

#include <string>

// Opens `file` (relative to the current directory) with the program the
// shell associates with it, shown with `showCommand`. What comes of it
// (no such file, no associated program, no shell library) is the shell's
// affair: nothing is reported.
void OpenWithShell(HWND owner, const std::wstring& file, int showCommand);
