/*
 * Checks the two steps between a command line and usable settings: ParseCommandLine turns
 * arguments into either a ConvertOptions or a UsageError, and ApplySeparators then settles the
 * global DecimalSeparator and ThousandSeparator from those options and the locale. Most tests walk
 * a table of cases, tracing each row by its arguments so that a failure names its row. The parsing
 * tests look only at the returned value. The ApplySeparators tests change process-wide state, so
 * they hold guards for the separators and LC_ALL around each call, and they must parse first
 * because ApplySeparators takes the parsed options.
 */
#include "convert/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/LineConverter.h"
#include "core/AmountText.h"
#include "tests/EnvironmentVariableGuard.h"
#include "tests/SeparatorsGuard.h"

namespace {

// Both short names give the target currency: Francs goes with -f and Euros with -e.
constexpr auto Francs = ConversionDirection::EurosToFrancs;
constexpr auto Euros = ConversionDirection::FrancsToEuros;

// Flattens a list so that a table row can state it as one literal. An empty part still leaves its
// bar: "" and " 5 " give "| 5 ". No parts and a single empty part both give "", so the result
// cannot tell these two apart.
std::string Joined(const std::vector<std::string_view>& parts) {
  std::string joined;
  for (std::size_t index = 0; index < parts.size(); ++index) {
    joined += index == 0 ? "" : "|";
    joined += parts[index];
  }
  return joined;
}

// Rows cover both spellings of a value, "--name value" and "--name=value", and where an argument
// stops being an option: "-100" and "-.5" count as amounts, and after "--" even "--strict" does.
TEST(ParseCommandLineTest, TakesOptionsAndAmountsInAnyOrder) {
  const struct {
    std::vector<std::string_view> arguments;
    ConversionDirection direction;
    const char* amounts;  // joined with '|'
    bool strict;
    bool grouping;
    // One Windows-1252 byte, although the argument is UTF-8: the two bytes C2 A0 are expected back
    // as the single byte A0.
    char decimal;    // 0: not given
    char thousands;  // 0: not given
  } cases[] = {
      {{"-f"}, Francs, "", false, true, 0, 0},
      {{"--to-euros", "100", "12.5"}, Euros, "100|12.5", false, true, 0, 0},
      {{"100", "-e", "200"}, Euros, "100|200", false, true, 0, 0},
      {{"-f", "-100", "-.5", "-0"}, Francs, "-100|-.5|-0", false, true, 0, 0},  // negatives are
                                                                                // amounts
      {{"-f", "--", "-x", "--strict"}, Francs, "-x|--strict", false, true, 0, 0},
      {{"-f", "", " 5 "}, Francs, "| 5 ", false, true, 0, 0},
      {{"-f", "-f", "--strict"}, Francs, "", true, true, 0, 0},  // the same way twice
      {{"-e", "--no-grouping"}, Euros, "", false, false, 0, 0},
      {{"-e", "--decimal-separator", ","}, Euros, "", false, true, ',', 0},
      {{"-e", "--decimal-separator=,"}, Euros, "", false, true, ',', 0},
      {{"-e", "--thousands-separator= "}, Euros, "", false, true, 0, ' '},
      {{"-e", "--thousands-separator=\xC2\xA0"}, Euros, "", false, true, 0, '\xA0'},
      {{"-e", "--thousands-separator", "'"}, Euros, "", false, true, 0, '\''},
      {{"-e", "--decimal-separator=\xC2\xB7"}, Euros, "", false, true, '\xB7', 0},  // middle dot
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const auto parsed = ParseCommandLine(c.arguments);
    // The streamed message is evaluated only when the assertion fails, which is when the variant
    // holds a UsageError, so std::get does not throw there.
    ASSERT_TRUE(std::holds_alternative<ConvertOptions>(parsed))
        << std::get<UsageError>(parsed).message;
    const auto& options = std::get<ConvertOptions>(parsed);
    EXPECT_EQ(options.action, ProgramAction::Convert);
    EXPECT_EQ(options.direction, c.direction);
    EXPECT_EQ(Joined(options.amounts), c.amounts);
    EXPECT_EQ(options.strict, c.strict);
    EXPECT_EQ(options.grouping, c.grouping);
    // An absent separator becomes 0 here, which lets one char column state both "not given" and
    // the expected character.
    EXPECT_EQ(options.decimalSeparator.value_or(0), c.decimal);
    EXPECT_EQ(options.thousandsSeparator.value_or(0), c.thousands);
  }
}

// Help wins over version in either order, and both win over the clash of -f with -e, which on its
// own is a usage error.
TEST(ParseCommandLineTest, HelpAndVersionNeedNoDirection) {
  const struct {
    std::vector<std::string_view> arguments;
    ProgramAction action;
  } cases[] = {
      {{"--help"}, ProgramAction::ShowHelp},
      {{"-h", "-f", "-e"}, ProgramAction::ShowHelp},  // even beside a conflict
      {{"-e", "-f", "--version"}, ProgramAction::ShowVersion},
      {{"--version"}, ProgramAction::ShowVersion},
      {{"--version", "--help"}, ProgramAction::ShowHelp},
      {{"--help", "--version"}, ProgramAction::ShowHelp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const auto parsed = ParseCommandLine(c.arguments);
    ASSERT_TRUE(std::holds_alternative<ConvertOptions>(parsed));
    // Only the action is compared, as some rows name no direction and others name two.
    EXPECT_EQ(std::get<ConvertOptions>(parsed).action, c.action);
  }
}

// Messages are compared whole, and they quote the refused value with its raw bytes: a tab or a
// lone C3 appears unescaped. With several faults the leftmost is reported, so "-x" is named and
// "-y" is not.
TEST(ParseCommandLineTest, RefusesWhatCannotRun) {
  const struct {
    std::vector<std::string_view> arguments;
    const char* message;
  } cases[] = {
      {{}, "say which way: --to-francs (-f) or --to-euros (-e)"},
      {{"100"}, "say which way: --to-francs (-f) or --to-euros (-e)"},
      {{"-f", "-e"}, "--to-francs and --to-euros exclude each other"},
      {{"-f", "--to-euros"}, "--to-francs and --to-euros exclude each other"},
      {{"-f", "-x"}, "unknown option '-x'"},
      {{"-f", "-"}, "unknown option '-'"},
      {{"-f", "-fe"}, "unknown option '-fe'"},
      {{"-f", "--strict=yes"}, "--strict takes no value"},
      {{"-f", "--decimal-separator"}, "--decimal-separator needs a character"},
      {{"-f", "--decimal-separator="},
       "--decimal-separator takes one character that Windows-1252 holds, not ''"},
      {{"-f", "--decimal-separator=,,"},
       "--decimal-separator takes one character that Windows-1252 holds, not ',,'"},
      {{"-f", "--thousands-separator=\xE2\x80\xAF"},
       "--thousands-separator takes one character that Windows-1252 holds, not '\xE2\x80\xAF'"},
      {{"-f", "--thousands-separator=\xC3"},
       "--thousands-separator takes one character that Windows-1252 holds, not '\xC3'"},
      {{"-f", "--decimal-separator=5"}, "--decimal-separator cannot be '5': it would not separate"},
      {{"-f", "--thousands-separator=-"},
       "--thousands-separator cannot be '-': it would not separate"},
      {{"-f", "--thousands-separator=+"},
       "--thousands-separator cannot be '+': it would not separate"},
      {{"-f", "--decimal-separator=e"}, "--decimal-separator cannot be 'e': it would not separate"},
      {{"-f", "--decimal-separator=E"}, "--decimal-separator cannot be 'E': it would not separate"},
      {{"-f", "--thousands-separator=\t"},
       "--thousands-separator cannot be '\t': it would not separate"},
      {{"-f", "--decimal-separator= "}, "--decimal-separator cannot be ' ': it would not separate"},
      {{"-f", "--decimal-separator=\xC2\xA0"},
       "--decimal-separator cannot be '\xC2\xA0': it would not separate"},
      // '?' stands for every character the code page lacks, and any byte
      // that is no UTF-8.
      {{"-f", "--decimal-separator=?"},
       "--decimal-separator cannot be '?', which stands for every character Windows-1252 lacks"},
      {{"-f", "--thousands-separator", "?"},
       "--thousands-separator cannot be '?', which stands for every character Windows-1252 "
       "lacks"},
      {{"-f", "-x", "-y"}, "unknown option '-x'"},  // the first fault is told
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const auto parsed = ParseCommandLine(c.arguments);
    // Must stop the test on failure, since std::get on the next line would throw if the parse had
    // succeeded.
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
  }
}

// Each source overrides the one before, and the clash is judged only on the final pair. Under
// de_DE the thousands mark is '.', which meets the decimal '.' and is refused; adding
// --decimal-separator=, gives ',' and '.', which is accepted.
TEST(ApplySeparatorsTest, LocaleThenTheWindowsDecimalThenTheOptions) {
  const struct {
    const char* locale;
    std::vector<std::string_view> options;
    char decimal;
    char thousands;
    // Even in a refused row the two characters above are expected in the globals: ApplySeparators
    // has stored the colliding pair by the time it returns its error.
    bool refused;
  } cases[] = {
      {"C", {}, '.', ',', false},
      {"en_US.UTF-8", {}, '.', ',', false},
      {"fr_FR.UTF-8", {}, '.', ',', false},  // U+202F is no Windows-1252 character
      {"C", {"--decimal-separator=,", "--thousands-separator=."}, ',', '.', false},
      {"C", {"--thousands-separator= "}, '.', ' ', false},
      {"C", {"--no-grouping"}, '.', NoGroupingMark, false},
      {"C", {"--thousands-separator=."}, '.', '.', true},
      {"C", {"--decimal-separator=,"}, ',', ',', true},
      {"de_DE.UTF-8", {}, '.', '.', true},  // groups with '.'
      {"de_DE.UTF-8", {"--no-grouping"}, '.', NoGroupingMark, false},
      {"de_DE.UTF-8", {"--thousands-separator= "}, '.', ' ', false},
      {"de_DE.UTF-8", {"--decimal-separator=,"}, ',', '.', false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + Joined(c.options));
#ifdef _WIN32
    // Windows reads the user's locale from the system, not from LC_ALL: the
    // core's own tests start a program in each locale.
    if (std::string_view(c.locale) != "C") {
      continue;
    }
#endif
    // No row expects a literal '#', so a separator that ApplySeparators failed to set would show
    // up below. Both guards are named locals because a temporary would end its effect before the
    // call.
    const SeparatorsGuard separators('#', '#');
    const EnvironmentVariableGuard locale("LC_ALL", c.locale);
    // The row is const, so it is copied before a direction is added; without -f or -e the parse
    // would give a UsageError and never reach ApplySeparators.
    std::vector<std::string_view> arguments = c.options;
    arguments.push_back("-f");
    const auto parsed = ParseCommandLine(arguments);
    ASSERT_TRUE(std::holds_alternative<ConvertOptions>(parsed));
    const std::optional<UsageError> error = ApplySeparators(std::get<ConvertOptions>(parsed));
    EXPECT_EQ(error.has_value(), c.refused);
    EXPECT_EQ(DecimalSeparator, c.decimal);
    EXPECT_EQ(ThousandSeparator, c.thousands);
  }
}

// The middle dot goes in as the UTF-8 bytes C2 B7, is held as the single byte B7, and must be
// turned back into UTF-8 for the message.
TEST(ApplySeparatorsTest, TellsWhichCharacterCollides) {
  const SeparatorsGuard separators('.', ',');
  const EnvironmentVariableGuard locale("LC_ALL", "C");
  // Parsing accepts two equal separators, since each is valid by itself; only ApplySeparators
  // compares them.
  const auto parsed =
      ParseCommandLine({"-f", "--decimal-separator=\xC2\xB7", "--thousands-separator=\xC2\xB7"});
  const std::optional<UsageError> error = ApplySeparators(std::get<ConvertOptions>(parsed));
  // Guards the dereference below, which is undefined on an empty optional.
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message,
            "the decimal and the thousands separator would both be '\xC2\xB7'; choose another with "
            "--thousands-separator, or --no-grouping");
}

}  // namespace
