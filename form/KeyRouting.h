#pragma once
// The way a key press meets the window, on every window: the first step
// that uses the key ends its way.
//   1. Menu shortcuts: an item of the layout table's MenuShortCuts whose
//      ShortCut matches the key with exactly its Shift, Ctrl and Alt is
//      chosen, whichever control has the focus (F1 runs Aide1 from every
//      control; Shift+F1, Ctrl+F1 and Alt+F1 match nothing).
//   2. Dialog keys, by the navigation rule (form/DialogKeys.h).
//   3. The keyboard's context-menu request: the Menu key, whatever is held,
//      and Shift+F10 with Shift alone. The key goes on to the focused
//      control, which is then asked for its context menu from the keyboard
//      (an entry field opens its editing menu, a button leaves the request
//      to the window's menu). Shift+F10 with Ctrl or Alt held besides is no
//      request and goes no further: a system that would take any Shift+F10
//      as one (Windows' default handling of keys does) never sees it.
//   4. Everything else goes on to the focused control: its key-down hook
//      (Memo1KeyDown, Memo2KeyDown), then its own handling.
// Each window turns its key events into a `KeyPress` and carries out the
// answer; the rule itself talks to no toolkit.

#include <optional>

#include "form/DialogKeys.h"
#include "layout/FormLayout.h"

// The keyboard's Menu key (the context-menu key) and F10, as key codes.
inline constexpr int MenuKeyCode = 93;
inline constexpr int F10KeyCode = 121;

// Which step takes a key press.
enum class KeyStep {
  ToControl,           // on to the focused control
  MenuItem,            // a shortcut: KeyRoute::menuItem is chosen, if enabled
  DialogKey,           // the navigation: KeyRoute::dialogKey says what it does
  ContextMenuRequest,  // on to the focused control, then its context menu
  Swallowed,           // no further, and nothing happens
};

struct KeyRoute {
  KeyStep step;
  std::optional<FormLayout::ComponentId> menuItem{};     // MenuItem only
  DialogKeyAction dialogKey = DialogKeyAction::NotUsed;  // DialogKey only
};

// Where `key` goes while `focused` has the focus.
//   F1 in an entry field or on a button     -> MenuItem Aide1
//   Shift+F1, Ctrl+F1, Alt+F1               -> ToControl
//   Tab in an entry field                   -> DialogKey FocusNext
//   Enter on a button                       -> DialogKey PressButton
//   Enter in an entry field                 -> ToControl
//   the Menu key, Shift+F10                 -> ContextMenuRequest
//   Ctrl+Shift+F10, Alt+Shift+F10           -> Swallowed
//   F10, Ctrl+F10, a letter                 -> ToControl
KeyRoute RouteKey(const KeyPress& key, FocusedControl focused);
