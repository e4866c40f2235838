#pragma once
// The shortcut for the amounts nearly every line holds: a sign, up to seven
// digits and at most two decimals, as "-1234.5". Their exact result is an
// integer sum (euros to francs) or an integer quotient (francs to euros) in
// cents; where it is no closer to a half cent than the extended arithmetic
// and the writing's intermediate roundings can move it, the window's result
// is that exact result rounded half away from zero, and the general road
// through the core (cleaning, reading, the extended product or quotient,
// writing) gives the same text. Everything else takes the general road.

#include <string>
#include <string_view>

#include "core/Conversion.h"

// Appends the result of `text` (ASCII) in `direction` to `out` in
// Windows-1252, as ConvertAmountText writes it under the current
// DecimalSeparator and ThousandSeparator, and gives true; gives false,
// appending nothing, for a text of another form, an amount that is refused
// or rounds to zero, or a result too close to a half cent.
//   ConvertTypicalAmount("100", EurosToFrancs, out)   -> true, "655.96"
//   ConvertTypicalAmount("-0.5", EurosToFrancs, out)  -> true, "-3.28"
//   ConvertTypicalAmount("1 000", EurosToFrancs, out) -> false (a space)
//   ConvertTypicalAmount("1e3", EurosToFrancs, out)   -> false (an exponent)
bool ConvertTypicalAmount(std::string_view text, ConversionDirection direction, std::string& out);
