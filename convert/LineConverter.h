#pragma once
// One line of input to one line of output, as the window's row would show
// the line's text in its result label.

#include <string>
#include <string_view>

#include "core/Conversion.h"

// The thousands separator while results are written without grouping: a
// control character, which no separator option may be, so that removing it
// from a result removes nothing else.
inline constexpr char NoGroupingMark = '\x1F';

class LineConverter {
 public:
  // `grouping` false: every NoGroupingMark is removed from the results.
  LineConverter(ConversionDirection direction, bool grouping);

  // Converts one line (UTF-8, without its line end), read as the window
  // reads a pasted text: UTF-8 to Windows-1252, '?' for what the code page
  // cannot hold. Appends the result to `out` in UTF-8: the result caption
  // when converted, nothing otherwise. After a refusal, an unreadable text or
  // an overflow, Message() holds the window's message for it in UTF-8, with
  // the full stop its message box adds.
  //   Convert("100", out) with EurosToFrancs -> Converted, appends "655.96"
  //   Convert("1 000", out) with EurosToFrancs and ThousandSeparator '\xA0'
  //     -> Converted, appends "6\xC2\xA0" "559.57"
  //   Convert("x", out) -> Unreadable, appends nothing;
  //     Message() "'x' n'est pas une valeur en virgule flottante correcte."
  // Once the converter has warmed up, no line allocates, converted or not,
  // unless it is longer than every line before it.
  ConversionOutcome Convert(std::string_view line, std::string& out);

  const std::string& Message() const { return message_; }

 private:
  void AppendResult(std::string_view result, std::string& out) const;

  ConversionDirection direction_;
  bool grouping_;
  // Each kept for its capacity, set aside by the constructor for common
  // lines: the line in Windows-1252, the core's caption or message for it,
  // and the message in UTF-8.
  std::string amountText_;
  std::string caption_;
  std::string message_;
};

// The text after a byte order mark that opens it, or the whole text. Qt skips
// one at the start of a pasted text, and so does the program at the start of
// its input and of each amount argument.
std::string_view WithoutByteOrderMark(std::string_view text);
