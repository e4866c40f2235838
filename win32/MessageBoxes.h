#pragma once
// The two message boxes of the window, owned by the application window
// (win32/ApplicationWindow.h) and captioned with the application title.
// While one is open every other window of the program is disabled; when it
// closes the focus goes back to the control that had it
// (win32/DisabledProgramWindows.h).

#include <string>
#include <string_view>

// The plain box, the program's own dialog (win32/PlainMessageBox.h): no
// icon, no sound, the text as given, one OK button that Enter, Esc and
// Space press too. `text` is an amount text (Windows-1252 bytes), so the
// function serves directly as a conversion's PlainMessageSink. Returns when
// the box is closed.
void ShowPlainMessage(const std::string& text);

// The error box, the system's MessageBox: the stop icon and its sound,
// ErrorBoxText(message) as its text. `message` is Windows-1252 bytes, as an
// exception holds it.
void ShowErrorMessage(std::string_view message);
