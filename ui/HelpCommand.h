#pragma once
// The help command behind the context menu's "Aide" and F1.

// The help text's name. It is looked for in the process's current directory
// at the moment of the request, not beside the executable, so that a user
// who starts the program from a folder holding the file gets it.
inline constexpr char HelpFileName[] = "Valcorin.txt";

// Asks the desktop to open HelpFileName from the current directory with the
// application it associates with the file's type. The file is handed over as
// a file URL to Qt's desktop services, which start the viewer without a
// shell, so no name can be read as a command. When the file is not there the
// request is not made at all and nothing is shown; whether a viewer opens is
// the desktop's affair and is not looked at.
void OpenHelpFile();
