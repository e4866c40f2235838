/*
 * Turns a key press into a KeyPress, has RouteKey choose the step for it and carries that step out
 * on the form. Consume filters the message and reads the focus and modifiers, then sends the menu
 * command, calls RunDialogKey or only returns its verdict. RunDialogKey clicks the focused button
 * or lets MoveFocus search the form's tab order. Nothing is remembered between calls, but the form
 * is held by reference and must outlive this object.
 */
#include "win32/KeyRouting.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <tuple>
#include <type_traits>

#include "form/DialogKeys.h"
#include "form/KeyRouting.h"
#include "layout/FormLayout.h"
#include "win32/Unit1.h"

namespace {

// The high bit means the key is down. GetKeyState answers as of the last message taken from the
// queue, so the modifiers belong to this key press.
bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

bool IsButton(HWND control) {
  wchar_t name[16] = {};
  GetClassNameW(control, name, static_cast<int>(std::size(name)));
  return lstrcmpiW(name, L"Button") == 0;
}

// The window's only focusable controls are its entry fields and buttons.
FocusedControl KindOf(HWND control) {
  if (control == nullptr) return FocusedControl::None;
  return IsButton(control) ? FocusedControl::Button : FocusedControl::EntryField;
}

// The window's menu has one item, whose command the shortcut sends.
static_assert(FormLayout::MenuShortCuts.size() == 1 &&
                  FormLayout::MenuShortCuts[0].item == FormLayout::ComponentId::Aide1,
              "a new menu shortcut needs its item's command here");

}  // namespace

bool KeyRouting::Consume(MSG& message) {
  const HWND window = form_.Handle();
  // Keys for a window that is neither the form nor inside it, such as a message box, are left
  // alone.
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  const HWND focus = GetFocus();
  const KeyPress key{static_cast<int>(message.wParam), Held(VK_SHIFT), Held(VK_CONTROL),
                     Held(VK_MENU)};
  const KeyRoute route = RouteKey(key, KindOf(focus));
  switch (route.step) {
    case KeyStep::MenuItem:
      // The item's command, as an accelerator sends it (win32/Unit1.h).
      if (route.menuItem == FormLayout::ComponentId::Aide1)
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(TForm1::Aide1Command, 1), 0);
      return true;
    case KeyStep::DialogKey:
      RunDialogKey(route.dialogKey, focus);
      return true;
    case KeyStep::Swallowed:
      return true;
    case KeyStep::ContextMenuRequest:
    case KeyStep::ToControl:
      break;
  }
  return false;
}

void KeyRouting::RunDialogKey(DialogKeyAction action, HWND focus) {
  switch (action) {
    case DialogKeyAction::FocusNext:
    case DialogKeyAction::FocusPrevious:
      MoveFocus(focus, action == DialogKeyAction::FocusNext);
      break;
    case DialogKeyAction::PressButton:
      SendMessageW(focus, BM_CLICK, 0, 0);
      break;
    case DialogKeyAction::NotUsed:
    case DialogKeyAction::Swallowed:
      break;
  }
}

void KeyRouting::MoveFocus(HWND from, bool forward) {
  const auto& order = form_.TabOrder();
  // Parallel to `order` and sized from its type, so one index serves both: focus on the second
  // control gives index 1.
  std::array<bool, std::tuple_size_v<std::remove_cvref_t<decltype(order)>>> takesFocus;
  std::transform(order.begin(), order.end(), takesFocus.begin(),
                 [](HWND control) { return IsWindowEnabled(control) && IsWindowVisible(control); });
  const auto found = std::find(order.begin(), order.end(), from);
  // Stays empty when `from` is not in the tab order.
  std::optional<std::size_t> index;
  if (found != order.end()) index = static_cast<std::size_t>(found - order.begin());
  // Without a next control the focus stays where it is.
  if (const auto next = NextInTabOrder(index, takesFocus, forward)) SetFocus(order[*next]);
}
