#include "win32/KeyRouting.h"

#include <algorithm>
#include <iterator>

#include "win32/Unit1.h"

namespace {

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

bool IsButton(HWND control) {
  wchar_t name[16] = {};
  GetClassNameW(control, name, static_cast<int>(std::size(name)));
  return lstrcmpiW(name, L"Button") == 0;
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

bool KeyRouting::DialogKey(const MSG& message) {
  const HWND focus = GetFocus();
  const bool onButton = focus != nullptr && IsButton(focus);
  switch (message.wParam) {
    case VK_TAB:
      if (Held(VK_CONTROL)) return false;
      MoveFocus(focus, !Held(VK_SHIFT));
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (!onButton) return false;
      MoveFocus(focus, message.wParam == VK_RIGHT || message.wParam == VK_DOWN);
      return true;
    case VK_RETURN:
      if (!onButton) return false;
      if (!Held(VK_SHIFT) && !Held(VK_CONTROL)) SendMessageW(focus, BM_CLICK, 0, 0);
      return true;
    default:
      return false;
  }
}

void KeyRouting::MoveFocus(HWND from, bool forward) {
  const auto& order = form_.TabOrder();
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  const auto found = std::find(order.begin(), order.end(), from);
  std::ptrdiff_t index = found != order.end() ? found - order.begin() : (forward ? count - 1 : 0);
  index = (index + (forward ? 1 : count - 1)) % count;
  SetFocus(order[static_cast<std::size_t>(index)]);
}
