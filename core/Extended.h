#pragma once
// The amount type and the floating-point discipline around it.
//
// Amounts are x87 80-bit extended values: 64-bit significand, 15-bit
// exponent. Every rounding rule of the program (reading digits, scaling by
// powers of ten, the conversion's single product or quotient) is stated for
// that format, so the build refuses any target where long double is anything
// else (a 53-bit double on ARM or MSVC, a 113-bit quad on AArch64 Linux).

#include <cstdint>
#include <limits>

#if !defined(__x86_64__)
#error "Valcorin needs x86-64: its amounts are x87 extended values, handled through the x87 and SSE2"
#endif

static_assert(std::numeric_limits<long double>::digits == 64,
              "Valcorin needs long double to be the x87 80-bit extended type (64-bit significand)");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "Valcorin needs the 15-bit exponent of the x87 extended type");
static_assert(std::numeric_limits<long double>::is_iec559, "Valcorin needs IEEE arithmetic");

// The ten meaningful bytes of an extended value, as stored in memory.
struct ExtendedBits {
  std::uint64_t significand;      // explicit integer bit included
  std::uint16_t signAndExponent;  // sign in bit 15, biased exponent below

  static constexpr int ExponentBias = 16383;

  static ExtendedBits Of(long double value) noexcept;
  bool IsNegative() const noexcept { return (signAndExponent & 0x8000U) != 0; }
  int BiasedExponent() const noexcept { return signAndExponent & 0x7FFF; }
};

// Runs the enclosed extended arithmetic the way the program's rules assume:
// 64-bit precision, rounding to nearest with ties to even, every exception
// masked so that overflow gives an infinity instead of a trap, and the
// exception flags clear at the start so that the scope can ask afterwards
// what its own operations raised.
//
// On leaving, the caller's control word and exception flags come back exactly
// as they were, whether the scope ends normally or by an exception: no flag
// raised here stays raised, and the process-wide mode is never changed for
// good. The x87 control and status words are read directly and only what
// differs is changed, rather than saving and loading the whole environment
// through <cfenv> (hundreds of cycles), because the program's conversions
// pass through here several times each. None of the guarded code uses SSE
// arithmetic, so MXCSR is never touched.
class ExtendedArithmeticScope {
 public:
  ExtendedArithmeticScope() noexcept;
  ~ExtendedArithmeticScope();
  ExtendedArithmeticScope(const ExtendedArithmeticScope&) = delete;
  ExtendedArithmeticScope& operator=(const ExtendedArithmeticScope&) = delete;

  // True when an operation inside the scope overflowed or was invalid.
  bool OverflowOrInvalidRaised() const noexcept;

 private:
  std::uint16_t callerControlWord_;
  std::uint16_t callerStatusFlags_;
};

// The compiler may move arithmetic that only touches registers across the
// scope's control-word instructions. Passing a result through here pins its
// computation before this point, so it runs under the scope's mode and its
// flags are raised before the scope reads them.
template <typename T>
inline void FinishComputing(T& value) noexcept {
  asm volatile("" : "+m"(value) : : "memory");
}
