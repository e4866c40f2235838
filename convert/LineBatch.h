#pragma once
// Lines converted together: their result lines and their messages, ready to
// be written in order. The program converts its input in batches of lines,
// several at once on several processor cores, and writes each batch's
// results in input order.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/LineConverter.h"

// Where a text that does not convert came from, as its message names it
// ("line 3: ...", "argument 2: ..."), in the user's language. The words are
// looked up once a run: a lookup may allocate (gettext does where the
// language has no catalogue), and messages are written without allocating.
struct PlaceName {
  explicit PlaceName(const char* english);

  const char* format;  // "%1 %2: %3": the place, its number, the message
  const char* name;    // "line" or "argument"
};

// How every line of a run is converted.
struct ConversionSettings {
  ConversionDirection direction;
  bool grouping;
  bool strict;  // stop at the first line that does not convert
  PlaceName line{"line"};
};

// Lines still to convert: complete lines, each ended by LF or CR LF but the
// last, which may have no LF (the end of the input), and the number of the
// first (1 for the input's first line, whose byte order mark is skipped).
struct LinesToConvert {
  std::string_view text;
  std::size_t firstNumber = 1;
};

// The results of a run of lines. Their room is set aside once and kept:
// converting lines of every kind, converted or not, allocates nothing.
struct ConvertedLines {
  // Where a message goes among the result lines: after the first
  // `outputBefore` bytes of output, up to byte `messagesEnd` of messages.
  struct MessagePlace {
    std::size_t outputBefore;
    std::size_t messagesEnd;
  };

  std::string output;                       // one line each, ended by LF
  std::string messages;                     // one line each for the error stream
  std::vector<MessagePlace> messagePlaces;  // one each message, in order
  std::string messageText;                  // where a message is put together
  bool failed = false;                      // some line did not convert
  bool stopped = false;                     // strict, and a line did not convert: nothing after it

  // Sets aside room for `outputBytes` of results and `messagesBytes` of
  // messages, and for the places of as many messages as that can hold.
  void Reserve(std::size_t outputBytes, std::size_t messagesBytes);
  // Whether the room left holds all that one more line of `lineBytes` can
  // add: its result, or its message, which quotes the line.
  bool HasRoomFor(std::size_t lineBytes) const;
  // Empties it for the next lines, keeping the memory of every part.
  void Clear();
};

// Converts one text into one result line and, when it does not convert, a
// message naming `place` and `number` ("line 3", "argument 2"). Under
// `strict` such a text gives the message only and stops the run.
//   ConvertText(converter, "abc", PlaceName("line"), 3, false, converted)
//     appends "\n" to output and "valcorin-convert: line 3: 'abc' n'est pas
//     une valeur en virgule flottante correcte.\n" to messages
void ConvertText(LineConverter& converter, std::string_view text, const PlaceName& place,
                 std::size_t number, bool strict, ConvertedLines& converted);

// A line that was too long to be read: a failure like any other.
void ReportTooLongLine(const PlaceName& place, std::size_t number, std::size_t maxLineLength,
                       bool strict, ConvertedLines& converted);

// Converts lines from the front of `lines`, taking them off it, and appends
// their results to `converted` as long as its room holds what the next line
// can add; the lines left wait until these results are written and the
// room emptied. A first line that the room cannot hold at all gets more:
// `beforeAllocation` is told the bytes first, and may throw std::bad_alloc.
// Lines come from the reader, which has left out those too long.
//   ConvertLines({"100\r\nabc\n7", 1}, ...) -> output "655.96\n\n45.92\n",
//     one message for line 2, no lines left
void ConvertLines(LinesToConvert& lines, const ConversionSettings& settings,
                  LineConverter& converter, ConvertedLines& converted,
                  const std::function<void(std::size_t bytes)>& beforeAllocation);

// One line for the error stream: "valcorin-convert: <message>\n", the
// message made safe for a terminal.
std::string MessageLine(std::string_view message);
// The same, appended to `out`: nothing is allocated while `out` has room.
void AppendMessageLine(std::string_view message, std::string& out);
