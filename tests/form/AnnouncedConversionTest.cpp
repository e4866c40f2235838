#include "form/AnnouncedConversion.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Conversion.h"
#include "core/Errors.h"
#include "tests/core/FakeRow.h"

namespace {

void IgnoreMessage(const std::string&) {}

struct AnnouncedCase {
  const char* entry;
  bool announced;
  std::string caption;  // the result shown once the conversion returned
};

class AnnouncedConversionTest : public testing::TestWithParam<AnnouncedCase> {};

TEST_P(AnnouncedConversionTest, AnnouncesWhatWasConverted) {
  const AnnouncedCase& c = GetParam();
  FakeRow row(c.entry);
  std::string announcedCaption;
  bool announced = false;
  ConvertAndAnnounce(row, ConversionEurosFrancs, IgnoreMessage, [&] {
    announced = true;
    announcedCaption = row.Caption();
  });
  EXPECT_EQ(announced, c.announced);
  if (c.announced) {
    EXPECT_EQ(announcedCaption, c.caption);
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, AnnouncedConversionTest,
                         testing::Values(AnnouncedCase{"100", true, "655.96"},
                                         // Emptied by a double-click: nothing to convert.
                                         AnnouncedCase{"", false, ""},
                                         // Refused with a message: the result is cleared,
                                         // and that is announced.
                                         AnnouncedCase{"200000", true, "?"}));

TEST(AnnouncedConversionFailureTest, AFailingConversionAnnouncesNothing) {
  FakeRow row("abc");
  bool announced = false;
  EXPECT_THROW(
      ConvertAndAnnounce(row, ConversionEurosFrancs, IgnoreMessage, [&] { announced = true; }),
      EConvertError);
  EXPECT_FALSE(announced);
}

}  // namespace
