/*
 * Checks the software extended-precision type against results known in advance: encodings, integer
 * conversion, classification, comparison, arithmetic and rounding to whole numbers. Most checks
 * render a value as twenty hex digits, the first four for sign and biased exponent and the other
 * sixteen for the significand, and compare that text. Bytes are preferred to == because equality
 * by value cannot tell +0 from -0 and fails for a NaN. The tests share no state and can run in any
 * order; the comparison with the compiler's long double is built only where that type has the
 * extended format.
 */
#include "core/Extended.h"

#include <gtest/gtest.h>

#include "core/Conversion.h"
#include "tests/core/TestValues.h"

namespace {

TEST(ConstantsTest, HoldTheirStoredBytes) {
  // Bytes as stored, least significant first: e5 b8 53 3a 58 ff e7 d1 01 40.
  EXPECT_EQ(StoredBytes(FrancsPerEuro), "4001D1E7FF583A53B8E5");
  // 0x4010 is 17 above the exponent bias 0x3FFF, and 0x94E0... over 2^63 is about 1.1631, so the
  // value is 1.1631 * 2^17 = 152449.015. At 6.55957 francs per euro that is about 999,999.985
  // francs.
  EXPECT_EQ(StoredBytes(EurosInputLimit), "401094E040F5C28F5C29");
  // About 999,999.99 euros at the same rate.
  EXPECT_EQ(StoredBytes(FrancsInputLimit), "4015C82EA3DE6A337A81");
#if VALCORIN_LONG_DOUBLE_IS_EXTENDED
  // Each is the nearest extended value of its decimal, as the compiler reads it.
  EXPECT_EQ(FrancsPerEuro, Extended::FromLongDouble(6.55957L));
  // The L suffix matters: without it the literal would first round to a double and lose the low
  // bits.
  EXPECT_EQ(EurosInputLimit, Extended::FromLongDouble(152449.015L));
  EXPECT_EQ(FrancsInputLimit, Extended::FromLongDouble(6559569.934404L));
  EXPECT_EQ(FrancsPerEuro.ToLongDouble(), 6.55957L);
#endif
}

// Includes encodings that arithmetic does not produce: 7FFF4000000000000001 and
// 40004000000000000000 have a clear integer bit under a nonzero exponent. They must come back
// unchanged, neither normalized nor replaced by the default NaN.
TEST(ExtendedTest, KeepsTheStoredBytesOfEveryEncoding) {
  for (const char* bytes :
       {"3FFF8000000000000000", "BFFF8000000000000000", "00000000000000000001",
        "7FFF4000000000000001", "40004000000000000000", "80000000000000000000"}) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(StoredBytes(FromStoredBytes(bytes)), bytes);
  }
  // The value 1 in storage order: eight significand bytes, least significant first, then 0x3FFF as
  // FF 3F. This pins the raw byte order without going through the hex text.
  const std::array<unsigned char, 10> one = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(Extended::FromStoredBytes(one).StoredBytes(), one);
}

// The exponent field is the bias plus the position of the top set bit. INT64_MAX has its top bit
// at 62, giving 0x403D and a significand shifted left by one, hence the final E. INT64_MIN has a
// magnitude of 2^63, which does not fit in int64_t, so a plain negation would overflow.
TEST(ExtendedTest, ConvertsEverySixtyFourBitIntegerExactly) {
  // clang-format off
  const struct {
    std::int64_t integer;
    const char* bytes;
  } cases[] = {
      // a positive zero
      {0,         "00000000000000000000"},
      {1,         "3FFF8000000000000000"},
      {-3,        "C000C000000000000000"},
      {INT64_MAX, "403DFFFFFFFFFFFFFFFE"},
      {INT64_MIN, "C03E8000000000000000"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.integer);
    EXPECT_EQ(StoredBytes(Extended::FromInteger(c.integer)), c.bytes);
  }
  // Uses all 64 significand bits, a magnitude no signed input reaches.
  EXPECT_EQ(StoredBytes(Extended::FromUnsigned(UINT64_MAX)), "403EFFFFFFFFFFFFFFFF");
}

TEST(ExtendedTest, ClassifiesEncodings) {
  // clang-format off
  const struct {
    const char* bytes;
    // Exactly one of the three holds in each row; encodings with a clear integer bit and a nonzero
    // exponent count as NaN.
    bool finite, infinity, nan;
  } cases[] = {
      // zero
      {"00000000000000000000", true,  false, false},
      // smallest denormal
      {"00000000000000000001", true,  false, false},
      // pseudo-denormal
      {"00008000000000000000", true,  false, false},
      // the largest finite value
      {"7FFEFFFFFFFFFFFFFFFF", true,  false, false},
      // -infinity
      {"FFFF8000000000000000", false, true,  false},
      // pseudo-infinity
      {"7FFF0000000000000000", false, false, true},
      // quiet NaN
      {"7FFFC000000000000000", false, false, true},
      // unnormal
      {"40004000000000000000", false, false, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const Extended x = FromStoredBytes(c.bytes);
    EXPECT_EQ(x.IsFinite(), c.finite);
    EXPECT_EQ(x.IsInfinity(), c.infinity);
    EXPECT_EQ(x.IsNaN(), c.nan);
  }
}

TEST(ExtendedTest, ComparesByValue) {
  const Extended smallestNormal = FromStoredBytes("00018000000000000000");
  const Extended pseudoDenormal = FromStoredBytes("00008000000000000000");
  const Extended largestDenormal = FromStoredBytes("00007FFFFFFFFFFFFFFF");
  const Extended nan = Extended::DefaultNaN();
  EXPECT_EQ(Extended(), -Extended());
  // Exponent field 0 has the same scale as field 1, so these different bytes are both 2^-16382. A
  // comparison of raw bits would call them unequal.
  EXPECT_EQ(pseudoDenormal, smallestNormal);
  EXPECT_LT(largestDenormal, smallestNormal);
  // For negative values the larger magnitude is the smaller value, so the order of the fields
  // reverses.
  EXPECT_LT(-smallestNormal, -largestDenormal);
  EXPECT_LT(-Extended::Largest(), Extended());
  EXPECT_LT(Extended::Largest(), Extended::Infinity());
  EXPECT_LT(-Extended::Infinity(), -Extended::Largest());
  EXPECT_FALSE(nan == nan);
  // Even <= is false for a NaN, so it cannot be derived as the negation of >.
  EXPECT_FALSE(nan < Extended() || nan > Extended() || nan <= nan);
}

// Results known exactly: ties, the edges of the range, and the special cases.
TEST(ExtendedTest, RoundsEachOperationOnceToNearestEven) {
  const Extended one = Extended::FromInteger(1);
  const Extended two = Extended::FromInteger(2);
  const Extended three = Extended::FromInteger(3);
  // From 2^64 on, neighbouring values are 2 apart. Adding 1 lands halfway between significands
  // ending in 0 and 1 and goes down to 0; adding 3 lands halfway between 1 and 2 and goes up to 2.
  const Extended twoTo64 = FromStoredBytes("403F8000000000000000");
  // One unit of the denormal range: half of it ties between 0 and 1 unit, one and a half ties
  // between 1 and 2, and both go to the even one.
  const Extended smallestDenormal = FromStoredBytes("00000000000000000001");
  const Extended smallestNormal = FromStoredBytes("00018000000000000000");
  const Extended half = FromStoredBytes("3FFE8000000000000000");
  const Extended oneAndAHalf = FromStoredBytes("3FFFC000000000000000");
  const Extended largest = Extended::Largest();
  const Extended infinity = Extended::Infinity();
  // clang-format off
  const struct {
    const char* name;
    ExtendedResult result;
    const char* bytes;
    bool overflowed;
  } cases[] = {
      {"2^64 + 1: a tie, to even",          Add(twoTo64, one),                       "403F8000000000000000", false},
      {"2^64 + 3: a tie, to even (up)",     Add(twoTo64, three),                     "403F8000000000000002", false},
      {"1 - 1 is +0",                       Add(one, -one),                          "00000000000000000000", false},
      {"-0 + -0 is -0",                     Add(-Extended(), -Extended()),           "80000000000000000000", false},
      {"1 / 3",                             Divide(one, three),                      "3FFDAAAAAAAAAAAAAAAB", false},
      {"2 / 3",                             Divide(two, three),                      "3FFEAAAAAAAAAAAAAAAB", false},
      {"smallest denormal * 0.5: tie to 0", Multiply(smallestDenormal, half),        "00000000000000000000", false},
      {"smallest denormal * 1.5: tie to 2", Multiply(smallestDenormal, oneAndAHalf), "00000000000000000002", false},
      {"smallest normal / 2: a denormal",   Divide(smallestNormal, two),             "00004000000000000000", false},
      {"largest * 2 overflows",             Multiply(largest, two),                  "7FFF8000000000000000", true},
      {"-largest - largest overflows",      Add(-largest, -largest),                 "FFFF8000000000000000", true},
      {"largest * 1 stays",                 Multiply(largest, one),                  "7FFEFFFFFFFFFFFFFFFF", false},
      {"infinity * 2 is no overflow",       Multiply(infinity, two),                 "7FFF8000000000000000", false},
      {"1 / 0 is no overflow",              Divide(one, Extended()),                 "7FFF8000000000000000", false},
      {"0 * infinity is invalid",           Multiply(Extended(), infinity),          "FFFFC000000000000000", false},
      {"infinity - infinity is invalid",    Add(infinity, -infinity),                "FFFFC000000000000000", false},
      {"0 / 0 is invalid",                  Divide(Extended(), Extended()),          "FFFFC000000000000000", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StoredBytes(c.result.value), c.bytes);
    // The bytes alone cannot tell an overflow from an exact infinity: largest * 2 and 1 / 0 both
    // give 7FFF8000000000000000, and only the first sets the flag.
    EXPECT_EQ(c.result.overflowed, c.overflowed);
  }
}

TEST(ExtendedTest, RoundsToIntegersHalfToEven) {
  // clang-format off
  const struct {
    const char* amount;
    const char* bytes;
  } cases[] = {
      // to 2, the even neighbour
      {"2.5",                   "40008000000000000000"},
      // to 4, the even neighbour
      {"3.5",                   "40018000000000000000"},
      // one unit above 2.5: 3
      {"2.5000000000000000002", "4000C000000000000000"},
      // to -0: the sign stays
      {"-0.5",                  "80000000000000000000"},
      {"0.49",                  "00000000000000000000"},
      {"1E-4940",               "00000000000000000000"},
      // already whole
      {"123456789012345678",    "4037DB4DA5D31879A700"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // Compared as bytes so that -0.5 must give -0; == would accept +0 as well.
    EXPECT_EQ(StoredBytes(RoundToInteger(Amount(c.amount))), c.bytes);
  }
  EXPECT_TRUE(RoundToInteger(Extended::Infinity()).IsInfinity());
}

}  // namespace
