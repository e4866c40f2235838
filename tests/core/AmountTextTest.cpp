/*
 * Checks the text side of amounts: cleaning a text of spaces, reading it into an extended value
 * and writing such a value back. Reading and writing both follow the current separators, so the
 * tests that depend on them set them through a guard first. Values that must match to the last bit
 * are compared as stored bytes. Text goes through Transforme, then ParseAmount, and comes out of
 * FormatAmount; grouped output can be read again only if its thousands separator is one that
 * Transforme removes.
 */
#include "core/AmountText.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Conversion.h"
#include "core/Errors.h"
#include "tests/SeparatorsGuard.h"
#include "tests/core/TestValues.h"

namespace {

// The lowest exponent field of a normal number with only the integer bit set, about 3.36E-4932.
// Nonzero values below it are denormals.
const Extended SmallestNormal = Extended::FromFields(false, 1, Extended::IntegerBit);
// 10^300 rounded to nearest: a scaling would round it twice.
const Extended TenToThe300 = FromStoredBytes("43E3BF21E44003ACDD2D");

// Spells the expected message out instead of taking it from EConvertError, so that a change of its
// wording fails the tests. The text goes in as it is, with spaces and odd bytes.
std::string ConvertErrorMessage(const std::string& text) {
  return "'" + text + "' n'est pas une valeur en virgule flottante correcte";
}

// ---------------------------------------------------------------------------
// Transforme

TEST(TransformeTest, RemovesSpacesAndNoBreakSpacesOnly) {
  // clang-format off
  const struct {
    // A std::string, as the last row holds a NUL and needs its explicit length of 4; a plain C
    // string would end there.
    std::string text;
    std::string cleaned;
  } cases[] = {
      {"1 234 567,5",           "1234567,5"},
      {"   ",                   ""},
      {"",                      ""},
      // no-break space, byte 160
      {"1\xA0" "000.00",        "1000.00"},
      {" \xA0 12 \xA0",         "12"},
      // tabs and line breaks stay
      {"1\t2\r\n3",             "1\t2\r\n3"},
      {"1,234.5",               "1,234.5"},
      {std::string("1\0 2", 4), std::string("1\0" "2", 3)},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Spaces go wherever they stand, inside the text as well as at its ends, and a text of nothing
    // but spaces becomes empty.
    EXPECT_EQ(Transforme(c.text), c.cleaned);
  }
}

// ---------------------------------------------------------------------------
// ParseAmount

TEST(ParseAmountTest, ReadsWellFormedTexts) {
  const SeparatorsGuard separators('.', ',');
  // clang-format off
  const struct {
    const char* text;
    const char* bytes;  // the nearest extended value, as stored
  } cases[] = {
      {"100",                  "4005C800000000000000"},
      {"+5",                   "4001A000000000000000"},
      {" 5",                   "4001A000000000000000"},
      {"5 ",                   "4001A000000000000000"},
      {"  -12.5  ",            "C002C800000000000000"},
      {"1.",                   "3FFF8000000000000000"},
      {".5",                   "3FFE8000000000000000"},
      {"1e5",                  "400FC350000000000000"},
      {"1E+05",                "400FC350000000000000"},
      // no exponent digit needed
      {"1e",                   "3FFF8000000000000000"},
      {"1e+",                  "3FFF8000000000000000"},
      {"1e-",                  "3FFF8000000000000000"},
      {"00012",                "4002C000000000000000"},
      {"655.957",              "4008A3FD3F7CED916873"},
      {"6.55957",              "4001D1E7FF583A53B8E5"},
      // nearest value, rounded up
      {"0.1",                  "3FFBCCCCCCCCCCCCCCCD"},
      {"1E-3",                 "3FF583126E978D4FDF3B"},
      {"152449.015",           "401094E040F5C28F5C29"},
      {"12345678901234567890", "403EAB54A98CEB1F0AD2"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Comparing bytes covers the sign, the exponent and every bit of the significand, so a result
    // one unit off in the last place fails.
    EXPECT_EQ(StoredBytes(ParseAmount(c.text)), c.bytes);
  }
}

// The sign is read before the digits matter, and it survives underflow: -1E-4999 is too small for
// any denormal and becomes a negative zero.
TEST(ParseAmountTest, ReadsZeroWithItsSign) {
  const SeparatorsGuard separators('.', ',');
  // clang-format off
  const struct {
    const char* text;
    bool negative;
  } cases[] = {
      {".",        false},
      {"0",        false},
      {"-.",       true},
      {"-0",       true},
      // the separator alone counts as the number
      {".e5",      false},
      {"-.e",      true},
      // a zero stays zero whatever the exponent
      {"0E4999",   false},
      // underflow is no error
      {"1E-4999",  false},
      {"-1E-4999", true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Extended amount = ParseAmount(c.text);
    // IsZero holds for both zeros, so the sign needs a check of its own.
    EXPECT_TRUE(amount.IsZero());
    EXPECT_EQ(amount.IsNegative(), c.negative);
  }
}

TEST(ParseAmountTest, ReadsTheEdgesOfTheExtendedRange) {
  const SeparatorsGuard separators('.', ',');
  EXPECT_EQ(FormatAmount(ParseAmount("1E0500")), "1E500");  // reading stops at 500
  // The first three exponent digits give 493, still below 500, so the fourth is read too and the
  // exponent becomes 4932.
  EXPECT_EQ(FormatAmount(ParseAmount("1E4932")), "1E4932");
  // These 15 digits lie just below the largest value; with a last digit of 4 the same text is out
  // of range.
  EXPECT_TRUE(ParseAmount("1.18973149535723E4932").IsFinite());
  // Below the smallest normal value but within reach of the denormals, so the result must be
  // neither zero nor normal.
  const Extended denormal = ParseAmount("1E-4940");
  EXPECT_GT(denormal, Extended());
  EXPECT_LT(denormal, SmallestNormal);
}

// ParseAmount skips plain spaces at the ends only. A space inside, a tab, a line break or a
// no-break space makes the text malformed, so text with grouping spaces has to pass through
// Transforme first.
TEST(ParseAmountTest, RejectsMalformedText) {
  const SeparatorsGuard separators('.', ',');
  // clang-format off
  const char* const texts[] = {
      "",
      "-",
      "+",
      "- 5",
      "++5",
      "5-",
      "e5",
      "1 234.5",
      "1.2.3",
      "1e5.5",
      "0x10",
      "1,234.5",
      "1,5",
      "abc",
      "5a",
      "1\t",
      "1\r\n",
      "\t1",
      "E",
      "e",
      "-e5",
      "1e++5",
      "1e5 5",
      " ",
      "1\xA0",
  };
  // clang-format on
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
      ParseAmount(text);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), ConvertErrorMessage(text));
    }
  }
}

// Two grounds lead to the same exception: exponent digits left over after the reading stops, and a
// value above the largest. 2E4932 is read to its end and fails on its size alone, as the largest
// is about 1.19E4932.
TEST(ParseAmountTest, RejectsOutOfRangeAndLeftoverExponentDigits) {
  const SeparatorsGuard separators('.', ',');
  // clang-format off
  const char* const texts[] = {
      // the fourth digit ends the reading at 500; the "0" is left over
      "1E5000",
      "1E-5000",
      // even for zero
      "0E5000",
      // beyond the largest value
      "2E4932",
      "1E4999",
      "1.18973149535724E4932",
  };
  // clang-format on
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseAmount(text), EConvertError);
  }
}

TEST(ParseAmountTest, MessageQuotesTheWholeTextAsPassed) {
  // Far longer than a usual amount and ending in two spaces: the message must neither cut nor trim
  // it.
  const std::string longText = std::string(300, '7') + "x" + std::string(2, ' ');
  // The length of 4 keeps the final NUL in the string.
  const std::string withBytes = std::string("\x80 \xE9\0", 4);
  for (const std::string& text : {std::string(""), std::string("  1 2 "), longText, withBytes}) {
    try {
      ParseAmount(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const EConvertError& error) {
      // Message() is compared here, not what(): a C string would end at the NUL in withBytes and
      // hide whether the rest was kept.
      EXPECT_EQ(error.Message(), ConvertErrorMessage(text));
    }
  }
  // The constructor takes the bare text and adds the quotes and the wording itself, even around
  // nothing.
  EXPECT_STREQ(EConvertError("").what(), "'' n'est pas une valeur en virgule flottante correcte");
}

TEST(ParseAmountTest, FollowsTheDecimalSeparator) {
  const SeparatorsGuard separators(',', ' ');
  EXPECT_EQ(StoredBytes(ParseAmount("1,5")), "3FFFC000000000000000");  // 1.5
  EXPECT_EQ(StoredBytes(ParseAmount(",5")), "3FFE8000000000000000");   // 0.5
  // The point is no second choice: with a decimal comma it is a character like any other and makes
  // the text malformed.
  EXPECT_THROW(ParseAmount("1.5"), EConvertError);
  EXPECT_THROW(ParseAmount("1 000,5"), EConvertError);  // grouping is never read
}

// Texts longer than the 19 digits a 64-bit significand holds: every digit
// goes into D with rounding, and the scale may lie beyond the tables.
// Expected bytes from the exact model in scripts/amount_reference.py.
TEST(ParseAmountTest, ReadsLongTextsDigitByDigit) {
  const SeparatorsGuard separators('.', ',');
  // clang-format off
  const struct {
    const char* why;
    // Built by count, since the length decides the case. For example, 300 ones after 4900 zeros
    // make D about 1.1E299; the 5200 decimals then scale it to about 1.1E-4901, still above the
    // smallest normal value.
    std::string text;
    const char* stored;  // nullptr: EConvertError
  } cases[] = {
      // 2^64 + 1 needs 65 bits: the twentieth digit is added with rounding to
      // even, so the value is 2^64, while 2^64 + 3 rounds up to 2^64 + 4.
      {"2^64 + 1 rounds to even",                                             "18446744073709551617",                                "403F8000000000000000"},
      {"2^64 + 3 rounds up",                                                  "18446744073709551619",                                "403F8000000000000002"},
      {"a long fraction keeps every digit in D",                              "0." + std::string(40, '3'),                           "3FFDAAAAAAAAAAAAAAAA"},
      {"a scale of 10^-5201: far below the range, zero",                      "0." + std::string(5200, '0') + "5",                   "00000000000000000000"},
      {"10^300 in D scaled by 10^-5200: about 10^-4901, normal",              "0." + std::string(4900, '0') + std::string(300, '1'), "0066A6D9AA143469085D"},
      {"a D beyond the range overflows though the scale would bring it back", "0." + std::string(5000, '9'),                         nullptr},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    if (c.stored == nullptr) {
      EXPECT_THROW(ParseAmount(c.text), EConvertError);
    } else {
      EXPECT_EQ(StoredBytes(ParseAmount(c.text)), c.stored);
    }
  }
}

// ---------------------------------------------------------------------------
// FormatAmount

TEST(FormatAmountTest, WritesNumberFormWithGroupingAndTwoDecimals) {
  const SeparatorsGuard separators('.', ',');
  // clang-format off
  const struct {
    Extended amount;
    // At most 15 significant digits are written, and zeros fill up the two decimals:
    // 12345678901234.567 has 14 integer digits, which leaves one decimal, .567 rounded to .6, and
    // a 0 follows.
    const char* text;
  } cases[] = {
      {Amount("100"),                 "100.00"},
      {Amount("655.957"),             "655.96"},
      {Amount("500") * FrancsPerEuro, "3,279.79"},
      {Amount("1000"),                "1,000.00"},
      {Amount("999999.98532355"),     "999,999.99"},
      // 14 integer digits: 2nd decimal 0
      {Amount("12345678901234.567"),  "12,345,678,901,234.60"},
      {Amount("999999999999999"),     "999,999,999,999,999.00"},
      // 15 digits at most
      {Amount("123456789012345.67"),  "123,456,789,012,346.00"},
      {Amount("-1234567.891"),        "-1,234,567.89"},
      {Amount("0.5"),                 "0.50"},
      {Amount("0.05"),                "0.05"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatAmount(c.amount), c.text);
  }
}

// The value first becomes 18 decimal digits, and those are rounded to two decimals. Rounding the
// binary value directly would give 1.00 for 1.005. A half goes away from zero on both sides, so
// 0.125 gives 0.13 and -0.125 gives -0.13.
TEST(FormatAmountTest, RoundsHalfAwayFromZeroOnIntermediateDigits) {
  const SeparatorsGuard separators('.', ',');
  // clang-format off
  const struct {
    Extended amount;
    const char* text;
  } cases[] = {
      // stored just below 1.005; 18 digits say ...500
      {Amount("1.005"),  "1.01"},
      {Amount("0.125"),  "0.13"},
      {Amount("-0.125"), "-0.13"},
      // no kept digit yet: the carry makes one
      {Amount("0.005"),  "0.01"},
      {Amount("-0.005"), "-0.01"},
      {Amount("0.0049"), "0.00"},
      // rounds to nothing: no sign
      {Amount("-0.004"), "0.00"},
      {Amount("9.995"),  "10.00"},
      {Amount("99.995"), "100.00"},
      {Amount("0.995"),  "1.00"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatAmount(c.amount), c.text);
  }
}

// The form is chosen after rounding to 15 digits: 999999999999999 still has the number form, while
// adding a half carries it to 1E15. The exponent form has no grouping and drops trailing zeros.
TEST(FormatAmountTest, WritesExponentFormFromTenToTheFifteen) {
  const SeparatorsGuard separators('.', ',');
  const Extended largest = Extended::Largest();
  // clang-format off
  const struct {
    Extended amount;
    const char* text;
  } cases[] = {
      {Amount("1e15"),                 "1E15"},
      // the carry crosses into 16 digits
      {Amount("999999999999999.5"),    "1E15"},
      {Amount("1E20") / FrancsPerEuro, "1.5244901723741E19"},
      {-TenToThe300 * FrancsPerEuro,   "-6.55957E300"},
      {Amount("1234567890123456789"),  "1.23456789012346E18"},
      {largest,                        "1.18973149535723E4932"},
      {-largest,                       "-1.18973149535723E4932"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatAmount(c.amount), c.text);
  }
  // The written digits of the largest value are rounded down, so they can be read again without
  // overflow and give the same text.
  EXPECT_EQ(FormatAmount(ParseAmount("1.18973149535723E4932")), "1.18973149535723E4932");
}

TEST(FormatAmountTest, WritesZeroAndDenormalsWithoutSign) {
  const SeparatorsGuard separators('.', ',');
  const Extended smallestDenormal = Extended::FromFields(false, 0, 1);
  // Exponent field zero with the integer bit set, an encoding that arithmetic does not normally
  // produce but stored bytes can hold.
  const Extended pseudoDenormal = Extended::FromFields(false, 0, Extended::IntegerBit);
  // All of these are far below half a cent, so they come out as a plain zero, and the negative
  // ones lose their sign.
  for (const Extended amount : {Extended(), -Extended(), smallestDenormal, -smallestDenormal,
                                pseudoDenormal, SmallestNormal}) {
    SCOPED_TRACE(StoredBytes(amount));
    EXPECT_EQ(FormatAmount(amount), "0.00");
  }
}

// No guard is needed: none of these texts contains a decimal or thousands separator.
TEST(FormatAmountTest, WritesADefinedTextForWhatIsNoAmount) {
  // clang-format off
  const struct {
    // Given as stored bytes, because a text beyond the range, such as 2E4932, throws instead of
    // yielding an infinity.
    const char* bytes;
    const char* text;
  } cases[] = {
      {"7FFF8000000000000000", "INF"},
      {"FFFF8000000000000000", "-INF"},
      {"7FFFC000000000000000", "NAN"},
      // pseudo-NaN
      {"7FFF0000000000000001", "NAN"},
      // unnormal: integer bit clear
      {"40004000000000000000", "NAN"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(FormatAmount(FromStoredBytes(c.bytes)), c.text);
  }
}

// Both separators are used as given, even when they are the same character, as in 1.000.00. The
// exponent form takes the decimal separator only.
TEST(FormatAmountTest, UsesTheCurrentSeparators) {
  // clang-format off
  const struct {
    char decimal;
    char thousands;
    Extended amount;
    const char* text;
  } cases[] = {
      {'.', ' ',    Amount("1000"),      "1 000.00"},
      {'.', '\xA0', Amount("1000"),      "1\xA0" "000.00"},
      {'.', '.',    Amount("1000"),      "1.000.00"},
      {',', ' ',    Amount("1234567.5"), "1 234 567,50"},
      {',', '.',    Amount("1.5"),       "1,50"},
      {',', ' ',    Amount("0"),         "0,00"},
      {',', ' ',    Amount("1.5e20"),    "1,5E20"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Made anew for each row and before the call, since FormatAmount uses the separators in force
    // when it runs.
    const SeparatorsGuard separators(c.decimal, c.thousands);
    EXPECT_EQ(FormatAmount(c.amount), c.text);
  }
}

TEST(FormatAmountTest, GroupedTextReadsBackOnlyAfterCleaningSpaces) {
  {
    const SeparatorsGuard separators('.', ',');
    // Transforme leaves the comma in 1,000.00, and ParseAmount reads no grouping, so the text is
    // refused.
    EXPECT_THROW(ParseAmount(Transforme(FormatAmount(Amount("1000")))), EConvertError);
  }
  for (const char thousands : {' ', '\xA0'}) {
    const SeparatorsGuard separators('.', thousands);
    // The round trip is exact because 1234567.25 has two decimals and a finite binary form; an
    // amount with more decimals would come back rounded.
    EXPECT_EQ(ParseAmount(Transforme(FormatAmount(Amount("1234567.25")))), Amount("1234567.25"));
  }
}

TEST(FormatAmountTest, NeverWritesMoreThanTwentyThreeCharacters) {
  const SeparatorsGuard separators('.', ',');
  // The longest text: a sign, 15 digits, four grouping marks, the decimal separator and two
  // decimals, 1 + 15 + 4 + 1 + 2 = 23.
  EXPECT_EQ(FormatAmount(Amount("-999999999999999")), "-999,999,999,999,999.00");
  EXPECT_EQ(FormatAmount(Amount("-999999999999999")).size(), 23U);
  // The factor is negative, so the sign alternates while the size grows, and only a positive
  // amount can end the loop. The last step stays in range: from just below 1E4930 two factors lead
  // to at most about 5.3E4931, under the largest value.
  for (Extended amount = Amount("1E-5"); amount < Amount("1E4930");
       amount = amount * Amount("-7.3")) {
    SCOPED_TRACE(StoredBytes(amount));
    EXPECT_LE(FormatAmount(amount).size(), 23U);
  }
}

}  // namespace
