#pragma once
// Text from the input made safe to show on a terminal: a message that quotes
// a line or an argument must not let its bytes move the cursor, clear the
// screen, retitle the window or overwrite the message itself.

#include <string>
#include <string_view>

// `text` with every control character written as an escape: "\t", "\n",
// "\r", and "\xNN" for the other C0 controls and DEL, "\u0080" to "\u009F"
// for the C1 controls, and "\xNN" for each byte that is not part of valid
// UTF-8. Everything else is kept as it is.
//   TerminalSafe("a\rb")          -> "a\\rb"
//   TerminalSafe("\x1B]0;x\a")     -> "\\x1B]0;x\\x07"
//   TerminalSafe("d\xC3\xA9" "bit") -> "d\xC3\xA9" "bit"
std::string TerminalSafe(std::string_view text);
// The same, appended to `out`: nothing is allocated while `out` has room.
void AppendTerminalSafe(std::string_view text, std::string& out);
