#include "core/ExtendedRounding.h"

#include <algorithm>
#include <bit>

namespace {

int BitLength(WideUnsigned x) noexcept {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 128 - std::countl_zero(high)
                   : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

}  // namespace

WideUnsigned ShiftRightRoundingToEven(WideUnsigned value, int dropped, bool sticky) noexcept {
  if (dropped == 0) {
    return value;  // anything sticky lies below half a unit
  }
  // Split without ever shifting by 128: the kept part, the first dropped bit
  // (worth half a unit of the result) and whatever lies below it.
  const WideUnsigned kept = dropped == 128 ? 0 : value >> dropped;
  const bool half = ((value >> (dropped - 1)) & 1U) != 0;
  const WideUnsigned belowHalfMask = (WideUnsigned{1} << (dropped - 1)) - 1;
  const bool belowHalf = sticky || (value & belowHalfMask) != 0;
  const bool roundUp = half && (belowHalf || (kept & 1U) != 0);
  return kept + (roundUp ? 1U : 0U);
}

ExtendedFields RoundToExtended(bool negative, WideUnsigned magnitude, int exponent,
                               bool sticky) noexcept {
  if (magnitude == 0) {
    return {negative, 0, 0};
  }
  const int topBitExponent = exponent + BitLength(magnitude) - 1;
  // The result keeps 64 bits from the top one, but no bit below 2^-16445:
  // there the value becomes a denormal and loses precision gradually.
  int lastBitExponent = std::max(topBitExponent - 63, SmallestLastBitExponent);
  const int dropped = lastBitExponent - exponent;
  WideUnsigned kept;
  if (dropped <= 0) {
    kept = magnitude << -dropped;  // exact: fits 64 bits by the choice above
  } else if (dropped > 128) {
    kept = 0;  // below half the smallest denormal
  } else {
    kept = ShiftRightRoundingToEven(magnitude, dropped, sticky);
  }
  if ((kept >> 64) != 0) {  // rounded up to 2^64: one bit longer
    kept >>= 1;
    ++lastBitExponent;
  }
  const auto significand = static_cast<std::uint64_t>(kept);
  if ((significand & ExtendedIntegerBit) == 0) {  // a denormal, or zero
    return {negative, 0, significand};
  }
  const int biased = lastBitExponent - SmallestLastBitExponent + 1;
  if (biased >= ExtendedSpecialExponent) {
    return {negative, ExtendedSpecialExponent, ExtendedIntegerBit};  // an infinity
  }
  return {negative, biased, significand};
}
