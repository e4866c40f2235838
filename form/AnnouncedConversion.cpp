#include "form/AnnouncedConversion.h"

void ConvertAndAnnounce(ConversionRow& row, RowConversion conversion,
                        const PlainMessageSink& showPlainMessage,
                        const std::function<void()>& announceResult) {
  // Read before the conversion, which rewrites the entry.
  const bool converts = !row.EntryText().empty();
  // A conversion shows a message only to refuse the amount.
  bool refused = false;
  const PlainMessageSink noteRefusal = [&](const std::string& text) {
    refused = true;
    showPlainMessage(text);
  };
  conversion(row, noteRefusal);
  if (converts && !refused) announceResult();
}
