#include "core/PowersOfTen.h"

#include <cmath>

// Each entry is written as its exact 64-bit significand times a power of two,
// so the compiler has nothing to round: the entry is the value the table
// promises. 10^k = 5^k * 2^k, and 5^27 < 2^64 <= 5^28, so 10^0 .. 10^27 fit a
// 64-bit significand exactly; from 10^28 on each entry is the significand
// rounded to nearest, ties to even (tests recompute every entry from the
// exact integer).

const std::array<long double, 32> SmallPowersOfTen = {
    0x8000000000000000P-63L,  // [ 0] 10^0
    0xA000000000000000P-60L,  // [ 1] 10^1
    0xC800000000000000P-57L,  // [ 2] 10^2
    0xFA00000000000000P-54L,  // [ 3] 10^3
    0x9C40000000000000P-50L,  // [ 4] 10^4
    0xC350000000000000P-47L,  // [ 5] 10^5
    0xF424000000000000P-44L,  // [ 6] 10^6
    0x9896800000000000P-40L,  // [ 7] 10^7
    0xBEBC200000000000P-37L,  // [ 8] 10^8
    0xEE6B280000000000P-34L,  // [ 9] 10^9
    0x9502F90000000000P-30L,  // [10] 10^10
    0xBA43B74000000000P-27L,  // [11] 10^11
    0xE8D4A51000000000P-24L,  // [12] 10^12
    0x9184E72A00000000P-20L,  // [13] 10^13
    0xB5E620F480000000P-17L,  // [14] 10^14
    0xE35FA931A0000000P-14L,  // [15] 10^15
    0x8E1BC9BF04000000P-10L,  // [16] 10^16
    0xB1A2BC2EC5000000P-7L,  // [17] 10^17
    0xDE0B6B3A76400000P-4L,  // [18] 10^18
    0x8AC7230489E80000P+0L,  // [19] 10^19
    0xAD78EBC5AC620000P+3L,  // [20] 10^20
    0xD8D726B7177A8000P+6L,  // [21] 10^21
    0x878678326EAC9000P+10L,  // [22] 10^22
    0xA968163F0A57B400P+13L,  // [23] 10^23
    0xD3C21BCECCEDA100P+16L,  // [24] 10^24
    0x84595161401484A0P+20L,  // [25] 10^25
    0xA56FA5B99019A5C8P+23L,  // [26] 10^26
    0xCECB8F27F4200F3AP+26L,  // [27] 10^27
    0x813F3978F8940984P+30L,  // [28] 10^28, rounded
    0xA18F07D736B90BE5P+33L,  // [29] 10^29, rounded
    0xC9F2C9CD04674EDFP+36L,  // [30] 10^30, rounded
    0xFC6F7C4045812296P+39L,  // [31] 10^31, rounded
};

const std::array<long double, 15> MiddlePowersOfTen = {
    0x9DC5ADA82B70B59EP+43L,  // [ 0] 10^32, rounded
    0xC2781F49FFCFA6D5P+149L,  // [ 1] 10^64, rounded
    0xEFB3AB16C59B14A3P+255L,  // [ 2] 10^96, rounded
    0x93BA47C980E98CE0P+362L,  // [ 3] 10^128, rounded
    0xB616A12B7FE617AAP+468L,  // [ 4] 10^160, rounded
    0xE070F78D3927556BP+574L,  // [ 5] 10^192, rounded
    0x8A5296FFE33CC930P+681L,  // [ 6] 10^224, rounded
    0xAA7EEBFB9DF9DE8EP+787L,  // [ 7] 10^256, rounded
    0xD226FC195C6A2F8CP+893L,  // [ 8] 10^288, rounded
    0x81842F29F2CCE376P+1000L,  // [ 9] 10^320, rounded
    0x9FA42700DB900AD2P+1106L,  // [10] 10^352, rounded
    0xC4C5E310AEF8AA17P+1212L,  // [11] 10^384, rounded
    0xF28A9C07E9B09C59P+1318L,  // [12] 10^416, rounded
    0x957A4AE1EBF7F3D4P+1425L,  // [13] 10^448, rounded
    0xB83ED8DC0795A262P+1531L,  // [14] 10^480, rounded
};

const std::array<long double, 9> LargePowersOfTen = {
    0xE319A0AEA60E91C7P+1637L,  // [ 0] 10^512, rounded
    0xC976758681750C17P+3338L,  // [ 1] 10^1024, rounded
    0xB2B8353B3993A7E4P+5039L,  // [ 2] 10^1536, rounded
    0x9E8B3B5DC53D5DE5P+6740L,  // [ 3] 10^2048, rounded
    0x8CA554C020A1F0A6P+8441L,  // [ 4] 10^2560, rounded
    0xF9895D25D88B5A8BP+10141L,  // [ 5] 10^3072, rounded
    0xDD5DC8A2BF27F3F8P+11842L,  // [ 6] 10^3584, rounded
    0xC46052028A20979BP+13543L,  // [ 7] 10^4096, rounded
    0xAE3511626ED559F0P+15244L,  // [ 8] 10^4608, rounded
};

namespace {

constexpr std::int64_t TableLimit = 5120;   // scales the three tables reach
constexpr int LargestTableExponent = 4608;  // LargePowersOfTen.back()

long double ApplyPower(long double x, long double power, bool multiply) noexcept {
  return multiply ? x * power : x / power;
}

// Scales by 10^(sign * m) for 0 <= m < TableLimit with the three tables.
long double ScaleWithinTables(long double x, int m, bool multiply) noexcept {
  x = ApplyPower(x, SmallPowersOfTen[static_cast<std::size_t>(m % 32)], multiply);
  if (const int middle = (m / 32) % 16; middle > 0) {
    x = ApplyPower(x, MiddlePowersOfTen[static_cast<std::size_t>(middle - 1)], multiply);
  }
  if (const int large = m / 512; large > 0) {
    x = ApplyPower(x, LargePowersOfTen[static_cast<std::size_t>(large - 1)], multiply);
  }
  return x;
}

}  // namespace

long double ScaleByPowerOfTen(long double x, std::int64_t n) noexcept {
  if (n == 0) {
    return x;
  }
  const bool multiply = n > 0;
  // |n| as unsigned, so that the most negative value cannot overflow.
  std::uint64_t m = multiply ? static_cast<std::uint64_t>(n) : 0 - static_cast<std::uint64_t>(n);
  while (m >= TableLimit && x != 0 && std::isfinite(x)) {
    x = ApplyPower(x, LargePowersOfTen.back(), multiply);
    m -= LargestTableExponent;
  }
  if (m >= TableLimit) {
    return x;
  }
  return ScaleWithinTables(x, static_cast<int>(m), multiply);
}
