#include "form/AnnouncedConversion.h"

void ConvertAndAnnounce(ConversionRow& row, RowConversion conversion,
                        const PlainMessageSink& showPlainMessage,
                        const std::function<void()>& announceResult) {
  // Read before the conversion, which rewrites the entry.
  const bool converts = !row.EntryText().empty();
  conversion(row, showPlainMessage);
  if (converts) announceResult();
}
