#pragma once
// The two message boxes of the window, both the system's MessageBox, owned
// by the main window (which they disable while they are open) and captioned
// with the application title.

#include <string>
#include <string_view>

// The plain box: no icon, the text as given, one OK button that Enter and
// Esc press too. `text` is an amount text (Windows-1252 bytes), so the
// function serves directly as a conversion's PlainMessageSink. Returns when
// the box is closed.
void ShowPlainMessage(const std::string& text);

// The error box: the stop icon and its sound, ErrorBoxText(message) as its
// text. `message` is Windows-1252 bytes, as an exception holds it.
void ShowErrorMessage(std::string_view message);
