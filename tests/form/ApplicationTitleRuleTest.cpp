#include "form/ApplicationTitleRule.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// ASCII lower-casing is enough for the rule's own steps; the windows lend
// their toolkit's Unicode one.
std::u16string AsciiLowerCase(std::u16string_view text) {
  std::u16string lowered(text);
  for (char16_t& unit : lowered)
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
  return lowered;
}

TEST(ApplicationTitleFromPathTest, KeepsTheNameBeforeItsFirstFullStopWithTheFirstLetterAsItIs) {
  // clang-format off
  const struct {
    std::u16string_view path;
    std::u16string_view title;
  } cases[] = {
    {u"C:\\Prog\\VALCORIN.EXE",       u"Valcorin"},
    {u"C:\\Prog\\valcorin.exe",       u"valcorin"},
    {u"C:\\Prog\\Valcorin.old.exe",   u"Valcorin"},
    {u"C:\\Prog\\OTHER.EXE",          u"Other"},
    {u"/usr/bin/Valcorin",            u"Valcorin"},
    // whichever directory separator comes last
    {u"/mnt/c/Prog\\VAL.EXE",         u"Val"},
    {u"C:\\Prog/VAL.EXE",             u"Val"},
    // a full stop in a directory's name does not count
    {u"C:\\jean.dupont\\VALCORIN",    u"Valcorin"},
    {u"VALCORIN.EXE",                 u"Valcorin"},
    {u"C:\\Prog\\.Valcorin",          u""},
    {u"C:\\Prog\\",                   u""},
    {u"",                             u""},
    // a first character beyond the Basic Multilingual Plane stays whole
    {u"C:\\\U0001F4B6ABC.EXE",        u"\U0001F4B6abc"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path.begin(), c.path.end()));
    EXPECT_EQ(ApplicationTitleFromPath(c.path, AsciiLowerCase), c.title);
  }
}

}  // namespace
