// Checks the routines against cases computed by an independent model in
// exact rational arithmetic (scripts/amount_reference.py): thousands of
// texts and raw extended values, including adversarial ones.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/AmountText.h"
#include "core/Errors.h"
#include "tests/SeparatorsGuard.h"
#include "tests/core/TestValues.h"

namespace {

// Takes two hex digits per byte, so "2D31" gives "-1". An odd digit left at the end is dropped,
// and an empty field gives an empty text.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// Turns a refused text into the "ERR" that the expected column can hold; an exception of an
// unrelated type escapes and fails the test.
std::string ParseResult(const std::string& text) {
  try {
    return StoredBytes(ParseAmount(text));
  } catch (const EConvertError&) {
    return "ERR";
  }
}

TEST(ReferenceCasesTest, MatchTheExactModel) {
  const SeparatorsGuard separators('.', ',');
  std::ifstream cases(VALCORIN_REFERENCE_CASES);
  ASSERT_TRUE(cases) << "cannot open " << VALCORIN_REFERENCE_CASES;
  std::string line;
  int checked = 0;
  while (std::getline(cases, line)) {
    std::istringstream fields(line);
    std::string kind, input, expected;
    std::getline(fields, kind, '\t');
    std::getline(fields, input, '\t');
    // Without a delimiter this takes the rest of the line, further tabs included.
    std::getline(fields, expected);
    SCOPED_TRACE(line.substr(0, 120));
    if (kind == "P") {
      EXPECT_EQ(ParseResult(FromHex(input)), expected);
    } else {
      EXPECT_EQ(FormatAmount(FromStoredBytes(input)), expected);
    }
    ++checked;
  }
  // Without this, a file with no lines would pass, having compared nothing.
  EXPECT_GT(checked, 0);
}

}  // namespace
