#include "core/Extended.h"

#include <bit>
#include <cstring>

#include "core/ExtendedRounding.h"

static_assert(
    std::endian::native == std::endian::little,
    "Valcorin keeps extended values as the x87 stores them, least significant byte first");

namespace {

// Magnitudes in the order of their values, for finite values and
// infinities: the exponent field, where a pseudo-denormal counts as the
// smallest normal exponent it equals, then the significand.
struct MagnitudeKey {
  int exponent;
  std::uint64_t significand;
  auto operator<=>(const MagnitudeKey&) const = default;
};

MagnitudeKey KeyOf(Extended x) noexcept {
  const int biased = x.BiasedExponent() == 0 && x.HasIntegerBit() ? 1 : x.BiasedExponent();
  return {biased, x.Significand()};
}

bool InvalidOperand(Extended a, Extended b) noexcept { return a.IsNaN() || b.IsNaN(); }

// A result that is no overflow: exact, invalid, or from an infinite operand.
ExtendedResult NotOverflowed(Extended value) noexcept { return {value, false}; }

// A result rounded from finite operands: an infinity means overflow.
ExtendedResult Rounded(Extended value) noexcept { return {value, value.IsInfinity()}; }
ExtendedResult Rounded(const ExtendedFields& fields) noexcept {
  return Rounded(Extended::FromFields(fields));
}

}  // namespace

Extended Extended::FromInteger(std::int64_t integer) noexcept {
  // The magnitude as unsigned, so that the most negative value cannot overflow.
  const auto magnitude = static_cast<std::uint64_t>(integer);
  const Extended value = FromUnsigned(integer < 0 ? 0 - magnitude : magnitude);
  return integer < 0 ? -value : value;
}

Extended Extended::FromStoredBytes(const std::array<unsigned char, 10>& bytes) noexcept {
  std::uint64_t significand = 0;
  for (int i = 7; i >= 0; --i) {
    significand = (significand << 8) | bytes[static_cast<std::size_t>(i)];
  }
  const int signAndExponent = bytes[9] << 8 | bytes[8];
  return FromFields((signAndExponent & 0x8000) != 0, signAndExponent & SpecialExponent,
                    significand);
}

std::array<unsigned char, 10> Extended::StoredBytes() const noexcept {
  std::array<unsigned char, 10> bytes{};
  for (std::size_t i = 0; i < 8; ++i) {
    bytes[i] = static_cast<unsigned char>(significand_ >> (8 * i));
  }
  bytes[8] = static_cast<unsigned char>(signAndExponent_);
  bytes[9] = static_cast<unsigned char>(signAndExponent_ >> 8);
  return bytes;
}

#if VALCORIN_LONG_DOUBLE_IS_EXTENDED
Extended Extended::FromLongDouble(long double value) noexcept {
  std::array<unsigned char, 10> bytes{};
  std::memcpy(bytes.data(), &value, bytes.size());
  return FromStoredBytes(bytes);
}

long double Extended::ToLongDouble() const noexcept {
  const std::array<unsigned char, 10> bytes = StoredBytes();
  long double value = 0;
  std::memcpy(&value, bytes.data(), bytes.size());
  return value;
}
#endif

std::partial_ordering operator<=>(Extended a, Extended b) noexcept {
  if (InvalidOperand(a, b)) {
    return std::partial_ordering::unordered;
  }
  if (a.IsZero() && b.IsZero()) {
    return std::partial_ordering::equivalent;
  }
  if (a.IsNegative() != b.IsNegative()) {
    return a.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  const std::strong_ordering magnitudes = KeyOf(a) <=> KeyOf(b);
  return a.IsNegative() ? 0 <=> magnitudes : magnitudes <=> 0;
}

ExtendedResult Multiply(Extended a, Extended b) noexcept {
  const bool negative = a.IsNegative() != b.IsNegative();
  if (InvalidOperand(a, b) || (a.IsInfinity() && b.IsZero()) || (a.IsZero() && b.IsInfinity())) {
    return NotOverflowed(Extended::DefaultNaN());
  }
  if (a.IsInfinity() || b.IsInfinity()) {
    return NotOverflowed(Extended::Infinity(negative));
  }
  const DecodedExtended x = Decode(a.Fields());
  const DecodedExtended y = Decode(b.Fields());
  return Rounded(RoundToExtended(negative, WideUnsigned{x.significand} * y.significand,
                                 x.lastBitExponent + y.lastBitExponent, false));
}

ExtendedResult Divide(Extended a, Extended b) noexcept {
  const bool negative = a.IsNegative() != b.IsNegative();
  if (InvalidOperand(a, b) || (a.IsInfinity() && b.IsInfinity()) || (a.IsZero() && b.IsZero())) {
    return NotOverflowed(Extended::DefaultNaN());
  }
  if (a.IsInfinity() || b.IsZero()) {
    return NotOverflowed(Extended::Infinity(negative));
  }
  if (a.IsZero() || b.IsInfinity()) {
    return NotOverflowed(Extended::FromFields(negative, 0, 0));
  }
  const DecodedExtended x = NormalizedDecode(a.Fields());
  const DecodedExtended y = NormalizedDecode(b.Fields());
  // Both significands lie in [2^63, 2^64), so the quotient of x * 2^64 by y
  // has 64 or 65 bits. One more bit from the remainder, and whether anything
  // is left after it, is all the rounding needs.
  const WideUnsigned dividend = WideUnsigned{x.significand} << 64;
  const WideUnsigned quotient = dividend / y.significand;
  const WideUnsigned twiceRemainder = (dividend - quotient * y.significand) << 1;
  const bool nextBit = twiceRemainder >= y.significand;
  const WideUnsigned rest = nextBit ? twiceRemainder - y.significand : twiceRemainder;
  return Rounded(RoundToExtended(negative, (quotient << 1) | (nextBit ? 1U : 0U),
                                 x.lastBitExponent - 64 - y.lastBitExponent - 1, rest != 0));
}

namespace {

// |big| >= |small|, both finite. The larger significand goes 62 bits up, so
// the sum stays below 2^127; the smaller is aligned to it, and whatever it
// loses on the right is kept as one set bit at the bottom. That bit lies far
// below the rounding position, so it rounds as the lost bits would, and it
// only occurs when the exponents differ by more than 62, where no
// cancellation can move the rounding position down to it.
Extended AddMagnitudes(Extended big, Extended small) noexcept {
  constexpr int Headroom = 62;
  const DecodedExtended x = Decode(big.Fields());
  const DecodedExtended y = Decode(small.Fields());
  const int distance = x.lastBitExponent - y.lastBitExponent;
  const WideUnsigned bigPart = WideUnsigned{x.significand} << Headroom;
  const WideUnsigned smallShifted = WideUnsigned{y.significand} << Headroom;
  WideUnsigned smallPart = 0;
  bool lost = y.significand != 0;
  if (distance < 128 - 2) {
    smallPart = smallShifted >> distance;
    lost = (smallPart << distance) != smallShifted;
  }
  smallPart |= lost ? 1U : 0U;
  const bool sameSign = big.IsNegative() == small.IsNegative();
  const WideUnsigned magnitude = sameSign ? bigPart + smallPart : bigPart - smallPart;
  // An exact cancellation gives +0 when rounding to nearest.
  const bool negative = magnitude != 0 && big.IsNegative();
  return Extended::FromFields(
      RoundToExtended(negative, magnitude, x.lastBitExponent - Headroom, false));
}

}  // namespace

ExtendedResult Add(Extended a, Extended b) noexcept {
  if (InvalidOperand(a, b) ||
      (a.IsInfinity() && b.IsInfinity() && a.IsNegative() != b.IsNegative())) {
    return NotOverflowed(Extended::DefaultNaN());
  }
  if (a.IsInfinity() || b.IsInfinity()) {
    return NotOverflowed(a.IsInfinity() ? a : b);
  }
  if (a.IsZero() && b.IsZero()) {
    return NotOverflowed(Extended::FromFields(a.IsNegative() && b.IsNegative(), 0, 0));
  }
  return Rounded(KeyOf(a) >= KeyOf(b) ? AddMagnitudes(a, b) : AddMagnitudes(b, a));
}

Extended RoundToInteger(Extended x) noexcept {
  if (!x.IsFinite()) {
    return x;
  }
  const DecodedExtended decoded = Decode(x.Fields());
  if (decoded.lastBitExponent >= 0) {
    return x;  // no bit below the units
  }
  const int dropped = -decoded.lastBitExponent;
  // From 2^-129 down the value is below a half and rounds to zero; the
  // rounding shift takes at most 128 bits.
  const WideUnsigned integer =
      dropped > 128 ? 0 : ShiftRightRoundingToEven(decoded.significand, dropped, false);
  return Extended::FromFields(RoundToExtended(x.IsNegative(), integer, 0, false));
}
