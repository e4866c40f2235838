/*
 * Converts amount text on each crossing to or from the row's two controls, comparing before it
 * writes the field.
 */
#include "win32/WindowConversionRow.h"

#include "win32/AutoSizeLabel.h"
#include "win32/WideText.h"

namespace {

std::wstring ControlText(HWND control) {
  // One place more than the length, for the terminating null that GetWindowTextW writes.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  // Cuts the buffer to the count copied: "12" shrinks from 3 places to 2.
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

std::string WindowConversionRow::EntryText() const {
  return AmountTextFromWide(ControlText(entry_));
}

void WindowConversionRow::SetEntryText(const std::string& text) {
  const std::wstring wide = WideFromAmountText(text);
  if (ControlText(entry_) == wide) return;
  SetWindowTextW(entry_, wide.c_str());
  const auto end = static_cast<LPARAM>(GetWindowTextLengthW(entry_));
  // Equal start and end select nothing and only place the caret.
  SendMessageW(entry_, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(entry_, EM_SCROLLCARET, 0, 0);
}

void WindowConversionRow::SelectEntryText() {
  // Anchored at the start, the caret at the end.
  SendMessageW(entry_, EM_SETSEL, 0, static_cast<LPARAM>(GetWindowTextLengthW(entry_)));
  // EM_SETSEL alone does not scroll.
  SendMessageW(entry_, EM_SCROLLCARET, 0, 0);
}

void WindowConversionRow::SetResultCaption(const std::string& caption) {
  SetLabelCaption(result_, WideFromAmountText(caption));
}
