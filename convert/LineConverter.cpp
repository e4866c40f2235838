#include "convert/LineConverter.h"

#include "core/Windows1252.h"

namespace {

// ASCII reads the same in UTF-8 and in Windows-1252: most lines and results
// need no conversion, which took a tenth of the time of a typical line.
bool IsAscii(std::string_view text) {
  unsigned char bits = 0;
  for (const char c : text) {
    bits |= static_cast<unsigned char>(c);
  }
  return bits < 0x80;
}

}  // namespace

ConversionOutcome LineConverter::Convert(std::string_view line, std::string& out) {
  std::string_view amountText = line;
  if (!IsAscii(line)) {
    amountText_.clear();
    AppendUtf8AsWindows1252(line, amountText_);
    amountText = amountText_;
  }
  const ConvertedAmount converted = ConvertAmountText(amountText, direction_);
  switch (converted.outcome) {
    case ConversionOutcome::Converted:
      AppendResult(converted.text, out);
      break;
    case ConversionOutcome::Empty:
      break;
    case ConversionOutcome::Refused:
    case ConversionOutcome::Unreadable:
    case ConversionOutcome::Overflow:
      message_ = Windows1252ToUtf8(converted.text);
      // The window's message box ends a message with a full stop unless it
      // ends with a character whose code is at most that of the full stop,
      // as "!" is.
      if (!message_.empty() && static_cast<unsigned char>(message_.back()) > '.') {
        message_ += '.';
      }
      break;
  }
  return converted.outcome;
}

void LineConverter::AppendResult(std::string_view result, std::string& out) const {
  if (grouping_ && IsAscii(result)) {
    out += result;
    return;
  }
  if (grouping_) {
    AppendWindows1252AsUtf8(result, out);
    return;
  }
  for (const char byte : result) {
    if (byte != NoGroupingMark) {
      AppendWindows1252AsUtf8(std::string_view(&byte, 1), out);
    }
  }
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
    text.remove_prefix(ByteOrderMark.size());
  }
  return text;
}
