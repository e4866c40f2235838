#include "app/DisplayCheck.h"

// On Windows every session has a desktop; Qt fails to open a window there
// only when its platform plugin is missing from the installation.
std::string DisplayFailureLine() {
  return "Valcorin could not open its window: the Qt platform plugin for Windows is missing.";
}
