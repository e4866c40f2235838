#include "core/PowersOfTen.h"

#include "core/ExactPowerDivision.h"

// Each entry is written as its exact 64-bit significand times a power of two,
// so the compiler has nothing to round: the entry is the value the table
// promises. 10^k = 5^k * 2^k, and 5^27 < 2^64 <= 5^28, so 10^0 .. 10^27 fit a
// 64-bit significand exactly; from 10^28 on each entry is the significand
// rounded to nearest, ties to even (tests recompute every entry from the
// exact integer).

// clang-format off
const std::array<Extended, 32> SmallPowersOfTen = {
    Extended::FromSignificand(0x8000000000000000, -63),  // [ 0] 10^0
    Extended::FromSignificand(0xA000000000000000, -60),  // [ 1] 10^1
    Extended::FromSignificand(0xC800000000000000, -57),  // [ 2] 10^2
    Extended::FromSignificand(0xFA00000000000000, -54),  // [ 3] 10^3
    Extended::FromSignificand(0x9C40000000000000, -50),  // [ 4] 10^4
    Extended::FromSignificand(0xC350000000000000, -47),  // [ 5] 10^5
    Extended::FromSignificand(0xF424000000000000, -44),  // [ 6] 10^6
    Extended::FromSignificand(0x9896800000000000, -40),  // [ 7] 10^7
    Extended::FromSignificand(0xBEBC200000000000, -37),  // [ 8] 10^8
    Extended::FromSignificand(0xEE6B280000000000, -34),  // [ 9] 10^9
    Extended::FromSignificand(0x9502F90000000000, -30),  // [10] 10^10
    Extended::FromSignificand(0xBA43B74000000000, -27),  // [11] 10^11
    Extended::FromSignificand(0xE8D4A51000000000, -24),  // [12] 10^12
    Extended::FromSignificand(0x9184E72A00000000, -20),  // [13] 10^13
    Extended::FromSignificand(0xB5E620F480000000, -17),  // [14] 10^14
    Extended::FromSignificand(0xE35FA931A0000000, -14),  // [15] 10^15
    Extended::FromSignificand(0x8E1BC9BF04000000, -10),  // [16] 10^16
    Extended::FromSignificand(0xB1A2BC2EC5000000, -7),   // [17] 10^17
    Extended::FromSignificand(0xDE0B6B3A76400000, -4),   // [18] 10^18
    Extended::FromSignificand(0x8AC7230489E80000, 0),    // [19] 10^19
    Extended::FromSignificand(0xAD78EBC5AC620000, 3),    // [20] 10^20
    Extended::FromSignificand(0xD8D726B7177A8000, 6),    // [21] 10^21
    Extended::FromSignificand(0x878678326EAC9000, 10),   // [22] 10^22
    Extended::FromSignificand(0xA968163F0A57B400, 13),   // [23] 10^23
    Extended::FromSignificand(0xD3C21BCECCEDA100, 16),   // [24] 10^24
    Extended::FromSignificand(0x84595161401484A0, 20),   // [25] 10^25
    Extended::FromSignificand(0xA56FA5B99019A5C8, 23),   // [26] 10^26
    Extended::FromSignificand(0xCECB8F27F4200F3A, 26),   // [27] 10^27
    Extended::FromSignificand(0x813F3978F8940984, 30),   // [28] 10^28, rounded
    Extended::FromSignificand(0xA18F07D736B90BE5, 33),   // [29] 10^29, rounded
    Extended::FromSignificand(0xC9F2C9CD04674EDF, 36),   // [30] 10^30, rounded
    Extended::FromSignificand(0xFC6F7C4045812296, 39),   // [31] 10^31, rounded
};
// clang-format on

// clang-format off
const std::array<Extended, 15> MiddlePowersOfTen = {
    Extended::FromSignificand(0x9DC5ADA82B70B59E, 43),    // [ 0] 10^32, rounded
    Extended::FromSignificand(0xC2781F49FFCFA6D5, 149),   // [ 1] 10^64, rounded
    Extended::FromSignificand(0xEFB3AB16C59B14A3, 255),   // [ 2] 10^96, rounded
    Extended::FromSignificand(0x93BA47C980E98CE0, 362),   // [ 3] 10^128, rounded
    Extended::FromSignificand(0xB616A12B7FE617AA, 468),   // [ 4] 10^160, rounded
    Extended::FromSignificand(0xE070F78D3927556B, 574),   // [ 5] 10^192, rounded
    Extended::FromSignificand(0x8A5296FFE33CC930, 681),   // [ 6] 10^224, rounded
    Extended::FromSignificand(0xAA7EEBFB9DF9DE8E, 787),   // [ 7] 10^256, rounded
    Extended::FromSignificand(0xD226FC195C6A2F8C, 893),   // [ 8] 10^288, rounded
    Extended::FromSignificand(0x81842F29F2CCE376, 1000),  // [ 9] 10^320, rounded
    Extended::FromSignificand(0x9FA42700DB900AD2, 1106),  // [10] 10^352, rounded
    Extended::FromSignificand(0xC4C5E310AEF8AA17, 1212),  // [11] 10^384, rounded
    Extended::FromSignificand(0xF28A9C07E9B09C59, 1318),  // [12] 10^416, rounded
    Extended::FromSignificand(0x957A4AE1EBF7F3D4, 1425),  // [13] 10^448, rounded
    Extended::FromSignificand(0xB83ED8DC0795A262, 1531),  // [14] 10^480, rounded
};
// clang-format on

// clang-format off
const std::array<Extended, 9> LargePowersOfTen = {
    Extended::FromSignificand(0xE319A0AEA60E91C7, 1637),   // [ 0] 10^512, rounded
    Extended::FromSignificand(0xC976758681750C17, 3338),   // [ 1] 10^1024, rounded
    Extended::FromSignificand(0xB2B8353B3993A7E4, 5039),   // [ 2] 10^1536, rounded
    Extended::FromSignificand(0x9E8B3B5DC53D5DE5, 6740),   // [ 3] 10^2048, rounded
    Extended::FromSignificand(0x8CA554C020A1F0A6, 8441),   // [ 4] 10^2560, rounded
    Extended::FromSignificand(0xF9895D25D88B5A8B, 10141),  // [ 5] 10^3072, rounded
    Extended::FromSignificand(0xDD5DC8A2BF27F3F8, 11842),  // [ 6] 10^3584, rounded
    Extended::FromSignificand(0xC46052028A20979B, 13543),  // [ 7] 10^4096, rounded
    Extended::FromSignificand(0xAE3511626ED559F0, 15244),  // [ 8] 10^4608, rounded
};
// clang-format on

namespace {

constexpr std::int64_t TableLimit = 5120;   // scales the three tables reach
constexpr int LargestTableExponent = 4608;  // LargePowersOfTen.back()

Extended ApplyPower(Extended x, Extended power, bool multiply) noexcept {
  return multiply ? x * power : x / power;
}

// The same for 10^c from the small table. Dividing by an exact power, the
// common case of reading decimals, takes the reciprocal instead of a divide.
Extended ApplySmallPower(Extended x, int c, bool multiply) noexcept {
  if (!multiply && c >= 1 && c <= LargestExactPowerOfTen && x.IsFinite() && !x.IsZero()) {
    return DivideByExactPowerOfTen(x, c);
  }
  return ApplyPower(x, SmallPowersOfTen[static_cast<std::size_t>(c)], multiply);
}

// Scales by 10^(sign * m) for 0 <= m < TableLimit with the three tables.
Extended ScaleWithinTables(Extended x, int m, bool multiply) noexcept {
  x = ApplySmallPower(x, m % 32, multiply);
  if (const int middle = (m / 32) % 16; middle > 0) {
    x = ApplyPower(x, MiddlePowersOfTen[static_cast<std::size_t>(middle - 1)], multiply);
  }
  if (const int large = m / 512; large > 0) {
    x = ApplyPower(x, LargePowersOfTen[static_cast<std::size_t>(large - 1)], multiply);
  }
  return x;
}

}  // namespace

Extended ScaleByPowerOfTen(Extended x, std::int64_t n) noexcept {
  if (n == 0) {
    return x;
  }
  const bool multiply = n > 0;
  // |n| as unsigned, so that the most negative value cannot overflow.
  std::uint64_t m = multiply ? static_cast<std::uint64_t>(n) : 0 - static_cast<std::uint64_t>(n);
  if (m < 32) {
    return ApplySmallPower(x, static_cast<int>(m), multiply);  // one step: the common case
  }
  while (m >= TableLimit && !x.IsZero() && x.IsFinite()) {
    x = ApplyPower(x, LargePowersOfTen.back(), multiply);
    m -= LargestTableExponent;
  }
  if (m >= TableLimit) {
    return x;
  }
  return ScaleWithinTables(x, static_cast<int>(m), multiply);
}
