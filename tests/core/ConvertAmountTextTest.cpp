#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "core/Errors.h"
#include "tests/SeparatorsGuard.h"
#include "tests/StandaloneRow.h"
#include "tests/core/ConversionCases.h"

namespace {

using namespace conversion_cases;

const char* OutcomeName(ConversionOutcome outcome) {
  switch (outcome) {
    case ConversionOutcome::Empty:
      return "empty";
    case ConversionOutcome::Converted:
      return "converted";
    case ConversionOutcome::Refused:
      return "refused";
    case ConversionOutcome::Unreadable:
      return "unreadable";
    case ConversionOutcome::Overflow:
      return "overflow";
  }
  return "?";
}

// What the window's row shows for `entry`, told the same way: the result
// caption when it converts, the refusal, or the message of the exception that
// leaves the conversion.
ConvertedAmount RowConversion(const std::string& entry, ConversionDirection direction) {
  StandaloneRow row(entry, "untouched");
  bool refused = false;
  const PlainMessageSink sink = [&refused](const std::string&) { refused = true; };
  try {
    if (direction == Euros) {
      ConversionEurosFrancs(row, sink);
    } else {
      ConversionFrancsEuros(row, sink);
    }
  } catch (const EConvertError& error) {
    return {Unreadable, error.Message()};
  } catch (const EOverflow& error) {
    return {Overflow, error.what()};
  }
  if (refused) {
    return {Refused, TooRichMessage};
  }
  if (row.caption == "untouched") {
    return {Empty, ""};
  }
  return {Converted, row.caption};
}

TEST(ConvertAmountTextTest, GivesWhatTheRowShows) {
  const SeparatorsGuard separators('.', ',');
  for (const ConversionCase& c : ConversionCases) {
    SCOPED_TRACE(std::string(RowName(c.direction)) + " \"" + c.entry + "\"");
    const ConvertedAmount converted = ConvertAmountText(c.entry, c.direction);
    EXPECT_STREQ(OutcomeName(converted.outcome), OutcomeName(c.outcome));
    EXPECT_EQ(converted.text, c.result);
  }
}

// Texts of every kind under several separators: the one reading of
// ConvertAmountText and the row's several readings agree in every case.
TEST(ConvertAmountTextTest, AgreesWithTheRowConversion) {
  // clang-format off
  const char* const texts[] = {
      "100",
      "12.50",
      "1500",
      " 1 500 ",
      "0.004",
      "0.005",
      "-0.005",
      "1.005",
      "-0",
      ".",
      "-.",
      "+5",
      "1e",
      "1E+05",
      "1E0500",
      "1E4932",
      "2E4932",
      "1E-4999",
      "1E5000",
      "152449.015",
      "152449.0151",
      "152449.01500000000001",
      "6559569.934404",
      "6559569.9344040000003",
      "6559569.935",
      "-152449.0151",
      "-1.81E4931",
      "-1.82E4931",
      "1,5",
      "1,234.5",
      "1.2.3",
      "abc",
      "",
      " ",
      "\xA0",
      "1\t5",
      "1\r\n",
      "12345678901234567890123",
      "0.0000000000000000000000000000001",
      "999999999999999",
      "-6559569.934404",
  };
  // clang-format on
  // clang-format off
  const struct {
    char decimal;
    char thousands;
  } separatorPairs[] = {
      {'.', ','},
      {'.', ' '},
      {'.', '\xA0'},
      {',', '.'},
      {'.', '\''},
  };
  // clang-format on
  for (const auto& separatorPair : separatorPairs) {
    const SeparatorsGuard separators(separatorPair.decimal, separatorPair.thousands);
    for (const char* text : texts) {
      for (const ConversionDirection direction : {Euros, Francs}) {
        SCOPED_TRACE(std::string("separators '") + separatorPair.decimal + "' '" +
                     separatorPair.thousands + "', " + (direction == Euros ? "euros" : "francs") +
                     " \"" + text + "\"");
        const ConvertedAmount expected = RowConversion(text, direction);
        const ConvertedAmount converted = ConvertAmountText(text, direction);
        EXPECT_STREQ(OutcomeName(converted.outcome), OutcomeName(expected.outcome));
        EXPECT_EQ(converted.text, expected.text);
      }
    }
  }
}

// An unreadable text and an overflow end in a caught exception inside; the
// caller's floating-point flags come out as they went in either way.
TEST(ConvertAmountTextTest, LeavesTheCallersFlagsAlone) {
  const SeparatorsGuard separators('.', ',');
  for (const char* text : {"100", "abc", "-1.82E4931", "1E-4940", "152449.0151"}) {
    SCOPED_TRACE(text);
    std::feclearexcept(FE_ALL_EXCEPT);
    ConvertAmountText(text, Euros);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  }
}

}  // namespace
