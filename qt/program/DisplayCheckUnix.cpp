#include "qt/program/DisplayCheck.h"

#include <cstdlib>

namespace {

// The variables by which X11 and Wayland clients, and Qt's choice between
// them, find a display.
constexpr const char* DisplayVariables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};

constexpr char Lead[] = "Valcorin needs a graphical display: ";

}  // namespace

std::string DisplayFailureLine() {
  std::string tried;
  for (const char* name : DisplayVariables) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    tried += tried.empty() ? "" : ", ";
    tried += std::string(name) + '=' + value;
  }
  if (tried.empty()) return std::string(Lead) + "no DISPLAY or WAYLAND_DISPLAY is set.";
  return std::string(Lead) + "none could be reached with " + tried + '.';
}
