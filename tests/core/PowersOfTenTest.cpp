#include "core/PowersOfTen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/core/TestValues.h"

namespace {

// 10^k as an exact integer, base 2^32, least significant limb first.
std::vector<std::uint32_t> ExactPowerOfTen(int k) {
  std::vector<std::uint32_t> limbs{1};
  for (int i = 0; i < k; ++i) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) {
      limbs.push_back(static_cast<std::uint32_t>(carry));
    }
  }
  return limbs;
}

bool BitAt(const std::vector<std::uint32_t>& limbs, std::int64_t bit) {
  if (bit < 0) {
    return false;
  }
  return ((limbs[static_cast<std::size_t>(bit / 32)] >> (bit % 32)) & 1U) != 0;
}

// The extended value nearest 10^k, ties to even, built from the exact integer
// bit by bit: a computation that shares nothing with the tables.
Extended NearestExtended(int k) {
  const std::vector<std::uint32_t> limbs = ExactPowerOfTen(k);
  std::int64_t top = static_cast<std::int64_t>(limbs.size()) * 32 - 1;
  while (!BitAt(limbs, top)) {
    --top;
  }
  std::uint64_t significand = 0;
  for (std::int64_t bit = top; bit > top - 64; --bit) {
    significand = (significand << 1) | (BitAt(limbs, bit) ? 1U : 0U);
  }
  const std::int64_t firstDropped = top - 64;
  bool sticky = false;
  for (std::int64_t bit = firstDropped - 1; bit >= 0 && !sticky; --bit) {
    sticky = BitAt(limbs, bit);
  }
  std::int64_t exponent = top;
  if (BitAt(limbs, firstDropped) && (sticky || (significand & 1U) != 0)) {
    if (++significand == 0) {  // carried out of 64 bits
      significand = 0x8000000000000000ULL;
      ++exponent;
    }
  }
  return Extended::FromFields(false, static_cast<int>(exponent) + Extended::ExponentBias, significand);
}

TEST(PowersOfTenTest, EveryEntryIsTheNearestExtendedValue) {
  for (int k = 0; k < 32; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(StoredBytes(SmallPowersOfTen[static_cast<std::size_t>(k)]), StoredBytes(NearestExtended(k)));
  }
  for (int k = 1; k <= 15; ++k) {
    SCOPED_TRACE(32 * k);
    EXPECT_EQ(StoredBytes(MiddlePowersOfTen[static_cast<std::size_t>(k - 1)]),
              StoredBytes(NearestExtended(32 * k)));
  }
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(512 * k);
    EXPECT_EQ(StoredBytes(LargePowersOfTen[static_cast<std::size_t>(k - 1)]),
              StoredBytes(NearestExtended(512 * k)));
  }
}

TEST(PowersOfTenTest, ScalesInThreeRoundedSteps) {
  const Extended one = Extended::FromInteger(1);
  const Extended x = Extended::FromInteger(123);
  // 10^4932 = 10^4 * 10^(32*10) * 10^(512*9), each step rounded.
  const Extended expected = one * SmallPowersOfTen[4] * MiddlePowersOfTen[9] * LargePowersOfTen[8];
  EXPECT_EQ(StoredBytes(ScaleByPowerOfTen(one, 4932)), StoredBytes(expected));
  const Extended divided = x / SmallPowersOfTen[5] / MiddlePowersOfTen[0] / LargePowersOfTen[0];
  EXPECT_EQ(StoredBytes(ScaleByPowerOfTen(x, -(5 + 32 + 512))), StoredBytes(divided));
  EXPECT_EQ(StoredBytes(ScaleByPowerOfTen(x, 0)), StoredBytes(x));
  EXPECT_EQ(StoredBytes(ScaleByPowerOfTen(one, 27)), StoredBytes(NearestExtended(27)));  // exact
}

TEST(PowersOfTenTest, ScalesBeyondTheTablesToZeroOrInfinity) {
  const Extended five = Extended::FromInteger(5);
  EXPECT_TRUE(ScaleByPowerOfTen(five, -6000).IsZero());
  EXPECT_TRUE(ScaleByPowerOfTen(five, -1'000'000'000'000).IsZero());
  // About 10^-4900: still normal.
  EXPECT_GT(ScaleByPowerOfTen(NearestExtended(300), -5200).BiasedExponent(), 0);
  EXPECT_TRUE(ScaleByPowerOfTen(five, 6000).IsInfinity());
}

}  // namespace
