#pragma once
// A stand-alone row for the conversions: holds an entry text, a selection
// and a result caption, and records every call in order so tests can check
// the number and order of the conversion's steps. Messages shown through the
// sink land in the same log.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Conversion.h"

class FakeRow : public ConversionRow {
 public:
  explicit FakeRow(std::string entry, std::string caption = "?")
      : entry_(std::move(entry)), caption_(std::move(caption)) {}

  std::string EntryText() const override {
    calls_.push_back("EntryText");
    if (++reads_ == readToInterfere_ && interfere_) {
      interfere_();
    }
    return entry_;
  }

  // Runs `action` just before the given read of the entry (1 = the first),
  // to change what the conversion finds in the middle of its steps.
  void BeforeRead(int read, std::function<void()> action) {
    readToInterfere_ = read;
    interfere_ = std::move(action);
  }
  void SetEntryText(const std::string& text) override {
    calls_.push_back("SetEntryText " + text);
    entry_ = text;
    selected_ = false;
  }
  void SelectEntryText() override {
    calls_.push_back("SelectEntryText");
    selected_ = true;
  }
  void SetResultCaption(const std::string& caption) override {
    calls_.push_back("SetResultCaption " + caption);
    caption_ = caption;
  }

  PlainMessageSink Sink() {
    return [this](const std::string& text) { calls_.push_back("ShowPlainMessage " + text); };
  }

  const std::string& Entry() const { return entry_; }
  const std::string& Caption() const { return caption_; }
  bool Selected() const { return selected_; }
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::string entry_;
  std::string caption_;
  bool selected_ = false;
  mutable std::vector<std::string> calls_;
  mutable int reads_ = 0;
  int readToInterfere_ = 0;
  std::function<void()> interfere_;
};
