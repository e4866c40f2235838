#include "core/Errors.h"

namespace {

constexpr std::string_view ConvertErrorEnding =
    "' n'est pas une valeur en virgule flottante correcte";

// Built by appending: the same text through a chain of operator+ makes
// g++ 12 at -O3 warn, wrongly, of overlapping copies (-Wrestrict).
std::string ConvertErrorMessage(std::string_view text) {
  std::string message;
  message.reserve(1 + text.size() + ConvertErrorEnding.size());
  message += text;
  QuoteAsConvertError(message, 0);
  return message;
}

}  // namespace

void QuoteAsConvertError(std::string& out, std::size_t textStart) {
  out.insert(textStart, 1, '\'');
  out += ConvertErrorEnding;
}

EConvertError::EConvertError(std::string_view text) : message_(ConvertErrorMessage(text)) {}

const char* EOverflow::what() const noexcept {
  return "D\xE9"
         "bordement en virgule flottante";
}
