#pragma once
// The plain message box, a dialog of the program's own rather than the
// system's MessageBox, which would sound and lay itself out its own way:
// - a dialog frame whose title bar has only the close box, captioned with
//   the application title; no icon and no sound;
// - the text in the system's message-box font, word-wrapped within half the
//   width of the screen, above one "OK" button centred below it;
// - the button is both the default and the cancel button: Enter, Esc,
//   Space, a click on it, the close box and Alt+F4 all close the box;
// - it is centred on the screen that holds the program's active window.
// It is modal in the way win32/DisabledProgramWindows.h says.

#include <windows.h>

#include <string>

// Shows `text` in the box, owned by `owner`, and returns once the box is
// closed; how it was closed is not told.
void ShowPlainBox(HWND owner, const std::wstring& text, const std::wstring& caption);
