#pragma once
// The conversion cases both ways of converting are checked against: the row
// conversions (ConversionTest, on a FakeRow) and ConvertAmountText
// (ConvertAmountTextTest). One table, so the two cannot drift apart. All
// under the separators the window uses: "." for decimals, "," for thousands.

#include "core/Conversion.h"

struct ConversionCase {
  ConversionDirection direction;
  const char* entry;
  ConversionOutcome outcome;
  // The result caption when converted, else the text of the box shown
  // (TooRichMessage or the exception's message); empty for the empty entry.
  const char* result;
  // The entry as the row rewrites it; nullptr where the row's other tests
  // pin the entry (an unreadable text, an overflow, the empty text).
  const char* rewritten;
};

namespace conversion_cases {

constexpr auto Euros = ConversionDirection::EurosToFrancs;
constexpr auto Francs = ConversionDirection::FrancsToEuros;
constexpr auto Converted = ConversionOutcome::Converted;
constexpr auto Refused = ConversionOutcome::Refused;
constexpr auto Unreadable = ConversionOutcome::Unreadable;
constexpr auto Overflow = ConversionOutcome::Overflow;
constexpr auto Empty = ConversionOutcome::Empty;
constexpr const char* TooRich = TooRichMessage;

// clang-format off
inline constexpr ConversionCase ConversionCases[] = {
    {Euros,  "100",                    Converted,  "655.96",                 "100.00"},
    {Euros,  " 12 ",                   Converted,  "78.71",                  "12.00"},
    // the result comes from the amount as read, not from the rewritten 0.00
    {Euros,  "0.004",                  Converted,  "0.03",                   "0.00"},
    // no lower bound
    {Euros,  "-100",                   Converted,  "-655.96",                "-100.00"},
    {Euros,  "0",                      Converted,  "0.00",                   "0.00"},
    {Euros,  "-0",                     Converted,  "0.00",                   "0.00"},
    {Euros,  ".",                      Converted,  "0.00",                   "0.00"},
    // no-break space cleaned away
    {Euros,  "1\xA0" "000",            Converted,  "6,559.57",               "1,000.00"},
    // equal to the limit
    {Euros,  "152449.015",             Converted,  "999,999.99",             "152,449.02"},
    // reads as the limit
    {Euros,  "152449.015000000000001", Converted,  "999,999.99",             "152,449.02"},
    // next value above the limit
    {Euros,  "152449.01500000000001",  Refused,    TooRich,                  "152,449.02"},
    {Euros,  "152449.0151",            Refused,    TooRich,                  "152,449.02"},
    {Euros,  "1E4932",                 Refused,    TooRich,                  "1E4932"},
    // denormal, silently
    {Euros,  "1E-4940",                Converted,  "0.00",                   "0.00"},
    {Euros,  "-1.81E4931",             Converted,  "-1.18728217E4932",       "-1.81E4931"},
    {Euros,  "-1.82E4931",             Overflow,   "D\xE9" "bordement en virgule flottante", nullptr},
    // quotient exactly 1
    {Francs, "6.55957",                Converted,  "1.00",                   "6.56"},
    {Francs, "100",                    Converted,  "15.24",                  "100.00"},
    {Francs, "6559569.934404",         Converted,  "999,999.99",             "6,559,569.93"},
    {Francs, "6559569.9344040000002",  Converted,  "999,999.99",             "6,559,569.93"},
    {Francs, "6559569.934",            Converted,  "999,999.99",             "6,559,569.93"},
    // next value above the limit
    {Francs, "6559569.9344040000003",  Refused,    TooRich,                  "6,559,569.93"},
    {Francs, "6559569.935",            Refused,    TooRich,                  "6,559,569.94"},
    {Francs, "-1.82E4931",             Converted,  "-2.77457211372087E4930", "-1.82E4931"},
    {Francs, "1E-4940",                Converted,  "0.00",                   "0.00"},
    {Francs, " a b c ",                Unreadable, "'abc' n'est pas une valeur en virgule flottante correcte",   nullptr},
    {Francs, "   ",                    Unreadable, "'' n'est pas une valeur en virgule flottante correcte",      nullptr},
    {Euros,  "1,5",                    Unreadable, "'1,5' n'est pas une valeur en virgule flottante correcte",   nullptr},
    {Euros,  "1\r\n",                  Unreadable, "'1\r\n' n'est pas une valeur en virgule flottante correcte", nullptr},
    {Euros,  "",                       Empty,      "",                       nullptr},
    {Francs, "",                       Empty,      "",                       nullptr},
};
// clang-format on

}  // namespace conversion_cases

using conversion_cases::ConversionCases;

inline const char* RowName(ConversionDirection direction) {
  return direction == ConversionDirection::EurosToFrancs ? "euros" : "francs";
}
