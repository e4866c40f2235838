/*
 * Compares the whole result of TerminalSafe for each row: control characters and bytes that form
 * no valid UTF-8 become visible escapes, while printable characters, multi-byte ones included,
 * come through unchanged.
 */
#include "convert/TerminalSafeText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TerminalSafeTest, EscapesControlsAndKeepsTheRest) {
  const struct {
    const char* name;
    std::string text;
    std::string safe;
  } cases[] = {
      {"plain text", "abc 1,5 \xE2\x82\xAC", "abc 1,5 \xE2\x82\xAC"},
      {"CR, LF and tab", "a\rb\nc\td", "a\\rb\\nc\\td"},
      {"title and clearing sequences", "\x1B]0;x\a\x1B[2J", "\\x1B]0;x\\x07\\x1B[2J"},
      {"NUL and DEL", std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
      {"C1 controls",
       "\xC2\x9B"
       "1m\xC2\x85",
       "\\u009B1m\\u0085"},
      {"first character after the C1 controls", "\xC2\xA0", "\xC2\xA0"},
      {"bytes that are no UTF-8", "\x9B\xC3(\xE2\x82", "\\x9B\\xC3(\\xE2\\x82"},
      {"overlong form of ESC", "\xC0\x9B", "\\xC0\\x9B"},
      {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"backslash kept", "a\\b", "a\\b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TerminalSafe(c.text), c.safe);
  }
}

}  // namespace
