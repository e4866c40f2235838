#include "core/Conversion.h"

#include <optional>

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

// The steps after the reading, for an amount read once: the caption or the
// message appended to `out`.
ConversionOutcome AppendConverted(Extended amount, const RowRule& rule, std::string& out) {
  if (!(amount <= rule.limit)) {
    out += TooRichMessage;
    return ConversionOutcome::Refused;
  }
  const ExtendedResult converted = rule.convert(amount);
  if (converted.overflowed) {
    out += EOverflow().what();
    return ConversionOutcome::Overflow;
  }
  AppendFormattedAmount(converted.value, out);
  return ConversionOutcome::Converted;
}

}  // namespace

void ConversionEurosFrancs(ConversionRow& row, const PlainMessageSink& showPlainMessage) {
  Convert(row, showPlainMessage, EurosRowRule);
}

void ConversionFrancsEuros(ConversionRow& row, const PlainMessageSink& showPlainMessage) {
  Convert(row, showPlainMessage, FrancsRowRule);
}

ConvertedAmount ConvertAmountText(std::string_view text, ConversionDirection direction) {
  ConvertedAmount converted{ConversionOutcome::Empty, {}};
  converted.outcome = AppendConvertedAmount(text, direction, converted.text);
  return converted;
}

// The cleaned text goes where the result will: read from there, it needs no
// room of its own, and an unreadable one becomes its message in place.
ConversionOutcome AppendConvertedAmount(std::string_view text, ConversionDirection direction,
                                        std::string& out) {
  if (text.empty()) {
    return ConversionOutcome::Empty;
  }
  const std::size_t start = out.size();
  AppendTransformed(text, out);
  const std::optional<Extended> amount = ReadAmount(std::string_view(out).substr(start));
  if (!amount) {
    QuoteAsConvertError(out, start);
    return ConversionOutcome::Unreadable;
  }
  out.resize(start);
  return AppendConverted(*amount, RuleFor(direction), out);
}
