// The x87 as the reference for the extended arithmetic: every operation on
// random operands from every band, compared bit for bit with the same
// operation on the x87's own long double, computed with the x87 in its
// default mode (64-bit precision, rounding to nearest, exceptions masked)
// and its overflow flag read afterwards.
//
// The test command runs OperandsPerRun pairs per operation. For a longer run,
// set VALCORIN_X87_OPERANDS to the number of pairs per operation, e.g.
//   VALCORIN_X87_OPERANDS=1000000 CoreTests --gtest_filter='ExtendedReference*'

#include "core/Extended.h"

#if VALCORIN_LONG_DOUBLE_IS_EXTENDED && defined(__x86_64__)

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/core/TestValues.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long OperandsPerRun = 50'000;
#else
constexpr long OperandsPerRun = 300'000;
#endif

long OperandCount() {
  const char* requested = std::getenv("VALCORIN_X87_OPERANDS");
  return requested != nullptr ? std::atol(requested) : OperandsPerRun;
}

// Random extended values, drawn from bands that each exercise one part of
// the rounding: any exponent, the edges of the range, denormals, zeros,
// infinities, short significands (whose products and sums are often exact
// or exact ties), and values next to another drawn value.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  Extended Next() {
    const bool negative = (random_() & 1U) != 0;
    switch (random_() % 10) {
      case 0:  // any normal exponent
        return Normal(negative, 1 + static_cast<int>(random_() % 0x7FFE));
      case 1:  // near the top of the range
        return Normal(negative, 0x7FFE - static_cast<int>(random_() % 80));
      case 2:  // near the bottom of the normal range
        return Normal(negative, 1 + static_cast<int>(random_() % 80));
      case 3:  // a denormal, often with few bits
        return Extended::FromFields(negative, 0, random_() >> (random_() % 64));
      case 4:  // around one, where sums cancel
        return Normal(negative, Extended::ExponentBias - 4 + static_cast<int>(random_() % 8));
      case 5:  // short significands: exact results and ties
        return Extended::FromFields(negative,
                                    Extended::ExponentBias + static_cast<int>(random_() % 130) - 65,
                                    Extended::IntegerBit | (random_() & 0xFF00000000000000U) |
                                        (random_() % 4 == 0 ? 1U : 0U));
      case 6:  // odd significands at nearby exponents: the one bit an aligned sum or a
               // product by a short significand drops lies exactly halfway
        return Extended::FromFields(negative,
                                    Extended::ExponentBias + static_cast<int>(random_() % 4) - 2,
                                    random_() | Extended::IntegerBit | 1U);
      case 7:
        return random_() % 2 == 0 ? Extended::FromFields(negative, 0, 0)
                                  : Extended::Infinity(negative);
      default:  // mid range
        return Normal(negative, Extended::ExponentBias + static_cast<int>(random_() % 2000) - 1000);
    }
  }

 private:
  Extended Normal(bool negative, int biasedExponent) {
    return Extended::FromFields(negative, biasedExponent, random_() | Extended::IntegerBit);
  }

  std::mt19937_64 random_;
};

// Runs an operation on the x87 with every exception masked and the flags
// clear, and reports its overflow flag; the caller's environment comes back.
template <typename Operation>
ExtendedResult OnX87(Operation operation) {
  std::fenv_t saved;
  std::feholdexcept(&saved);
  std::fesetround(FE_TONEAREST);
  volatile long double result = operation();
  const bool overflowed = std::fetestexcept(FE_OVERFLOW) != 0;
  std::fesetenv(&saved);
  return {Extended::FromLongDouble(result), overflowed};
}

// Equal bits and flag; for NaNs only that both are NaNs, since the x87 keeps
// a NaN operand's payload where the type gives its default NaN.
bool Same(const ExtendedResult& ours, const ExtendedResult& x87) {
  if (ours.value.IsNaN() || x87.value.IsNaN()) {
    return ours.value.IsNaN() && x87.value.IsNaN();
  }
  return StoredBytes(ours.value) == StoredBytes(x87.value) && ours.overflowed == x87.overflowed;
}

// How many results of a run fell in each band, printed so that a run shows
// what it covered.
struct Coverage {
  long ties = 0;  // products of normal values exactly halfway between two results
  long denormal = 0;
  long zero = 0;
  long overflowed = 0;
  long infinite = 0;
  long nan = 0;

  void Count(const ExtendedResult& result) {
    const Extended x = result.value;
    denormal += x.BiasedExponent() == 0 && !x.IsZero() ? 1 : 0;
    zero += x.IsZero() ? 1 : 0;
    overflowed += result.overflowed ? 1 : 0;
    infinite += x.IsInfinity() ? 1 : 0;
    nan += x.IsNaN() ? 1 : 0;
  }
};

// True when the exact product of two normal values lies exactly halfway
// between two 64-bit significands.
bool ProductIsATie(Extended a, Extended b) {
  if (a.BiasedExponent() == 0 || b.BiasedExponent() == 0 || !a.IsFinite() || !b.IsFinite()) {
    return false;
  }
  __extension__ typedef unsigned __int128 Wide;
  const Wide product = Wide{a.Significand()} * b.Significand();
  const int dropped = (product >> 127) != 0 ? 64 : 63;
  return (product & ((Wide{1} << dropped) - 1)) == Wide{1} << (dropped - 1);
}

std::string Describe(const ExtendedResult& result) {
  return StoredBytes(result.value) + (result.overflowed ? " overflowed" : "");
}

// clang-format off
const struct {
  const char* name;
  ExtendedResult (*ours)(Extended, Extended);
  long double (*x87)(long double, long double);
} BinaryOperations[] = {
    {"multiply", Multiply, [](long double a, long double b) { return a * b; }},
    {"divide",   Divide,   [](long double a, long double b) { return a / b; }},
    {"add",      Add,      [](long double a, long double b) { return a + b; }},
};
// clang-format on

TEST(ExtendedReferenceTest, BinaryOperationsMatchTheX87) {
  const long count = OperandCount();
  for (const auto& operation : BinaryOperations) {
    SCOPED_TRACE(operation.name);
    OperandSource source(20261215);
    long mismatches = 0;
    Coverage coverage;
    for (long i = 0; i < count && mismatches < 10; ++i) {
      const Extended a = source.Next();
      // Every fourth pair takes a neighbour of a as its second operand.
      const Extended b =
          i % 4 == 3 ? Extended::FromFields(source.Next().IsNegative(), a.BiasedExponent(),
                                            a.Significand() ^ (std::uint64_t{1} << (i % 64)))
                     : source.Next();
      const ExtendedResult ours = operation.ours(a, b);
      const ExtendedResult x87 =
          OnX87([&] { return operation.x87(a.ToLongDouble(), b.ToLongDouble()); });
      coverage.Count(x87);
      coverage.ties += operation.ours == Multiply && ProductIsATie(a, b) ? 1 : 0;
      if (!Same(ours, x87)) {
        ++mismatches;
        ADD_FAILURE() << StoredBytes(a) << " " << operation.name << " " << StoredBytes(b) << ": "
                      << Describe(ours) << ", x87 " << Describe(x87);
      }
    }
    std::printf(
        "%s: %ld pairs; results: %ld denormal, %ld zero, %ld overflowed, %ld infinite, %ld NaN; "
        "%ld products exactly halfway\n",
        operation.name, count, coverage.denormal, coverage.zero, coverage.overflowed,
        coverage.infinite, coverage.nan, coverage.ties);
  }
}

TEST(ExtendedReferenceTest, UnaryOperationsAndComparisonMatchTheX87) {
  const long count = OperandCount();
  OperandSource source(19990101);
  long mismatches = 0;
  for (long i = 0; i < count && mismatches < 10; ++i) {
    const Extended a = source.Next();
    const Extended b =
        i % 2 == 0 ? source.Next()
                   : Extended::FromFields(a.IsNegative(), a.BiasedExponent(),
                                          a.Significand() + static_cast<std::uint64_t>(i % 3) - 1);
    const long double x = a.ToLongDouble();
    const long double y = b.ToLongDouble();
    const ExtendedResult rounded = {RoundToInteger(a), false};
    const ExtendedResult x87Rounded = OnX87([x] { return __builtin_rintl(x); });
    const bool ok =
        Same(rounded, x87Rounded) && (a < b) == (x < y) && (a == b) == (x == y) &&
        (a <= b) == (x <= y) && StoredBytes(-a) == StoredBytes(Extended::FromLongDouble(-x)) &&
        StoredBytes(a.Abs()) == StoredBytes(Extended::FromLongDouble(__builtin_fabsl(x))) &&
        a.IsFinite() == static_cast<bool>(__builtin_isfinite(x));
    if (!ok) {
      ++mismatches;
      ADD_FAILURE() << StoredBytes(a) << " and " << StoredBytes(b) << ": rounded "
                    << Describe(rounded) << ", x87 " << Describe(x87Rounded);
    }
  }
}

TEST(ExtendedReferenceTest, IntegersConvertLikeTheX87) {
  std::mt19937_64 random(7);
  for (long i = 0; i < OperandCount(); ++i) {
    const auto integer = static_cast<std::int64_t>(random() >> (random() % 64));
    const std::int64_t value = i % 2 == 0 ? integer : -integer;
    ASSERT_EQ(StoredBytes(Extended::FromInteger(value)),
              StoredBytes(Extended::FromLongDouble(static_cast<long double>(value))));
    const std::uint64_t unsignedValue = random();
    ASSERT_EQ(StoredBytes(Extended::FromUnsigned(unsignedValue)),
              StoredBytes(Extended::FromLongDouble(static_cast<long double>(unsignedValue))));
  }
}

}  // namespace

#endif
