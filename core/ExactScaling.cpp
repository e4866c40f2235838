#include "core/ExactScaling.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstring>

namespace {

__extension__ typedef unsigned __int128 Wide;  // the x86-64 128-bit product

// 5^0 .. 5^27: 10^k = 5^k * 2^k, and the power of two is only an exponent.
constexpr std::array<std::uint64_t, LargestExactPowerOfTen + 1> PowersOfFive = [] {
  std::array<std::uint64_t, LargestExactPowerOfTen + 1> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 5;
  }
  return powers;
}();

int BitLength(Wide x) noexcept {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// value / 2^dropped rounded to nearest with ties to even, for 1 <= dropped
// <= 127. The one rounding rule of both the 64-bit significand and the
// integer; the result can carry into one bit more than value >> dropped.
Wide ShiftRightRounded(Wide value, int dropped) noexcept {
  const Wide kept = value >> dropped;
  const Wide rest = value & ((Wide{1} << dropped) - 1);
  const Wide half = Wide{1} << (dropped - 1);
  return rest > half || (rest == half && (kept & 1U) != 0) ? kept + 1 : kept;
}

// Keeps the top 64 bits of a product of at most 128 bits, rounding the rest
// away.
BinaryValue RoundProduct(Wide product, int exponent) noexcept {
  const int dropped = BitLength(product) - 64;
  if (dropped <= 0) {
    return {static_cast<std::uint64_t>(product), exponent};
  }
  const Wide kept = ShiftRightRounded(product, dropped);
  if ((kept >> 64) != 0) {  // rounded up to 2^64
    return {std::uint64_t{1} << 63, exponent + dropped + 1};
  }
  return {static_cast<std::uint64_t>(kept), exponent + dropped};
}

// Division by an invariant divisor through its precomputed reciprocal
// (Möller and Granlund, "Improved division by invariant integers", 2011):
// two multiplications instead of a 64-bit divide, which takes up to 45
// cycles on the machines this runs on.
struct InvariantDivisor {
  std::uint64_t divisor;     // as given
  std::uint64_t normalized;  // shifted so that its top bit is set
  int shift;
  std::uint64_t reciprocal;  // floor((2^128 - 1) / normalized) - 2^64
};

constexpr InvariantDivisor MakeInvariantDivisor(std::uint64_t divisor) {
  const int shift = std::countl_zero(divisor);
  const std::uint64_t normalized = divisor << shift;
  const auto reciprocal = static_cast<std::uint64_t>(~Wide{0} / normalized - (Wide{1} << 64));
  return {divisor, normalized, shift, reciprocal};
}

constexpr std::array<InvariantDivisor, LargestExactPowerOfTen + 1> PowerOfFiveDivisors = [] {
  std::array<InvariantDivisor, LargestExactPowerOfTen + 1> divisors{};
  for (std::size_t m = 0; m < divisors.size(); ++m) {
    divisors[m] = MakeInvariantDivisor(PowersOfFive[m]);
  }
  return divisors;
}();

struct QuotientAndRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// dividend / divisor for a quotient known to fit in 64 bits.
QuotientAndRemainder Divide(Wide dividend, const InvariantDivisor& d) noexcept {
  // Shifting both sides by the divisor's shift keeps the quotient; the
  // shifted dividend still fits because the quotient does.
  const Wide shifted = dividend << d.shift;
  const auto high = static_cast<std::uint64_t>(shifted >> 64);
  const auto low = static_cast<std::uint64_t>(shifted);
  Wide estimate = Wide{d.reciprocal} * high;
  estimate += (Wide{high + 1} << 64) | low;  // high + 1 cannot wrap: high < normalized
  auto quotient = static_cast<std::uint64_t>(estimate >> 64);
  std::uint64_t remainder = low - quotient * d.normalized;
  if (remainder > static_cast<std::uint64_t>(estimate)) {
    --quotient;
    remainder += d.normalized;
  }
  if (remainder >= d.normalized) {
    ++quotient;
    remainder -= d.normalized;
  }
  return {quotient, remainder >> d.shift};
}

// significand / 5^m to 64 bits. The divisor is odd, so a quotient that is not
// exact never lies exactly halfway: rounding up when the remainder is above
// half the divisor is rounding to nearest.
BinaryValue RoundQuotient(BinaryValue value, const InvariantDivisor& divisor, int exponent) noexcept {
  // Shift so that the quotient has exactly 64 bits.
  const int divisorBits = 64 - divisor.shift;
  const int shift = value.significand >= divisor.normalized ? divisorBits - 1 : divisorBits;
  auto [quotient, remainder] = Divide(Wide{value.significand} << shift, divisor);
  exponent -= shift;
  if (remainder > divisor.divisor - remainder) {  // 2r > d without overflow
    if (++quotient == 0) {
      return {std::uint64_t{1} << 63, exponent + 1};
    }
  }
  return {quotient, exponent};
}

}  // namespace

BinaryValue ScaledByPowerOfTen(BinaryValue value, int k) noexcept {
  if (k >= 0) {
    return RoundProduct(Wide{value.significand} * PowersOfFive[static_cast<std::size_t>(k)],
                        value.exponent + k);
  }
  return RoundQuotient(value, PowerOfFiveDivisors[static_cast<std::size_t>(-k)], value.exponent + k);
}

std::uint64_t RoundedToInteger(BinaryValue value) noexcept {
  // The significand's top bit is set and the result fits in 64 bits, so a
  // value that is already whole has exponent 0: nothing to shift.
  assert(value.exponent <= 0);
  if (value.exponent == 0) {
    return value.significand;
  }
  const int dropped = -value.exponent;
  if (dropped > 64) {
    return 0;  // below one half
  }
  return static_cast<std::uint64_t>(ShiftRightRounded(Wide{value.significand}, dropped));
}
