#include "form/ResultAnnouncementText.h"

namespace {

constexpr std::string_view::size_type DecimalCount = 2;

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// The caption's digits with the last two after a decimal comma; empty when
// the caption is no amount with two decimals.
std::string SpokenAmount(std::string_view caption) {
  std::string digits;
  for (const char character : caption)
    if (IsDigit(character)) digits += character;
  std::string_view::size_type decimals = 0;
  while (decimals < caption.size() && IsDigit(caption[caption.size() - 1 - decimals])) ++decimals;
  if (decimals != DecimalCount || digits.size() <= DecimalCount) return {};
  const std::string sign = caption.starts_with('-') ? "-" : "";
  const std::string::size_type whole = digits.size() - DecimalCount;
  return sign + digits.substr(0, whole) + ',' + digits.substr(whole);
}

// French takes the singular below two: "1,50 euro", "2,00 euros".
std::string UnitFor(std::string_view amount, std::string_view unitPlural) {
  std::string_view whole = amount.substr(0, amount.find(','));
  if (whole.starts_with('-')) whole.remove_prefix(1);
  const bool belowTwo = whole == "0" || whole == "1";
  if (belowTwo && unitPlural.ends_with('s')) unitPlural.remove_suffix(1);
  return std::string(unitPlural);
}

}  // namespace

std::string ResultAnnouncementText(std::string_view caption, std::string_view unitPlural,
                                   std::string_view clearedText) {
  if (caption == "?") return std::string(clearedText);
  const std::string amount = SpokenAmount(caption);
  if (amount.empty()) return std::string(caption) + ' ' + std::string(unitPlural);
  return amount + ' ' + UnitFor(amount, unitPlural);
}
