#pragma once
// The numbers the page's module takes and gives, by name, as a script for
// the page: the key routing's steps, the dialog-key actions, the focused
// control, the key codes and the box kinds, read from the program's own
// enums and constants when the page is built, so that page.js never holds
// one of them as a number.
//   PageConstantsScript() -> "... const ValcorinConstants = Object.freeze({
//     DialogKeyAction: Object.freeze({ NotUsed: 0, FocusNext: 1, ... }), ... });"

#include <string>

std::string PageConstantsScript();
