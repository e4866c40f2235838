#pragma once
// The order in which a key press meets the window, run by the message loop
// before a key message (WM_KEYDOWN, or WM_SYSKEYDOWN for F10 and keys held
// with Alt) is translated and dispatched. Which step takes a key is the rule
// every window shares (form/KeyRouting.h); here it is carried out:
//   1. menu shortcuts, from the layout table: F1 without Shift, Ctrl or Alt
//      runs Aide1 whichever control has the focus, and goes no further;
//   2. dialog keys: Tab and Shift+Tab move the focus along the tab order
//      (Memo1, Memo2, Button1, Button2, wrapping at both ends); an arrow key
//      on a button moves it too (Right and Down forward); Enter without
//      Shift, Ctrl or Alt on a button presses it. Enter and the arrows in
//      an entry field, and Esc anywhere, are not dialog keys here;
//   3. the keyboard's context-menu request (Shift+F10, the Menu key) goes
//      on to the focused control, whose default handling asks for its
//      context menu (win32/Unit1.h); Shift+F10 with Ctrl or Alt held besides
//      is stopped here, since Windows' default handling would take any
//      Shift+F10 as a request;
//   4. everything else goes to the focused control, whose key handler runs
//      first (win32/EntryField.h).

#include <windows.h>

#include "form/DialogKeys.h"

class TForm1;

class KeyRouting {
 public:
  explicit KeyRouting(TForm1& form) : form_(form) {}

  // True when steps 1 or 2 used the message, or step 3 stopped it; it then
  // goes no further.
  bool Consume(MSG& message);

 private:
  void RunDialogKey(DialogKeyAction action, HWND focus);
  void MoveFocus(HWND from, bool forward);

  TForm1& form_;
};
