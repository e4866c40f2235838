#include "core/AmountText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/Errors.h"
#include "core/Extended.h"
#include "core/PowersOfTen.h"

char DecimalSeparator = '.';
char ThousandSeparator = ',';

namespace {

constexpr char Space = ' ';
constexpr char NoBreakSpace = '\xA0';

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
int DigitValue(char c) noexcept { return c - '0'; }

}  // namespace

std::string Transforme(std::string_view text) {
  std::string cleaned;
  cleaned.reserve(text.size());
  AppendTransformed(text, cleaned);
  return cleaned;
}

void AppendTransformed(std::string_view text, std::string& out) {
  std::copy_if(text.begin(), text.end(), std::back_inserter(out),
               [](char c) { return c != Space && c != NoBreakSpace; });
}

// ---------------------------------------------------------------------------
// Reading

namespace {

// Reading stops taking exponent digits once the value reaches this, so an
// exponent has at most four digits that count and any digit left over makes
// the text invalid.
constexpr int ExponentStop = 500;

// While D has at most 19 digits it is exact in a 64-bit integer, and so it is
// in the extended type: D * 10 and + digit round nothing.
constexpr std::size_t ExactDigitCount = 19;

// The parts of a well-formed amount text. The digits stay characters for the
// general reading; the scan also accumulates the first 19 of them, which is
// all the common case needs.
struct ScannedAmount {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  int exponent = 0;
  std::uint64_t leadingDigits = 0;  // the first 19 digits (or fewer) as an integer
  std::size_t DigitCount() const { return integerDigits.size() + fractionDigits.size(); }
};

class AmountScanner {
 public:
  AmountScanner(std::string_view text, char decimalSeparator)
      : text_(text), decimalSeparator_(decimalSeparator) {}

  std::optional<ScannedAmount> Scan() {
    ScannedAmount amount;
    SkipSpaces();
    amount.negative = TakeSign();
    amount.integerDigits = TakeDigits(amount.leadingDigits);
    const bool hasSeparator = Take(decimalSeparator_);
    if (hasSeparator) {
      amount.fractionDigits = TakeDigits(amount.leadingDigits);
    }
    if (amount.integerDigits.empty() && !hasSeparator) {
      return std::nullopt;
    }
    if (Take('E') || Take('e')) {
      amount.exponent = TakeExponent();
    }
    SkipSpaces();
    if (position_ != text_.size()) {
      return std::nullopt;
    }
    return amount;
  }

 private:
  bool AtEnd() const { return position_ == text_.size(); }
  char Next() const { return text_[position_]; }

  bool Take(char c) {
    if (AtEnd() || Next() != c) {
      return false;
    }
    ++position_;
    return true;
  }

  void SkipSpaces() {
    while (Take(Space)) {
    }
  }

  // True for "-"; "+" and no sign are both positive.
  bool TakeSign() {
    if (Take('-')) {
      return true;
    }
    Take('+');
    return false;
  }

  // Takes a run of digits, accumulating the first 19 of the text into
  // `value`, where they are exact.
  std::string_view TakeDigits(std::uint64_t& value) {
    const std::size_t start = position_;
    while (!AtEnd() && IsDigit(Next())) {
      if (digitsTaken_++ < ExactDigitCount) {
        value = value * 10 + static_cast<std::uint64_t>(DigitValue(Next()));
      }
      ++position_;
    }
    return text_.substr(start, position_ - start);
  }

  // Signed exponent; no digit at all reads as 0 ("1e", "1e+").
  int TakeExponent() {
    const bool negative = TakeSign();
    int value = 0;
    while (value < ExponentStop && !AtEnd() && IsDigit(Next())) {
      value = value * 10 + DigitValue(Next());
      ++position_;
    }
    return negative ? -value : value;
  }

  std::string_view text_;
  char decimalSeparator_;
  std::size_t position_ = 0;
  std::size_t digitsTaken_ = 0;
};

// The digits of both parts as one integer D, from the left: D * 10, then
// + digit, each rounded. The first 19 digits are exact, and the scan has
// already taken them as an integer; from the twentieth digit on the extended
// steps round.
Extended AccumulateDigits(const ScannedAmount& scanned) {
  const Extended ten = Extended::FromUnsigned(10);
  Extended value = Extended::FromUnsigned(scanned.leadingDigits);
  if (scanned.DigitCount() <= ExactDigitCount) {
    return value;  // the common case: nothing left to add
  }
  std::size_t leading = ExactDigitCount;
  for (std::string_view part : {scanned.integerDigits, scanned.fractionDigits}) {
    const std::size_t skipped = std::min(leading, part.size());
    leading -= skipped;
    for (const char c : part.substr(skipped)) {
      value = value * ten;
      value = value + Extended::FromInteger(DigitValue(c));
    }
  }
  return value;
}

std::int64_t ScaleOf(const ScannedAmount& scanned) noexcept {
  return std::int64_t{scanned.exponent} - static_cast<std::int64_t>(scanned.fractionDigits.size());
}

// D scaled by 10^n and signed, or nothing when a step overflowed. Every step
// multiplies or divides by a finite power, so once a step overflows the
// value stays infinite, and no step can be invalid: an infinite result is
// exactly an overflow on the way.
std::optional<Extended> EvaluateAmount(const ScannedAmount& scanned) {
  const Extended value = ScaleByPowerOfTen(AccumulateDigits(scanned), ScaleOf(scanned));
  if (!value.IsFinite()) {
    return std::nullopt;
  }
  return scanned.negative ? -value : value;
}

}  // namespace

Extended ParseAmount(std::string_view text) {
  const std::optional<Extended> amount = ReadAmount(text);
  if (!amount) {
    throw EConvertError(text);
  }
  return *amount;
}

std::optional<Extended> ReadAmount(std::string_view text) {
  const std::optional<ScannedAmount> scanned = AmountScanner(text, DecimalSeparator).Scan();
  return scanned ? EvaluateAmount(*scanned) : std::nullopt;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

constexpr int IntermediateDigitCount = 18;  // digits computed before the cut
constexpr int Precision = 15;               // significant digits ever shown
constexpr int Decimals = 2;
constexpr int LargestNumberFormExponent = 15;  // more integer digits: exponent form

// 0.d0 d1 ... d17 x 10^exponent, magnitude only.
struct IntermediateDigits {
  std::array<char, IntermediateDigitCount> digits;
  int exponent;
};

// What is left to write after the cut: `digits` without trailing zeros,
// read as 0.digits x 10^exponent. No digits means the amount shows as zero.
struct KeptDigits {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

// The integer a non-negative integral extended value below 2^64 holds.
std::uint64_t IntegerValue(Extended integral) noexcept {
  if (integral.IsZero()) {
    return 0;
  }
  const int shift = 63 - (integral.BiasedExponent() - Extended::ExponentBias);
  return integral.Significand() >> shift;
}

// First estimate of the decimal exponent from the binary one: floor(e *
// log10(2)) + 1 with log10(2) ~ 19728 / 65536. The shift floors towards minus
// infinity for negative e as well.
int DecimalExponentEstimate(int binaryExponent) noexcept {
  return ((binaryExponent * 19728) >> 16) + 1;
}

// Writes `value` as `count` decimal digits, leading zeros included. Nine
// digits fit 32 bits, whose divisions are cheaper.
void WriteDigits(std::uint64_t value, char* out, int count) {
  constexpr std::uint64_t NineDigits = 1'000'000'000;
  while (count > 9) {
    WriteDigits(value % NineDigits, out + count - 9, 9);
    value /= NineDigits;
    count -= 9;
  }
  auto part = static_cast<std::uint32_t>(value);
  for (int i = count - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + part % 10);
    part /= 10;
  }
}

// Eighteen digits of a normal, non-zero magnitude: the magnitude scaled by
// 10^(18 - E) and rounded to an integer; when the estimate E was one short,
// that integer divided by ten, rounded, and rounded to an integer again.
IntermediateDigits ComputeIntermediateDigits(Extended amount) {
  int exponent = DecimalExponentEstimate(amount.BiasedExponent() - Extended::ExponentBias);
  Extended x = RoundToInteger(ScaleByPowerOfTen(amount.Abs(), IntermediateDigitCount - exponent));
  const Extended limit = SmallPowersOfTen[IntermediateDigitCount];
  if (x >= limit) {
    x = RoundToInteger(x / SmallPowersOfTen[1]);
    ++exponent;
  }
  IntermediateDigits intermediate{{}, exponent};
  WriteDigits(IntegerValue(x), intermediate.digits.data(), IntermediateDigitCount);
  return intermediate;
}

// Adds one unit in the last place of `digits`; false when the carry runs out
// of the first digit (all nines).
bool IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return true;
    }
    *it = '0';
  }
  return false;
}

// Keeps the digits up to the second decimal (at most Precision of them),
// rounding half away from zero on the next intermediate digit.
KeptDigits CutToTwoDecimals(const IntermediateDigits& intermediate, bool negative) {
  KeptDigits kept;
  kept.exponent = intermediate.exponent;
  const int count = std::min(intermediate.exponent + Decimals, Precision);
  if (count < 0) {
    return {};
  }
  kept.digits.assign(intermediate.digits.begin(), intermediate.digits.begin() + count);
  if (intermediate.digits[static_cast<std::size_t>(count)] >= '5') {
    if (!IncrementDigits(kept.digits) || count == 0) {
      // assign(1, '1') rather than = "1": g++ 12 at -O3 misreads the
      // latter's copy as overlapping and warns (-Wrestrict).
      kept.digits.assign(1, '1');
      ++kept.exponent;
    }
  }
  kept.digits.erase(kept.digits.find_last_not_of('0') + 1);
  if (kept.digits.empty()) {
    return {};
  }
  kept.negative = negative;
  return kept;
}

KeptDigits KeepDigits(Extended amount) {
  if (amount.BiasedExponent() == 0) {  // zero or denormal: no digits
    return {};
  }
  return CutToTwoDecimals(ComputeIntermediateDigits(amount), amount.IsNegative());
}

// "d.dddE<exponent - 1>", no grouping.
void AppendExponentForm(const KeptDigits& kept, std::string& text) {
  if (kept.negative) {
    text += '-';
  }
  text += kept.digits.front();
  if (kept.digits.size() > 1) {
    text += DecimalSeparator;
    text.append(kept.digits, 1);
  }
  text += 'E';
  text += std::to_string(kept.exponent - 1);
}

// Integer part grouped by threes, the separator, exactly two decimals.
void AppendNumberForm(const KeptDigits& kept, std::string& text) {
  const auto digitAt = [&kept](int index) {
    return index < static_cast<int>(kept.digits.size())
               ? kept.digits[static_cast<std::size_t>(index)]
               : '0';
  };
  if (kept.negative) {
    text += '-';
  }
  const int integerDigits = std::max(kept.exponent, 0);
  if (integerDigits == 0) {
    text += '0';
  }
  for (int i = 0; i < integerDigits; ++i) {
    if (i > 0 && (integerDigits - i) % 3 == 0) {
      text += ThousandSeparator;
    }
    text += digitAt(i);
  }
  text += DecimalSeparator;
  if (kept.exponent == -1) {
    text += '0';
    text += digitAt(0);
  } else {
    text += digitAt(integerDigits);
    text += digitAt(integerDigits + 1);
  }
}

// No amount the program computes is infinite or not a number, but a caller
// handing one over still gets a defined text rather than digits of garbage.
const char* NonFiniteText(Extended amount) {
  if (amount.IsFinite()) {
    return nullptr;
  }
  if (amount.IsInfinity()) {
    return amount.IsNegative() ? "-INF" : "INF";
  }
  return "NAN";
}

}  // namespace

std::string FormatAmount(Extended amount) {
  std::string text;
  AppendFormattedAmount(amount, text);
  return text;
}

void AppendFormattedAmount(Extended amount, std::string& out) {
  if (const char* special = NonFiniteText(amount)) {
    out += special;
    return;
  }
  const KeptDigits kept = KeepDigits(amount);
  if (kept.exponent > LargestNumberFormExponent) {
    AppendExponentForm(kept, out);
  } else {
    AppendNumberForm(kept, out);
  }
}
