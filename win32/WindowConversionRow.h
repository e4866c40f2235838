#pragma once
// One row of the window as a conversion sees it: an EDIT entry field and its
// STATIC result label, read and written as amount texts (Windows-1252,
// crossing to the controls through win32/WideText.h).
//
// - EntryText is the field's whole text, line breaks as CR LF.
// - SetEntryText leaves the field untouched when the text is the one it
//   already holds; otherwise it replaces the text and puts the caret at its
//   end, as every window does (core/ConversionRow.h), in view.
// - SelectEntryText selects the whole text, the caret at its end, without
//   moving the focus; the field shows the selection only while it has the
//   focus.
// - SetResultCaption leaves an equal caption alone; a new one resizes the
//   label, which keeps its right edge.

#include <windows.h>

#include <string>

#include "core/ConversionRow.h"

class WindowConversionRow : public ConversionRow {
 public:
  WindowConversionRow(HWND entry, HWND result) : entry_(entry), result_(result) {}

  std::string EntryText() const override;
  void SetEntryText(const std::string& text) override;
  void SelectEntryText() override;
  void SetResultCaption(const std::string& caption) override;

 private:
  HWND entry_;
  HWND result_;
};
