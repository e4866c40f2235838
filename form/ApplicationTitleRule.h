#pragma once
// The rule that turns the executable's path into the application title, the
// caption of both message boxes. Both windows use it; each only asks its own
// system for the path and lends its own Unicode lower-casing.

#include <string>
#include <string_view>

// Lower-cases a UTF-16 text by Unicode's rules, as the platform does.
using LowerCaseFunction = std::u16string (*)(std::u16string_view text);

// The title for an executable at `executablePath` (UTF-16):
//   1. everything up to and including the last '/' or '\' is dropped;
//   2. the rest is cut before its FIRST full stop;
//   3. every letter after the first character (one code point, a surrogate
//      pair included) goes through `lowerCase`; the first stays as it is.
//   u"C:\\Prog\\VALCORIN.EXE" -> u"Valcorin"
//   u"valcorin.exe"           -> u"valcorin"
//   u"Valcorin.old.exe"       -> u"Valcorin"
//   u"/opt/.hidden"           -> u""
std::u16string ApplicationTitleFromPath(std::u16string_view executablePath,
                                        LowerCaseFunction lowerCase);
