#pragma once
// The numbers the page's module takes and gives, by name, as a script for
// the page: the key routing's steps, the dialog-key actions, the focused
// control, the key codes, the box kinds and the rows (by number, each with
// its controls' element ids), read from the program's own enums, constants
// and row table when the page is built, so that page.js never holds one of
// them as a number.
//   PageConstantsScript() -> "... const ValcorinConstants = Object.freeze({
//     DialogKeyAction: Object.freeze({ NotUsed: 0, FocusNext: 1, ... }), ... });"

#include <string>

std::string PageConstantsScript();
