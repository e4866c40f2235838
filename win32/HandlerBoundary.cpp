#include "win32/HandlerBoundary.h"

#include <windows.h>

#include "form/HandlerFailure.h"
#include "win32/MessageBoxes.h"

void RunHandler(const std::function<void()>& handler) noexcept {
  try {
    const std::optional<std::string> failure = FailureOf(handler);
    if (!failure) return;
    ReleaseCapture();
    ShowErrorMessage(*failure);
  } catch (...) {
    // Nothing is left to tell the user with: not even the box could be shown.
  }
}
