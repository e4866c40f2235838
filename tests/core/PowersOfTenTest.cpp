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
  return Extended::FromFields(false, static_cast<int>(exponent) + Extended::ExponentBias,
                              significand);
}

TEST(PowersOfTenTest, EveryEntryIsTheNearestExtendedValue) {
  for (int k = 0; k < 32; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(StoredBytes(SmallPowersOfTen[static_cast<std::size_t>(k)]),
              StoredBytes(NearestExtended(k)));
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

// Scaling by 10^n takes up to three table steps, 10^(n mod 32), then
// 10^(32 * ((n div 32) mod 16)), then 10^(512 * (n div 512)), each rounded.
// Every row is a case where that differs from the value nearest x * 10^n in
// the last bit, so a single rounding, another order of the steps or another
// split of n fails it. Expected bytes come from the exact rational model in
// scripts/amount_reference.py (its scale()), not from these tables.
TEST(PowersOfTenTest, ScalesInThreeRoundedSteps) {
  // clang-format off
  const struct {
    int x;
    int n;
    const char* scaled;  // three rounded steps
  } cases[] = {
      // x n       scaled (three steps)     nearest x * 10^n  steps
      {1, 300,   "43E3BF21E44003ACDD2C"},  // ...DD2D           12, 288
      {1, -300,  "3C1AAB70FE17C79AC6CB"},  // ...C6CA           12, 288
      {1, -549,  "38DF996F25203610ED80"},  // ...ED81           5, 32, 512
      {1, 1037,  "4D73E5095F217453662A"},  // ...662B           13, 1024
      {5, -1095, "31CBE083AFF4D21477F0"},  // ...77EE           7, 64, 1024
      {1, 4900,  "7F94AE9204275937A4C0"},  // ...A4C1           4, 288, 4608
      {1, -4900, "0069BBB4DF56BAF62974"},  // ...2972           4, 288, 4608
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "E" << c.n);
    EXPECT_EQ(StoredBytes(ScaleByPowerOfTen(Extended::FromInteger(c.x), c.n)), c.scaled);
  }
  const Extended x = Extended::FromInteger(123);
  EXPECT_EQ(StoredBytes(ScaleByPowerOfTen(x, 0)), StoredBytes(x));
  EXPECT_EQ(StoredBytes(ScaleByPowerOfTen(Extended::FromInteger(1), 27)),
            StoredBytes(NearestExtended(27)));  // exact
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
