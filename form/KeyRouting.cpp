/*
 * Routes a key press through three rules in order: menu shortcuts, dialog keys, then the
 * context-menu request. The first rule that claims the key decides, so later ones see only what
 * earlier ones left. No state is kept between presses.
 */
#include "form/KeyRouting.h"

#include <algorithm>

namespace {

bool Matches(const KeyPress& key, const FormLayout::ShortCut& shortCut) {
  return key.keyCode == shortCut.keyCode && key.shift == shortCut.shift &&
         key.ctrl == shortCut.ctrl && key.alt == shortCut.alt;
}

std::optional<FormLayout::ComponentId> MenuItemFor(const KeyPress& key) {
  const auto& items = FormLayout::MenuShortCuts;
  const auto found = std::find_if(items.begin(), items.end(),
                                  [&key](const auto& item) { return Matches(key, item.shortCut); });
  if (found == items.end()) return std::nullopt;
  return found->item;
}

// Ctrl and Alt are ignored here so that ContextMenuStep can tell the swallowed combinations from
// the plain request.
bool IsShiftF10(const KeyPress& key) { return key.keyCode == F10KeyCode && key.shift; }

KeyStep ContextMenuStep(const KeyPress& key) {
  // Tested before any modifier, so Ctrl or Shift held with this key changes nothing.
  if (key.keyCode == MenuKeyCode) return KeyStep::ContextMenuRequest;
  if (!IsShiftF10(key)) return KeyStep::ToControl;
  return key.ctrl || key.alt ? KeyStep::Swallowed : KeyStep::ContextMenuRequest;
}

}  // namespace

KeyRoute RouteKey(const KeyPress& key, FocusedControl focused) {
  if (const auto item = MenuItemFor(key)) return {KeyStep::MenuItem, item};
  if (const DialogKeyAction action = DialogKeyActionFor(key, focused);
      action != DialogKeyAction::NotUsed)
    return {KeyStep::DialogKey, std::nullopt, action};
  return {ContextMenuStep(key)};
}
