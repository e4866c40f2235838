#include "core/ExactScaling.h"

#include <gtest/gtest.h>

#include <random>

#include "core/PowersOfTen.h"
#include "tests/core/TestValues.h"

namespace {

// The x87 reference: one multiplication or division by the exact table
// entry, rounded to nearest, which the integer form must match bit for bit.
long double OnExtended(std::uint64_t integer, int k) {
  const ExtendedArithmeticScope scope;
  const long double x = static_cast<long double>(integer);
  const long double power = SmallPowersOfTen[static_cast<std::size_t>(k < 0 ? -k : k)];
  long double result = k < 0 ? x / power : x * power;
  FinishComputing(result);
  return result;
}

TEST(ScaledByPowerOfTenTest, MatchesTheExtendedOperationForEveryExactPower) {
  std::mt19937_64 random(20261215);
  const std::uint64_t edges[] = {1, 3, 9, 10, 999, 1250, 0xFFFFFFFFFFFFFFFF, 0x8000000000000000,
                                 0x8000000000000001, 9999999999999999999U, 7450580596923828125U};
  for (int k = -LargestExactPowerOfTen; k <= LargestExactPowerOfTen; ++k) {
    for (int i = 0; i < 2000; ++i) {
      const std::uint64_t integer =
          i < static_cast<int>(std::size(edges)) ? edges[i] : random() >> (random() % 64);
      if (integer == 0) {
        continue;
      }
      SCOPED_TRACE(testing::Message() << integer << " * 10^" << k);
      EXPECT_EQ(StoredBytes(ToExtended(false, ScaledByPowerOfTen(FromInteger(integer), k))),
                StoredBytes(OnExtended(integer, k)));
    }
  }
}

TEST(RoundedToIntegerTest, RoundsHalfToEven) {
  const struct {
    BinaryValue value;
    std::uint64_t integer;
  } cases[] = {
      {{0xA000000000000000, -62}, 2},   // 2.5: tie, to even
      {{0xE000000000000000, -62}, 4},   // 3.5: tie, to even
      {{0xA000000000000001, -62}, 3},   // just above 2.5
      {{0x8000000000000000, -64}, 0},   // 0.5: tie, to even
      {{0x8000000000000001, -64}, 1},
      {{0x8000000000000000, -70}, 0},   // far below a half
      {{0xDE0B6B3A76400000, -4}, 1000000000000000000},  // 10^18, already whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.integer);
    EXPECT_EQ(RoundedToInteger(c.value), c.integer);
  }
}

}  // namespace
