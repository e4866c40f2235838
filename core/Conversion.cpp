#include "core/Conversion.h"

#include <algorithm>

#include "core/AmountText.h"
#include "core/Errors.h"

namespace {

// How one row turns its amount into the other currency: one extended
// operation, rounded once, its overflow reported in the result.
struct RowRule {
  Extended limit;
  ExtendedResult (*convert)(Extended amount);
};

// A finite product can only overflow for euros far below zero, which pass
// the limit like every negative amount.
ExtendedResult EurosToFrancs(Extended euros) { return Multiply(euros, FrancsPerEuro); }

// The divisor is finite and above one: the quotient never overflows and at
// worst becomes a denormal or zero.
ExtendedResult FrancsToEuros(Extended francs) { return Divide(francs, FrancsPerEuro); }

constexpr RowRule EurosRowRule{EurosInputLimit, EurosToFrancs};
constexpr RowRule FrancsRowRule{FrancsInputLimit, FrancsToEuros};

const RowRule& RuleFor(ConversionDirection direction) {
  return direction == ConversionDirection::EurosToFrancs ? EurosRowRule : FrancsRowRule;
}

// The overflow is raised before anything is written.
Extended ConvertOrRaise(const RowRule& rule, Extended amount) {
  const ExtendedResult converted = rule.convert(amount);
  if (converted.overflowed) {
    throw EOverflow();
  }
  return converted.value;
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
  const Extended compared = ParseAmount(row.EntryText());
  if (compared <= rule.limit) {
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
ConvertedAmount ConvertAmount(Extended amount, const RowRule& rule) {
  if (!(amount <= rule.limit)) {
    return {ConversionOutcome::Refused, TooRichMessage};
  }
  const ExtendedResult converted = rule.convert(amount);
  if (converted.overflowed) {
    return {ConversionOutcome::Overflow, EOverflow().what()};
  }
  return {ConversionOutcome::Converted, FormatAmount(converted.value)};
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
  // Most texts hold no space or no-break space for Transforme to remove, and
  // then need no copy (a tenth of valcorin-convert's time per line).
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
