/*
 * Checks which step takes a key press, given the kind of control that has the focus. Each table
 * row pairs a key code and its three modifiers with a focus kind and the route expected for them.
 * One loop hands the key and focus to RouteKey and compares the three parts of the answer with the
 * expected route, so a new rule needs only a new row.
 */
#include "form/KeyRouting.h"

#include <gtest/gtest.h>

#include "layout/FormLayout.h"

namespace {

using Action = DialogKeyAction;
using Focused = FocusedControl;
using FormLayout::F1KeyCode;

constexpr KeyRoute Aide1{KeyStep::MenuItem, FormLayout::ComponentId::Aide1};
// Only the step is given, so menuItem and dialogKey keep KeyRoute's defaults, and the loop
// compares them with those defaults too.
constexpr KeyRoute ToControl{KeyStep::ToControl};
constexpr KeyRoute ContextMenu{KeyStep::ContextMenuRequest};
// Not the same result as Dialog(Action::Swallowed): Ctrl+Shift+F10 expects this step itself, while
// Shift+Enter on a button expects the step DialogKey with Swallowed as its action.
constexpr KeyRoute Swallowed{KeyStep::Swallowed};
// The values are positional: std::nullopt fills menuItem so that the action lands in dialogKey.
// Dialog(Action::FocusNext) therefore expects the step DialogKey, no menu item, and FocusNext.
constexpr KeyRoute Dialog(Action action) { return {KeyStep::DialogKey, std::nullopt, action}; }

// Rows for one key differ in a modifier or the focus, to pin where its route changes. F10 shows
// it: with Shift it is a context-menu request, with Shift and Ctrl it is swallowed, and with
// neither it goes to the control.
TEST(RouteKeyTest, EachKeyGoesToTheFirstStepThatTakesIt) {
  const struct {
    KeyPress key;
    Focused focused;
    KeyRoute route;
    const char* rule;
  } cases[] = {
      // clang-format off
      // key code,      shift, ctrl,  alt
      {{F1KeyCode,      false, false, false}, Focused::EntryField, Aide1,                             "F1 in a field runs Aide1"},
      {{F1KeyCode,      false, false, false}, Focused::Button,     Aide1,                             "F1 on a button runs Aide1"},
      {{F1KeyCode,      false, false, false}, Focused::None,       Aide1,                             "F1 with no control focused"},
      // A shortcut matches with exactly its modifiers.
      {{F1KeyCode,      true,  false, false}, Focused::EntryField, ToControl,                         "Shift+F1 is no shortcut"},
      {{F1KeyCode,      false, true,  false}, Focused::EntryField, ToControl,                         "Ctrl+F1 is no shortcut"},
      {{F1KeyCode,      false, false, true }, Focused::Button,     ToControl,                         "Alt+F1 is no shortcut"},
      {{F1KeyCode,      true,  true,  true }, Focused::Button,     ToControl,                         "Ctrl+Alt+Shift+F1 is no shortcut"},
      {{MenuKeyCode,    false, false, false}, Focused::EntryField, ContextMenu,                       "the Menu key in a field"},
      {{MenuKeyCode,    false, false, false}, Focused::Button,     ContextMenu,                       "the Menu key on a button"},
      {{MenuKeyCode,    true,  true,  false}, Focused::Button,     ContextMenu,                       "the Menu key with modifiers"},
      {{F10KeyCode,     true,  false, false}, Focused::EntryField, ContextMenu,                       "Shift+F10 in a field"},
      {{F10KeyCode,     true,  false, false}, Focused::Button,     ContextMenu,                       "Shift+F10 on a button"},
      // Stopped: Windows' default handling would open the menu for them.
      {{F10KeyCode,     true,  true,  false}, Focused::Button,     Swallowed,                         "Ctrl+Shift+F10 does nothing"},
      {{F10KeyCode,     true,  false, true }, Focused::EntryField, Swallowed,                         "Alt+Shift+F10 does nothing"},
      {{F10KeyCode,     true,  true,  true }, Focused::Button,     Swallowed,                         "Ctrl+Alt+Shift+F10 does nothing"},
      {{F10KeyCode,     false, false, false}, Focused::Button,     ToControl,                         "F10 alone is no request"},
      {{F10KeyCode,     false, true,  false}, Focused::EntryField, ToControl,                         "Ctrl+F10 is no request"},
      {{TabKeyCode,     false, false, false}, Focused::EntryField, Dialog(Action::FocusNext),         "Tab moves on"},
      {{TabKeyCode,     true,  false, false}, Focused::Button,     Dialog(Action::FocusPrevious),     "Shift+Tab moves back"},
      {{TabKeyCode,     false, true,  false}, Focused::EntryField, ToControl,                         "Ctrl+Tab goes to the field"},
      {{EnterKeyCode,   false, false, false}, Focused::Button,     Dialog(Action::PressButton),       "Enter presses a button"},
      {{EnterKeyCode,   true,  false, false}, Focused::Button,     Dialog(Action::Swallowed),         "Shift+Enter on a button does nothing"},
      {{EnterKeyCode,   false, false, false}, Focused::EntryField, ToControl,                         "Enter goes to the field's key handler"},
      {{EnterKeyCode,   false, true,  false}, Focused::EntryField, ToControl,                         "Ctrl+Enter too"},
      {{RightKeyCode,   false, false, false}, Focused::Button,     Dialog(Action::FocusNext),         "Right on a button moves on"},
      {{RightKeyCode,   false, false, false}, Focused::EntryField, ToControl,                         "Right belongs to the field"},
      {{'A',            false, false, false}, Focused::EntryField, ToControl,                         "a letter is typed"},
      {{'A',            false, false, false}, Focused::Button,     ToControl,                         "a letter on a button"},
      // clang-format on
  };
  for (const auto& c : cases) {
    // The expectations below are the same lines for every row, so this text is what tells which
    // row failed.
    SCOPED_TRACE(c.rule);
    const KeyRoute route = RouteKey(c.key, c.focused);
    // EXPECT rather than ASSERT, so that a wrong step still lets the other two parts and the
    // remaining rows be reported.
    EXPECT_EQ(route.step, c.route.step);
    EXPECT_EQ(route.menuItem, c.route.menuItem);
    // Compared for every step, not just DialogKey, so a route to the control that carries a stray
    // action fails as well.
    EXPECT_EQ(route.dialogKey, c.route.dialogKey);
  }
}

}  // namespace
