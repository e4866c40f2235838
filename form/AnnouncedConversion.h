#pragma once
// When a window tells screen readers the result of a conversion, on every
// window.

#include <functional>

#include "core/ConversionRow.h"

// Runs `convert` on `row`, then `announceResult` once it has returned. An
// empty entry converts nothing, and nothing is announced; a conversion that
// throws announces nothing either (the error box speaks for it), and its
// exception goes on to the caller.
void ConvertAndAnnounce(ConversionRow& row, const std::function<void(ConversionRow&)>& convert,
                        const std::function<void()>& announceResult);
