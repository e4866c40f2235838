/*
 * Remembers exactly the windows it disables, so that a window already disabled beforehand is not
 * enabled by the destructor.
 */
#include "win32/DisabledProgramWindows.h"

namespace {

struct Search {
  HWND boxOwner;
  std::vector<HWND>* found;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM search) {
  const auto& wanted = *reinterpret_cast<const Search*>(search);
  if (window != wanted.boxOwner && IsWindowVisible(window) && IsWindowEnabled(window))
    wanted.found->push_back(window);
  return TRUE;
}

bool CanTakeInput(HWND window) {
  return window != nullptr && IsWindow(window) && IsWindowVisible(window) &&
         IsWindowEnabled(window);
}

}  // namespace

DisabledProgramWindows::DisabledProgramWindows(HWND boxOwner)
    : active_(GetActiveWindow()), focus_(GetFocus()) {
  Search search{boxOwner, &disabled_};
  EnumThreadWindows(GetCurrentThreadId(), &CollectEnabled, reinterpret_cast<LPARAM>(&search));
  // Starts only once the enumeration is over, with the active window and the focus already
  // recorded.
  for (HWND window : disabled_) EnableWindow(window, FALSE);
}

DisabledProgramWindows::~DisabledProgramWindows() {
  for (HWND window : disabled_)
    if (IsWindow(window)) EnableWindow(window, TRUE);
  // Must follow the enabling above: CanTakeInput turns down a disabled window, so neither
  // activation nor focus would return.
  if (CanTakeInput(active_)) SetActiveWindow(active_);
  if (CanTakeInput(focus_)) SetFocus(focus_);
}
