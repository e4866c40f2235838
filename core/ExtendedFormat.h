#pragma once
// The x87's 80-bit extended format as plain numbers: its constants and its
// three fields. The value type Extended (core/Extended.h) is built on them,
// and the rounding of its arithmetic (core/ExtendedRounding.h) works on them
// alone.

#include <cstdint>

inline constexpr int ExtendedExponentBias = 16383;
inline constexpr int ExtendedSpecialExponent = 0x7FFF;  // infinities and NaNs
inline constexpr std::uint64_t ExtendedIntegerBit = std::uint64_t{1} << 63;

// The three fields of an extended value, as stored.
//   {false, 16383, 0x8000000000000000} is 1
//   {true, 0x7FFF, 0x8000000000000000} is -infinity
struct ExtendedFields {
  bool negative;
  int biasedExponent;         // 0 for zeros and denormals, 0x7FFF for the special values
  std::uint64_t significand;  // the integer bit explicit, as the top bit
};
