#include "core/AmountText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Errors.h"
#include "tests/SeparatorsGuard.h"
#include "tests/core/TestValues.h"

namespace {

std::string ConvertErrorMessage(const std::string& text) {
  return "'" + text + "' n'est pas une valeur en virgule flottante correcte";
}

// ---------------------------------------------------------------------------
// Transforme

TEST(TransformeTest, RemovesSpacesAndNoBreakSpacesOnly) {
  const struct {
    std::string text;
    std::string cleaned;
  } cases[] = {
      {"1 234 567,5",            "1234567,5"},
      {"   ",                    ""},
      {"",                       ""},
      {"1\xA0" "000.00",         "1000.00"},     // no-break space, byte 160
      {" \xA0 12 \xA0",          "12"},
      {"1\t2\r\n3",              "1\t2\r\n3"},   // tabs and line breaks stay
      {"1,234.5",                "1,234.5"},
      {std::string("1\0 2", 4),  std::string("1\0" "2", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Transforme(c.text), c.cleaned);
  }
}

// ---------------------------------------------------------------------------
// ParseAmount

TEST(ParseAmountTest, ReadsWellFormedTexts) {
  const SeparatorsGuard separators('.', ',');
  const struct {
    const char* text;
    long double amount;
  } cases[] = {
      {"100",         100.0L},
      {"+5",          5.0L},
      {" 5",          5.0L},
      {"5 ",          5.0L},
      {"  -12.5  ",   -12.5L},
      {"1.",          1.0L},
      {".5",          0.5L},
      {"1e5",         100000.0L},
      {"1E+05",       100000.0L},
      {"1e",          1.0L},               // no exponent digit needed
      {"1e+",         1.0L},
      {"1e-",         1.0L},
      {"00012",       12.0L},
      {"655.957",     655.957L},
      {"6.55957",     6.55957L},
      {"0.1",         0.1L},               // nearest value, like the literal
      {"1E-3",        0.001L},
      {"152449.015",  152449.015L},
      {"12345678901234567890", 12345678901234567890.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StoredBytes(ParseAmount(c.text)), StoredBytes(c.amount));
  }
}

TEST(ParseAmountTest, ReadsZeroWithItsSign) {
  const SeparatorsGuard separators('.', ',');
  const struct {
    const char* text;
    bool negative;
  } cases[] = {
      {".",       false},
      {"0",       false},
      {"-.",      true},
      {"-0",      true},
      {".e5",     false},   // the separator alone counts as the number
      {"-.e",     true},
      {"0E4999",  false},   // a zero stays zero whatever the exponent
      {"1E-4999", false},   // underflow is no error
      {"-1E-4999", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const long double amount = ParseAmount(c.text);
    EXPECT_EQ(amount, 0.0L);
    EXPECT_EQ(std::signbit(amount), c.negative);
  }
}

TEST(ParseAmountTest, ReadsTheEdgesOfTheExtendedRange) {
  const SeparatorsGuard separators('.', ',');
  EXPECT_EQ(FormatAmount(ParseAmount("1E0500")), "1E500");  // reading stops at 500
  EXPECT_EQ(FormatAmount(ParseAmount("1E4932")), "1E4932");
  EXPECT_TRUE(std::isfinite(ParseAmount("1.18973149535723E4932")));
  const long double denormal = ParseAmount("1E-4940");
  EXPECT_GT(denormal, 0.0L);
  EXPECT_LT(denormal, std::numeric_limits<long double>::min());
}

TEST(ParseAmountTest, RejectsMalformedText) {
  const SeparatorsGuard separators('.', ',');
  const char* const texts[] = {
      "",  "-",    "+",     "- 5",   "++5",    "5-",     "e5",     "1 234.5", "1.2.3",
      "1e5.5",  "0x10",  "1,234.5", "1,5",    "abc",    "5a",     "1\t",      "1\r\n",
      "\t1",    "E",     "e",      "-e5",    "1e++5",   "1e5 5",  " ",        "1\xA0",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    try {
      ParseAmount(text);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), ConvertErrorMessage(text));
    }
  }
}

TEST(ParseAmountTest, RejectsOutOfRangeAndLeftoverExponentDigits) {
  const SeparatorsGuard separators('.', ',');
  const char* const texts[] = {
      "1E5000",   // the fourth digit ends the reading at 500; the "0" is left over
      "1E-5000",
      "0E5000",   // even for zero
      "2E4932",   // beyond the largest value
      "1E4999",
      "1.18973149535724E4932",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseAmount(text), EConvertError);
  }
}

TEST(ParseAmountTest, MessageQuotesTheWholeTextAsPassed) {
  const std::string longText = std::string(300, '7') + "x" + std::string(2, ' ');
  const std::string withBytes = std::string("\x80 \xE9\0", 4);
  for (const std::string& text : {std::string(""), std::string("  1 2 "), longText, withBytes}) {
    try {
      ParseAmount(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), ConvertErrorMessage(text));
    }
  }
  EXPECT_STREQ(EConvertError("").what(), "'' n'est pas une valeur en virgule flottante correcte");
}

TEST(ParseAmountTest, FollowsTheDecimalSeparator) {
  const SeparatorsGuard separators(',', ' ');
  EXPECT_EQ(ParseAmount("1,5"), 1.5L);
  EXPECT_EQ(ParseAmount(",5"), 0.5L);
  EXPECT_THROW(ParseAmount("1.5"), EConvertError);
  EXPECT_THROW(ParseAmount("1 000,5"), EConvertError);  // grouping is never read
}

TEST(ParseAmountTest, AccumulatesDigitsBeyondNineteenWithRounding) {
  const SeparatorsGuard separators('.', ',');
  // 2^64 + 1 needs 65 bits: the twentieth digit is added with rounding to
  // even, so the value is 2^64, while 2^64 + 3 rounds up to 2^64 + 4.
  EXPECT_EQ(StoredBytes(ParseAmount("18446744073709551617")), StoredBytes(0x1p64L));
  EXPECT_EQ(StoredBytes(ParseAmount("18446744073709551619")), StoredBytes(0x1p64L + 4));
  // A long fraction keeps every digit in D before the scale is applied.
  EXPECT_EQ(FormatAmount(ParseAmount("0." + std::string(40, '3'))), "0.33");
}

TEST(ParseAmountTest, LongFractionsReachBeyondTheTables) {
  const SeparatorsGuard separators('.', ',');
  // Scales of 10^-5120 and beyond: far below the range, zero.
  EXPECT_EQ(ParseAmount("0." + std::string(5200, '0') + "5"), 0.0L);
  // 300 significant digits after 4900 zeros: a scale of 10^-5200 on a D of
  // about 10^300 gives about 10^-4901, a normal value.
  const long double tiny = ParseAmount("0." + std::string(4900, '0') + std::string(300, '1'));
  EXPECT_GT(tiny, std::numeric_limits<long double>::min());
  // A D beyond the range overflows even when the scale would bring it back.
  EXPECT_THROW(ParseAmount("0." + std::string(5000, '9')), EConvertError);
}

// ---------------------------------------------------------------------------
// FormatAmount

TEST(FormatAmountTest, WritesNumberFormWithGroupingAndTwoDecimals) {
  const SeparatorsGuard separators('.', ',');
  const struct {
    long double amount;
    const char* text;
  } cases[] = {
      {100.0L,                     "100.00"},
      {655.957L,                   "655.96"},
      {500 * 6.55957L,             "3,279.79"},
      {1000.0L,                    "1,000.00"},
      {999999.98532355L,           "999,999.99"},
      {12345678901234.567L,        "12,345,678,901,234.60"},  // 14 integer digits: 2nd decimal 0
      {999999999999999.0L,         "999,999,999,999,999.00"},
      {123456789012345.67L,        "123,456,789,012,346.00"},  // 15 digits at most
      {-1234567.891L,              "-1,234,567.89"},
      {0.5L,                       "0.50"},
      {0.05L,                      "0.05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatAmount(c.amount), c.text);
  }
}

TEST(FormatAmountTest, RoundsHalfAwayFromZeroOnIntermediateDigits) {
  const SeparatorsGuard separators('.', ',');
  const struct {
    long double amount;
    const char* text;
  } cases[] = {
      {1.005L,   "1.01"},   // stored just below 1.005; 18 digits say ...500
      {0.125L,   "0.13"},
      {-0.125L,  "-0.13"},
      {0.005L,   "0.01"},   // no kept digit yet: the carry makes one
      {-0.005L,  "-0.01"},
      {0.0049L,  "0.00"},
      {-0.004L,  "0.00"},   // rounds to nothing: no sign
      {9.995L,   "10.00"},
      {99.995L,  "100.00"},
      {0.995L,   "1.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatAmount(c.amount), c.text);
  }
}

TEST(FormatAmountTest, WritesExponentFormFromTenToTheFifteen) {
  const SeparatorsGuard separators('.', ',');
  const long double largest = std::numeric_limits<long double>::max();
  const struct {
    long double amount;
    const char* text;
  } cases[] = {
      {1e15L,                     "1E15"},
      {999999999999999.5L,        "1E15"},  // the carry crosses into 16 digits
      {1e20L / 6.55957L,          "1.5244901723741E19"},
      {-1e300L * 6.55957L,        "-6.55957E300"},
      {1234567890123456789.0L,    "1.23456789012346E18"},
      {largest,                   "1.18973149535723E4932"},
      {-largest,                  "-1.18973149535723E4932"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatAmount(c.amount), c.text);
  }
  EXPECT_EQ(FormatAmount(ParseAmount("1.18973149535723E4932")), "1.18973149535723E4932");
}

TEST(FormatAmountTest, WritesZeroAndDenormalsWithoutSign) {
  const SeparatorsGuard separators('.', ',');
  for (const long double amount : {0.0L, -0.0L, std::numeric_limits<long double>::denorm_min(),
                                   -std::numeric_limits<long double>::denorm_min(),
                                   std::numeric_limits<long double>::min()}) {
    SCOPED_TRACE(StoredBytes(amount));
    EXPECT_EQ(FormatAmount(amount), "0.00");
  }
}

TEST(FormatAmountTest, WritesADefinedTextForWhatIsNoAmount) {
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"7FFF8000000000000000", "INF"},
      {"FFFF8000000000000000", "-INF"},
      {"7FFFC000000000000000", "NAN"},
      {"7FFF0000000000000001", "NAN"},  // pseudo-NaN
      {"40004000000000000000", "NAN"},  // unnormal: integer bit clear
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(FormatAmount(FromStoredBytes(c.bytes)), c.text);
  }
}

TEST(FormatAmountTest, UsesTheCurrentSeparators) {
  const struct {
    char decimal;
    char thousands;
    long double amount;
    const char* text;
  } cases[] = {
      {'.', ' ',    1000.0L,    "1 000.00"},
      {'.', '\xA0', 1000.0L,    "1\xA0" "000.00"},
      {'.', '.',    1000.0L,    "1.000.00"},
      {',', ' ',    1234567.5L, "1 234 567,50"},
      {',', '.',    1.5L,       "1,50"},
      {',', ' ',    0.0L,       "0,00"},
      {',', ' ',    1.5e20L,    "1,5E20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const SeparatorsGuard separators(c.decimal, c.thousands);
    EXPECT_EQ(FormatAmount(c.amount), c.text);
  }
}

TEST(FormatAmountTest, GroupedTextReadsBackOnlyAfterCleaningSpaces) {
  {
    const SeparatorsGuard separators('.', ',');
    EXPECT_THROW(ParseAmount(Transforme(FormatAmount(1000))), EConvertError);
  }
  for (const char thousands : {' ', '\xA0'}) {
    const SeparatorsGuard separators('.', thousands);
    EXPECT_EQ(ParseAmount(Transforme(FormatAmount(1234567.25L))), 1234567.25L);
  }
}

TEST(FormatAmountTest, NeverWritesMoreThanTwentyThreeCharacters) {
  const SeparatorsGuard separators('.', ',');
  EXPECT_EQ(FormatAmount(-999999999999999.0L), "-999,999,999,999,999.00");
  EXPECT_EQ(FormatAmount(-999999999999999.0L).size(), 23U);
  for (long double amount = 1e-5L; amount < 1e4930L; amount *= -7.3L) {
    SCOPED_TRACE(StoredBytes(amount));
    EXPECT_LE(FormatAmount(amount).size(), 23U);
  }
}

}  // namespace
