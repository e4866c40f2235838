// The separators from the browser's language, in the WebAssembly build. The
// language itself is the browser's: the page's tests in Chromium set it;
// here Node's number format stands in for it.

#include <gtest/gtest.h>

#include "core/AmountText.h"
#include "core/LocaleSeparatorsBrowser.h"
#include "tests/SeparatorsGuard.h"

namespace {

TEST(SeparatorFromUtf8ValueTest, TakesExactlyOneWindows1252Character) {
  // clang-format off
  const struct {
    const char* name;
    const char* value;
    char separator;
  } cases[] = {
      {"no character",          "",             ','},
      {"one ASCII character",   ".",            '.'},
      {"one space",             " ",            ' '},
      {"two characters",        "''",           ','},
      {"no-break space",        "\xC2\xA0",     '\xA0'},
      // not in Windows-1252
      {"narrow no-break space", "\xE2\x80\xAF", ','},
      {"right single quote",    "\xE2\x80\x99", '\x92'},
      {"apostrophe and space",  "' ",           ','},
      {"a question mark",       "?",            '?'},
      {"malformed UTF-8",       "\xC2",         ','},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SeparatorFromUtf8Value(c.value, ','), c.separator);
  }
}

// Node formats numbers in English whatever the environment says.
TEST(LoadSeparatorsTest, ReadsTheEnginesNumberFormat) {
  const SeparatorsGuard guard('x', 'y');
  LoadSeparators();
  EXPECT_EQ(DecimalSeparator, '.');
  EXPECT_EQ(ThousandSeparator, ',');
}

}  // namespace
