#pragma once
// Powers of ten as extended values, and scaling by them.
//
// Reading and writing amounts both scale by 10^n through the same three
// tables, so that a text read back from what FormatAmount wrote meets the
// same roundings it was written with.

#include <array>
#include <cstdint>

#include "core/Extended.h"

// 10^0 .. 10^31. 10^0 .. 10^27 are exact; the rest are the nearest value.
extern const std::array<Extended, 32> SmallPowersOfTen;
// 10^(32k) for k = 1 .. 15, at index k - 1; each the nearest value.
extern const std::array<Extended, 15> MiddlePowersOfTen;
// 10^(512k) for k = 1 .. 9, at index k - 1; each the nearest value.
extern const std::array<Extended, 9> LargePowersOfTen;

// x scaled by 10^n: multiplied by the powers for n > 0, divided for n < 0,
// in three rounded steps: first by 10^(m mod 32), then by 10^(32 ((m div 32)
// mod 16)), then by 10^(512 (m div 512)), where m = |n| < 5120.
//   ScaleByPowerOfTen(123, -2) -> 1.23 (nearest)
//   ScaleByPowerOfTen(1, 4932) -> 10^4932 rounded through its three steps
// Scales beyond the tables (|n| >= 5120, only reachable by texts with more
// than 120 fraction digits) are first brought within them by steps of
// 10^4608, so the result still goes to zero where it underflows and to
// infinity where it overflows.
Extended ScaleByPowerOfTen(Extended x, std::int64_t n) noexcept;
