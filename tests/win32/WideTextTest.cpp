#include "win32/WideText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WideTextTest, AmountTextsCrossBothWaysByteForCharacter) {
  // clang-format off
  const struct {
    std::string bytes;
    std::wstring wide;
  } cases[] = {
    {"100.00",                 L"100.00"},
    // the no-break space a locale may group with, and line breaks
    {"1\xA0" "234,50\r\n",     L"1\u00A0" L"234,50\r\n"},
    {"D\xE9" "bordement",      L"D\u00E9" L"bordement"},
    // 0x80-0x9F are not the C1 controls
    {"\x80\x92",               L"\u20AC\u2019"},
    // the five undefined bytes stand for the controls of their value
    {"\x81\x8D",               L"\u0081\u008D"},
    {"",                       L""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(WideFromAmountText(c.bytes), c.wide);
    EXPECT_EQ(AmountTextFromWide(c.wide), c.bytes);
  }
}

TEST(WideTextTest, ACharacterWithoutAByteBecomesOneQuestionMark) {
  // clang-format off
  const struct {
    std::wstring wide;
    std::string bytes;
  } cases[] = {
    // no look-alike: a full-width digit is no digit, a narrow no-break
    // space no space
    {L"\uFF11" L"00",           "?00"},
    {L"1\u202F" L"000",         "1?000"},
    // a surrogate pair is one character
    {L"\U0001F4B6" L"5",        "?5"},
    // a lone surrogate too
    {std::wstring(1, static_cast<wchar_t>(0xD800)) + L"5", "?5"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(AmountTextFromWide(c.wide), c.bytes);
}

}  // namespace
