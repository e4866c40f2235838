#pragma once
// What a conversion needs of one row of the window: its entry field and its
// result label. The window binds one row to Memo1/Label5 and one to
// Memo2/Label6; tests bind a plain object that records every call.

#include <string>

class ConversionRow {
 public:
  virtual ~ConversionRow() = default;

  // The entry field's whole current text, line breaks included.
  virtual std::string EntryText() const = 0;
  // Replaces the entry text; a text equal to the current one changes nothing.
  virtual void SetEntryText(const std::string& text) = 0;
  // Selects the whole entry text without moving the keyboard focus.
  virtual void SelectEntryText() = 0;
  // Replaces the result caption; an equal caption changes nothing.
  virtual void SetResultCaption(const std::string& caption) = 0;
};
