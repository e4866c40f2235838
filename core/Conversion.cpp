#include "core/Conversion.h"

#include "core/AmountText.h"
#include "core/Errors.h"

namespace {

// How one row turns its amount into the other currency.
struct RowRule {
  Extended limit;
  Extended (*convert)(Extended amount);
};

// One extended multiplication, rounded once. A finite product can only
// overflow for euros far below zero, which pass the limit like every
// negative amount; the overflow is raised before anything is written.
Extended EurosToFrancs(Extended euros) {
  const ExtendedResult francs = Multiply(euros, FrancsPerEuro);
  if (francs.overflowed) {
    throw EOverflow();
  }
  return francs.value;
}

// The divisor is finite and above one: the quotient never overflows and at
// worst becomes a denormal or zero.
Extended FrancsToEuros(Extended francs) { return francs / FrancsPerEuro; }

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
