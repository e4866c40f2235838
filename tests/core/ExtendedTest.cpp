#include "core/Extended.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <functional>
#include <string>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "core/Errors.h"
#include "tests/core/FakeRow.h"
#include "tests/SeparatorsGuard.h"
#include "tests/core/TestValues.h"

namespace {

TEST(ConstantsTest, HoldTheirStoredBytes) {
  // Bytes as stored, least significant first: e5 b8 53 3a 58 ff e7 d1 01 40.
  EXPECT_EQ(StoredBytes(FrancsPerEuro),    "4001D1E7FF583A53B8E5");
  EXPECT_EQ(StoredBytes(EurosInputLimit),  "401094E040F5C28F5C29");
  EXPECT_EQ(StoredBytes(FrancsInputLimit), "4015C82EA3DE6A337A81");
  // Each is the nearest extended value of its decimal, as the compiler reads it.
  EXPECT_EQ(FrancsPerEuro, 6.55957L);
  EXPECT_EQ(EurosInputLimit, 152449.015L);
  EXPECT_EQ(FrancsInputLimit, 6559569.934404L);
}

// The parts of the floating-point environment a caller can observe: the x87
// control word and exception flags, and SSE's MXCSR. The x87 condition codes
// change with every comparison and are no state a caller keeps.
struct ObservableEnvironment {
  unsigned controlWord;
  unsigned exceptionFlags;
  unsigned mxcsr;
  bool operator==(const ObservableEnvironment&) const = default;
};

ObservableEnvironment CurrentEnvironment() {
  std::fenv_t environment;
  fegetenv(&environment);
  return {environment.__control_word, environment.__status_word & 0xBFU, environment.__mxcsr};
}

// Restores the whole environment after a test that changed it on purpose.
class EnvironmentGuard {
 public:
  EnvironmentGuard() { fegetenv(&saved_); }
  ~EnvironmentGuard() { fesetenv(&saved_); }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

 private:
  std::fenv_t saved_;
};

void RunIgnoringErrors(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception&) {
  }
}

const struct {
  const char* name;
  std::function<void()> action;
} AmountOperations[] = {
    {"parse that succeeds",    [] { ParseAmount("655.957"); }},
    {"parse that raises",      [] { ParseAmount("abc"); }},
    {"parse that overflows",   [] { ParseAmount("2E4932"); }},
    {"parse that underflows",  [] { ParseAmount("1E-4940"); }},
    {"format",                 [] { FormatAmount(1.0L / 3); }},
    {"format of a denormal",   [] { FormatAmount(ParseAmount("1E-4940")); }},
    {"conversion",             [] { FakeRow row("100"); ConversionEurosFrancs(row, row.Sink()); }},
    {"conversion that overflows", [] { FakeRow row("-1.82E4931"); ConversionEurosFrancs(row, row.Sink()); }},
    {"division to a denormal", [] { FakeRow row("1E-4940"); ConversionFrancsEuros(row, row.Sink()); }},
};

TEST(ExtendedArithmeticScopeTest, LeavesACleanEnvironmentAsItWas) {
  const SeparatorsGuard separators('.', ',');
  std::feclearexcept(FE_ALL_EXCEPT);
  for (const auto& operation : AmountOperations) {
    SCOPED_TRACE(operation.name);
    const ObservableEnvironment before = CurrentEnvironment();
    RunIgnoringErrors(operation.action);
    EXPECT_EQ(CurrentEnvironment(), before);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  }
}

TEST(ExtendedArithmeticScopeTest, KeepsTheCallersFlagsAndMode) {
  const SeparatorsGuard separators('.', ',');
  const EnvironmentGuard restore;
  std::fesetround(FE_UPWARD);
  std::feraiseexcept(FE_INEXACT | FE_DIVBYZERO);
  for (const auto& operation : AmountOperations) {
    SCOPED_TRACE(operation.name);
    const ObservableEnvironment before = CurrentEnvironment();
    RunIgnoringErrors(operation.action);
    EXPECT_EQ(CurrentEnvironment(), before);
  }
}

// Each text reads differently when its scaling rounds in another direction:
// the stored bytes only come out right if the reading rounds to nearest
// whatever mode the caller left.
TEST(ExtendedArithmeticScopeTest, RoundsToNearestWhateverTheCallersMode) {
  const SeparatorsGuard separators('.', ',');
  const EnvironmentGuard restore;
  const struct {
    const char* text;
    const char* bytes;  // read rounding to nearest
  } cases[] = {
      {"1E-30",        "3F9BA2425FF75E14FC31"},  // upward: ...FC32
      {"3E-300",       "3C1C8094BE91D5B41518"},  // upward ...19, downward ...17
      {"123456789E-40", "3F95803471ACB78D38F3"},
      {"7E100",        "414E8003BC0711586A6D"},  // upward: ...6E
      {"1E-4940",      "00000000000663278E62"},  // a denormal; upward ...63
      {"2E4931",       "7FFCAC23C22116CBF8A3"},  // near the top of the range
  };
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    SCOPED_TRACE(mode);
    std::fesetround(mode);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      EXPECT_EQ(StoredBytes(ParseAmount(c.text)), c.bytes);
    }
    EXPECT_EQ(FormatAmount(ParseAmount("1.005")), "1.01");
    FakeRow row("100");
    ConversionEurosFrancs(row, row.Sink());
    EXPECT_EQ(row.Caption(), "655.96");
  }
}

TEST(ExtendedArithmeticScopeTest, ReportsOverflowAndInvalidOfItsOwnOperations) {
  volatile long double large = 1e4000L;
  volatile long double zero = 0;
  {
    const ExtendedArithmeticScope scope;
    long double product = large * large;
    FinishComputing(product);
    EXPECT_TRUE(scope.OverflowOrInvalidRaised());
  }
  {
    const ExtendedArithmeticScope scope;
    long double nan = zero / zero;
    FinishComputing(nan);
    EXPECT_TRUE(scope.OverflowOrInvalidRaised());
  }
  {
    const ExtendedArithmeticScope scope;
    long double fine = large / 3;
    FinishComputing(fine);
    EXPECT_FALSE(scope.OverflowOrInvalidRaised());
  }
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST(ExtendedBitsTest, SplitsSignExponentAndSignificand) {
  const ExtendedBits one = ExtendedBits::Of(-1.0L);
  EXPECT_TRUE(one.IsNegative());
  EXPECT_EQ(one.BiasedExponent(), ExtendedBits::ExponentBias);
  EXPECT_EQ(one.significand, 0x8000000000000000ULL);
  EXPECT_EQ(ExtendedBits::Of(0x1p-16400L).BiasedExponent(), 0);  // denormal
}

}  // namespace
