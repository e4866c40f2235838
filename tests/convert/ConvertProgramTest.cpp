#include "convert/ConvertProgram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "convert/CommandLine.h"
#include "core/Conversion.h"
#include "tests/SeparatorsGuard.h"
#include "tests/convert/TemporaryFile.h"

namespace {

struct ProgramRun {
  int status;
  std::string output;
  std::string errors;
};

// The program on `arguments` with `input` as its standard input, in the C
// locale (thousands separator ','); separators restored afterwards.
ProgramRun RunProgram(const std::vector<std::string_view>& arguments, const std::string& input = {}) {
  const SeparatorsGuard separators('.', ',');
  setenv("LC_ALL", "C", 1);
  const TemporaryFile in(input);
  const TemporaryFile out;
  const TemporaryFile err;
  const int outFd = open(out.Path().c_str(), O_WRONLY);
  const int errFd = open(err.Path().c_str(), O_WRONLY);
  const int status = RunConvertProgram(arguments, {in.Fd(), outFd, errFd});
  close(outFd);
  close(errFd);
  return {status, out.Contents(), err.Contents()};
}

const std::string NotAnAmount = " n'est pas une valeur en virgule flottante correcte";

TEST(ConvertProgramTest, OneResultLinePerAmount) {
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string input;
    int status;
    std::string output;
    std::string errors;
  } cases[] = {
      {"arguments",              {"-f", "100", "1000", "0.004"}, "",
       0, "655.96\n6,559.57\n0.03\n", ""},
      {"input",                  {"-f"}, "100\n1000\n0.004\n",
       0, "655.96\n6,559.57\n0.03\n", ""},
      {"CR LF input",            {"-f"}, "100\r\n1000\r\n",
       0, "655.96\n6,559.57\n", ""},
      {"last line without LF",   {"-e"}, "6.55957\n100",
       0, "1.00\n15.24\n", ""},
      {"empty input",            {"-e"}, "",
       0, "", ""},
      {"empty lines stay",       {"-e"}, "\n6.55957\n\n",
       0, "\n1.00\n\n", ""},
      {"spaces only",            {"-e"}, "  \n",
       1, "\n", "valcorin-convert: line 1: ''" + NotAnAmount + "\n"},
      {"byte order mark",        {"-e"}, "\xEF\xBB\xBF" "6.55957\n\xEF\xBB\xBF" "1\n",
       1, "1.00\n\n", "valcorin-convert: line 2: '?1'" + NotAnAmount + "\n"},
      {"each failure named",     {"-f"}, "abc\n100\n152449.0151\n-1.82E4931\n",
       1, "\n655.96\n\n\n",
       "valcorin-convert: line 1: 'abc'" + NotAnAmount + "\n"
       "valcorin-convert: line 3: Houla ! Tu es trop riche pour moi !\n"
       "valcorin-convert: line 4: D\xC3\xA9" "bordement en virgule flottante\n"},
      {"arguments named",        {"-e", "1", "x"}, "ignored\n",
       1, "0.15\n\n", "valcorin-convert: argument 2: 'x'" + NotAnAmount + "\n"},
      {"strict stops",           {"-f", "--strict"}, "100\nabc\n200\n",
       1, "655.96\n", "valcorin-convert: line 2: 'abc'" + NotAnAmount + "\n"},
      {"strict, all good",       {"-f", "--strict"}, "100\n\n200\n",
       0, "655.96\n\n1,311.91\n", ""},
      {"no grouping",            {"-f", "--no-grouping", "152449.015"}, "",
       0, "999999.99\n", ""},
      {"own separators",         {"-f", "--decimal-separator=,", "--thousands-separator= ", "1 000,5"}, "",
       0, "6 562,85\n", ""},
      {"too long a line",        {"-f"}, "1\n" + std::string(70000, '0') + "\n2\n",
       1, "6.56\n\n13.12\n", "valcorin-convert: line 2: longer than 65536 bytes, not read\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunProgram(c.arguments, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(run.errors, c.errors);
  }
}

TEST(ConvertProgramTest, UsageErrorsHelpAndVersion) {
  const struct {
    std::vector<std::string_view> arguments;
    int status;
    const char* outputStart;
    const char* errors;
  } cases[] = {
      {{},                  2, "", "valcorin-convert: say which way: --to-francs (-f) or --to-euros (-e)\n"
                                   "Try 'valcorin-convert --help'.\n"},
      {{"-f", "--bogus"},   2, "", "valcorin-convert: unknown option '--bogus'\n"
                                   "Try 'valcorin-convert --help'.\n"},
      {{"-f", "--thousands-separator=."}, 2, "",
       "valcorin-convert: the decimal and the thousands separator would both be '.'; choose another "
       "with --thousands-separator, or --no-grouping\nTry 'valcorin-convert --help'.\n"},
      {{"--help"},          0, "Usage: valcorin-convert --to-francs|--to-euros", ""},
      {{"--version"},       0, "valcorin-convert 1.0\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors);
    const ProgramRun run = RunProgram(c.arguments, "100\n");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.output.substr(0, std::string(c.outputStart).size()), c.outputStart);
    EXPECT_EQ(run.errors, c.errors);
  }
}

// Enough lines to fill the read buffer many times over, of every kind: each
// result line is what ConvertAmountText gives for that line alone.
TEST(ConvertProgramTest, LongInputGivesEachLineItsOwnResult) {
  const char* const texts[] = {"100", "12.50", "", "-0.005", "abc", "152449.0151", " 1 234.5 ", "1E-4940"};
  std::string input;
  std::string expected;
  const SeparatorsGuard separators('.', ',');
  for (int i = 0; i < 60000; ++i) {
    const std::string text = std::string(texts[i % 8]) + (i % 5 == 0 ? std::to_string(i) : "");
    input += text + (i % 2 == 0 ? "\n" : "\r\n");
    const ConvertedAmount converted = ConvertAmountText(text, ConversionDirection::FrancsToEuros);
    expected += (converted.outcome == ConversionOutcome::Converted ? converted.text : "") + "\n";
  }
  const ProgramRun run = RunProgram({"-e"}, input);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.output == expected);  // too long to print when it differs
  EXPECT_EQ(run.output.size(), expected.size());
}

}  // namespace
