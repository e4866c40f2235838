#pragma once
// The one rounding of the extended arithmetic: an exact binary value, wider
// than the format, rounded to a 64-bit significand, to nearest with ties to
// even, within the x87's exponent range. It works on the format's plain
// fields (core/ExtendedFormat.h); the arithmetic of core/Extended.cpp
// builds its values from them.

#include <bit>
#include <cstdint>

#include "core/ExtendedFormat.h"

__extension__ typedef unsigned __int128 WideUnsigned;

// The exponent of the last significand bit of the smallest normal values and
// of every denormal: 2^-16445 is the smallest denormal.
inline constexpr int SmallestLastBitExponent = 1 - ExtendedExponentBias - 63;

// A finite extended value as an integer significand and the exponent of its
// last bit: value = significand * 2^lastBitExponent. Denormals and
// pseudo-denormals have the exponent of the smallest normals.
struct DecodedExtended {
  std::uint64_t significand;
  int lastBitExponent;
};

inline DecodedExtended Decode(const ExtendedFields& x) noexcept {
  const int biased = x.biasedExponent;
  return {x.significand, (biased == 0 ? 1 : biased) - ExtendedExponentBias - 63};
}

// A finite, non-zero value with its significand shifted up to the integer
// bit (denormals have leading zeros).
inline DecodedExtended NormalizedDecode(const ExtendedFields& x) noexcept {
  const DecodedExtended decoded = Decode(x);
  const int shift = std::countl_zero(decoded.significand);
  return {decoded.significand << shift, decoded.lastBitExponent - shift};
}

// value / 2^dropped rounded to an integer, nearest with ties to even, for
// 0 <= dropped <= 128. `sticky` says that the exact value has more bits, all
// of them below value's last bit, not all zero.
//   ShiftRightRoundingToEven(0b1011, 1, false) -> 0b110  (5.5: a tie, to even)
//   ShiftRightRoundingToEven(0b1010, 1, true)  -> 0b101  (just above 5, below 5.5)
WideUnsigned ShiftRightRoundingToEven(WideUnsigned value, int dropped, bool sticky) noexcept;

// (magnitude + s) * 2^exponent, with its sign, rounded to the nearest
// extended value, where 0 < s < 1 when `sticky` and s = 0 otherwise: the
// fields of that value. Below the normal range the result is a denormal or
// zero; from the largest finite value's rounding boundary on it is an
// infinity.
//   RoundToExtended(false, 3, -1, false) -> 1.5 (exact)
//   RoundToExtended(false, 2^64 + 1, 0, false) -> 2^64 (a tie, to even)
ExtendedFields RoundToExtended(bool negative, WideUnsigned magnitude, int exponent,
                               bool sticky) noexcept;
