#pragma once
// When a window tells screen readers the result of a conversion, on every
// window.

#include <functional>

#include "core/Conversion.h"

// One of the two conversions, ConversionEurosFrancs or ConversionFrancsEuros.
using RowConversion = void (*)(ConversionRow& row, const PlainMessageSink& showPlainMessage);

// Runs `conversion` on `row`, then `announceResult` once it has returned,
// unless a box has already said what became of the amount:
//   - an amount converted: its result is announced;
//   - an empty entry converts nothing, and nothing is announced;
//   - a refused amount: the refusal box, shown through `showPlainMessage`,
//     says why, and the "?" it leaves is not announced as a cleared result;
//   - a conversion that throws announces nothing either (the error box
//     speaks for it), and its exception goes on to the caller.
// Clearing a row by a double-click is no conversion: the window announces
// its "?" itself.
void ConvertAndAnnounce(ConversionRow& row, RowConversion conversion,
                        const PlainMessageSink& showPlainMessage,
                        const std::function<void()>& announceResult);
