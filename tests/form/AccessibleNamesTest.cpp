// The controls a user acts on by name hold, in their accessible name, the
// words they show: a speech-input user says what is on the screen ("click
// Euros") and reaches the control. The words are read as accessibility
// checkers read them: lower case, every sign that is neither a letter nor a
// digit taken as a space ("-->", "&", ","), and the caption's words found in
// the name in a row, whole and in their order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "form/AccessibleControls.h"
#include "layout/FormLayout.h"

namespace {

using namespace FormLayout;

// The words of a text as a checker compares them; bytes of UTF-8 sequences
// are letters ("é").
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words(1);
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    const bool letterOrDigit = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                               (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
    if (letterOrDigit)
      words.back() += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
    else if (!words.back().empty())
      words.emplace_back();
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// True when the visible words stand in the name, whole, together and in
// their order; a text without words asks nothing of the name.
bool NameHoldsVisibleWords(std::string_view name, std::string_view visible) {
  const std::vector<std::string> wanted = Words(visible);
  const std::vector<std::string> said = Words(name);
  if (wanted.empty()) return true;
  for (std::size_t start = 0; start + wanted.size() <= said.size(); ++start)
    if (std::equal(wanted.begin(), wanted.end(), said.begin() + static_cast<long>(start)))
      return true;
  return false;
}

TEST(AccessibleNamesTest, ActingControlsHoldTheWordsTheyShow) {
  // The labels and pictures are read, not acted on: a speech-input user
  // does not call them by name, and the rule leaves them out.
  for (const ComponentRow& row : Components) {
    if (row.kind != Button && row.kind != MenuItem) continue;
    SCOPED_TRACE(row.caption);
    const char* given = AccessibleControls::AccessibleControlOf(row.id).name;
    const char* name = given == nullptr ? row.caption : given;
    EXPECT_TRUE(NameHoldsVisibleWords(name, row.caption)) << "name: " << name;
  }
}

TEST(AccessibleNamesTest, VisibleWordsAreReadAsCheckersReadThem) {
  const struct {
    const char* name;
    const char* visible;
    bool holds;
  } cases[] = {
      // clang-format off
      // Arrows, commas and the access key's "&" are no words; case does not count.
      {"Euros, francs",                 "Euros --> Francs", true },
      {"EUROS FRANCS",                  "Euros --> Francs", true },
      {"Aide",                          "&Aide",            true },
      // The words said by the name, but apart or in another order: not held.
      {"Convertir les euros en francs", "Euros --> Francs", false},
      {"Francs, euros",                 "Euros --> Francs", false},
      // A word is held whole: "F" is not in "francs".
      {"francs",                        "F",                false},
      {"Le bouton Euros francs",        "Euros --> Francs", true },
      // A caption of signs alone ("?", "=") asks nothing.
      {"R\xC3\xA9sultat en francs",     "?",                true },
      {"",                              "Euros --> Francs", false},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.visible);
    EXPECT_EQ(NameHoldsVisibleWords(c.name, c.visible), c.holds);
  }
}

}  // namespace
