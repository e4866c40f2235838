/*
 * Turns the program's arguments into the options of a run or into the one usage error that ends
 * it, and sets the separators the conversion works with. ParseCommandLine makes a single pass with
 * an ArgumentReader, which gathers options and amounts and stops at the first bad argument;
 * questions that need the whole line, such as which direction was meant, wait until the pass is
 * over. ApplySeparators comes afterwards, with the parsed options, and writes process-wide
 * variables, so it must run before any amount is converted. The help and version texts are here
 * too.
 */
#include "convert/CommandLine.h"

#include <cstddef>

#include "convert/LineConverter.h"
#include "convert/TextSubstitution.h"
#include "convert/Translation.h"
#include "core/AmountText.h"
#include "core/Windows1252.h"

#ifndef VALCORIN_VERSION
// Has to be a string literal, because VersionText joins it to its neighbours by literal
// concatenation.
#define VALCORIN_VERSION "unknown"
#endif

namespace {

constexpr char WindowDecimalSeparator = '.';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes that stand for control characters: C0, DEL, and the five bytes the
// code page leaves undefined, which decode to C1 controls.
bool IsControl(char c) {
  // Where char is signed, bytes from 0x80 up are negative and would all pass the test below 0x20:
  // 0xE9 (é) would count as a control character without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
         byte == 0x90 || byte == 0x9D;
}

bool ReadsAsPartOfAnAmount(char c) {
  return IsDigit(c) || c == '+' || c == '-' || c == 'E' || c == 'e' || IsControl(c);
}

// The one Windows-1252 byte of a separator option's UTF-8 value.
std::variant<char, UsageError> SeparatorValue(std::string_view option, std::string_view value,
                                              bool isDecimal) {
  // '?' is what every character the code page lacks, and every malformed
  // byte, becomes when an amount is read: as a separator it would take them
  // all for one.
  if (value == "?") {
    return UsageError{Substituted(
        Translated("%1 cannot be '?', which stands for every character Windows-1252 lacks"),
        {option})};
  }
  // The length is counted in Windows-1252 bytes, not UTF-8 ones: "é" arrives as two bytes, becomes
  // one and passes, while "12" stays two and is refused. The size is tested first because front()
  // on an empty string is undefined.
  const std::string bytes = Utf8ToWindows1252(value);
  const bool oneCharacter = bytes.size() == 1 && bytes.front() != UnrepresentableCharacter;
  if (!oneCharacter) {
    return UsageError{Substituted(
        Translated("%1 takes one character that Windows-1252 holds, not '%2'"), {option, value})};
  }
  const char separator = bytes.front();
  // A space or no-break space is refused for decimals only; both remain valid between thousands.
  const bool removedByCleaning = separator == ' ' || separator == '\xA0';
  if (ReadsAsPartOfAnAmount(separator) || (isDecimal && removedByCleaning)) {
    return UsageError{
        Substituted(Translated("%1 cannot be '%2': it would not separate"), {option, value})};
  }
  return separator;
}

// Walks the arguments once; each step takes an option and its value, or an
// amount.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

  std::variant<ConvertOptions, UsageError> Read() {
    // The index moves past an argument before it is handled, so that TakeSeparator finds a
    // separate value at index_ and can step over it too.
    while (index_ < arguments_.size() && !error_) {
      TakeArgument(arguments_[index_++]);
    }
    if (error_) {
      return *error_;
    }
    // Tested before the direction, so "-f -e --help" shows the help; an error found during the
    // pass has already won by then.
    if (options_.action != ProgramAction::Convert) {
      return options_;
    }
    if (directionsConflict_) {
      return UsageError{Translated("--to-francs and --to-euros exclude each other")};
    }
    // options_.direction has a default and cannot tell whether a direction was given; the optional
    // can.
    if (!direction_) {
      return UsageError{Translated("say which way: --to-francs (-f) or --to-euros (-e)")};
    }
    options_.direction = *direction_;
    return options_;
  }

 private:
  void TakeArgument(std::string_view argument) {
    // Once options have ended, a second "--" is itself an amount.
    if (optionsEnded_ || IsAmount(argument)) {
      options_.amounts.push_back(argument);
    } else if (argument == "--") {
      optionsEnded_ = true;
    } else {
      TakeOption(argument);
    }
  }

  // "abc", "+5" and an empty argument count as amounts, to be judged when converted. A lone "-"
  // does not: it goes on to TakeOption and is refused as unknown.
  static bool IsAmount(std::string_view argument) {
    if (argument.empty() || argument.front() != '-') {
      return true;
    }
    return argument.size() > 1 && (IsDigit(argument[1]) || argument[1] == '.');
  }

  void TakeOption(std::string_view argument) {
    // Only the first '=' splits, so "--thousands-separator==" gives "=" as the value. Without an
    // '=', substr up to npos keeps the whole argument as the name. An empty value after '=' still
    // counts as attached, and SeparatorValue refuses it.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const std::optional<std::string_view> attached =
        equals == std::string_view::npos ? std::nullopt
                                         : std::optional(argument.substr(equals + 1));
    if (name == "--decimal-separator" || name == "--thousands-separator") {
      TakeSeparator(name, attached);
    } else if (attached) {
      Fail(Substituted(Translated("%1 takes no value"), {name}));
    } else {
      TakeFlag(name);
    }
  }

  void TakeFlag(std::string_view name) {
    if (name == "-f" || name == "--to-francs") {
      TakeDirection(ConversionDirection::EurosToFrancs);
    } else if (name == "-e" || name == "--to-euros") {
      TakeDirection(ConversionDirection::FrancsToEuros);
    } else if (name == "--no-grouping") {
      options_.grouping = false;
    } else if (name == "--strict") {
      options_.strict = true;
    } else if (name == "-h" || name == "--help") {
      options_.action = ProgramAction::ShowHelp;
    } else if (name == "--version") {
      // Help wins over the version in whichever order the two are given.
      if (options_.action != ProgramAction::ShowHelp) {
        options_.action = ProgramAction::ShowVersion;
      }
    } else {
      Fail(Substituted(Translated("unknown option '%1'"), {name}));
    }
  }

  void TakeDirection(ConversionDirection direction) {
    // Repeating one direction is harmless. A conflict, once seen, stays: "-f -e -f" is still
    // refused.
    directionsConflict_ = directionsConflict_ || (direction_ && *direction_ != direction);
    direction_ = direction;
  }

  void TakeSeparator(std::string_view name, std::optional<std::string_view> attached) {
    if (!attached && index_ == arguments_.size()) {
      Fail(Substituted(Translated("%1 needs a character"), {name}));
      return;
    }
    // The next argument is taken whatever it looks like: in "--decimal-separator -f" the value is
    // "-f", refused as two characters, and no direction is set.
    const std::string_view value = attached ? *attached : arguments_[index_++];
    const bool isDecimal = name == "--decimal-separator";
    const std::variant<char, UsageError> separator = SeparatorValue(name, value, isDecimal);
    if (const auto* error = std::get_if<UsageError>(&separator)) {
      Fail(error->message);
      return;
    }
    (isDecimal ? options_.decimalSeparator : options_.thousandsSeparator) =
        std::get<char>(separator);
  }

  void Fail(std::string message) {
    if (!error_) {
      error_ = UsageError{std::move(message)};
    }
  }

  // Held by reference, so the vector must outlive the reader. The amounts in options_ view the
  // same characters, which must last as long as the options are used.
  const std::vector<std::string_view>& arguments_;
  std::size_t index_ = 0;
  bool optionsEnded_ = false;
  std::optional<ConversionDirection> direction_;
  bool directionsConflict_ = false;
  ConvertOptions options_;
  std::optional<UsageError> error_;
};

// The character as the user sees it, for a message.
std::string Shown(char separator) { return Windows1252ToUtf8(std::string_view(&separator, 1)); }

}  // namespace

std::variant<ConvertOptions, UsageError> ParseCommandLine(
    const std::vector<std::string_view>& arguments) {
  return ArgumentReader(arguments).Read();
}

std::optional<UsageError> ApplySeparators(const ConvertOptions& options) {
  // Must come first: the lines below replace what it sets, and the thousands separator keeps the
  // locale's value when no option gives one.
  LoadSeparators();
  DecimalSeparator = options.decimalSeparator.value_or(WindowDecimalSeparator);
  ThousandSeparator = options.thousandsSeparator.value_or(ThousandSeparator);
  if (!options.grouping) {
    // Overrides --thousands-separator as well, and returns before the comparison, since two equal
    // separators do no harm when no grouping is written.
    ThousandSeparator = NoGroupingMark;
    return std::nullopt;
  }
  // Compared once both are settled, so it catches a clash from any source: a locale's '.' against
  // the default '.', or ',' given for both. With '.' from the locale and --decimal-separator=, the
  // two differ and the run goes on.
  if (ThousandSeparator == DecimalSeparator) {
    return UsageError{Substituted(Translated("the decimal and the thousands separator would both "
                                             "be '%1'; choose another with "
                                             "--thousands-separator, or --no-grouping"),
                                  {Shown(DecimalSeparator)})};
  }
  return std::nullopt;
}

// The whole text is a single key for the translation, so changing any of it means changing the
// catalogue's entry too, or the English is shown. The rate and limits are typed in by hand and do
// not follow the conversion code.
std::string HelpText() {
  return Translated(R"(Usage: valcorin-convert --to-francs|--to-euros [OPTION]... [AMOUNT]...
Converts amounts between euros and French francs at 6.55957 francs to one
euro, with the results the Valcorin window shows: two decimals, rounded half
away from zero. Amounts above 152449.015 euros or 6559569.934404 francs are
refused.

  -f, --to-francs              read euros, write francs
  -e, --to-euros               read francs, write euros
      --decimal-separator=C    read and write C as decimal separator (default .)
      --thousands-separator=C  group thousands with C (default: the locale's)
      --no-grouping            write no thousands separator
      --strict                 stop at the first amount that does not convert
  -h, --help                   show this help and exit
      --version                show the version and exit

Without AMOUNT, standard input is read: one amount a line, UTF-8, lines ending
in LF or CR LF; one result a line is written. Spaces and no-break spaces in an
amount are ignored. An empty line gives an empty line. An amount that is
refused or is no amount, and an overflow, give an empty line and a message on
standard error with the line number. An argument starting with '-' and a
digit or '.' is an amount; after -- every argument is one.

Exit status: 0 when every amount converted, 1 when some did not (or input or
output failed), 2 for a usage error or a run that failed as a whole (out of
memory).
)");
}

std::string VersionText() { return "valcorin-convert " VALCORIN_VERSION "\n"; }
