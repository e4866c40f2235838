#include "core/Windows1252.h"

#include <array>
#include <cstddef>

namespace {

// Bytes 0x80 to 0x9F; every other byte is the Latin-1 character of the same
// value. The five bytes the code page leaves undefined decode to the C1
// control of their own value, as Windows' own decoder does.
// clang-format off
constexpr std::array<char16_t, 32> HighControlBlock = {
    u'\u20AC',  // 0x80 euro sign
    u'\u0081',  // 0x81 undefined
    u'\u201A',  // 0x82 single low-9 quotation mark
    u'\u0192',  // 0x83 f with hook
    u'\u201E',  // 0x84 double low-9 quotation mark
    u'\u2026',  // 0x85 horizontal ellipsis
    u'\u2020',  // 0x86 dagger
    u'\u2021',  // 0x87 double dagger
    u'\u02C6',  // 0x88 modifier circumflex
    u'\u2030',  // 0x89 per mille sign
    u'\u0160',  // 0x8A S with caron
    u'\u2039',  // 0x8B single left-pointing angle quotation mark
    u'\u0152',  // 0x8C ligature OE
    u'\u008D',  // 0x8D undefined
    u'\u017D',  // 0x8E Z with caron
    u'\u008F',  // 0x8F undefined
    u'\u0090',  // 0x90 undefined
    u'\u2018',  // 0x91 left single quotation mark
    u'\u2019',  // 0x92 right single quotation mark
    u'\u201C',  // 0x93 left double quotation mark
    u'\u201D',  // 0x94 right double quotation mark
    u'\u2022',  // 0x95 bullet
    u'\u2013',  // 0x96 en dash
    u'\u2014',  // 0x97 em dash
    u'\u02DC',  // 0x98 small tilde
    u'\u2122',  // 0x99 trade mark sign
    u'\u0161',  // 0x9A s with caron
    u'\u203A',  // 0x9B single right-pointing angle quotation mark
    u'\u0153',  // 0x9C ligature oe
    u'\u009D',  // 0x9D undefined
    u'\u017E',  // 0x9E z with caron
    u'\u0178',  // 0x9F Y with diaeresis
};
// clang-format on

bool IsInHighControlBlock(unsigned byte) { return byte >= 0x80 && byte <= 0x9F; }

// One character decoded from UTF-8 and the number of bytes it took.
struct DecodedCharacter {
  char32_t character;
  std::size_t length;
};

// The well-formed sequences, by lead byte (Unicode's table of well-formed
// UTF-8): the allowed range of the second byte excludes overlong forms (after
// E0 and F0), surrogates (after ED) and values above U+10FFFF (after F4); every
// later byte is 80-BF.
struct LeadByteRule {
  std::size_t length;
  unsigned char secondLow;
  unsigned char secondHigh;
};

std::optional<LeadByteRule> RuleForLeadByte(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return LeadByteRule{2, 0x80, 0xBF};
  if (lead == 0xE0) return LeadByteRule{3, 0xA0, 0xBF};
  if (lead == 0xED) return LeadByteRule{3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return LeadByteRule{3, 0x80, 0xBF};
  if (lead == 0xF0) return LeadByteRule{4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return LeadByteRule{4, 0x80, 0xBF};
  if (lead == 0xF4) return LeadByteRule{4, 0x80, 0x8F};
  return std::nullopt;  // a continuation byte, C0, C1 or F5-FF: never a lead byte
}

// The multi-byte character that begins `text`, or nothing when its bytes do
// not form a well-formed sequence.
std::optional<DecodedCharacter> DecodeMultiByte(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::optional<LeadByteRule> rule = RuleForLeadByte(lead);
  if (!rule || text.size() < rule->length) {
    return std::nullopt;
  }
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < rule->secondLow || second > rule->secondHigh) {
    return std::nullopt;
  }
  // The lead byte keeps 7 - length bits of the value.
  char32_t character = lead & (0x7FU >> rule->length);
  for (std::size_t index = 1; index < rule->length; ++index) {
    const auto next = static_cast<unsigned char>(text[index]);
    if ((next & 0xC0U) != 0x80U) {
      return std::nullopt;
    }
    character = (character << 6) | (next & 0x3FU);
  }
  return DecodedCharacter{character, rule->length};
}

// ASCII is the same in UTF-8 and Windows-1252, and amounts are ASCII: runs
// of it are copied whole.
std::size_t AsciiRunLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80) {
    ++length;
  }
  return length;
}

void AppendUtf8(char32_t character, std::string& out) {
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0U | (character >> 6));
    out += static_cast<char>(0x80U | (character & 0x3FU));
  } else {  // a Windows-1252 character is at most U+2122: three bytes suffice
    out += static_cast<char>(0xE0U | (character >> 12));
    out += static_cast<char>(0x80U | ((character >> 6) & 0x3FU));
    out += static_cast<char>(0x80U | (character & 0x3FU));
  }
}

}  // namespace

char16_t Windows1252Character(unsigned char byte) {
  if (IsInHighControlBlock(byte)) {
    return HighControlBlock[byte - 0x80U];
  }
  return byte;
}

std::optional<char> Windows1252Byte(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<char>(character);
  }
  for (std::size_t index = 0; index < HighControlBlock.size(); ++index) {
    if (HighControlBlock[index] == character) {
      return static_cast<char>(0x80 + index);
    }
  }
  return std::nullopt;
}

void AppendUtf8AsWindows1252(std::string_view text, std::string& out) {
  std::size_t index = 0;
  while (index < text.size()) {
    const std::size_t ascii = AsciiRunLength(text.substr(index));
    out.append(text, index, ascii);
    index += ascii;
    if (index == text.size()) {
      break;
    }
    const std::optional<DecodedCharacter> decoded = DecodeMultiByte(text.substr(index));
    if (!decoded) {
      out += UnrepresentableCharacter;
      ++index;
      continue;
    }
    out += Windows1252Byte(decoded->character).value_or(UnrepresentableCharacter);
    index += decoded->length;
  }
}

void AppendWindows1252AsUtf8(std::string_view text, std::string& out) {
  std::size_t index = 0;
  while (index < text.size()) {
    const std::size_t ascii = AsciiRunLength(text.substr(index));
    out.append(text, index, ascii);
    index += ascii;
    if (index < text.size()) {
      AppendUtf8(Windows1252Character(static_cast<unsigned char>(text[index++])), out);
    }
  }
}

std::string Utf8ToWindows1252(std::string_view text) {
  std::string converted;
  converted.reserve(text.size());
  AppendUtf8AsWindows1252(text, converted);
  return converted;
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string converted;
  converted.reserve(text.size());
  AppendWindows1252AsUtf8(text, converted);
  return converted;
}
