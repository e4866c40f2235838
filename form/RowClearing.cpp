/*
 * Resets a row purely through the ConversionRow interface, without reading its previous contents.
 */
#include "form/RowClearing.h"

#include "core/Conversion.h"

void ClearRow(ConversionRow& row) {
  row.SetEntryText({});
  row.SetResultCaption(UnknownResultCaption);
}
