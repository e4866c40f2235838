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
  // Replaces the entry text and leaves the caret at the end of the new text,
  // where the user's typing left it before the rewrite: typing on, or
  // Backspace, then works on the amount as on any text just typed, and a
  // Ctrl+Enter line break goes after it ("100" gives "100.00" then a line
  // break). A text equal to the current one changes nothing, the caret and
  // the selection included.
  virtual void SetEntryText(const std::string& text) = 0;
  // Selects the whole entry text, the caret at its end, without moving the
  // keyboard focus: a refused amount is wholly selected, so that typing
  // replaces it.
  virtual void SelectEntryText() = 0;
  // Replaces the result caption; an equal caption changes nothing.
  virtual void SetResultCaption(const std::string& caption) = 0;
};
