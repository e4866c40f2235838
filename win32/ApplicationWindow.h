#pragma once
// The application's own window: a top-level window of zero size, titled
// with the application title (win32/ApplicationTitle.h) and carrying the
// program's icon, which owns the main window and both message boxes and is
// the program's one entry on the taskbar and in the task switcher. It is
// shown, so that it has that entry, but having no size it never shows on
// the screen. The main window, being owned, has no entry of its own, and
// its caption stays its own text whatever the executable is called.
//
// - Its window menu, the one the taskbar button opens, offers Restore,
//   Minimise and Close only.
// - Minimising the main window minimises the application: the main window
//   hides and the taskbar button shows the program minimised. Restoring it
//   shows the main window again as it was (normal or maximised) and
//   activates it; the main window gives the focus back to the control that
//   had it.
// - Activating it (from the taskbar or the task switcher) activates the
//   main window.
// - Close, from the taskbar button, closes the main window, which ends the
//   program with exit code 0. While a message box is open it does nothing:
//   the box is answered first.
// - When Windows ends the session it agrees to end (WM_QUERYENDSESSION),
//   and once the end is decided (WM_ENDSESSION) the message loop ends.

#include <windows.h>

class TForm1;

class ApplicationWindow {
 public:
  // Creates the window, hidden, of zero size at the centre of the primary
  // screen.
  explicit ApplicationWindow(HINSTANCE instance);
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  HWND Handle() const { return window_; }

  // Shows the program as it was asked to start (win32/StartRequest.h):
  // the taskbar entry and the main window `form`, normal or maximised; a
  // minimised start shows only the minimised taskbar entry, and the main
  // window (activated for the first time then) at the first restore.
  void Start(TForm1& form, int showCommand);

 private:
  // Routes each message to its handler (win32/MemberWindowProcedure.h).
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  HWND MainWindow() const;
  void HideMainWindow();
  void ShowMainWindow();
  bool ActivateMainWindow();
  void CloseMainWindow();

  HINSTANCE instance_;
  HWND window_ = nullptr;
  TForm1* form_ = nullptr;
  // The main window is hidden because the application is minimised.
  bool mainWindowHidden_ = false;
};

// The running program's application window, owner of its message boxes;
// nullptr while there is none.
HWND ApplicationWindowHandle();
