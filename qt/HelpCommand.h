#pragma once
// The help command behind the context menu's "Aide" and F1.

#include "form/HelpFile.h"

// Asks the desktop to open HelpFileName from the current directory with the
// application it associates with the file's type. The file is handed over as
// a file URL to Qt's desktop services, which start the viewer without a
// shell, so no name can be read as a command. When the file is not there the
// request is not made at all and nothing is shown; whether a viewer opens is
// the desktop's affair and is not looked at.
void OpenHelpFile();
