#include "convert/LineConverter.h"

#include "convert/TypicalAmount.h"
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

// Room for the texts of lines of up to a few dozen bytes and their messages.
// Set aside on the thread that makes the converter: a worker thread that
// allocates sets up a memory arena of its own, 64 MB of address space,
// which a memory limit refuses at each try.
constexpr std::size_t CommonTextBytes = 128;

}  // namespace

LineConverter::LineConverter(ConversionDirection direction, bool grouping)
    : direction_(direction), grouping_(grouping) {
  amountText_.reserve(CommonTextBytes);
  caption_.reserve(CommonTextBytes);
  message_.reserve(CommonTextBytes);
}

ConversionOutcome LineConverter::Convert(std::string_view line, std::string& out) {
  std::string_view amountText = line;
  caption_.clear();
  if (IsAscii(line)) {
    if (ConvertTypicalAmount(line, direction_, caption_)) {
      AppendResult(caption_, out);
      return ConversionOutcome::Converted;
    }
  } else {
    amountText_.clear();
    AppendUtf8AsWindows1252(line, amountText_);
    amountText = amountText_;
  }
  const ConversionOutcome outcome = AppendConvertedAmount(amountText, direction_, caption_);
  switch (outcome) {
    case ConversionOutcome::Converted:
      AppendResult(caption_, out);
      break;
    case ConversionOutcome::Empty:
      break;
    case ConversionOutcome::Refused:
    case ConversionOutcome::Unreadable:
    case ConversionOutcome::Overflow:
      message_.clear();
      AppendWindows1252AsUtf8(caption_, message_);
      // The window's message box ends a message with a full stop unless it
      // ends with a character whose code is at most that of the full stop,
      // as "!" is.
      if (!message_.empty() && static_cast<unsigned char>(message_.back()) > '.') {
        message_ += '.';
      }
      break;
  }
  return outcome;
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
