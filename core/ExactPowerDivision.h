#pragma once
// Division by an exact power of ten without a divide instruction.
//
// Reading an amount with decimals divides by 10^k, k the number of decimals,
// and a 128-bit division costs several times a multiplication. 10^k = 5^k *
// 2^k, and 5^k fits 64 bits up to k = 27, so the division is by the odd 5^k
// (the power of two is only an exponent), through a reciprocal precomputed
// for each k.

#include "core/Extended.h"

// The exact powers of ten: 10^27 = 5^27 * 2^27 and 5^27 < 2^64.
inline constexpr int LargestExactPowerOfTen = 27;

// x / 10^k rounded once, nearest with ties to even, exactly as Divide(x,
// 10^k) gives it, for 1 <= k <= LargestExactPowerOfTen and a finite,
// non-zero x.
//   DivideByExactPowerOfTen(FromInteger(1250), 2) -> 12.5
//   DivideByExactPowerOfTen(FromInteger(1), 1)    -> 0.1 rounded (…CCCD)
Extended DivideByExactPowerOfTen(Extended x, int k) noexcept;
