#include "win32/KeyRouting.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <tuple>
#include <type_traits>

#include "form/DialogKeys.h"
#include "win32/Unit1.h"

namespace {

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

}  // namespace

KeyRouting::KeyRouting(TForm1& form) : form_(form) {
  ACCEL aide{FVIRTKEY, VK_F1, TForm1::Aide1Command};
  shortcuts_ = CreateAcceleratorTableW(&aide, 1);
}

KeyRouting::~KeyRouting() { DestroyAcceleratorTable(shortcuts_); }

bool KeyRouting::Consume(MSG& message) {
  const HWND window = form_.Handle();
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  // The accelerator matches F1 only with no Shift, Ctrl or Alt held.
  if (TranslateAcceleratorW(window, shortcuts_, &message) != 0) return true;
  return message.message == WM_KEYDOWN && DialogKey(message);
}

// Keys pressed with Alt come as WM_SYSKEYDOWN, which is no dialog key.
bool KeyRouting::DialogKey(const MSG& message) {
  const HWND focus = GetFocus();
  const KeyPress key{static_cast<int>(message.wParam), Held(VK_SHIFT), Held(VK_CONTROL), false};
  const DialogKeyAction action = DialogKeyActionFor(key, KindOf(focus));
  switch (action) {
    case DialogKeyAction::NotUsed:
      return false;
    case DialogKeyAction::FocusNext:
    case DialogKeyAction::FocusPrevious:
      MoveFocus(focus, action == DialogKeyAction::FocusNext);
      return true;
    case DialogKeyAction::PressButton:
      SendMessageW(focus, BM_CLICK, 0, 0);
      return true;
    case DialogKeyAction::Swallowed:
      return true;
  }
  return false;
}

void KeyRouting::MoveFocus(HWND from, bool forward) {
  const auto& order = form_.TabOrder();
  std::array<bool, std::tuple_size_v<std::remove_cvref_t<decltype(order)>>> takesFocus;
  std::transform(order.begin(), order.end(), takesFocus.begin(),
                 [](HWND control) { return IsWindowEnabled(control) && IsWindowVisible(control); });
  const auto found = std::find(order.begin(), order.end(), from);
  std::optional<std::size_t> index;
  if (found != order.end()) index = static_cast<std::size_t>(found - order.begin());
  if (const auto next = NextInTabOrder(index, takesFocus, forward)) SetFocus(order[*next]);
}
