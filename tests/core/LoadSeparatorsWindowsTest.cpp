#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/AmountText.h"
#include "core/LocaleSeparatorsWindows.h"
#include "tests/SeparatorsGuard.h"

namespace {

TEST(SeparatorFromLocaleValueTest, TakesExactlyOneWindows1252Character) {
  // clang-format off
  const struct {
    const char* name;
    std::wstring value;
    char separator;
  } cases[] = {
      {"no character",             L"",       ','},
      {"one ASCII character",      L".",      '.'},
      {"one space",                L" ",      ' '},
      // not taken for the default character
      {"a real question mark",     L"?",      '?'},
      {"two characters",           L"''",     ','},
      {"no-break space",           L"\u00A0", '\xA0'},
      // Swiss grouping
      {"right single quote",       L"\u2019", '\x92'},
      // no space stands in for it
      {"narrow no-break space",    L"\u202F", ','},
      // no 'A' stands in for it
      {"A with macron",            L"\u0100", ','},
      {"Arabic decimal separator", L"\u066B", ','},
      {"apostrophe and space",     L"' ",     ','},
      {"lone surrogate",           L"\xD800", ','},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SeparatorFromLocaleValue(c.value, ','), c.separator);
  }
}

// The name of the user's default locale, as Windows spells it ("de-DE").
std::string UserLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  std::string ascii;
  for (const wchar_t* c = name; *c != L'\0'; ++c) {
    ascii += static_cast<char>(*c);
  }
  return ascii;
}

// The Windows name of the locale that LANG names ("de_CH.UTF-8" -> "de-CH"):
// Wine starts a program in that locale, so a run whose locale differs would
// check the wrong row.
std::string LocaleAskedFor() {
  const char* lang = std::getenv("LANG");
  std::string name = lang != nullptr ? lang : "";
  name = name.substr(0, name.find('.'));
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

// Checks the one row for the locale the test was started in: the build runs
// it once under each of these (tests/core/CMakeLists.txt). The separators are
// those of the locale data of Wine 8, under which the Windows build is tested.
TEST(LoadSeparatorsTest, ReadsTheUsersLocale) {
  // clang-format off
  const struct {
    const char* locale;
    char decimal;
    char thousands;
  } cases[] = {
      {"en-US", '.', ','},
      {"de-DE", ',', '.'},
      // groups with a no-break space
      {"fr-FR", ',', '\xA0'},
      // groups with a right single quote
      {"de-CH", '.', '\x92'},
  };
  // clang-format on
  const std::string locale = UserLocaleName();
  ASSERT_EQ(locale, LocaleAskedFor());
  for (const auto& c : cases) {
    if (locale == c.locale) {
      const SeparatorsGuard restore('?', '?');
      LoadSeparators();
      EXPECT_EQ(DecimalSeparator, c.decimal);
      EXPECT_EQ(ThousandSeparator, c.thousands);
      return;
    }
  }
  FAIL() << "no row for the user's locale " << locale;
}

}  // namespace
