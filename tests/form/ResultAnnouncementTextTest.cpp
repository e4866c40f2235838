#include "form/ResultAnnouncementText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char Cleared[] = "R\xC3\xA9sultat effac\xC3\xA9";

TEST(ResultAnnouncementTextTest, ReadsTheAmountAsFrenchSpeechDoes) {
  const struct {
    const char* caption;
    const char* unit;
    const char* spoken;
  } cases[] = {
      // clang-format off
      {"655.96",         "francs", "655,96 francs"},
      // "6,559.57" reads as "6 virgule 559.57" in French speech.
      {"6,559.57",       "francs", "6559,57 francs"},
      {"1,000,000.00",   "euros",  "1000000,00 euros"},
      {"6\xC2\xA0" "559.57", "francs", "6559,57 francs"},
      {"-15.24",         "euros",  "-15,24 euros"},
      // French takes the singular below two.
      {"1.00",           "euros",  "1,00 euro"},
      {"0.15",           "francs", "0,15 franc"},
      {"-1.99",          "euros",  "-1,99 euro"},
      {"2.00",           "euros",  "2,00 euros"},
      {"10.00",          "euros",  "10,00 euros"},
      {"?",              "euros",  Cleared},
      // Anything else is read as it stands.
      {"abc",            "euros",  "abc euros"},
      {"12.5",           "euros",  "12.5 euros"},
      {"",               "francs", " francs"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(ResultAnnouncementText(c.caption, c.unit, Cleared), c.spoken);
  }
}

}  // namespace
