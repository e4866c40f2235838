#include "core/Errors.h"

namespace {

// Built by appending: the same text through a chain of operator+ makes
// g++ 12 at -O3 warn, wrongly, of overlapping copies (-Wrestrict).
std::string ConvertErrorMessage(std::string_view text) {
  constexpr std::string_view Ending = "' n'est pas une valeur en virgule flottante correcte";
  std::string message;
  message.reserve(1 + text.size() + Ending.size());
  message += '\'';
  message += text;
  message += Ending;
  return message;
}

}  // namespace

EConvertError::EConvertError(std::string_view text) : message_(ConvertErrorMessage(text)) {}

const char* EOverflow::what() const noexcept {
  return "D\xE9"
         "bordement en virgule flottante";
}
