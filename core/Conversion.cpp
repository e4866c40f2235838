#include "core/Conversion.h"

#include "core/AmountText.h"
#include "core/Errors.h"

namespace {

// How one row turns its amount into the other currency.
struct RowRule {
  long double limit;
  long double (*convert)(long double amount);
};

// One extended multiplication, rounded once. A finite product can only
// overflow for euros far below zero, which pass the limit like every
// negative amount; the overflow is found from the flag and raised before
// anything is written.
long double EurosToFrancs(long double euros) {
  long double francs;
  bool overflowed;
  {
    const ExtendedArithmeticScope scope;
    francs = euros * FrancsPerEuro;
    FinishComputing(francs);
    overflowed = scope.OverflowOrInvalidRaised();
  }
  if (overflowed) {
    throw EOverflow();
  }
  return francs;
}

// The divisor is finite and above one: the quotient never overflows and at
// worst becomes a denormal or zero, silently.
long double FrancsToEuros(long double francs) {
  const ExtendedArithmeticScope scope;
  long double euros = francs / FrancsPerEuro;
  FinishComputing(euros);
  return euros;
}

// Comparing a denormal raises the x87's denormal-operand flag; the scope
// keeps that from reaching the caller.
bool WithinLimit(long double amount, long double limit) {
  const ExtendedArithmeticScope scope;
  bool within = amount <= limit;
  FinishComputing(within);
  return within;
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
    row.SetResultCaption(FormatAmount(rule.convert(ParseAmount(row.EntryText()))));
    RewriteEntryInNumberFormat(row);
    return;
  }
  row.SetResultCaption(UnknownResultCaption);
  showPlainMessage(TooRichMessage);
  RewriteEntryInNumberFormat(row);
  row.SelectEntryText();
}

}  // namespace

void ConversionEurosFrancs(ConversionRow& row, const PlainMessageSink& showPlainMessage) {
  Convert(row, showPlainMessage, {EurosInputLimit, EurosToFrancs});
}

void ConversionFrancsEuros(ConversionRow& row, const PlainMessageSink& showPlainMessage) {
  Convert(row, showPlainMessage, {FrancsInputLimit, FrancsToEuros});
}
