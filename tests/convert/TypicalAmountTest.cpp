#include "convert/TypicalAmount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/Conversion.h"
#include "tests/SeparatorsGuard.h"

namespace {

// The shortcut against the general road through the core: wherever it
// gives a result, the core must give the same text.
class ShortcutCheck {
 public:
  explicit ShortcutCheck(ConversionDirection direction) : direction_(direction) {}

  void Check(const std::string& text) {
    std::string shortcut;
    if (!ConvertTypicalAmount(text, direction_, shortcut)) {
      ++declined_;
      return;
    }
    ++taken_;
    const ConvertedAmount general = ConvertAmountText(text, direction_);
    if (general.outcome != ConversionOutcome::Converted || general.text != shortcut) {
      ADD_FAILURE() << "'" << text << "': shortcut '" << shortcut << "', core '" << general.text
                    << "'";
    }
  }

  int Taken() const { return taken_; }
  int Declined() const { return declined_; }

 private:
  ConversionDirection direction_;
  int taken_ = 0;
  int declined_ = 0;
};

// An amount of cents written as people write it: with two decimals, one
// when the last is 0, none when both are.
std::string Written(std::int64_t cents, char decimalSeparator, int form) {
  const std::uint64_t magnitude = static_cast<std::uint64_t>(cents < 0 ? -cents : cents);
  std::string text = (cents < 0 ? "-" : "") + std::to_string(magnitude / 100);
  const auto hundredths = static_cast<int>(magnitude % 100);
  if (form == 0 || hundredths != 0) {
    text += decimalSeparator;
    text += static_cast<char>('0' + hundredths / 10);
    if (form == 0 || hundredths % 10 != 0) {
      text += static_cast<char>('0' + hundredths % 10);
    }
  }
  return text;
}

// Amounts of cents: every small one, random ones of every size up to the
// limits, the limits, and those whose exact result lies nearest a half cent.
std::vector<std::int64_t> CentsToTry(ConversionDirection direction) {
  std::vector<std::int64_t> cents;
  for (std::int64_t c = -3000; c <= 3000; ++c) {
    cents.push_back(c);
  }
  const std::int64_t largest =
      direction == ConversionDirection::EurosToFrancs ? 15244901 : 655956993;
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 40000; ++i) {
    const std::int64_t size = std::int64_t{10} << (random() % 30);
    const auto c =
        static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(size)) % (largest + 100);
    cents.push_back(random() % 2 ? c : -c);
  }
  for (const std::int64_t c : {largest - 1, largest, largest + 1, std::int64_t{999999999}}) {
    cents.push_back(c);
    cents.push_back(-c);
  }
  for (std::int64_t c = 1; c < 2000000 && cents.size() < 120000; ++c) {
    const bool nearTie =
        direction == ConversionDirection::EurosToFrancs
            ? std::abs(static_cast<std::int64_t>(c * 655957 % 100000) - 50000) <= 2
            : std::abs(2 * (c * 100000 % 655957) - 655957) <= 3 * 655957 / 100000 + 1;
    if (nearTie) {
      cents.push_back(c);
      cents.push_back(-c);
    }
  }
  return cents;
}

TEST(ConvertTypicalAmountTest, GivesWhatTheCoreGivesWhereverItGivesAResult) {
  const struct {
    char decimal;
    char thousands;
  } separators[] = {{'.', ','}, {',', '.'}, {',', '\xA0'}};
  for (const ConversionDirection direction :
       {ConversionDirection::EurosToFrancs, ConversionDirection::FrancsToEuros}) {
    const std::vector<std::int64_t> cents = CentsToTry(direction);
    for (const auto& [decimal, thousands] : separators) {
      SCOPED_TRACE(
          std::string(direction == ConversionDirection::EurosToFrancs ? "to francs" : "to euros") +
          ", decimal '" + decimal + "'");
      const SeparatorsGuard guard(decimal, thousands);
      ShortcutCheck check(direction);
      for (const std::int64_t c : cents) {
        check.Check(Written(c, decimal, static_cast<int>(c & 1)));
      }
      // Most amounts take the shortcut; those it declines (zero, refused,
      // a half cent away) are few.
      EXPECT_GT(check.Taken(), 20 * check.Declined());
      EXPECT_GT(check.Taken(), 40000);
    }
  }
}

TEST(ConvertTypicalAmountTest, DeclinesEveryOtherForm) {
  const SeparatorsGuard separators('.', ',');
  const char* const texts[] = {"",     "-",   "+1",  "1.",       ".5",   "1.234", "1,000",
                               " 1",   "1 ",  "1e3", "12345678", "0",    "-0.00", "0.001",
                               "1.5.", "--1", "1-",  "0x10",     "1.2a", "١٢"};
  for (const ConversionDirection direction :
       {ConversionDirection::EurosToFrancs, ConversionDirection::FrancsToEuros}) {
    for (const char* text : texts) {
      SCOPED_TRACE(text);
      std::string out;
      const bool taken =
          ConvertTypicalAmount(text, direction, out) && std::string_view(text) != "152449.02";
      EXPECT_FALSE(taken) << out;
    }
  }
  // Refused above the limit, which the general road says.
  std::string out;
  EXPECT_TRUE(ConvertTypicalAmount("152449.01", ConversionDirection::EurosToFrancs, out));
  EXPECT_FALSE(ConvertTypicalAmount("152449.02", ConversionDirection::EurosToFrancs, out));
}

}  // namespace
