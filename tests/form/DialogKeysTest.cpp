/*
 * Checks the two decisions behind keyboard navigation as plain functions, with no window. The
 * first turns a key press, with its modifiers and the kind of control focused, into an action. The
 * second finds which control a move forward or backward lands on, given where it starts and which
 * controls take the focus. Both tests walk a table whose last column states the rule a row stands
 * for.
 */
#include "form/DialogKeys.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using Action = DialogKeyAction;
using Focused = FocusedControl;

// The same key gives different actions by focus and modifiers, so each row fixes all of them.
// Shift reverses Tab but leaves an arrow's direction alone: Shift+Up still moves back. On a
// button, Enter with Shift or Ctrl is Swallowed, while with Alt it is NotUsed; the two results are
// distinct and must not be merged.
TEST(DialogKeyActionForTest, NavigatesAsTheWindowDoes) {
  const struct {
    KeyPress key;
    Focused focused;
    Action action;
    const char* rule;
  } cases[] = {
      // clang-format off
      // key code,       shift, ctrl,  alt
      {{TabKeyCode,      false, false, false}, Focused::EntryField, Action::FocusNext,     "Tab in a field moves on"},
      {{TabKeyCode,      false, false, false}, Focused::Button,     Action::FocusNext,     "Tab on a button moves on"},
      {{TabKeyCode,      false, false, false}, Focused::None,       Action::FocusNext,     "Tab with no control focused"},
      {{TabKeyCode,      true,  false, false}, Focused::EntryField, Action::FocusPrevious, "Shift+Tab moves back"},
      {{TabKeyCode,      false, true,  false}, Focused::EntryField, Action::NotUsed,       "Ctrl+Tab is no dialog key"},
      {{TabKeyCode,      false, false, true }, Focused::Button,     Action::NotUsed,       "Alt+Tab is no dialog key"},
      {{RightKeyCode,    false, false, false}, Focused::Button,     Action::FocusNext,     "Right on a button moves on"},
      {{DownKeyCode,     false, false, false}, Focused::Button,     Action::FocusNext,     "Down on a button moves on"},
      {{LeftKeyCode,     false, false, false}, Focused::Button,     Action::FocusPrevious, "Left on a button moves back"},
      {{UpKeyCode,       true,  false, false}, Focused::Button,     Action::FocusPrevious, "Shift+Up on a button moves back"},
      {{LeftKeyCode,     false, false, true }, Focused::Button,     Action::NotUsed,       "Alt+Left on a button: not used"},
      {{LeftKeyCode,     false, false, false}, Focused::EntryField, Action::NotUsed,       "an arrow belongs to the field"},
      {{EnterKeyCode,    false, false, false}, Focused::Button,     Action::PressButton,   "Enter presses a button"},
      {{EnterKeyCode,    true,  false, false}, Focused::Button,     Action::Swallowed,     "Shift+Enter on a button does nothing"},
      {{EnterKeyCode,    false, true,  false}, Focused::Button,     Action::Swallowed,     "Ctrl+Enter on a button does nothing"},
      {{EnterKeyCode,    false, false, true }, Focused::Button,     Action::NotUsed,       "Alt+Enter on a button: not used"},
      {{EnterKeyCode,    false, false, false}, Focused::EntryField, Action::NotUsed,       "Enter belongs to the field"},
      {{EscKeyCode,      false, false, false}, Focused::Button,     Action::NotUsed,       "Esc: no cancel button"},
      {{'A',             false, false, false}, Focused::Button,     Action::NotUsed,       "a letter is no dialog key"},
      // clang-format on
  };
  for (const auto& c : cases) {
    // Names the broken rule in a failure, since the rows carry no other label.
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(DialogKeyActionFor(c.key, c.focused), c.action);
  }
}

// Positions are indexes into the takesFocus list, and the search goes on past each false entry.
// With the second control disabled, a forward move from 0 passes 1 and lands on 2.
TEST(NextInTabOrderTest, WrapsAndSkipsControlsThatTakeNoFocus) {
  constexpr std::array<bool, 4> all{true, true, true, true};
  constexpr std::array<bool, 4> secondDisabled{true, false, true, true};
  // With no true entry the search must still end, and give an empty result.
  constexpr std::array<bool, 4> none{false, false, false, false};
  // Serves both as a start, when nothing is focused, and as the result when no control qualifies.
  const std::optional<std::size_t> noControl;
  const struct {
    // A span only views the arrays above, so they must outlive the table.
    std::span<const bool> takesFocus;
    // Empty is not the same as 0: a forward move gives 0 from empty but 1 from 0.
    std::optional<std::size_t> from;
    bool forward;
    std::optional<std::size_t> to;
    const char* rule;
  } cases[] = {
      // clang-format off
      {all,            0,         true,  1,         "Memo1 -> Memo2"},
      {all,            3,         true,  0,         "Button2 wraps to Memo1"},
      {all,            0,         false, 3,         "Memo1 back wraps to Button2"},
      {all,            2,         false, 1,         "Button1 back to Memo2"},
      {all,            noControl, true,  0,         "no control: forward starts at the first"},
      {all,            noControl, false, 3,         "no control: backwards starts at the last"},
      {secondDisabled, 0,         true,  2,         "a control that takes no focus is skipped"},
      {secondDisabled, 2,         false, 0,         "skipped backwards too"},
      {none,           1,         true,  noControl, "nothing can take the focus"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(NextInTabOrder(c.from, c.takesFocus, c.forward), c.to);
  }
}

}  // namespace
