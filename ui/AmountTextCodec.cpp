#include "ui/AmountTextCodec.h"

#include <array>
#include <cstddef>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; every other byte is the Latin-1 character
// of the same value. The five bytes the code page leaves undefined decode to
// the C1 control of their own value, as Windows' own decoder does.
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

constexpr char Unrepresentable = '?';

char16_t DecodeByte(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    return HighControlBlock[byte - 0x80U];
  }
  return byte;
}

// The byte for one UTF-16 code unit that is not a surrogate.
char EncodeUnit(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
    return static_cast<char>(unit);
  }
  for (std::size_t index = 0; index < HighControlBlock.size(); ++index) {
    if (HighControlBlock[index] == unit) {
      return static_cast<char>(0x80 + index);
    }
  }
  return Unrepresentable;
}

bool IsLineBreak(char16_t unit) {
  return unit == u'\n' || unit == u'\r' || unit == u'\u2029' || unit == u'\u2028';
}

// Encodes `text`; with `lineBreaksAsCrLf`, each Qt line break becomes CR LF.
std::string Encode(const QString& text, bool lineBreaksAsCrLf) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  const qsizetype length = text.size();
  for (qsizetype index = 0; index < length; ++index) {
    const QChar unit = text.at(index);
    if (lineBreaksAsCrLf && IsLineBreak(unit.unicode())) {
      bytes += "\r\n";
      if (unit == u'\r' && index + 1 < length && text.at(index + 1) == u'\n') {
        ++index;  // CR LF is one line break
      }
    } else if (unit.isHighSurrogate() && index + 1 < length && text.at(index + 1).isLowSurrogate()) {
      // A character beyond the Basic Multilingual Plane: one character, one '?'.
      bytes += Unrepresentable;
      ++index;
    } else if (unit.isSurrogate()) {
      bytes += Unrepresentable;
    } else {
      bytes += EncodeUnit(unit.unicode());
    }
  }
  return bytes;
}

// Decodes `text`; with `crLfAsLineBreaks`, CR LF or a lone CR becomes '\n'.
QString Decode(std::string_view text, bool crLfAsLineBreaks) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (std::size_t index = 0; index < text.size(); ++index) {
    const char byte = text[index];
    if (crLfAsLineBreaks && byte == '\r') {
      result += u'\n';
      if (index + 1 < text.size() && text[index + 1] == '\n') {
        ++index;  // CR LF is one line break
      }
    } else {
      result += QChar(DecodeByte(static_cast<unsigned char>(byte)));
    }
  }
  return result;
}

}  // namespace

std::string ToAmountText(const QString& text) { return Encode(text, false); }

std::string ToAmountTextLines(const QString& text) { return Encode(text, true); }

QString FromAmountText(std::string_view text) { return Decode(text, false); }

QString FromAmountTextLines(std::string_view text) { return Decode(text, true); }
