// Loading the separators from the user's locale through the Windows locale
// functions.

#include <windows.h>

#include <string>

#include "core/AmountText.h"
#include "core/LocaleSeparatorsWindows.h"

namespace {

constexpr char DefaultDecimalSeparator = '.';
constexpr char DefaultThousandSeparator = ',';

// One value of the user's default locale; empty when Windows has none. The
// user's default rather than the thread's locale, so that a change of the
// user's settings is seen by the next call without resetting the thread.
std::wstring UserLocaleValue(LCTYPE item) {
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, nullptr, 0);
  if (length <= 1) {
    return {};
  }
  std::wstring value(static_cast<std::size_t>(length), L'\0');
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, value.data(), length) != length) {
    return {};
  }
  value.pop_back();  // the terminator
  return value;
}

}  // namespace

char SeparatorFromLocaleValue(std::wstring_view value, char fallback) {
  if (value.empty()) {
    return fallback;
  }
  // Each UTF-16 unit gives at most one Windows-1252 byte. Without best-fit
  // mapping a character the code page lacks becomes the default character,
  // and the flag tells it apart from a real '?'.
  std::string converted(value.size(), '\0');
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, value.data(),
                                         static_cast<int>(value.size()), converted.data(),
                                         static_cast<int>(converted.size()), nullptr, &usedDefault);
  return length == 1 && !usedDefault ? converted.front() : fallback;
}

void LoadSeparators() {
  ThousandSeparator =
      SeparatorFromLocaleValue(UserLocaleValue(LOCALE_STHOUSAND), DefaultThousandSeparator);
  DecimalSeparator =
      SeparatorFromLocaleValue(UserLocaleValue(LOCALE_SDECIMAL), DefaultDecimalSeparator);
}
