#pragma once
// What a double-click in an entry field does to its row, on either window.

#include "core/ConversionRow.h"

// Empties the entry, then shows no result ("?"). The other row and the
// separators are not touched and nothing is converted.
void ClearRow(ConversionRow& row);
