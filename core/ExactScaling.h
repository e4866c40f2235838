#pragma once
// Scaling a 64-bit integer by a power of ten with one correct rounding,
// computed in integer arithmetic.
//
// For |k| <= 27 the x87 computes x * 10^k as x times (or divided by) an exact
// table entry, one operation rounded to nearest: the result is the correctly
// rounded value of the exact product. That case covers every amount a user
// types and every amount the window writes, so reading and writing take it
// here in integers: the same bits, no floating-point instruction, no flag to
// clear afterwards. Everything else goes through the x87 in an
// ExtendedArithmeticScope.

#include <bit>
#include <cstdint>

#include <emmintrin.h>

#include "core/Extended.h"

// significand * 2^exponent, with the top bit of the significand set.
struct BinaryValue {
  std::uint64_t significand;
  int exponent;
};

// Powers of ten up to here have an exact 64-bit significand (5^27 < 2^64).
inline constexpr int LargestExactPowerOfTen = 27;

// The value `value * 10^k` rounded to a 64-bit significand, nearest with ties
// to even, for |k| <= LargestExactPowerOfTen and a normalized `value`.
//   ScaledByPowerOfTen({0xC800000000000000, -56} /* 200 */, -3) -> 0.2 rounded
BinaryValue ScaledByPowerOfTen(BinaryValue value, int k) noexcept;

// `integer` (not zero) as a normalized BinaryValue.
inline BinaryValue FromInteger(std::uint64_t integer) noexcept {
  const int leadingZeros = std::countl_zero(integer);
  return {integer << leadingZeros, -leadingZeros};
}

// `value` rounded to an integer, nearest with ties to even; the result must
// fit in 64 bits.
std::uint64_t RoundedToInteger(BinaryValue value) noexcept;

// The extended value with that sign and magnitude; the exponent must lie in
// the normal range. The ten bytes go to memory in one 16-byte store: the
// x87 then loads them straight from the store buffer, where two narrower
// stores would stall the load until they reach the cache.
inline long double ToExtended(bool negative, BinaryValue value) noexcept {
  const auto signAndExponent =
      static_cast<long long>((negative ? 0x8000 : 0) | (value.exponent + 63 + ExtendedBits::ExponentBias));
  long double result;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&result),
                   _mm_set_epi64x(signAndExponent, static_cast<long long>(value.significand)));
  return result;
}
