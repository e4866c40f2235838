#pragma once
// Amount texts: cleaning, reading and writing the sums the window shows.
//
// An amount text is a string of Windows-1252 bytes: space is byte 32, the
// no-break space byte 160. Reading and writing consult two process-wide
// separators at the moment of the call and keep no other state, so the same
// text or amount always gives the same result under the same separators; a
// conversion relies on that when it reads one entry several times.

#include <optional>
#include <string>
#include <string_view>

#include "core/Extended.h"

// The process-wide separators. Only LoadSeparators and the window (which
// forces the decimal separator to '.' at its first activation) write them.
extern char DecimalSeparator;   // default '.'
extern char ThousandSeparator;  // default ','

// Removes every space (32) and no-break space (160); all else stays in order.
//   Transforme("1 234 567,5") -> "1234567,5"
//   Transforme("   ")         -> ""
std::string Transforme(std::string_view text);
// The same, appended to `out`: nothing is allocated while `out` has room.
void AppendTransformed(std::string_view text, std::string& out);

// Reads an amount: optional spaces, an optional sign, digits with at most one
// DecimalSeparator (at least a digit or the separator), an optional exponent
// ("E" or "e", an optional sign, digits read until the value reaches 500),
// optional spaces, and nothing else. The digits are accumulated into one
// integer and scaled by the power of ten, each step rounded to nearest, so a
// text of at most 19 digits and a scale within 10^±27 reads as the extended
// value nearest its decimal value.
//   ParseAmount(" +5 ")    -> 5          ParseAmount("1E+05")  -> 100000
//   ParseAmount(".")       -> 0          ParseAmount("-0")     -> -0.0
//   ParseAmount("1E0500")  -> 10^500     ParseAmount("1E-4999") -> 0
// Raises EConvertError for anything else, for a text whose value overflows
// ("2E4932", "1E5000") and for a thousands separator ("1,234.5"). Never
// gives an infinity or a NaN.
Extended ParseAmount(std::string_view text);
// The same without raising: nothing where ParseAmount raises. Reading many
// texts, a program can then meet unreadable ones without the cost of an
// exception (and its allocation) each.
std::optional<Extended> ReadAmount(std::string_view text);

// Writes a finite amount in number format: the integer part grouped by
// threes with ThousandSeparator, DecimalSeparator, exactly two decimals;
// at most 15 significant digits, rounded half away from zero on an
// 18-digit intermediate; the exponent form from 10^15 on. Zero, a negative
// zero, a denormal and any amount that rounds to zero are "0.00" without
// sign. At most 23 characters.
//   FormatAmount(655.957)    -> "655.96"     FormatAmount(-0.125) -> "-0.13"
//   FormatAmount(500*6.55957) -> "3,279.79"  FormatAmount(-0.004) -> "0.00"
//   FormatAmount(999999999999999.5) -> "1E15"
//   FormatAmount(1e20/6.55957)      -> "1.5244901723741E19"
// Raises nothing. Given what no conversion produces, it still writes a
// defined text: "INF", "-INF", "NAN" (unnormals and the other encodings the
// x87 refuses count as not a number).
std::string FormatAmount(Extended amount);
// The same, appended to `out`: nothing is allocated while `out` has room.
void AppendFormattedAmount(Extended amount, std::string& out);

// Takes both separators from the user's locale, each only when the locale's
// value is exactly one character that Windows-1252 can hold; anything else
// (no value, two characters, a character outside Windows-1252) gives the
// default. Which locale is the user's depends on the platform: on Linux the
// C library's choice from LC_ALL, LC_NUMERIC and LANG; on Windows the user's
// default locale. The process's own C locale and the thread's locale are left
// as they are. The rule for one value is in core/LocaleSeparatorsGlibc.h and
// core/LocaleSeparatorsWindows.h.
void LoadSeparators();
