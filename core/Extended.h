#pragma once
// The amount type: an 80-bit extended value, computed in software.
//
// Amounts have the layout of the x87's extended format: a sign, a 15-bit
// biased exponent and a 64-bit significand whose integer bit is explicit.
// Every rounding rule of the program (reading digits, scaling by powers of
// ten, the conversion's single product or quotient) is stated for that
// format, so the program computes in it on every target with integer
// arithmetic alone: no floating-point instruction, control word or flag is
// involved, and the caller's floating-point environment is never touched.
//
// Each operation gives the exact result rounded once to a 64-bit significand,
// to nearest with ties to even, within the x87's exponent range: results
// below the normal range lose precision gradually (denormals, as the x87
// gives them with underflow masked), and results beyond the largest finite
// value become an infinity, which the operation also reports as overflow.
//
// Encodings the x87 refuses as operands (unnormals, pseudo-infinities,
// pseudo-NaNs) count as not a number; pseudo-denormals (exponent field 0 with
// the integer bit set) are read, as the x87 reads them, as the normal value
// they equal.

#include <array>
#include <bit>
#include <compare>
#include <cstdint>

#include "core/ExtendedFormat.h"

#if !defined(__SIZEOF_INT128__)
#error \
    "Valcorin needs unsigned __int128 (a 64 x 64 -> 128-bit integer multiply) for its extended arithmetic"
#endif

// True where long double is itself the 80-bit extended type (x86-64 with
// g++ or clang, MinGW-w64), so that values can cross to and from it bit for
// bit. Elsewhere long double is a 128-bit quad or a plain double, and no such
// crossing is offered.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384
#define VALCORIN_LONG_DOUBLE_IS_EXTENDED 1
#else
#define VALCORIN_LONG_DOUBLE_IS_EXTENDED 0
#endif

class Extended {
 public:
  static constexpr int ExponentBias = ExtendedExponentBias;
  static constexpr int SpecialExponent = ExtendedSpecialExponent;  // infinities and NaNs
  static constexpr std::uint64_t IntegerBit = ExtendedIntegerBit;

  // Positive zero.
  constexpr Extended() noexcept = default;

  // The value with these three fields, whatever they encode.
  //   FromFields(false, 16383, 0x8000000000000000) -> 1
  //   FromFields(true, 0x7FFF, 0x8000000000000000) -> -infinity
  static constexpr Extended FromFields(bool negative, int biasedExponent,
                                       std::uint64_t significand) noexcept {
    Extended value;
    value.significand_ = significand;
    value.signAndExponent_ =
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & SpecialExponent));
    return value;
  }
  static constexpr Extended FromFields(const ExtendedFields& fields) noexcept {
    return FromFields(fields.negative, fields.biasedExponent, fields.significand);
  }

  // significand * 2^exponent for a significand with its top bit set and a
  // result in the normal range: the exact form in which constants and tables
  // are written.
  //   FromSignificand(0xA000000000000000, -60) -> 10
  static constexpr Extended FromSignificand(std::uint64_t significand, int exponent) noexcept {
    return FromFields(false, exponent + 63 + ExponentBias, significand);
  }

  // Every 64-bit integer is exact in a 64-bit significand.
  //   FromInteger(-3) -> -3        FromUnsigned(18446744073709551615) -> 2^64 - 1
  static Extended FromInteger(std::int64_t integer) noexcept;
  static constexpr Extended FromUnsigned(std::uint64_t integer) noexcept {
    if (integer == 0) {
      return {};
    }
    const int shift = std::countl_zero(integer);
    return FromSignificand(integer << shift, -shift);
  }

  // The ten bytes as the x87 stores them, least significant first:
  //   FromStoredBytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}) -> 1
  static Extended FromStoredBytes(const std::array<unsigned char, 10>& bytes) noexcept;
  std::array<unsigned char, 10> StoredBytes() const noexcept;

  // The largest finite value, about 1.18973149535723E4932.
  static constexpr Extended Largest() noexcept {
    return FromFields(false, SpecialExponent - 1, ~std::uint64_t{0});
  }
  static constexpr Extended Infinity(bool negative = false) noexcept {
    return FromFields(negative, SpecialExponent, IntegerBit);
  }
  // What the x87 gives for an invalid operation ("real indefinite").
  static constexpr Extended DefaultNaN() noexcept {
    return FromFields(true, SpecialExponent, IntegerBit | (IntegerBit >> 1));
  }

  constexpr std::uint64_t Significand() const noexcept { return significand_; }
  constexpr ExtendedFields Fields() const noexcept {
    return {IsNegative(), BiasedExponent(), significand_};
  }
  constexpr int BiasedExponent() const noexcept { return signAndExponent_ & SpecialExponent; }
  constexpr bool IsNegative() const noexcept { return (signAndExponent_ & 0x8000U) != 0; }
  constexpr bool HasIntegerBit() const noexcept { return (significand_ & IntegerBit) != 0; }

  // A zero of either sign (the exponent field 0 and no significand bit).
  constexpr bool IsZero() const noexcept { return BiasedExponent() == 0 && significand_ == 0; }
  // Zero, a denormal, a pseudo-denormal or a normal value.
  constexpr bool IsFinite() const noexcept {
    return BiasedExponent() != SpecialExponent && (BiasedExponent() == 0 || HasIntegerBit());
  }
  constexpr bool IsInfinity() const noexcept {
    return BiasedExponent() == SpecialExponent && significand_ == IntegerBit;
  }
  // Every encoding that is neither finite nor an infinity.
  constexpr bool IsNaN() const noexcept { return !IsFinite() && !IsInfinity(); }

  // The sign flipped, every other bit kept (a NaN stays a NaN).
  constexpr Extended operator-() const noexcept {
    return FromFields(!IsNegative(), BiasedExponent(), significand_);
  }
  constexpr Extended Abs() const noexcept {
    return FromFields(false, BiasedExponent(), significand_);
  }

  // Ordered by value: -0 equals +0, a pseudo-denormal equals the normal value
  // it encodes, and a NaN is unordered with everything, itself included.
  friend std::partial_ordering operator<=>(Extended a, Extended b) noexcept;
  friend bool operator==(Extended a, Extended b) noexcept { return (a <=> b) == 0; }

#if VALCORIN_LONG_DOUBLE_IS_EXTENDED
  // The same ten bytes as the compiler's long double.
  static Extended FromLongDouble(long double value) noexcept;
  long double ToLongDouble() const noexcept;
#endif

 private:
  std::uint64_t significand_ = 0;
  std::uint16_t signAndExponent_ = 0;  // sign in bit 15, biased exponent below
};

// A rounded result, and whether it overflowed: finite operands whose exact
// result lies beyond the largest finite value give an infinity and the flag.
struct ExtendedResult {
  Extended value;
  bool overflowed = false;
};

// a * b, a / b, a + b, each rounded once. An invalid operation (a NaN
// operand, 0 * infinity, 0 / 0, infinity / infinity, infinity - infinity)
// gives DefaultNaN(); a finite non-zero value divided by zero gives an
// infinity without the overflow flag; an exact zero sum is +0 unless both
// operands are -0. Subtraction is Add(a, -b). Where the x87 would hand a NaN
// operand's payload on, these give the default NaN: no amount is ever one.
//   Multiply(FromInteger(500), FrancsPerEuro) -> 3279.785 rounded
//   Multiply(Largest(), FromInteger(2))       -> {infinity, overflowed}
//   Divide(FromInteger(1), FromInteger(3))    -> 0.333... rounded
ExtendedResult Multiply(Extended a, Extended b) noexcept;
ExtendedResult Divide(Extended a, Extended b) noexcept;
ExtendedResult Add(Extended a, Extended b) noexcept;

inline Extended operator*(Extended a, Extended b) noexcept { return Multiply(a, b).value; }
inline Extended operator/(Extended a, Extended b) noexcept { return Divide(a, b).value; }
inline Extended operator+(Extended a, Extended b) noexcept { return Add(a, b).value; }

// x rounded to an integer, nearest with ties to even, keeping its sign
// (-0.4 gives -0); infinities and NaNs come back as they are.
//   RoundToInteger(2.5) -> 2    RoundToInteger(3.5) -> 4    RoundToInteger(-0.5) -> -0
Extended RoundToInteger(Extended x) noexcept;
