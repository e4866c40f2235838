#include "convert/LineConverter.h"

#include "core/Windows1252.h"

ConversionOutcome LineConverter::Convert(std::string_view line, std::string& out) {
  amountText_.clear();
  AppendUtf8AsWindows1252(line, amountText_);
  const ConvertedAmount converted = ConvertAmountText(amountText_, direction_);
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
      break;
  }
  return converted.outcome;
}

void LineConverter::AppendResult(std::string_view result, std::string& out) const {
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
