#include "core/ExactPowerDivision.h"

#include <array>
#include <bit>
#include <cstddef>

#include "core/ExtendedRounding.h"

namespace {

// Division by an invariant divisor through its precomputed reciprocal
// (Möller and Granlund, "Improved division by invariant integers", 2011):
// two multiplications instead of a 128-bit divide.
struct InvariantDivisor {
  std::uint64_t divisor;     // as given
  std::uint64_t normalized;  // shifted so that its top bit is set
  int shift;
  std::uint64_t reciprocal;  // floor((2^128 - 1) / normalized) - 2^64
};

constexpr InvariantDivisor MakeInvariantDivisor(std::uint64_t divisor) {
  const int shift = std::countl_zero(divisor);
  const std::uint64_t normalized = divisor << shift;
  const auto reciprocal =
      static_cast<std::uint64_t>(~WideUnsigned{0} / normalized - (WideUnsigned{1} << 64));
  return {divisor, normalized, shift, reciprocal};
}

// 5^0 .. 5^27 as invariant divisors.
constexpr std::array<InvariantDivisor, LargestExactPowerOfTen + 1> PowerOfFiveDivisors = [] {
  std::array<InvariantDivisor, LargestExactPowerOfTen + 1> divisors{};
  std::uint64_t power = 1;
  for (InvariantDivisor& divisor : divisors) {
    divisor = MakeInvariantDivisor(power);
    power *= 5;
  }
  return divisors;
}();

struct QuotientAndRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// dividend / divisor for a quotient known to fit in 64 bits.
QuotientAndRemainder DivideInvariant(WideUnsigned dividend, const InvariantDivisor& d) noexcept {
  // Shifting both sides by the divisor's shift keeps the quotient; the
  // shifted dividend still fits because the quotient does.
  const WideUnsigned shifted = dividend << d.shift;
  const auto high = static_cast<std::uint64_t>(shifted >> 64);
  const auto low = static_cast<std::uint64_t>(shifted);
  WideUnsigned estimate = WideUnsigned{d.reciprocal} * high;
  estimate += (WideUnsigned{high + 1} << 64) | low;  // high + 1 cannot wrap: high < normalized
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

}  // namespace

Extended DivideByExactPowerOfTen(Extended x, int k) noexcept {
  const InvariantDivisor& divisor = PowerOfFiveDivisors[static_cast<std::size_t>(k)];
  const DecodedExtended n = NormalizedDecode(x.Fields());
  // Shifted so that the quotient has exactly 64 bits.
  const int divisorBits = 64 - divisor.shift;
  const int shift = n.significand >= divisor.normalized ? divisorBits - 1 : divisorBits;
  const auto [quotient, remainder] = DivideInvariant(WideUnsigned{n.significand} << shift, divisor);
  // One more bit from the remainder, and whether anything is left: the
  // divisor is odd, so twice the remainder never equals it, and something is
  // left exactly when the remainder is not zero.
  const bool nextBit = remainder > divisor.divisor - remainder;  // 2r > d without overflow
  return Extended::FromFields(RoundToExtended(x.IsNegative(),
                                              (WideUnsigned{quotient} << 1) | (nextBit ? 1U : 0U),
                                              n.lastBitExponent - shift - k - 1, remainder != 0));
}
