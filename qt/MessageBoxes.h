#pragma once
// The program's two message boxes.
//
// Both are modal dialogs built at each call and destroyed when they close,
// captioned with the caption set by SetMessageBoxCaption and holding one "OK" button that is
// both the default and the cancel button: Enter, Esc, Space, a click on it,
// the close box and Alt+F4 all close the box. While a box is open the rest
// of the program takes no input (application-modal); when it closes the
// window that was active is activated again and the focus goes back to the
// widget that had it, if that widget still exists. As it shows, a box sends
// assistive tools the alert event a message box sends and shows to them as
// a message box does, so a screen reader reads it once: an alert named by
// its title, its text in the label it holds, then its OK button.
//
// The text is word-wrapped within half the width of the screen that holds
// the program's active window, and the box is centred on that screen. Texts
// are always shown as plain text: a message can quote what the user typed,
// and no markup in it is ever interpreted.

#include <QString>

#include <string>
#include <string_view>

#include "form/HandlerFailure.h"

// Object names of the boxes and their parts, for tests and accessibility
// tools. The icon label exists in the error box only.
inline constexpr char PlainMessageBoxName[] = "PlainMessageBox";
inline constexpr char ErrorMessageBoxName[] = "ErrorMessageBox";
inline constexpr char MessageIconName[] = "MessageIcon";
inline constexpr char MessageTextName[] = "MessageText";
inline constexpr char MessageOkButtonName[] = "MessageOkButton";

// The caption of both boxes from now on; empty until it is set, and an empty
// caption shows as an empty title bar. The program sets its application
// title here once, at its start (qt/program/ApplicationTitle.h).
void SetMessageBoxCaption(const QString& caption);

// The plain box: no icon, no sound, the text as given. `text` is an amount
// text (Windows-1252 bytes, CR LF or a lone CR or LF as line breaks), so the
// function serves directly as a conversion's PlainMessageSink. Returns when
// the user has closed the box; how it was closed is not reported.
void ShowPlainMessage(const std::string& text);

// The error box: the critical icon, ErrorBoxText(message) as its text.
// `message` is Windows-1252 bytes, as an exception's what() holds it.
void ShowErrorMessage(std::string_view message);
