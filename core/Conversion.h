#pragma once
// The two currency conversions and their fixed constants.

#include <functional>
#include <string>
#include <string_view>

#include "core/ConversionRow.h"
#include "core/Extended.h"

// Each constant is the extended value nearest its decimal, written as its
// exact significand and power of two. Stored bytes, least significant first,
// in the comments.
// 6.55957: e5 b8 53 3a 58 ff e7 d1 01 40
inline constexpr Extended FrancsPerEuro = Extended::FromSignificand(0xD1E7FF583A53B8E5, -61);
// 152449.015, the quotient 999999.99 / 6.55957 cut after three decimals:
// 29 5c 8f c2 f5 40 e0 94 10 40
inline constexpr Extended EurosInputLimit = Extended::FromSignificand(0x94E040F5C28F5C29, -46);
// 6559569.934404, the product 999999.99 * 6.55957 cut after six decimals:
// 81 7a 33 6a de a3 2e c8 15 40
inline constexpr Extended FrancsInputLimit = Extended::FromSignificand(0xC82EA3DE6A337A81, -41);

// The message shown for an amount above a row's limit.
inline constexpr const char* TooRichMessage = "Houla ! Tu es trop riche pour moi !";

// The result caption of a row that shows no result: refused, or cleared.
inline constexpr const char* UnknownResultCaption = "?";

// Shows a refusal and returns once the user has dismissed it.
using PlainMessageSink = std::function<void(const std::string& text)>;

// Converts the euros in `row` to francs. The steps, each reading the row
// anew (five reads and three parses when converting):
//   1. an empty entry: nothing happens;
//   2. the entry is cleaned with Transforme and written back;
//   3. it is read; 4. above EurosInputLimit it is refused (7-10);
//   5. it is read again, multiplied by FrancsPerEuro (rounded once) and the
//      result written to the caption; 6. it is read again and the entry
//      rewritten in number format.
//   7. refusal: caption "?"; 8. the sink shows TooRichMessage; 9. the entry
//      is read again and rewritten; 10. the entry is selected.
// Raises EConvertError when the entry is no amount and EOverflow when the
// product exceeds the extended range, leaving the row as the steps before
// left it.
void ConversionEurosFrancs(ConversionRow& row, const PlainMessageSink& showPlainMessage);

// The same steps for francs to euros: limit FrancsInputLimit, the amount
// divided by FrancsPerEuro. Never overflows; raises EConvertError only.
void ConversionFrancsEuros(ConversionRow& row, const PlainMessageSink& showPlainMessage);

// Which conversion an amount goes through: the euros row's or the francs row's.
enum class ConversionDirection { EurosToFrancs, FrancsToEuros };

// What became of one amount text in ConvertAmountText.
enum class ConversionOutcome {
  Empty,       // the empty text: a row does nothing with it
  Converted,   // `text` is the result caption the row would show
  Refused,     // above the limit: `text` is TooRichMessage
  Unreadable,  // no amount: `text` is EConvertError's message
  Overflow,    // the product beyond the extended range: `text` is EOverflow's message
};

struct ConvertedAmount {
  ConversionOutcome outcome;
  std::string text;
};

// One amount text through the same steps and the same arithmetic as the row
// conversion in `direction`, without a row: cleaned with Transforme, read
// once with ParseAmount (every later read of a row reads the same text under
// the same separators, so it gives the same amount), compared with the limit,
// multiplied or divided by FrancsPerEuro (rounded once) and written with
// FormatAmount. Where the row would raise, the outcome says so and carries
// the exception's message; nothing is raised. Only the result is given: the
// rewritten entry is no concern here.
//   ConvertAmountText("100", EurosToFrancs)         -> Converted, "655.96"
//   ConvertAmountText(" 12 ", EurosToFrancs)        -> Converted, "78.71"
//   ConvertAmountText("6.55957", FrancsToEuros)     -> Converted, "1.00"
//   ConvertAmountText("152449.0151", EurosToFrancs) -> Refused, TooRichMessage
//   ConvertAmountText("a b", FrancsToEuros)
//     -> Unreadable, "'ab' n'est pas une valeur en virgule flottante correcte"
//   ConvertAmountText("-1.82E4931", EurosToFrancs)
//     -> Overflow, "D\xE9bordement en virgule flottante"
//   ConvertAmountText("", either)                   -> Empty, ""
ConvertedAmount ConvertAmountText(std::string_view text, ConversionDirection direction);

// The same, with the caption or the message appended to `out` (nothing for
// the empty text). `out` also holds the cleaned text on the way: with room
// for it and for 53 bytes more (a caption has at most 23, a message quotes
// the cleaned text), nothing is allocated, whether the text converts or not.
//   AppendConvertedAmount("1 e9", EurosToFrancs, out) -> Refused, appends TooRichMessage
ConversionOutcome AppendConvertedAmount(std::string_view text, ConversionDirection direction,
                                        std::string& out);
