#pragma once
// Helpers shared by the core tests: exact views of extended values.

#include <array>
#include <iomanip>
#include <sstream>
#include <string>

#include "core/AmountText.h"
#include "core/Extended.h"

// The ten stored bytes of `value`, most significant first, as hex: the form
// in which expected values are written in the tables, so a mismatch shows
// which bit differs.
inline std::string StoredBytes(Extended value) {
  const std::array<unsigned char, 10> bytes = value.StoredBytes();
  std::ostringstream text;
  for (int i = 9; i >= 0; --i) {
    text << std::hex << std::uppercase << std::setw(2) << std::setfill('0')
         << int{bytes[static_cast<std::size_t>(i)]};
  }
  return text.str();
}

// The extended value whose stored bytes (most significant first) are `hex`.
inline Extended FromStoredBytes(const std::string& hex) {
  std::array<unsigned char, 10> bytes{};
  for (std::size_t i = 0; i < 10; ++i) {
    bytes[9 - i] = static_cast<unsigned char>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  }
  return Extended::FromStoredBytes(bytes);
}

// The amount a short decimal text stands for. Texts of at most 19 digits
// with a scale within 10^+-27 read as the nearest extended value, the value
// a long double literal of the same digits has on the x87, so tables of
// amounts can be written as decimals on every target.
inline Extended Amount(const char* decimal) { return ParseAmount(decimal); }
