/*
 * Converts between Windows-1252 bytes and UTF-16. Each byte becomes one unit; on the way back a
 * character without a byte becomes UnrepresentableCharacter.
 */
#include "win32/WideText.h"

#include "core/Windows1252.h"

namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::wstring WideFromAmountText(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  // Through unsigned char, since a byte from 0x80 up would be negative where char is signed.
  for (const char byte : text)
    wide += static_cast<wchar_t>(Windows1252Character(static_cast<unsigned char>(byte)));
  return wide;
}

std::string AmountTextFromWide(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t index = 0; index < text.size(); ++index) {
    const wchar_t unit = text[index];
    // A surrogate pair is one character, and no Windows-1252 one.
    if (IsHighSurrogate(unit) && index + 1 < text.size() && IsLowSurrogate(text[index + 1])) {
      bytes += UnrepresentableCharacter;
      // Steps over the low half, so that the pair leaves one replacement, not two.
      ++index;
      continue;
    }
    bytes += Windows1252Byte(static_cast<char32_t>(unit)).value_or(UnrepresentableCharacter);
  }
  return bytes;
}
