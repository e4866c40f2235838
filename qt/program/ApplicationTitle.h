#pragma once
// The application title: the caption of both message boxes and the name the
// desktop shows for the program (its taskbar entry, the window class). It is
// taken from the running executable's own file name, so a copy renamed
// OTHER shows "Other" in its boxes. The main window's caption is a different,
// fixed text and never changes with it.

#include <QString>

#include <string_view>

// The title for an executable at `executablePath` (bytes as the file system
// holds them, UTF-8 on Linux):
//   1. everything up to and including the last '/' or '\' is dropped;
//   2. the rest is cut before its FIRST full stop;
//   3. every letter after the first character is lower-cased; the first
//      character stays as it is.
// Letters outside ASCII are lower-cased too (by Unicode's rules), since the
// rule is about letters, not bytes; bytes that are not valid UTF-8 show as
// U+FFFD rather than breaking the caption.
//   "/usr/bin/Valcorin"         -> "Valcorin"
//   "C:\\Prog\\VALCORIN.EXE"    -> "Valcorin"
//   "valcorin.exe"              -> "valcorin"
//   "Valcorin.old.exe"          -> "Valcorin"
//   "/opt/\xC3\x89" "COLE.EXE"  -> "\u00C9cole"
//   "/opt/.hidden"              -> ""
QString ApplicationTitleFromPath(std::string_view executablePath);

// The title of this process, derived from its own executable (the target of
// /proc/self/exe, falling back to Qt's idea of the executable's path when
// /proc is not mounted) the first time it is asked for, and the same text
// for the rest of the run even if the file is renamed or replaced meanwhile.
const QString& ApplicationTitle();

// Hands the title to Qt as the application name, which Qt on X11 puts into
// every window's WM_CLASS, the name a taskbar groups and labels the program
// by, and to the message boxes as their caption. Call it after the QApplication exists and before
// the first window is created: Qt reads the class name once, when it creates that window.
//
// It deliberately does not set the application display name: Qt on X11 and
// Wayland appends that to every window caption ("Caption — Name"), and the
// main window's caption must read exactly "Valcorin (Dastrelon)".
void InstallApplicationTitle();
