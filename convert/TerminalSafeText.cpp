/*
 * Copies text in runs of printable ASCII and stops at each other byte to choose its form.
 * SequenceLength measures the character there: its 0 sends a single byte to a hex escape, while a
 * valid control character gets its own escape and other valid sequences pass whole. Each turn
 * removes at least one byte, so the loop ends on any input.
 */
#include "convert/TerminalSafeText.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// Printable ASCII, most of every message, goes as it is, a run at a time.
bool IsPrintableAscii(char c) { return c >= 0x20 && c < 0x7F; }

void AppendHex(unsigned byte, std::string& out) {
  out += HexDigits[byte >> 4];
  out += HexDigits[byte & 0xF];
}

// The length of the valid UTF-8 sequence at the start of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
  // Needs a non-empty text, which the caller checks first.
  const auto lead = static_cast<unsigned char>(text.front());
  std::size_t length = 0;
  unsigned lowest = 0;  // the smallest code point of that length: no overlong forms
  unsigned codePoint = 0;
  if (lead < 0x80) {
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // C0 and C1 could only start overlong forms of ASCII, so they end in the 0 below.
    length = 2, lowest = 0x80, codePoint = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, lowest = 0x800, codePoint = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, lowest = 0x10000, codePoint = lead & 0x07U;
  } else {
    return 0;
  }
  if (text.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return 0;
    }
    codePoint = (codePoint << 6) | (next & 0x3FU);
  }
  // E0 80 AF gives 0x2F, below 0x800, and ED A0 80 gives 0xD800, a surrogate: both return 0.
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  return codePoint < lowest || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  AppendTerminalSafe(text, safe);
  return safe;
}

void AppendTerminalSafe(std::string_view text, std::string& safe) {
  while (!text.empty()) {
    const std::size_t printable = static_cast<std::size_t>(
        std::find_if_not(text.begin(), text.end(), IsPrintableAscii) - text.begin());
    safe += text.substr(0, printable);
    text.remove_prefix(printable);
    if (text.empty()) {
      return;
    }
    const auto byte = static_cast<unsigned char>(text.front());
    const std::size_t length = SequenceLength(text);
    if (length == 0) {
      safe += "\\x";
      AppendHex(byte, safe);
    } else if (byte == '\t' || byte == '\n' || byte == '\r') {
      safe += byte == '\t' ? "\\t" : byte == '\n' ? "\\n" : "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      safe += "\\x";
      AppendHex(byte, safe);
    } else if (byte == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
      safe += "\\u00";  // a C1 control, U+0080 to U+009F
      AppendHex(static_cast<unsigned char>(text[1]) & 0xFFU, safe);
    } else {
      safe += text.substr(0, length);
    }
    // Dropping one bad byte lets the next be judged afresh: C3 41 gives "\xC3", then "A".
    text.remove_prefix(length == 0 ? 1 : length);
  }
}
