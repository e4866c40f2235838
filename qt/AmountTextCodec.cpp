#include "qt/AmountTextCodec.h"

#include <cstddef>

#include "core/Windows1252.h"

namespace {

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
    } else if (unit.isHighSurrogate() && index + 1 < length &&
               text.at(index + 1).isLowSurrogate()) {
      // A character beyond the Basic Multilingual Plane: one character, one '?'.
      bytes += UnrepresentableCharacter;
      ++index;
    } else if (unit.isSurrogate()) {
      bytes += UnrepresentableCharacter;
    } else {
      bytes += Windows1252Byte(unit.unicode()).value_or(UnrepresentableCharacter);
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
      result += QChar(Windows1252Character(static_cast<unsigned char>(byte)));
    }
  }
  return result;
}

}  // namespace

std::string ToAmountText(const QString& text) { return Encode(text, false); }

std::string ToAmountTextLines(const QString& text) { return Encode(text, true); }

QString FromAmountText(std::string_view text) { return Decode(text, false); }

QString FromAmountTextLines(std::string_view text) { return Decode(text, true); }
