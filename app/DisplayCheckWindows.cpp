#include "app/DisplayCheck.h"

// A Windows program started in a desktop session always has the desktop to
// show its window on, and Qt's Windows platform needs nothing named.
bool DisplayConfigured()
{
    return true;
}
