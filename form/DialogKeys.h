#pragma once
// The window's navigation keys, the step a key press meets after the menu
// shortcuts and before the focused control, on every window:
//   - Tab moves the focus to the next control of the tab order, Shift+Tab
//     to the previous one, wrapping at both ends; Ctrl+Tab is no dialog key;
//   - on a button, an arrow moves the focus as Tab (Right, Down) or
//     Shift+Tab (Left, Up) does;
//   - on a button, Enter without Shift, Ctrl or Alt presses it; with one of
//     them held it does nothing at all, since a button takes no Enter;
//   - with Alt held no key is a dialog key, and Esc never is (the window has
//     no cancel button). Enter and the arrows belong to an entry field.
// Each window turns its own key events into a `KeyPress` and carries out
// the action; the rule itself talks to no toolkit.

#include <cstddef>
#include <optional>
#include <span>

// Key codes as the window's handlers see them.
inline constexpr int TabKeyCode = 9;
inline constexpr int EnterKeyCode = 13;
inline constexpr int EscKeyCode = 27;
inline constexpr int LeftKeyCode = 37;
inline constexpr int UpKeyCode = 38;
inline constexpr int RightKeyCode = 39;
inline constexpr int DownKeyCode = 40;

struct KeyPress {
  int keyCode;
  bool shift;
  bool ctrl;
  bool alt;
};

enum class FocusedControl { None, EntryField, Button };

enum class DialogKeyAction {
  NotUsed,        // the key goes on to the focused control
  FocusNext,      // the next control of the tab order takes the focus
  FocusPrevious,  // the previous one does
  PressButton,    // the focused button is pressed
  Swallowed,      // the key goes no further and nothing happens
};

// What the navigation does with `key` while `focused` has the focus.
//   Tab on an entry field             -> FocusNext
//   Shift+Tab on a button             -> FocusPrevious
//   Ctrl+Tab, Alt+Tab, Esc            -> NotUsed
//   Left on a button                  -> FocusPrevious
//   Left in an entry field            -> NotUsed
//   Enter on a button                 -> PressButton
//   Shift+Enter on a button           -> Swallowed
//   Enter in an entry field           -> NotUsed
DialogKeyAction DialogKeyActionFor(const KeyPress& key, FocusedControl focused);

// The control of the tab order that FocusNext (`forward`) or FocusPrevious
// moves the focus to: the next one after `from` that can take the focus,
// wrapping at both ends. With no control focused (`from` empty), forward
// starts at the first control and backwards at the last. None when no
// control can take the focus.
//   takesFocus {1, 1, 1, 1}: from 3 forward -> 0, from 0 backwards -> 3
//   takesFocus {1, 0, 1, 1}: from 0 forward -> 2
//   from none: forward -> 0, backwards -> 3
std::optional<std::size_t> NextInTabOrder(std::optional<std::size_t> from,
                                          std::span<const bool> takesFocus, bool forward);
