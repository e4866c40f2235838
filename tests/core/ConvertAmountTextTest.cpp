#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "core/Errors.h"
#include "tests/SeparatorsGuard.h"
#include "tests/StandaloneRow.h"

namespace {

constexpr auto Euros = ConversionDirection::EurosToFrancs;
constexpr auto Francs = ConversionDirection::FrancsToEuros;
constexpr auto Converted = ConversionOutcome::Converted;
constexpr auto Refused = ConversionOutcome::Refused;
constexpr auto Unreadable = ConversionOutcome::Unreadable;
constexpr auto Overflow = ConversionOutcome::Overflow;
constexpr auto Empty = ConversionOutcome::Empty;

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
  // clang-format off
  const struct {
    ConversionDirection direction;
    const char* text;
    ConversionOutcome outcome;
    const char* result;
  } cases[] = {
      {Euros,  "100",                    Converted,  "655.96"},
      {Euros,  " 12 ",                   Converted,  "78.71"},
      // from the amount as read
      {Euros,  "0.004",                  Converted,  "0.03"},
      // no lower bound
      {Euros,  "-100",                   Converted,  "-655.96"},
      {Euros,  "-0",                     Converted,  "0.00"},
      {Euros,  ".",                      Converted,  "0.00"},
      // no-break space cleaned away
      {Euros,  "1\xA0" "000",            Converted,  "6,559.57"},
      // equal to the limit
      {Euros,  "152449.015",             Converted,  "999,999.99"},
      // reads as the limit
      {Euros,  "152449.015000000000001", Converted,  "999,999.99"},
      // next value above
      {Euros,  "152449.01500000000001",  Refused,    "Houla ! Tu es trop riche pour moi !"},
      {Euros,  "152449.0151",            Refused,    "Houla ! Tu es trop riche pour moi !"},
      // denormal, silently
      {Euros,  "1E-4940",                Converted,  "0.00"},
      {Euros,  "-1.81E4931",             Converted,  "-1.18728217E4932"},
      {Euros,  "-1.82E4931",             Overflow,   "D\xE9" "bordement en virgule flottante"},
      {Francs, "-1.82E4931",             Converted,  "-2.77457211372087E4930"},
      // quotient exactly 1
      {Francs, "6.55957",                Converted,  "1.00"},
      {Francs, "100",                    Converted,  "15.24"},
      {Francs, "6559569.934404",         Converted,  "999,999.99"},
      {Francs, "6559569.9344040000002",  Converted,  "999,999.99"},
      {Francs, "6559569.9344040000003",  Refused,    "Houla ! Tu es trop riche pour moi !"},
      {Francs, "6559569.935",            Refused,    "Houla ! Tu es trop riche pour moi !"},
      {Francs, " a b c ",                Unreadable, "'abc' n'est pas une valeur en virgule flottante correcte"},
      {Francs, "   ",                    Unreadable, "'' n'est pas une valeur en virgule flottante correcte"},
      {Euros,  "1,5",                    Unreadable, "'1,5' n'est pas une valeur en virgule flottante correcte"},
      {Euros,  "1\r\n",                  Unreadable, "'1\r\n' n'est pas une valeur en virgule flottante correcte"},
      {Euros,  "",                       Empty,      ""},
      {Francs, "",                       Empty,      ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.direction == Euros ? "euros" : "francs") + " \"" + c.text + "\"");
    const ConvertedAmount converted = ConvertAmountText(c.text, c.direction);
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
