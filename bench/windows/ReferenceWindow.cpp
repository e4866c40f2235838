// The smallest Windows program of the Windows window's kind: one top-level
// window of the same outer size with one label, shown centred, closing with
// exit code 0. scripts/bench-windows-start.sh measures the Windows window's
// start and memory beside it, so that what Wine and the system cost any
// window is told apart from what Valcorin.exe adds.
#include <windows.h>

namespace {

constexpr wchar_t ClassName[] = L"ValcorinReferenceWindow";
constexpr wchar_t Title[] = L"Reference window";
constexpr int OuterWidth = 423;
constexpr int OuterHeight = 157;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateCentredWindow(HINSTANCE instance) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = ClassName;
  if (RegisterClassW(&windowClass) == 0) {
    return nullptr;
  }
  const int left = (GetSystemMetrics(SM_CXSCREEN) - OuterWidth) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - OuterHeight) / 2;
  return CreateWindowExW(0, ClassName, Title, WS_OVERLAPPEDWINDOW, left, top, OuterWidth,
                         OuterHeight, nullptr, nullptr, instance, nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  HWND window = CreateCentredWindow(instance);
  if (window == nullptr) {
    return 1;
  }
  CreateWindowExW(0, L"STATIC", L"Euros", WS_CHILD | WS_VISIBLE, 16, 16, 120, 20, window, nullptr,
                  instance, nullptr);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
