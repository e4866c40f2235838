#include "win32/EntryField.h"

namespace {

constexpr wchar_t CarriageReturn = L'\r';

struct EntryField {
  WNDPROC editProcedure;
  EntryFieldHandlers handlers;
};

EntryField* FieldOf(HWND edit) {
  return reinterpret_cast<EntryField*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
}

LRESULT CALLBACK EntryFieldProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  EntryField* field = FieldOf(edit);
  const WNDPROC editProcedure = field->editProcedure;
  switch (message) {
    case WM_KEYDOWN:
      field->handlers.keyDown(wParam);
      break;
    case WM_SYSKEYDOWN:
      // Alt+Enter comes as a system key and converts as Enter does. It
      // still goes on to the system's handling, which then knows that Alt
      // was not pressed alone: its release opens no window menu.
      if (wParam == VK_RETURN) field->handlers.keyDown(wParam);
      break;
    case WM_CHAR:
      if (wParam == CarriageReturn) return 0;
      break;
    case WM_SYSCHAR:
      // The carriage return of Alt+Enter: no menu has it as an access key,
      // and the system would beep for it.
      if (wParam == CarriageReturn) return 0;
      break;
    case WM_LBUTTONDBLCLK: {
      const LRESULT result = CallWindowProcW(editProcedure, edit, message, wParam, lParam);
      field->handlers.doubleClick();
      return result;
    }
    case WM_NCDESTROY:
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProcedure));
      SetWindowLongPtrW(edit, GWLP_USERDATA, 0);
      delete field;
      return CallWindowProcW(editProcedure, edit, message, wParam, lParam);
    default:
      break;
  }
  return CallWindowProcW(editProcedure, edit, message, wParam, lParam);
}

}  // namespace

void MakeEntryField(HWND edit, EntryFieldHandlers handlers) {
  auto* field = new EntryField{nullptr, std::move(handlers)};
  SetWindowLongPtrW(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(field));
  field->editProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EntryFieldProcedure)));
}
