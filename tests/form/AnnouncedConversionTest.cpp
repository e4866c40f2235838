#include "form/AnnouncedConversion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/Conversion.h"
#include "core/Errors.h"
#include "tests/core/FakeRow.h"

namespace {

struct AnnouncedCase {
  const char* name;  // the case's name in the test list
  RowConversion conversion;
  const char* entry;
  bool announced;
  std::string caption;                // the result shown when it is announced
  std::vector<std::string> messages;  // what the refusal box showed
};

// A failure names the case, not its bytes.
void PrintTo(const AnnouncedCase& c, std::ostream* out) { *out << c.name; }

class AnnouncedConversionTest : public testing::TestWithParam<AnnouncedCase> {};

TEST_P(AnnouncedConversionTest, AnnouncesWhatNoBoxSays) {
  const AnnouncedCase& c = GetParam();
  FakeRow row(c.entry);
  std::vector<std::string> messages;
  std::string announcedCaption;
  bool announced = false;
  ConvertAndAnnounce(
      row, c.conversion, [&](const std::string& text) { messages.push_back(text); },
      [&] {
        announced = true;
        announcedCaption = row.Caption();
      });
  EXPECT_EQ(announced, c.announced);
  if (c.announced) {
    EXPECT_EQ(announcedCaption, c.caption);
  }
  // The box still shows, once.
  EXPECT_EQ(messages, c.messages);
}

// clang-format off
const AnnouncedCase Cases[] = {
    {"EurosConverted",        ConversionEurosFrancs, "100",         true,  "655.96", {}},
    {"FrancsConverted",       ConversionFrancsEuros, "100",         true,  "15.24",  {}},
    // Emptied by a double-click: nothing to convert.
    {"EmptyEntry",            ConversionEurosFrancs, "",            false, "",       {}},
    // Refused: the box says why; its "?" is no cleared result to announce.
    {"EurosRefusedByTheBox",  ConversionEurosFrancs, "200000",      false, "",       {TooRichMessage}},
    {"FrancsRefusedByTheBox", ConversionFrancsEuros, "6559569.935", false, "",       {TooRichMessage}},
};
// clang-format on

std::string CaseName(const testing::TestParamInfo<AnnouncedCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Entries, AnnouncedConversionTest, testing::ValuesIn(Cases), CaseName);

TEST(AnnouncedConversionFailureTest, AFailingConversionAnnouncesNothing) {
  FakeRow row("abc");
  bool announced = false;
  EXPECT_THROW(
      ConvertAndAnnounce(
          row, ConversionEurosFrancs, [](const std::string&) {}, [&] { announced = true; }),
      EConvertError);
  EXPECT_FALSE(announced);
}

}  // namespace
