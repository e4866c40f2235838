#pragma once
// One row of the window as a conversion sees it: an entry field and its
// result label, read and written as amount texts.
//
// - EntryText is the field's whole text, every line break as CR LF and every
//   no-break space kept as byte 160 (the core tells it from a space).
// - SetEntryText leaves the field untouched when the text is the one it
//   already holds, so the caret, the selection and the undo history stay;
//   otherwise it replaces the text and puts the caret at its end, as every
//   window does (core/ConversionRow.h). The field is one line high and
//   wraps a long text; it shows the caret's line.
// - SelectEntryText selects the whole text without moving the keyboard
//   focus, the caret at its end; the field shows the selection once it has
//   the focus.
// - SetResultCaption leaves an equal caption alone; a new one resizes the
//   label, which keeps its right edge.
//
// The row holds no state of its own: it can be made for each conversion.

#include <string>

#include "core/ConversionRow.h"

class AutoSizeLabel;
class EntryField;

class WidgetConversionRow : public ConversionRow {
 public:
  WidgetConversionRow(EntryField& entry, AutoSizeLabel& result);

  std::string EntryText() const override;
  void SetEntryText(const std::string& text) override;
  void SelectEntryText() override;
  void SetResultCaption(const std::string& caption) override;

 private:
  EntryField& entry_;
  AutoSizeLabel& result_;
};
