#pragma once
// The window procedure of a window that is a C++ object: the program's two
// windows (TForm1 and ApplicationWindow) register it for their classes.
//
// Windows calls a class's procedure, a free function, for every message of
// every window of the class. The object goes in as the last argument of
// CreateWindowExW and comes back with WM_NCCREATE, the first message that
// carries it: it is kept with the window (GWLP_USERDATA), and the window's
// handle in the object's `Handle` member, so that the object knows its
// window during the messages of its creation, before CreateWindowExW
// returns. From then on every message goes to the object's `Dispatch`, up
// to WM_NCDESTROY, the window's last, after which the object, which may
// outlive its window, holds no handle (nullptr) and the window no object.
// The few messages before WM_NCCREATE (WM_GETMINMAXINFO) get Windows'
// default.
//
//   windowClass.lpfnWndProc =
//       &MemberWindowProcedure<TForm1, &TForm1::window_, &TForm1::Dispatch>;
//   CreateWindowExW(..., instance, this);
//
// Naming the members in the template's arguments from inside the class lets
// them stay private.

#include <windows.h>

template <class Window, HWND Window::*Handle, LRESULT (Window::*Dispatch)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK MemberWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* object = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    object->*Handle = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
  }
  auto* object = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (object == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  const LRESULT result = (object->*Dispatch)(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    object->*Handle = nullptr;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  }
  return result;
}
