/*
 * Copies a text in one pass, putting values in place of numbered placeholders; an inserted value
 * is not scanned again, so a "%2" inside it stays.
 */
#include "convert/TextSubstitution.h"

#include <cstddef>

std::string Substituted(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string result;
  result.reserve(text.size() + 32);
  AppendSubstituted(text, values, result);
  return result;
}

void AppendSubstituted(std::string_view text, std::initializer_list<std::string_view> values,
                       std::string& result) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // With two values, "%3" fails the last test and is copied unchanged, as is a final "%".
    const bool isPlaceholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                               text[i + 1] <= '9' &&
                               static_cast<std::size_t>(text[i + 1] - '1') < values.size();
    if (isPlaceholder) {
      result += *(values.begin() + (text[i + 1] - '1'));
      ++i;
    } else {
      result += text[i];
    }
  }
}
