#include "win32/ApplicationWindow.h"

#include "win32/ApplicationTitle.h"
#include "win32/MemberWindowProcedure.h"
#include "win32/StartRequest.h"
#include "win32/Unit1.h"

namespace {

constexpr wchar_t WindowClassName[] = L"TApplication";

HWND RunningApplicationWindow = nullptr;

// A captioned pop-up window keeps the zero size it is given: Windows holds
// overlapped and resizable windows to a minimum size, pop-ups without a
// sizing frame to none.
constexpr DWORD WindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

ATOM RegisterWindowClass(HINSTANCE instance, HICON icon, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = icon;
  windowClass.hIconSm = icon;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = WindowClassName;
  return RegisterClassExW(&windowClass);
}

// The taskbar button's menu: Restore, Minimise and Close, set apart by its
// separator. Moving, sizing and maximising mean nothing for a window of no
// size, and whatever else the system adds goes too.
bool IsKeptInMenu(HMENU menu, int index) {
  const UINT command = GetMenuItemID(menu, index);
  if (command == SC_RESTORE || command == SC_MINIMIZE || command == SC_CLOSE) return true;
  const bool separator = command == 0;
  return separator && index + 1 < GetMenuItemCount(menu) &&
         GetMenuItemID(menu, index + 1) == SC_CLOSE;
}

void KeepRestoreMinimiseClose(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  for (int index = GetMenuItemCount(menu) - 1; index >= 0; --index)
    if (!IsKeptInMenu(menu, index)) DeleteMenu(menu, static_cast<UINT>(index), MF_BYPOSITION);
}

}  // namespace

HWND ApplicationWindowHandle() { return RunningApplicationWindow; }

ApplicationWindow::ApplicationWindow(HINSTANCE instance) : instance_(instance) {
  const HICON icon = LoadIconW(instance, L"MAINICON");
  RegisterWindowClass(instance, icon,
                      &MemberWindowProcedure<ApplicationWindow, &ApplicationWindow::window_,
                                             &ApplicationWindow::Dispatch>);
  CreateWindowExW(0, WindowClassName, ApplicationTitle().c_str(), WindowStyle,
                  GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                  nullptr, nullptr, instance, this);
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  KeepRestoreMinimiseClose(window_);
  RunningApplicationWindow = window_;
}

ApplicationWindow::~ApplicationWindow() {
  RunningApplicationWindow = nullptr;
  if (window_ != nullptr) DestroyWindow(window_);
  UnregisterClassW(WindowClassName, instance_);
}

// The start request is read here, once. Windows may put it in place of the
// first SW_SHOWNORMAL or SW_SHOW of a captioned window that no other window
// owns, which this one is: it is shown with neither, and the main window is
// owned. The main window shows first: the user waits for it, not for the
// taskbar entry.
void ApplicationWindow::Start(TForm1& form, int showCommand) {
  form_ = &form;
  switch (StartStateFor(showCommand)) {
    case StartState::Minimised:
      mainWindowHidden_ = true;
      ShowWindow(window_, SW_SHOWMINNOACTIVE);
      return;
    case StartState::Maximised:
      form.Show(SW_SHOWMAXIMIZED);
      ShowWindow(window_, SW_SHOWNA);
      return;
    case StartState::Normal:
      form.Show(SW_SHOWNORMAL);
      ShowWindow(window_, SW_SHOWNA);
      return;
  }
}

LRESULT ApplicationWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE) HideMainWindow();
      break;
    case WM_SIZE:
      // Whoever minimised or restored the application (its menu, the
      // taskbar, the main window's minimise box), the main window follows.
      if (wParam == SIZE_MINIMIZED) {
        HideMainWindow();
      } else if (mainWindowHidden_) {
        ShowMainWindow();
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && ActivateMainWindow()) return 0;
      break;
    case WM_CLOSE:
      CloseMainWindow();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam != FALSE) PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

HWND ApplicationWindow::MainWindow() const { return form_ != nullptr ? form_->Handle() : nullptr; }

void ApplicationWindow::HideMainWindow() {
  const HWND main = MainWindow();
  if (main == nullptr || !IsWindowVisible(main)) return;
  mainWindowHidden_ = true;
  ShowWindow(main, SW_HIDE);
}

// Shown as it was hidden, normal or maximised, and activated; the first
// showing centres it on the desktop.
void ApplicationWindow::ShowMainWindow() {
  const HWND main = MainWindow();
  if (main == nullptr) return;
  mainWindowHidden_ = false;
  form_->Show(SW_SHOW);
  // Restoring activates the application window, which may have taken the
  // activation before the main window was back; the user restored the
  // program to work in the main window.
  SetForegroundWindow(main);
}

// While a message box is open the main window is disabled and Windows
// activates the box itself.
bool ApplicationWindow::ActivateMainWindow() {
  const HWND main = MainWindow();
  if (main == nullptr || !IsWindowVisible(main) || !IsWindowEnabled(main)) return false;
  SetActiveWindow(main);
  return true;
}

void ApplicationWindow::CloseMainWindow() {
  const HWND main = MainWindow();
  if (main != nullptr && IsWindowEnabled(main)) SendMessageW(main, WM_CLOSE, 0, 0);
}
