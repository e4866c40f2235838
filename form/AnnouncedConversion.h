#pragma once
// When a window tells screen readers the result of a conversion, on every
// window.

#include <functional>

#include "core/Conversion.h"

// One of the two conversions, ConversionEurosFrancs or ConversionFrancsEuros.
using RowConversion = void (*)(ConversionRow& row, const PlainMessageSink& showPlainMessage);

// Runs `conversion` on `row`, then `announceResult` once it has returned.
// An empty entry converts nothing, and nothing is announced; a conversion
// that throws announces nothing either (the error box speaks for it), and
// its exception goes on to the caller.
void ConvertAndAnnounce(ConversionRow& row, RowConversion conversion,
                        const PlainMessageSink& showPlainMessage,
                        const std::function<void()>& announceResult);
