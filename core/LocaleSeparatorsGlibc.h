#pragma once
// The separators from a locale of the C library (glibc): the rule that
// LoadSeparators applies to one value of the locale.

#include <string_view>

// `value` is the locale's text in `codeset`; the result is its one
// Windows-1252 character, or `fallback` when it is empty, longer, or not
// representable, or when the codeset is unknown.
//   SeparatorFromLocaleValue("\xC2\xA0", "UTF-8", ',')     -> '\xA0'
//   SeparatorFromLocaleValue("\xE2\x80\xAF", "UTF-8", ',') -> ','
char SeparatorFromLocaleValue(std::string_view value, const char* codeset, char fallback);
