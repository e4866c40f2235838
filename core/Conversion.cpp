#include "core/Conversion.h"

#include <algorithm>
#include <optional>

#include "core/AmountText.h"
#include "core/Errors.h"

namespace {

// How one row turns its amount into the other currency. `convert` gives
// nothing when the result overflows.
struct RowRule {
  long double limit;
  std::optional<long double> (*convert)(long double amount);
};

// One extended multiplication, rounded once. A finite product can only
// overflow for euros far below zero, which pass the limit like every
// negative amount; the overflow is found from the flag, before anything is
// written.
std::optional<long double> EurosToFrancs(long double euros) {
  const ExtendedArithmeticScope scope;
  long double francs = euros * FrancsPerEuro;
  FinishComputing(francs);
  if (scope.OverflowOrInvalidRaised()) {
    return std::nullopt;
  }
  return francs;
}

// The divisor is finite and above one: the quotient never overflows and at
// worst becomes a denormal or zero, silently.
std::optional<long double> FrancsToEuros(long double francs) {
  const ExtendedArithmeticScope scope;
  long double euros = francs / FrancsPerEuro;
  FinishComputing(euros);
  return euros;
}

constexpr RowRule EurosRowRule{EurosInputLimit, EurosToFrancs};
constexpr RowRule FrancsRowRule{FrancsInputLimit, FrancsToEuros};

const RowRule& RuleFor(ConversionDirection direction) {
  return direction == ConversionDirection::EurosToFrancs ? EurosRowRule : FrancsRowRule;
}

// Comparing a denormal raises the x87's denormal-operand flag; the scope
// keeps that from reaching the caller.
bool WithinLimit(long double amount, long double limit) {
  const ExtendedArithmeticScope scope;
  bool within = amount <= limit;
  FinishComputing(within);
  return within;
}

long double ConvertOrRaise(const RowRule& rule, long double amount) {
  const std::optional<long double> converted = rule.convert(amount);
  if (!converted) {
    throw EOverflow();
  }
  return *converted;
}

void RewriteEntryInNumberFormat(ConversionRow& row) {
  row.SetEntryText(FormatAmount(ParseAmount(row.EntryText())));
}

// Every step reads the row again: the row, not this function, holds the text.
void Convert(ConversionRow& row, const PlainMessageSink& showPlainMessage, const RowRule& rule) {
  if (row.EntryText().empty()) {
    return;
  }
  row.SetEntryText(Transforme(row.EntryText()));
  const long double compared = ParseAmount(row.EntryText());
  if (WithinLimit(compared, rule.limit)) {
    row.SetResultCaption(FormatAmount(ConvertOrRaise(rule, ParseAmount(row.EntryText()))));
    RewriteEntryInNumberFormat(row);
    return;
  }
  row.SetResultCaption(UnknownResultCaption);
  showPlainMessage(TooRichMessage);
  RewriteEntryInNumberFormat(row);
  row.SelectEntryText();
}

// The steps after the reading, for an amount read once.
ConvertedAmount ConvertAmount(long double amount, const RowRule& rule) {
  if (!WithinLimit(amount, rule.limit)) {
    return {ConversionOutcome::Refused, TooRichMessage};
  }
  const auto converted = rule.convert(amount);
  if (!converted) {
    return {ConversionOutcome::Overflow, EOverflow().what()};
  }
  return {ConversionOutcome::Converted, FormatAmount(*converted)};
}

}  // namespace

void ConversionEurosFrancs(ConversionRow& row, const PlainMessageSink& showPlainMessage) {
  Convert(row, showPlainMessage, EurosRowRule);
}

void ConversionFrancsEuros(ConversionRow& row, const PlainMessageSink& showPlainMessage) {
  Convert(row, showPlainMessage, FrancsRowRule);
}

ConvertedAmount ConvertAmountText(std::string_view text, ConversionDirection direction) {
  if (text.empty()) {
    return {ConversionOutcome::Empty, {}};
  }
  // Most texts hold no space to clean away, and then need no copy.
  std::string cleaned;
  if (std::any_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\xA0'; })) {
    cleaned = Transforme(text);
    text = cleaned;
  }
  try {
    return ConvertAmount(ParseAmount(text), RuleFor(direction));
  } catch (const EConvertError& error) {
    return {ConversionOutcome::Unreadable, error.Message()};
  }
}
