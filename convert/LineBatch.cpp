#include "convert/LineBatch.h"

#include "convert/TerminalSafeText.h"
#include "convert/TextSubstitution.h"
#include "convert/Translation.h"

void ConvertedLines::Clear() {
  output.clear();
  messages.clear();
  messagePlaces.clear();
  failed = false;
  stopped = false;
}

std::string MessageLine(std::string_view message) {
  constexpr std::string_view ProgramName = "valcorin-convert: ";
  const std::string safe = TerminalSafe(message);
  std::string line;
  line.reserve(ProgramName.size() + safe.size() + 1);
  line.append(ProgramName).append(safe).append("\n");
  return line;
}

namespace {

void Fail(const char* place, std::size_t number, std::string_view message, bool strict,
          ConvertedLines& converted) {
  converted.failed = true;
  converted.stopped = strict;
  // "line 3: ..." or "argument 2: ...", in the user's language.
  converted.messages += MessageLine(
      Substituted(Translated("%1 %2: %3"), {Translated(place), std::to_string(number), message}));
  if (!strict) {
    converted.output += '\n';  // keeps the output aligned with the input
  }
  converted.messagePlaces.push_back({converted.output.size(), converted.messages.size()});
}

}  // namespace

void ConvertText(LineConverter& converter, std::string_view text, const char* place,
                 std::size_t number, bool strict, ConvertedLines& converted) {
  const ConversionOutcome outcome = converter.Convert(text, converted.output);
  if (outcome == ConversionOutcome::Converted || outcome == ConversionOutcome::Empty) {
    converted.output += '\n';
    return;
  }
  Fail(place, number, converter.Message(), strict, converted);
}

void ReportTooLongLine(std::size_t number, std::size_t maxLineLength, bool strict,
                       ConvertedLines& converted) {
  Fail("line", number,
       Substituted(Translated("longer than %1 bytes, not read"), {std::to_string(maxLineLength)}),
       strict, converted);
}

void ConvertLines(std::string_view lines, std::size_t firstLineNumber,
                  const ConversionSettings& settings, LineConverter& converter,
                  ConvertedLines& converted) {
  std::size_t number = firstLineNumber;
  while (!lines.empty() && !converted.stopped) {
    // Without an LF, the rest is the input's last line.
    const std::size_t lineFeed = lines.find('\n');
    const std::size_t end = lineFeed == std::string_view::npos ? lines.size() : lineFeed;
    std::string_view line = lines.substr(0, end);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    ConvertText(converter, number == 1 ? WithoutByteOrderMark(line) : line, "line", number,
                settings.strict, converted);
    lines.remove_prefix(lineFeed == std::string_view::npos ? end : end + 1);
    ++number;
  }
}
