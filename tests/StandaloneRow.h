#pragma once
// A row of its own for running the conversions apart from the window: an
// entry text, whether it has been selected, and a result caption. Nothing
// is recorded, so it costs a benchmark or a fuzzing run next to nothing;
// tests that check the order of the steps use FakeRow instead.

#include <string>
#include <utility>

#include "core/Conversion.h"

class StandaloneRow final : public ConversionRow {
 public:
  explicit StandaloneRow(std::string entryText = {},
                         std::string resultCaption = UnknownResultCaption)
      : entry(std::move(entryText)), caption(std::move(resultCaption)) {}

  std::string EntryText() const override { return entry; }
  void SetEntryText(const std::string& text) override { entry = text; }
  void SelectEntryText() override { selected = true; }
  void SetResultCaption(const std::string& text) override { caption = text; }

  std::string entry;
  bool selected = false;
  std::string caption;
};
