/*
 * Classifies a key press and, separately, finds the control a focus move lands on. Neither step
 * keeps state or moves the focus: the caller passes in the current focus and carries out the
 * answer.
 */
#include "form/DialogKeys.h"

namespace {

// The range test relies on the four arrow codes being consecutive, 37 to 40.
bool IsArrow(int keyCode) { return keyCode >= LeftKeyCode && keyCode <= DownKeyCode; }

DialogKeyAction TabAction(const KeyPress& key) {
  // Tested before Shift, so Ctrl+Shift+Tab is left alone too.
  if (key.ctrl) return DialogKeyAction::NotUsed;
  return key.shift ? DialogKeyAction::FocusPrevious : DialogKeyAction::FocusNext;
}

DialogKeyAction ButtonKeyAction(const KeyPress& key) {
  if (IsArrow(key.keyCode)) {
    const bool forward = key.keyCode == RightKeyCode || key.keyCode == DownKeyCode;
    return forward ? DialogKeyAction::FocusNext : DialogKeyAction::FocusPrevious;
  }
  if (key.keyCode == EnterKeyCode)
    return key.shift || key.ctrl ? DialogKeyAction::Swallowed : DialogKeyAction::PressButton;
  return DialogKeyAction::NotUsed;
}

}  // namespace

DialogKeyAction DialogKeyActionFor(const KeyPress& key, FocusedControl focused) {
  if (key.alt) return DialogKeyAction::NotUsed;
  if (key.keyCode == TabKeyCode) return TabAction(key);
  if (focused == FocusedControl::Button) return ButtonKeyAction(key);
  return DialogKeyAction::NotUsed;
}

// A `from` past the end counts as no control focused.
std::optional<std::size_t> NextInTabOrder(std::optional<std::size_t> from,
                                          std::span<const bool> takesFocus, bool forward) {
  const std::size_t count = takesFocus.size();
  if (count == 0) return std::nullopt;
  // From no control, stepping once lands on the first (forward) or the
  // last control.
  std::size_t index = from.has_value() && *from < count ? *from : (forward ? count - 1 : 0);
  // The last of the `count` steps returns to the start, so a lone focusable control keeps the
  // focus.
  for (std::size_t step = 0; step < count; ++step) {
    // Adding count - 1 steps back without unsigned underflow: of 4, from 0, (0 + 3) % 4 = 3.
    index = (index + (forward ? 1 : count - 1)) % count;
    if (takesFocus[index]) return index;
  }
  return std::nullopt;
}
