/*
 * Runs the euros and francs conversions on a FakeRow and checks three things: the caption and
 * entry left behind, the selection, and the exact sequence of calls made on the row. The shared
 * table drives the converted and refused outcomes, while the other tests pin what a table cannot
 * show: call order, failures halfway through, and converting twice. The conversions read the
 * global separators, so each test starts from the fixture's guard, and tests that vary them set up
 * another guard inside their loop.
 */
#include "core/Conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AmountText.h"
#include "core/Errors.h"
#include "tests/SeparatorsGuard.h"
#include "tests/core/ConversionCases.h"
#include "tests/core/FakeRow.h"
#include "tests/core/TestValues.h"

namespace {

using Conversion = void (*)(ConversionRow&, const PlainMessageSink&);
constexpr Conversion EurosRow = ConversionEurosFrancs;
constexpr Conversion FrancsRow = ConversionFrancsEuros;

// Spelled out here instead of taken from TooRichMessage, so a change of wording fails the
// call-sequence test below.
const std::string TooRich = "Houla ! Tu es trop riche pour moi !";

// The conversions as the window runs them: "." for decimals.
class ConversionTest : public testing::Test {
 protected:
  SeparatorsGuard separators_{'.', ','};
};

Conversion RowConversion(ConversionDirection direction) {
  return direction == ConversionDirection::EurosToFrancs ? EurosRow : FrancsRow;
}

TEST_F(ConversionTest, ConvertsAmountsWithinTheLimit) {
  for (const ConversionCase& c : ConversionCases) {
    if (c.outcome != ConversionOutcome::Converted) {
      continue;
    }
    SCOPED_TRACE(std::string(RowName(c.direction)) + " row, entry \"" + c.entry + "\"");
    FakeRow row(c.entry);
    RowConversion(c.direction)(row, row.Sink());
    EXPECT_EQ(row.Caption(), c.result);
    // A Converted or Refused case must have a non-null rewritten text, because comparing a
    // std::string with a null pointer is undefined.
    EXPECT_EQ(row.Entry(), c.rewritten);
    EXPECT_FALSE(row.Selected());
  }
}

TEST_F(ConversionTest, RefusesAboveLimit) {
  for (const ConversionCase& c : ConversionCases) {
    if (c.outcome != ConversionOutcome::Refused) {
      continue;
    }
    SCOPED_TRACE(std::string(RowName(c.direction)) + " row, entry \"" + c.entry + "\"");
    // The old caption differs from "?", so the check below proves that a refusal replaces it.
    FakeRow row(c.entry, "12.00");
    RowConversion(c.direction)(row, row.Sink());
    EXPECT_EQ(row.Caption(), "?");
    EXPECT_EQ(row.Entry(), c.rewritten);
    EXPECT_TRUE(row.Selected());
    EXPECT_EQ(row.Calls().back(), "SelectEntryText");
  }
}

// The read numbers matter beyond this test: read 4 belongs to step 5 and read 5 to step 6, and
// LeavesTheRowAsTheFailedStepFoundIt relies on that count to interfere at a chosen step.
TEST_F(ConversionTest, ReadsFiveTimesAndWritesResultBeforeEntryWhenConverting) {
  FakeRow row("100");
  ConversionEurosFrancs(row, row.Sink());
  const std::vector<std::string> expected = {
      "EntryText",                             // 1. empty?
      "EntryText", "SetEntryText 100",         // 2. cleaned
      "EntryText",                             // 3. compared amount
      "EntryText", "SetResultCaption 655.96",  // 5. result
      "EntryText", "SetEntryText 100.00",      // 6. entry rewritten
  };
  EXPECT_EQ(row.Calls(), expected);
}

// The entry is only 0.0001 above the limit. The sink logs into the same call list as the row,
// which is how the message's place between the "?" and the rewritten entry can be checked.
TEST_F(ConversionTest, ShowsRefusalBetweenCaptionAndRewrite) {
  FakeRow row("152449.0151");
  ConversionEurosFrancs(row, row.Sink());
  const std::vector<std::string> expected = {
      "EntryText",
      "EntryText",
      "SetEntryText 152449.0151",
      "EntryText",
      "SetResultCaption ?",           // 7.
      "ShowPlainMessage " + TooRich,  // 8.
      "EntryText",
      "SetEntryText 152,449.02",  // 9.
      "SelectEntryText",          // 10.
  };
  EXPECT_EQ(row.Calls(), expected);
}

TEST_F(ConversionTest, DoesNothingForAnEmptyEntry) {
  for (const Conversion convert : {EurosRow, FrancsRow}) {
    FakeRow row("", "655.96");
    convert(row, row.Sink());
    // The whole list is compared, so even a write that put back the same text would fail.
    EXPECT_EQ(row.Calls(), std::vector<std::string>{"EntryText"});
    EXPECT_EQ(row.Caption(), "655.96");
  }
}

TEST_F(ConversionTest, SpacesOnlyBecomeEmptyAndUnreadable) {
  // Three spaces are not empty at step 1, so the conversion goes on; cleaning then writes back "",
  // and parsing that throws before the caption is touched.
  FakeRow row("   ", "655.96");
  try {
    ConversionFrancsEuros(row, row.Sink());
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'' n'est pas une valeur en virgule flottante correcte");
  }
  EXPECT_EQ(row.Entry(), "");
  EXPECT_EQ(row.Caption(), "655.96");
}

// Each row of this table stops the conversion at one step; what the row
// holds then is what the user sees behind the error box.
TEST_F(ConversionTest, LeavesTheRowAsTheFailedStepFoundIt) {
  const auto decimalComma = [] { DecimalSeparator = ','; };
  // clang-format off
  const struct {
    const char* failure;
    Conversion convert;
    const char* entry;
    // Number of the EntryText call before which the decimal separator changes. When the amount is
    // refused, read 4 is the one in step 9: 2.5E5 is above 152449.015, so the caption is already
    // "?" when the parse fails.
    int readToInterfere;  // 0: none
    const char* message;
    const char* caption;
    const char* lastCall;
  } cases[] = {
      {"parse in step 3",    EurosRow,  " a b c ",    0, "'abc' n'est pas une valeur en virgule flottante correcte",   "old",  "EntryText"},
      {"parse in step 5",    FrancsRow, "1.5",        4, "'1.5' n'est pas une valeur en virgule flottante correcte",   "old",  "EntryText"},
      {"overflow in step 5", EurosRow,  "-1.82E4931", 0, "D\xE9" "bordement en virgule flottante",                     "old",  "EntryText"},
      {"parse in step 6",    EurosRow,  "1.5",        5, "'1.5' n'est pas une valeur en virgule flottante correcte",   "9.84", "EntryText"},
      {"parse in step 9",    EurosRow,  "2.5E5",      4, "'2.5E5' n'est pas une valeur en virgule flottante correcte", "?",    "EntryText"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failure);
    // Needed for each case, since decimalComma leaves the global separator at ',' and the next
    // case must start from '.'.
    const SeparatorsGuard separators('.', ',');
    FakeRow row(c.entry, "old");
    if (c.readToInterfere != 0) {
      row.BeforeRead(c.readToInterfere, decimalComma);
    }
    std::string message;
    try {
      c.convert(row, row.Sink());
      // Records a failure without throwing, so the catch below does not swallow it.
      ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
      message = error.what();
    }
    EXPECT_EQ(message, c.message);
    // Every failure here comes after step 2 and before the rewrite, so the entry holds the cleaned
    // text: " a b c " has become "abc".
    EXPECT_EQ(row.Entry(), Transforme(c.entry));
    EXPECT_EQ(row.Caption(), c.caption);
    EXPECT_FALSE(row.Selected());
    EXPECT_EQ(row.Calls().back(), c.lastCall);
  }
}

// Negative amounts pass the upper limit. Multiplying gives about -1.194E4932, beyond the largest
// extended value of about 1.1897E4932, whereas dividing gives about -2.77E4930, which fits.
TEST_F(ConversionTest, RaisesOverflowOnlyForTheEurosRow) {
  FakeRow euros("-1.82E4931");
  EXPECT_THROW(ConversionEurosFrancs(euros, euros.Sink()), EOverflow);
  FakeRow francs("-1.82E4931");
  EXPECT_NO_THROW(ConversionFrancsEuros(francs, francs.Sink()));
}

// The second run reads the entry the first one rewrote. A space or no-break space is cleaned away
// again, so "1 000.00" reads as 1000, but the comma in "1,000.00" stays and makes the text
// unreadable.
TEST_F(ConversionTest, SecondConversionDependsOnTheThousandsSeparator) {
  // clang-format off
  const struct {
    char thousands;
    const char* entry;
    const char* secondCaption;  // nullptr: EConvertError
  } cases[] = {
      {' ',    "1000",       "6 559.57"},
      {'\xA0', "1000",       "6\xA0" "559.57"},
      // 152449.02 is above the limit
      {' ',    "152449.015", "?"},
      {'\xA0', "152449.015", "?"},
      {',',    "1000",       nullptr},
      {',',    "152449.015", nullptr},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " with separator " + c.thousands);
    const SeparatorsGuard separators('.', c.thousands);
    FakeRow row(c.entry);
    ConversionEurosFrancs(row, row.Sink());
    const std::string rewritten = row.Entry();
    if (c.secondCaption == nullptr) {
      // Kept from the first run, to show that the failed second run leaves the caption as it was.
      const std::string caption = row.Caption();
      EXPECT_THROW(ConversionEurosFrancs(row, row.Sink()), EConvertError);
      EXPECT_EQ(row.Entry(), rewritten);
      EXPECT_EQ(row.Caption(), caption);
    } else {
      ConversionEurosFrancs(row, row.Sink());
      EXPECT_EQ(row.Caption(), c.secondCaption);
    }
  }
}

TEST_F(ConversionTest, TheLargestConvertedAmountsStayBelowAMillion) {
  // The limits hold 152449.015 and 6559569.934404 exactly as read from text.
  EXPECT_EQ(ParseAmount("152449.015"), EurosInputLimit);
  EXPECT_EQ(ParseAmount("6559569.934404"), FrancsInputLimit);
  EXPECT_EQ(ParseAmount("6.55957"), FrancsPerEuro);
  // The product is about 999999.9853, which the caption rounds to 999,999.99; the quotient below
  // is about 999999.98999995. Raising either limit can break these bounds.
  EXPECT_LT(EurosInputLimit * FrancsPerEuro, Amount("999999.99"));
  EXPECT_LT(FrancsInputLimit / FrancsPerEuro, Amount("999999.99"));
}

}  // namespace
