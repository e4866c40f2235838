/*
 * Rewrites a result caption into words for speech. SpokenAmount normalises the number or returns
 * an empty string, and that empty string makes ResultAnnouncementText fall back to the caption as
 * it stands, with the plural unit.
 */
#include "form/ResultAnnouncementText.h"

#include <algorithm>
#include <iterator>

#include "form/AccessibleNames.h"

namespace {

constexpr std::size_t DecimalCount = 2;

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// The caption's digits with the last two after a decimal comma; empty when
// the caption is no amount with two decimals.
std::string SpokenAmount(std::string_view caption) {
  std::string digits;
  std::copy_if(caption.begin(), caption.end(), std::back_inserter(digits), IsDigit);
  // Counts the digits at the end of the caption: 2 for "655.96", 4 for "1234", which is therefore
  // rejected below.
  const auto lastNonDigit =
      std::find_if_not(caption.rbegin(), caption.rend(), IsDigit) - caption.rbegin();
  const auto decimals = static_cast<std::size_t>(lastNonDigit);
  // The size test also rejects ".96", which has two decimals but no whole part.
  if (decimals != DecimalCount || digits.size() <= DecimalCount) return {};
  const std::string sign = caption.starts_with('-') ? "-" : "";
  // For "6,559.57" the digits are "655957", so whole is 4 and the result "6559,57".
  const std::size_t whole = digits.size() - DecimalCount;
  return sign + digits.substr(0, whole) + ',' + digits.substr(whole);
}

// French takes the singular below two: "1,50 euro", "2,00 euros".
std::string_view UnitFor(std::string_view amount, std::string_view unitPlural) {
  std::string_view whole = amount.substr(0, amount.find(','));
  if (whole.starts_with('-')) whole.remove_prefix(1);
  // Comparing the whole part is enough: "1,99" and "-0,50" take the singular, "2,00" does not.
  const bool belowTwo = whole == "0" || whole == "1";
  if (belowTwo && unitPlural.ends_with('s')) unitPlural.remove_suffix(1);
  return unitPlural;
}

}  // namespace

std::string ResultAnnouncementText(std::string_view caption, std::string_view unitPlural) {
  if (caption == "?") return AccessibleNames::ResultCleared;
  const std::string amount = SpokenAmount(caption);
  const std::string_view unit = amount.empty() ? unitPlural : UnitFor(amount, unitPlural);
  return (amount.empty() ? std::string(caption) : amount) + ' ' + std::string(unit);
}
