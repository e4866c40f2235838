#pragma once
// The entry fields' own key and mouse handling on top of Windows' multi-line
// EDIT control, which keeps its editing, its word wrap, its length limit and
// its editing menu:
// - a key press first reaches the row's key handler (Memo1KeyDown,
//   Memo2KeyDown), then the field; Enter with Alt held, which Windows sends
//   as a system key, reaches it too;
// - the carriage return that Enter produces, with or without Shift or Alt,
//   is dropped, so Enter puts no line break into the text and never beeps;
//   the line feed of Ctrl+Enter still inserts one;
// - a double-click first does the field's own (selecting a word), then
//   runs the row's double-click handler.

#include <windows.h>

#include <functional>

struct EntryFieldHandlers {
  std::function<void(WPARAM key)> keyDown;
  std::function<void()> doubleClick;
};

// Takes over `edit`'s key and mouse messages for as long as it exists.
void MakeEntryField(HWND edit, EntryFieldHandlers handlers);
