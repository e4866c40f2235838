#pragma once
// The command line of valcorin-convert.
//
//   valcorin-convert --to-francs|--to-euros [OPTION]... [AMOUNT]...
//
// Options and amounts may come in any order. An argument that begins with
// '-' and then a digit or '.' is an amount ("-100", "-.5"), not an option;
// after "--" every argument is an amount. A value is given as the next
// argument or after '=' ("--decimal-separator ," or "--decimal-separator=,").

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Conversion.h"

// What the program is asked to do.
enum class ProgramAction { Convert, ShowHelp, ShowVersion };

struct ConvertOptions {
  ProgramAction action = ProgramAction::Convert;
  ConversionDirection direction = ConversionDirection::EurosToFrancs;
  // Windows-1252 bytes; nothing: '.' for the decimal separator, the locale's
  // for the thousands separator.
  std::optional<char> decimalSeparator;
  std::optional<char> thousandsSeparator;
  bool grouping = true;
  bool strict = false;
  // The amounts given as arguments, UTF-8; none: standard input is read.
  std::vector<std::string_view> amounts;
};

// A command line the program cannot run, and why, in one line of English.
struct UsageError {
  std::string message;
};

// Reads the arguments after the program's name. --help and --version win
// over a missing or doubled direction, not over an unknown option or a bad
// value; otherwise exactly one of --to-francs (-f) and --to-euros (-e) is
// required.
//   ParseCommandLine({"-f", "100", "-5"})        -> francs, amounts "100", "-5"
//   ParseCommandLine({"--to-euros", "--strict"})  -> euros, strict, standard input
//   ParseCommandLine({"-f", "-e"})                -> UsageError
//   ParseCommandLine({"-f", "--decimal-separator=12"}) -> UsageError
// A separator must be one character that Windows-1252 holds, and neither a
// digit, a sign, 'E', 'e' nor a control character, since any of those would
// read as part of an amount or break the line; the decimal separator may not
// be a space or a no-break space either, which cleaning removes before an
// amount is read. Nor may a separator be '?', which stands in an amount for
// every character Windows-1252 lacks.
std::variant<ConvertOptions, UsageError> ParseCommandLine(
    const std::vector<std::string_view>& arguments);

// The separators the conversion runs with, set in the process-wide
// DecimalSeparator and ThousandSeparator: the locale's (LoadSeparators), then
// '.' for decimals as the window sets it, then the options. Without grouping
// the thousands separator is a mark that LineConverter removes from every
// result. Gives a UsageError when grouping would write the same character
// for both, as the locale of some countries would ('.' for thousands).
std::optional<UsageError> ApplySeparators(const ConvertOptions& options);

// The help text (UTF-8), and the one line --version writes.
std::string HelpText();
std::string VersionText();
