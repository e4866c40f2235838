#include "form/AnnouncedConversion.h"

void ConvertAndAnnounce(ConversionRow& row, const std::function<void(ConversionRow&)>& convert,
                        const std::function<void()>& announceResult) {
  // Read before the conversion, which rewrites the entry.
  const bool converts = !row.EntryText().empty();
  convert(row);
  if (converts) announceResult();
}
