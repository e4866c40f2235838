// The core computes in integers and must neither read nor change the
// caller's floating-point environment: whatever mode and flags a caller left,
// the results are the same, and the environment comes back as it was.

#include <gtest/gtest.h>

#include <cfenv>
#include <functional>
#include <string>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "core/Errors.h"
#include "tests/SeparatorsGuard.h"
#include "tests/core/FakeRow.h"
#include "tests/core/TestValues.h"

namespace {

// The parts of the floating-point environment a caller can observe. On
// x86-64 with glibc: the x87 control word and exception flags, and SSE's
// MXCSR (the x87 condition codes change with every comparison and are no
// state a caller keeps); elsewhere the rounding mode and the flags.
struct ObservableEnvironment {
  unsigned control;
  unsigned exceptionFlags;
  unsigned mxcsr;
  bool operator==(const ObservableEnvironment&) const = default;
};

ObservableEnvironment CurrentEnvironment() {
#if defined(__x86_64__) && defined(__GLIBC__)
  std::fenv_t environment;
  fegetenv(&environment);
  return {environment.__control_word, environment.__status_word & 0xBFU, environment.__mxcsr};
#else
  return {static_cast<unsigned>(std::fegetround()),
          static_cast<unsigned>(std::fetestexcept(FE_ALL_EXCEPT)), 0};
#endif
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

// clang-format off
const struct {
  const char* name;
  std::function<void()> action;
} AmountOperations[] = {
    {"parse that succeeds",       [] { ParseAmount("655.957"); }},
    {"parse that raises",         [] { ParseAmount("abc"); }},
    {"parse that overflows",      [] { ParseAmount("2E4932"); }},
    {"parse that underflows",     [] { ParseAmount("1E-4940"); }},
    {"format",                    [] { FormatAmount(Extended::FromInteger(1) / Extended::FromInteger(3)); }},
    {"format of a denormal",      [] { FormatAmount(ParseAmount("1E-4940")); }},
    {"conversion",                [] { FakeRow row("100"); ConversionEurosFrancs(row, row.Sink()); }},
    {"conversion that overflows", [] { FakeRow row("-1.82E4931"); ConversionEurosFrancs(row, row.Sink()); }},
    {"division to a denormal",    [] { FakeRow row("1E-4940"); ConversionFrancsEuros(row, row.Sink()); }},
};
// clang-format on

TEST(FloatingPointEnvironmentTest, LeavesACleanEnvironmentAsItWas) {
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

// WebAssembly has one rounding mode, to nearest, and no exception flags: a
// caller there can leave no other mode and no flags for the core to keep.
#if defined(FE_UPWARD) && defined(FE_INEXACT)
TEST(FloatingPointEnvironmentTest, KeepsTheCallersFlagsAndMode) {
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
TEST(FloatingPointEnvironmentTest, RoundsToNearestWhateverTheCallersMode) {
  const SeparatorsGuard separators('.', ',');
  const EnvironmentGuard restore;
  // clang-format off
  const struct {
    const char* text;
    const char* bytes;  // read rounding to nearest
  } cases[] = {
      // upward: ...FC32
      {"1E-30",         "3F9BA2425FF75E14FC31"},
      // upward ...19, downward ...17
      {"3E-300",        "3C1C8094BE91D5B41518"},
      {"123456789E-40", "3F95803471ACB78D38F3"},
      // upward: ...6E
      {"7E100",         "414E8003BC0711586A6D"},
      // a denormal; upward ...63
      {"1E-4940",       "00000000000663278E62"},
      // near the top of the range
      {"2E4931",        "7FFCAC23C22116CBF8A3"},
  };
  // clang-format on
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
#endif

}  // namespace
