#pragma once
// What the program says when it has no display to show its window on.
//
// Qt chooses its window system from the environment (QT_QPA_PLATFORM, else
// the session's kind) and, where it can reach none, prints several lines of
// its own and aborts. The program instead says in one line what it tried
// and exits with 1 (qt/program/DisplayFailure.h).
//
//   nothing set                   -> "Valcorin needs a graphical display:
//                                     no DISPLAY or WAYLAND_DISPLAY is set."
//   DISPLAY=:96, no server there  -> "Valcorin needs a graphical display:
//                                     none could be reached with DISPLAY=:96."

#include <string>

// The line for a display that could not be opened, naming the variables
// that were set, as they were.
std::string DisplayFailureLine();
