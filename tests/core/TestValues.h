#pragma once
// Helpers shared by the core tests: exact views of extended values.

#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>

// The ten stored bytes of `value`, most significant first, as hex: the form
// in which expected values are written in the tables, so a mismatch shows
// which bit differs.
inline std::string StoredBytes(long double value) {
  unsigned char bytes[10];
  std::memcpy(bytes, &value, sizeof bytes);
  std::ostringstream text;
  for (int i = 9; i >= 0; --i) {
    text << std::hex << std::uppercase << std::setw(2) << std::setfill('0') << int{bytes[i]};
  }
  return text.str();
}

// The extended value whose stored bytes (most significant first) are `hex`.
inline long double FromStoredBytes(const std::string& hex) {
  unsigned char bytes[10];
  for (int i = 0; i < 10; ++i) {
    bytes[9 - i] = static_cast<unsigned char>(std::stoi(hex.substr(2 * static_cast<std::size_t>(i), 2), nullptr, 16));
  }
  long double value = 0;
  std::memcpy(&value, bytes, sizeof bytes);
  return value;
}
