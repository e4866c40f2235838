#include "convert/LineBatch.h"

#include "convert/TerminalSafeText.h"
#include "convert/TextSubstitution.h"
#include "convert/Translation.h"

namespace {

// A caption has at most 23 characters, each at most three bytes in UTF-8
// (a separator outside ASCII), and its line its LF.
constexpr std::size_t MostResultLineBytes = 3 * 23 + 1;
// A message quotes the line's text in Windows-1252, each byte of which is
// at most three bytes in UTF-8, and six once made safe for a terminal
// ("\u0081"). The program's words around it, in any of its languages, and
// the core's take far less than MessageWordsBytes.
constexpr std::size_t MessageWordsBytes = 512;
// No message line is shorter: the program's name and the shortest message.
constexpr std::size_t LeastMessageLineBytes = 48;
// Lines up to this long are put together in the room set aside; a longer
// one that fails gets more room, once.
constexpr std::size_t CommonLineBytes = 256;

std::size_t MostMessageTextBytes(std::size_t lineBytes) {
  return 3 * lineBytes + MessageWordsBytes;
}

std::size_t MostMessageLineBytes(std::size_t lineBytes) {
  return 6 * lineBytes + MessageWordsBytes;
}

}  // namespace

PlaceName::PlaceName(const char* english)
    : format(Translated("%1 %2: %3")), name(Translated(english)) {}

void ConvertedLines::Reserve(std::size_t outputBytes, std::size_t messagesBytes) {
  output.reserve(outputBytes);
  messages.reserve(messagesBytes);
  messagePlaces.reserve(messagesBytes / LeastMessageLineBytes);
  messageText.reserve(MostMessageTextBytes(CommonLineBytes));
}

bool ConvertedLines::HasRoomFor(std::size_t lineBytes) const {
  return output.capacity() - output.size() >= MostResultLineBytes &&
         messages.capacity() - messages.size() >= MostMessageLineBytes(lineBytes) &&
         messagePlaces.capacity() > messagePlaces.size() &&
         messageText.capacity() >= MostMessageTextBytes(lineBytes);
}

void ConvertedLines::Clear() {
  output.clear();
  messages.clear();
  messagePlaces.clear();
  failed = false;
  stopped = false;
}

std::string MessageLine(std::string_view message) {
  std::string line;
  AppendMessageLine(message, line);
  return line;
}

void AppendMessageLine(std::string_view message, std::string& out) {
  out += "valcorin-convert: ";
  AppendTerminalSafe(message, out);
  out += '\n';
}

namespace {

// Room for one more line of `lineBytes` whatever it gives, beyond the room
// set aside: once, for a line longer than the room was made for.
void MakeRoomFor(std::size_t lineBytes, ConvertedLines& converted,
                 const std::function<void(std::size_t bytes)>& beforeAllocation) {
  const std::size_t messageBytes = MostMessageLineBytes(lineBytes);
  const std::size_t textBytes = MostMessageTextBytes(lineBytes);
  beforeAllocation(MostResultLineBytes + messageBytes + textBytes);
  converted.output.reserve(converted.output.size() + MostResultLineBytes);
  converted.messages.reserve(converted.messages.size() + messageBytes);
  converted.messagePlaces.reserve(converted.messagePlaces.size() + 1);
  converted.messageText.reserve(textBytes);
}

void Fail(const PlaceName& place, std::size_t number, std::string_view message, bool strict,
          ConvertedLines& converted) {
  converted.failed = true;
  converted.stopped = strict;
  converted.messageText.clear();
  AppendSubstituted(place.format, {place.name, std::to_string(number), message},
                    converted.messageText);
  AppendMessageLine(converted.messageText, converted.messages);
  if (!strict) {
    converted.output += '\n';  // keeps the output aligned with the input
  }
  converted.messagePlaces.push_back({converted.output.size(), converted.messages.size()});
}

}  // namespace

void ConvertText(LineConverter& converter, std::string_view text, const PlaceName& place,
                 std::size_t number, bool strict, ConvertedLines& converted) {
  const ConversionOutcome outcome = converter.Convert(text, converted.output);
  if (outcome == ConversionOutcome::Converted || outcome == ConversionOutcome::Empty) {
    converted.output += '\n';
    return;
  }
  Fail(place, number, converter.Message(), strict, converted);
}

void ReportTooLongLine(const PlaceName& place, std::size_t number, std::size_t maxLineLength,
                       bool strict, ConvertedLines& converted) {
  Fail(place, number,
       Substituted(Translated("longer than %1 bytes, not read"), {std::to_string(maxLineLength)}),
       strict, converted);
}

void ConvertLines(LinesToConvert& lines, const ConversionSettings& settings,
                  LineConverter& converter, ConvertedLines& converted,
                  const std::function<void(std::size_t bytes)>& beforeAllocation) {
  bool first = true;
  while (!lines.text.empty() && !converted.stopped) {
    // Without an LF, the rest is the input's last line.
    const std::size_t lineFeed = lines.text.find('\n');
    const std::size_t end = lineFeed == std::string_view::npos ? lines.text.size() : lineFeed;
    if (!converted.HasRoomFor(end)) {
      if (!first) {
        return;
      }
      MakeRoomFor(end, converted, beforeAllocation);
    }
    std::string_view line = lines.text.substr(0, end);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    const std::size_t number = lines.firstNumber;
    ConvertText(converter, number == 1 ? WithoutByteOrderMark(line) : line, settings.line, number,
                settings.strict, converted);
    lines.text.remove_prefix(lineFeed == std::string_view::npos ? end : end + 1);
    ++lines.firstNumber;
    first = false;
  }
}
