#include "core/Errors.h"

EConvertError::EConvertError(std::string_view text)
    : message_("'" + std::string(text) + "' n'est pas une valeur en virgule flottante correcte") {}

const char* EOverflow::what() const noexcept { return "D\xE9" "bordement en virgule flottante"; }
