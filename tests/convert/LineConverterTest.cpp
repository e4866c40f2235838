/*
 * Checks the conversion of single input lines between euros and francs, and the removal of a
 * leading byte order mark. Each row sets the separators, builds a converter for one direction,
 * converts a UTF-8 line and compares the outcome, the appended output and, where the row has one,
 * the message. The separators are single bytes while the lines are UTF-8, so a no-break space or a
 * middle dot has to come out as two bytes.
 */
#include "convert/LineConverter.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/SeparatorsGuard.h"

namespace {

// The short names give the target currency: a Francs row reads euros, so 100 gives 655.957,
// written as 655.96.
constexpr auto Francs = ConversionDirection::EurosToFrancs;
constexpr auto Euros = ConversionDirection::FrancsToEuros;

TEST(LineConverterTest, ReadsUtf8AndWritesUtf8) {
  const struct {
    const char* name;
    ConversionDirection direction;
    char decimal;
    char thousands;
    bool grouping;
    std::string line;
    ConversionOutcome outcome;
    std::string output;
    // The quoted line has lost its spaces: "5 €" comes back as '5€'. The narrow no-break space and
    // a lone byte C3 are each quoted as one question mark.
    std::string message;
  } cases[] = {
      {"plain amount", Francs, '.', ',', true, "100", ConversionOutcome::Converted, "655.96", ""},
      {"grouped with ','", Francs, '.', ',', true, "1000", ConversionOutcome::Converted, "6,559.57",
       ""},
      {"no-break space out", Francs, '.', '\xA0', true, "1000", ConversionOutcome::Converted,
       "6\xC2\xA0"
       "559.57",
       ""},
      {"no-break space in", Euros, '.', ',', true,
       "6\xC2\xA0"
       "559.57",
       ConversionOutcome::Converted, "1,000.00", ""},
      {"no grouping", Francs, '.', NoGroupingMark, false, "-152449.015",
       ConversionOutcome::Converted, "-999999.99", ""},
      {"exponent form, no group", Francs, '.', NoGroupingMark, false, "-1E20",
       ConversionOutcome::Converted, "-6.55957E20", ""},
      {"decimal comma", Euros, ',', '.', true, "6,55957", ConversionOutcome::Converted, "1,00", ""},
      {"middle dot, no grouping", Euros, '\xB7', NoGroupingMark, false, "65595,7",
       ConversionOutcome::Unreadable, "",
       "'65595,7' n'est pas une valeur en virgule flottante correcte."},
      {"middle dot decimal", Euros, '\xB7', NoGroupingMark, false,
       "65595\xC2\xB7"
       "7",
       ConversionOutcome::Converted,
       "10000\xC2\xB7"
       "00",
       ""},
      {"empty line", Francs, '.', ',', true, "", ConversionOutcome::Empty, "", ""},
      {"euro sign quoted back", Francs, '.', ',', true, "5 \xE2\x82\xAC",
       ConversionOutcome::Unreadable, "",
       "'5\xE2\x82\xAC' n'est pas une valeur en virgule flottante correcte."},
      {"no such character", Francs, '.', ',', true,
       "1\xE2\x80\xAF"
       "000",
       ConversionOutcome::Unreadable, "",
       "'1?000' n'est pas une valeur en virgule flottante correcte."},
      {"malformed UTF-8", Francs, '.', ',', true, "1\xC3", ConversionOutcome::Unreadable, "",
       "'1?' n'est pas une valeur en virgule flottante correcte."},
      {"refused", Euros, '.', ',', true, "6559569.935", ConversionOutcome::Refused, "",
       "Houla ! Tu es trop riche pour moi !"},
      {"overflow", Francs, '.', ',', true, "-1.82E4931", ConversionOutcome::Overflow, "",
       "D\xC3\xA9"
       "bordement en virgule flottante."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SeparatorsGuard separators(c.decimal, c.thousands);
    LineConverter converter(c.direction, c.grouping);
    // Text already in the string shows that Convert appends: it must survive, and an empty,
    // unreadable, refused or overflowing line must add nothing.
    std::string output = "before|";
    EXPECT_EQ(converter.Convert(c.line, output), c.outcome);
    EXPECT_EQ(output, "before|" + c.output);
    // An empty message in a row means that Message() is not checked, not that it has to be empty.
    if (!c.message.empty()) {
      EXPECT_EQ(converter.Message(), c.message);
    }
  }
}

TEST(WithoutByteOrderMarkTest, SkipsOneMarkAtTheStart) {
  const struct {
    std::string text;
    // Only a complete mark at the very start goes: two of its three bytes, or a mark after other
    // text, stay.
    std::string rest;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "100",
       "100"},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "1",
       "\xEF\xBB\xBF"
       "1"},  // only the first
      {"1\xEF\xBB\xBF", "1\xEF\xBB\xBF"},
      {"\xEF\xBB", "\xEF\xBB"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WithoutByteOrderMark(c.text), c.rest);
  }
}

}  // namespace
