#pragma once
// Lines converted together: their result lines and their messages, ready to
// be written in order. The program converts its input in batches of lines,
// several at once on several processor cores, and writes each batch's
// results in input order.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "convert/LineConverter.h"

// How every line of a run is converted.
struct ConversionSettings {
  ConversionDirection direction;
  bool grouping;
  bool strict;  // stop at the first line that does not convert
};

// The results of a run of lines.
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
  bool failed = false;                      // some line did not convert
  bool stopped = false;                     // strict, and a line did not convert: nothing after it

  // Empties it for the next lines, keeping the memory of both texts.
  void Clear();
};

// Converts one text into one result line and, when it does not convert, a
// message naming `place` ("line" or "argument", translated with the rest)
// and `number` ("line 3", "argument 2"). Under
// `strict` such a text gives the message only and stops the run.
//   ConvertText(converter, "abc", "line", 3, false, converted) appends "\n"
//     to output and "valcorin-convert: line 3: 'abc' n'est pas une valeur en
//     virgule flottante correcte.\n" to messages
void ConvertText(LineConverter& converter, std::string_view text, const char* place,
                 std::size_t number, bool strict, ConvertedLines& converted);

// A line that was too long to be read: a failure like any other.
void ReportTooLongLine(std::size_t number, std::size_t maxLineLength, bool strict,
                       ConvertedLines& converted);

// Converts `lines`, each ended by LF or CR LF but the last, which may have
// no LF (the end of the input), the first of them numbered
// `firstLineNumber` (1 for the input's first line, whose byte order mark is
// skipped), and appends their results to `converted`. Lines come from the
// reader, which has left out those too long.
//   ConvertLines("100\r\nabc\n7", 1, ...) -> output "655.96\n\n45.92\n",
//     one message for line 2
void ConvertLines(std::string_view lines, std::size_t firstLineNumber,
                  const ConversionSettings& settings, LineConverter& converter,
                  ConvertedLines& converted);

// One line for the error stream: "valcorin-convert: <message>\n", the
// message made safe for a terminal.
std::string MessageLine(std::string_view message);
