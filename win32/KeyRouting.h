#pragma once
// The order in which a key press meets the window, run by the message loop
// before a key message is translated and dispatched:
//   1. menu shortcuts: F1 without Shift, Ctrl or Alt runs Aide1 whichever
//      control has the focus, and goes no further;
//   2. dialog keys: Tab and Shift+Tab move the focus along the tab order
//      (Memo1, Memo2, Button1, Button2, wrapping at both ends); an arrow key
//      on a button moves it too (Right and Down forward); Enter without
//      Shift, Ctrl or Alt on a button presses it. Enter and the arrows in
//      an entry field, and Esc anywhere, are not dialog keys here;
//   3. everything else goes to the focused control, whose key handler runs
//      first (win32/EntryField.h).

#include <windows.h>

class TForm1;

class KeyRouting {
 public:
  explicit KeyRouting(TForm1& form);
  ~KeyRouting();
  KeyRouting(const KeyRouting&) = delete;
  KeyRouting& operator=(const KeyRouting&) = delete;

  // True when steps 1 or 2 used the message, which then goes no further.
  bool Consume(MSG& message);

 private:
  bool DialogKey(const MSG& message);
  void MoveFocus(HWND from, bool forward);

  TForm1& form_;
  HACCEL shortcuts_;
};
