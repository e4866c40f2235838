// Loading the separators from the user's locale through the C library.

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <optional>
#include <string>

#include "core/AmountText.h"
#include "core/LocaleSeparatorsGlibc.h"

namespace {

constexpr char DefaultDecimalSeparator = '.';
constexpr char DefaultThousandSeparator = ',';

// Converts `value` from `codeset` to Windows-1252; nothing when a character
// has no Windows-1252 form or the conversion is not available.
std::optional<std::string> ToWindows1252(std::string_view value, const char* codeset) {
  const iconv_t converter = iconv_open("WINDOWS-1252", codeset);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return std::nullopt;
  }
  std::string input(value);
  std::string output(input.size() * 4 + 4, '\0');
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || inLeft != 0) {
    return std::nullopt;
  }
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

char SeparatorFromLocaleValue(std::string_view value, const char* codeset, char fallback) {
  if (value.empty() || codeset == nullptr) {
    return fallback;
  }
  const std::optional<std::string> converted = ToWindows1252(value, codeset);
  return converted && converted->size() == 1 ? converted->front() : fallback;
}

// A locale object of its own, so the process's C locale (setlocale) is never
// touched; "" resolves LC_ALL, then LC_NUMERIC, then LANG, as the C library
// does for setlocale.
void LoadSeparators() {
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (numeric == static_cast<locale_t>(nullptr)) {
    DecimalSeparator = DefaultDecimalSeparator;
    ThousandSeparator = DefaultThousandSeparator;
    return;
  }
  const char* codeset = nl_langinfo_l(_NL_NUMERIC_CODESET, numeric);
  ThousandSeparator =
      SeparatorFromLocaleValue(nl_langinfo_l(THOUSEP, numeric), codeset, DefaultThousandSeparator);
  DecimalSeparator =
      SeparatorFromLocaleValue(nl_langinfo_l(RADIXCHAR, numeric), codeset, DefaultDecimalSeparator);
  freelocale(numeric);
}
