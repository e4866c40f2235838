#pragma once
// The separators from a Windows locale: the rule that LoadSeparators applies
// to one value of the user's locale.

#include <string_view>

// `value` is the locale's text as Windows gives it (UTF-16); the result is
// its one Windows-1252 character, or `fallback` when it is empty, longer, or
// has no exact Windows-1252 form. No look-alike stands in for a character
// that Windows-1252 lacks: a narrow no-break space is not taken as a space.
//   SeparatorFromLocaleValue(L"\u00A0", ',') -> '\xA0'
//   SeparatorFromLocaleValue(L"\u2019", ',') -> '\x92'
//   SeparatorFromLocaleValue(L"\u202F", ',') -> ','
char SeparatorFromLocaleValue(std::wstring_view value, char fallback);
