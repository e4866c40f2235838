#include "convert/MessageLanguage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr MessageLanguage En = MessageLanguage::English;
constexpr MessageLanguage Fr = MessageLanguage::French;

// The settings as gettext reads them on Linux (the system's locale "C"),
// each row as the Linux program speaks with the locales installed; then
// those where Windows gives the user's display language as the locale.
TEST(MessageLanguageTest, ChoosesAsGettextDoes) {
  // clang-format off
  const struct {
    LanguageVariables variables;
    const char* systemLocale;
    MessageLanguage expected;
  } cases[] = {
      // {LC_ALL,         LC_MESSAGES,   LANG,           LANGUAGE}
      {{"",             "",            "fr_FR.UTF-8",  ""},                   "C",  Fr},
      {{"",             "",            "en_US.UTF-8",  ""},                   "C",  En},
      // LC_ALL before LC_MESSAGES before LANG
      {{"C",            "",            "fr_FR.UTF-8",  ""},                   "C",  En},
      {{"en_US.UTF-8",  "fr_FR.UTF-8", "",             ""},                   "C",  En},
      {{"",             "fr_FR.UTF-8", "en_US.UTF-8",  ""},                   "C",  Fr},
      // LANGUAGE before the locale, and without it
      {{"",             "",            "en_US.UTF-8",  "fr"},                 "C",  Fr},
      {{"",             "",            "fr_FR.UTF-8",  "de"},                 "C",  En},
      {{"",             "",            "fr_FR.UTF-8",  "en"},                 "C",  En},
      {{"",             "",            "de_DE.UTF-8",  "de:fr_BE"},           "C",  Fr},
      {{"",             "",            "de_DE.UTF-8",  ":fr"},                "C",  Fr},
      {{"",             "",            "de_DE.UTF-8",  "C:fr"},               "C",  En},
      {{"",             "",            "de_DE.UTF-8",  "fr_FR.UTF-8"},        "C",  Fr},
      // LANGUAGE not at all under C or POSIX, but under C.UTF-8
      {{"",             "",            "C",            "fr"},                 "C",  En},
      {{"",             "",            "POSIX",        "fr"},                 "C",  En},
      {{"",             "",            "C.UTF-8",      "fr"},                 "C",  Fr},
      {{"",             "",            "",             "fr"},                 "C",  En},
      {{"",             "",            "",             ""},                   "C",  En},
      // Windows: the user's display language where no variable names a locale
      {{"",             "",            "",             ""},                   "fr", Fr},
      {{"",             "",            "",             ""},                   "en", En},
      {{"",             "",            "",             "fr"},                 "en", Fr},
      {{"",             "",            "",             "en"},                 "fr", En},
      {{"",             "",            "en_US.UTF-8",  ""},                   "fr", En},
      {{"C",            "",            "",             ""},                   "fr", En},
      // Any French locale; Linux takes one only where it is installed
      {{"",             "",            "fr_CA.UTF-8@euro", ""},               "C",  Fr},
  };
  // clang-format on
  for (const auto& c : cases) {
    const LanguageVariables& v = c.variables;
    SCOPED_TRACE("LC_ALL=" + std::string(v.lcAll) + " LC_MESSAGES=" + std::string(v.lcMessages) +
                 " LANG=" + std::string(v.lang) + " LANGUAGE=" + std::string(v.language) +
                 ", system " + c.systemLocale);
    EXPECT_EQ(ChooseMessageLanguage(v, c.systemLocale), c.expected);
  }
}

}  // namespace
