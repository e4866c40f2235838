#include "core/ExactPowerDivision.h"

#include <gtest/gtest.h>

#include <random>

#include "core/PowersOfTen.h"
#include "tests/core/TestValues.h"

namespace {

// The reciprocal must give the bits of the general division by the table
// entry for every exact power, on any significand and exponent, including
// quotients that become denormals and denormal dividends.
TEST(DivideByExactPowerOfTenTest, MatchesTheGeneralDivision) {
  std::mt19937_64 random(20261215);
  // clang-format off
  const std::uint64_t edges[] = {
      Extended::IntegerBit,
      ~std::uint64_t{0},
      Extended::IntegerBit | 1,
      0xC800000000000000,
      0xFA00000000000000,
      1,
      0x7FFFFFFFFFFFFFFF,
  };
  // clang-format on
  for (int k = 1; k <= LargestExactPowerOfTen; ++k) {
    for (int i = 0; i < 3000; ++i) {
      const std::uint64_t significand =
          i < static_cast<int>(std::size(edges)) ? edges[i] : random() | Extended::IntegerBit;
      // Exponents across the range, a band at the bottom where quotients
      // become denormals, and denormal dividends.
      const int band = i % 3;
      const int biased = band == 0   ? 1 + static_cast<int>(random() % 0x7FFE)
                         : band == 1 ? 1 + static_cast<int>(random() % 100)
                                     : 0;
      const Extended x = Extended::FromFields(
          i % 2 == 0, biased,
          biased == 0 ? significand >> (random() % 64) : significand | Extended::IntegerBit);
      if (x.IsZero()) {
        continue;
      }
      SCOPED_TRACE(testing::Message() << StoredBytes(x) << " / 10^" << k);
      ASSERT_EQ(StoredBytes(DivideByExactPowerOfTen(x, k)),
                StoredBytes(x / SmallPowersOfTen[static_cast<std::size_t>(k)]));
    }
  }
}

}  // namespace
