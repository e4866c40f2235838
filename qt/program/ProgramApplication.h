#pragma once
// The application object as the program makes it.
//
// - The program takes no command line. Qt reads options of its own from
//   the arguments it is handed (-qwindowtitle, -qwindowgeometry, -reverse,
//   -platform and more), any of which would change the window; so Qt is
//   handed the program's name alone, and whatever else the program was
//   started with is ignored.
// - Qt's own high-DPI scaling is off. The window scales itself
//   (layout/ScreenScaling.h): its font follows the screen's density, its
//   controls grow or shrink by the height of "0" in that font against 13
//   pixels, and its outer size stays 423 × 157. Qt scaling the whole window by a device-pixel ratio
//   as well would scale it twice. Qt takes that setting from its environment, once, while the
//   application object is made; the environment is set for that moment and restored right after, so
//   that programs started from this one (the desktop's opener of the help text) get the user's own.

#include <QApplication>

#include <memory>

// Makes the application object; `programName` is argv[0], which Qt reads
// for the program's path and name where the system tells it no better (it
// may be null when the program was started without any argument).
std::unique_ptr<QApplication> MakeProgramApplication(char* programName);
