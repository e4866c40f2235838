#pragma once
// The modality of the program's message boxes: while a box is open, every
// other window of the program is disabled, so the main window takes no
// mouse or keyboard input; when it closes they are enabled again, the
// window that was active is activated again and the focus goes back to the
// control that had it.
//
// The box's owner, the application window, is left to the box: Windows
// disables it while the box is open and enables it again before the box
// goes, so that the activation stays with the program rather than passing
// to another program's window.

#include <windows.h>

#include <vector>

class DisabledProgramWindows {
 public:
  // Disables every visible, enabled top-level window of this thread but
  // `boxOwner`.
  explicit DisabledProgramWindows(HWND boxOwner);
  // Enables them again, activates the window that was active and gives the
  // focus back.
  ~DisabledProgramWindows();
  DisabledProgramWindows(const DisabledProgramWindows&) = delete;
  DisabledProgramWindows& operator=(const DisabledProgramWindows&) = delete;

 private:
  HWND active_;
  HWND focus_;
  std::vector<HWND> disabled_;
};
