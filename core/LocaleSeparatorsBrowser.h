#pragma once
// The separators from the browser's language, for the WebAssembly build:
// the rule LoadSeparators applies to one value that the browser's number
// format gives (UTF-8), the same rule as for a C library's locale value.

#include <string_view>

// `value`'s one Windows-1252 character, or `fallback` when it is empty,
// longer, or has no Windows-1252 form.
//   SeparatorFromUtf8Value(",", '.')            -> ','
//   SeparatorFromUtf8Value("\xC2\xA0", ',')     -> '\xA0'
//   SeparatorFromUtf8Value("\xE2\x80\x99", ',') -> '\x92'
//   SeparatorFromUtf8Value("\xE2\x80\xAF", ',') -> ','   (U+202F)
char SeparatorFromUtf8Value(std::string_view value, char fallback);
