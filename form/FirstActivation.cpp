/*
 * Overwrites the shared separator outright, keeping no copy of its earlier value.
 */
#include "form/FirstActivation.h"

#include "core/AmountText.h"

void ForceFullStopDecimalSeparator() { DecimalSeparator = '.'; }
