#include "convert/TypicalAmount.h"

#include <cstdint>

#include "core/AmountText.h"

namespace {

// 6.55957 francs to one euro, in hundred-thousandths.
constexpr std::uint64_t FrancsPerEuroTimes100000 = 655957;
// The largest amounts the rows convert, in cents: 152449.01 euros (the limit
// is 152449.015) and 6559569.93 francs (the limit is 6559569.934404).
constexpr std::uint64_t LargestEuroCents = 15244901;
constexpr std::uint64_t LargestFrancCents = 655956993;
constexpr std::size_t MostIntegerDigits = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text as a count of cents and a sign, when it is a sign, one to seven
// digits and, after the decimal separator, one or two digits.
bool ReadCents(std::string_view text, std::uint64_t& cents, bool& negative) {
  negative = !text.empty() && text.front() == '-';
  if (negative) {
    text.remove_prefix(1);
  }
  std::size_t digits = 0;
  std::uint64_t units = 0;
  while (digits < text.size() && IsDigit(text[digits])) {
    units = units * 10 + static_cast<std::uint64_t>(text[digits] - '0');
    ++digits;
  }
  if (digits == 0 || digits > MostIntegerDigits) {
    return false;
  }
  text.remove_prefix(digits);
  std::uint64_t hundredths = 0;
  if (!text.empty()) {
    const std::size_t decimals = text.size() - 1;
    if (text.front() != DecimalSeparator || decimals == 0 || decimals > 2 || !IsDigit(text[1]) ||
        (decimals == 2 && !IsDigit(text[2]))) {
      return false;
    }
    hundredths = static_cast<std::uint64_t>(text[1] - '0') * 10 +
                 (decimals == 2 ? static_cast<std::uint64_t>(text[2] - '0') : 0);
  }
  cents = units * 100 + hundredths;
  return true;
}

// The result in cents, rounded half away from zero, where the exact result
// is further from a half cent than the general road can move it: the
// extended arithmetic errs by some 1e-19 of the value, and the writing's
// 18- and 15-digit intermediates by at most 5e-10 of a unit (5e-8 of a
// cent) for the results below a million these amounts give. Each direction
// has its own margin, far above that. 0 when the shortcut does not hold.
std::uint64_t ResultCents(std::uint64_t cents, ConversionDirection direction) {
  if (direction == ConversionDirection::EurosToFrancs) {
    // cents * 6.55957, in hundred-thousandths of a cent: exact. Short of a
    // tie, it is at least 1e-5 of a cent away from a half cent.
    const std::uint64_t product = cents * FrancsPerEuroTimes100000;
    const std::uint64_t remainder = product % 100000;
    if (remainder == 50000) {
      return 0;  // a tie the extended product may leave on either side
    }
    return product / 100000 + (remainder > 50000 ? 1 : 0);
  }
  // cents / 6.55957: never a tie, since 655957 is odd. Twice the remainder
  // differs from 655957 by at least one, so the quotient is at least
  // 1/1,311,914 of a cent (7.6e-7) away from a half cent.
  const std::uint64_t dividend = cents * 100000;
  const std::uint64_t remainder = dividend % FrancsPerEuroTimes100000;
  return dividend / FrancsPerEuroTimes100000 + (2 * remainder > FrancsPerEuroTimes100000 ? 1 : 0);
}

// Writes a result as FormatAmount does: sign, integer part grouped by
// threes, decimal separator, two decimals.
void WriteCents(std::uint64_t cents, bool negative, std::string& out) {
  char digits[24];
  std::size_t count = 0;
  std::uint64_t units = cents / 100;
  do {
    digits[count++] = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (negative) {
    out += '-';
  }
  for (std::size_t i = count; i > 0; --i) {
    out += digits[i - 1];
    if (i > 1 && (i - 1) % 3 == 0) {
      out += ThousandSeparator;
    }
  }
  out += DecimalSeparator;
  out += static_cast<char>('0' + cents % 100 / 10);
  out += static_cast<char>('0' + cents % 10);
}

}  // namespace

bool ConvertTypicalAmount(std::string_view text, ConversionDirection direction, std::string& out) {
  std::uint64_t cents = 0;
  bool negative = false;
  if (!ReadCents(text, cents, negative)) {
    return false;
  }
  // Positive amounts above the largest are refused; negative ones are
  // converted, and kept to the same size so that results stay below a
  // million.
  const std::uint64_t largest =
      direction == ConversionDirection::EurosToFrancs ? LargestEuroCents : LargestFrancCents;
  if (cents == 0 || cents > largest) {
    return false;
  }
  const std::uint64_t result = ResultCents(cents, direction);
  if (result == 0) {
    return false;  // the general road writes the zero, without sign
  }
  WriteCents(result, negative, out);
  return true;
}
