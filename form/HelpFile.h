#pragma once
// The help text behind the context menu's "Aide" and F1.

// The help text's name. It is looked for in the process's current directory
// at the moment of the request, not beside the executable, so that a user
// who starts the program from a folder holding the file gets it.
inline constexpr char HelpFileName[] = "Valcorin.txt";
