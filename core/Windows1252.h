#pragma once
// Windows-1252, the code page of amount texts, and its crossing to and from
// Unicode and UTF-8.
//
// Bytes 0x00-0x7F and 0xA0-0xFF are the Unicode characters of the same value;
// 0x80-0x9F hold the euro sign, typographic quotes, dashes and a few letters.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control characters of the same value, as Windows'
// own decoder has them, so every byte string survives a round trip.

#include <optional>
#include <string>
#include <string_view>

// The byte written for a character that the code page cannot hold. It can
// never read as a digit, a sign or a separator of an amount.
inline constexpr char UnrepresentableCharacter = '?';

// The character a byte stands for.
//   Windows1252Character(0x41) -> U+0041    Windows1252Character(0x80) -> U+20AC
//   Windows1252Character(0x8D) -> U+008D    Windows1252Character(0xA0) -> U+00A0
char16_t Windows1252Character(unsigned char byte);

// The byte that holds `character` (a Unicode code point), or nothing when the
// code page has none. No "best fit": a full-width digit is not a digit here.
//   Windows1252Byte(U'\u20AC') -> '\x80'    Windows1252Byte(U'\u00E9') -> '\xE9'
//   Windows1252Byte(U'\u0080') -> nothing   Windows1252Byte(U'\u202F') -> nothing
std::optional<char> Windows1252Byte(char32_t character);

// Appends UTF-8 `text` to `out` as Windows-1252: each character becomes its
// byte, or '?' when the code page has none (one '?' per character, also for
// one beyond the Basic Multilingual Plane). Each byte that does not begin a
// well-formed UTF-8 sequence (a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate, a value above U+10FFFF) becomes one
// '?' of its own, as Qt's decoder gives one replacement character per such
// byte, so text pasted into the window and the same bytes read here agree.
// Line breaks and NUL pass as they are; a byte order mark is a character
// like any other here (U+FEFF, so '?').
//   AppendUtf8AsWindows1252("1\xC2\xA0" "5 \xE2\x82\xAC", out) appends "1\xA0" "5 \x80"
//   AppendUtf8AsWindows1252("\xE2\x82" "5", out)             appends "??5"
//   AppendUtf8AsWindows1252("\xF0\x9F\x92\xB6", out)         appends "?"
void AppendUtf8AsWindows1252(std::string_view text, std::string& out);

// Appends Windows-1252 `text` to `out` in UTF-8.
//   AppendWindows1252AsUtf8("D\xE9" "bordement", out) appends "D\xC3\xA9" "bordement"
void AppendWindows1252AsUtf8(std::string_view text, std::string& out);

// The same two conversions into a new string.
std::string Utf8ToWindows1252(std::string_view text);
std::string Windows1252ToUtf8(std::string_view text);
