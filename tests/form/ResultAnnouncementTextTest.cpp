#include "form/ResultAnnouncementText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ResultAnnouncementTextTest, ReadsTheAmountAsFrenchSpeechReadsNumbers) {
  // clang-format off
  const struct {
    std::string caption;
    std::string unit;
    std::string spoken;
  } cases[] = {
    {"655.96",              "francs", "655,96 francs"},
    // "6,559.57" reads as "6 virgule 559.57" in French speech.
    {"6,559.57",            "francs", "6559,57 francs"},
    {"1,000,000.00",        "euros",  "1000000,00 euros"},
    // other thousands separators: a no-break space, in UTF-8, and "."
    {"6\xC2\xA0" "559.57",  "francs", "6559,57 francs"},
    {"1.234,50",            "euros",  "1234,50 euros"},
    {"-15.24",              "euros",  "-15,24 euros"},
    // French takes the singular below two.
    {"1.00",                "euros",  "1,00 euro"},
    {"0.15",                "francs", "0,15 franc"},
    {"-1.99",               "euros",  "-1,99 euro"},
    {"2.00",                "euros",  "2,00 euros"},
    {"10.00",               "euros",  "10,00 euros"},
    {"?",                   "euros",  "R\xC3\xA9sultat effac\xC3\xA9"},
    // Anything else is read as it stands.
    {"abc",                 "euros",  "abc euros"},
    {"15.2",                "euros",  "15.2 euros"},
    {".15",                 "euros",  ".15 euros"},
    {"",                    "euros",  " euros"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(ResultAnnouncementText(c.caption, c.unit), c.spoken);
  }
}

}  // namespace
