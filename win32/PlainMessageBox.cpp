#include "win32/PlainMessageBox.h"

#include <algorithm>

#include "win32/DisabledProgramWindows.h"
#include "win32/ScreenDensity.h"

namespace {

// Spacing at 96 dpi, scaled to the system's density: the margin around the
// text and the button, the gap between them, and the button's size (the
// size of Windows' own dialog buttons).
constexpr int Margin = 12;
constexpr int Gap = 12;
constexpr SIZE ButtonSize{75, 23};

constexpr DWORD BoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The text's control is never addressed by its id.
constexpr int TextId = -1;

// A dialog template without controls: the controls are made and placed in
// pixels once the text is measured. Templates are read as DWORD-aligned
// words; menu, class and title are empty.
struct alignas(DWORD) EmptyDialogTemplate {
  DLGTEMPLATE dialog;
  WORD menu;
  WORD windowClass;
  WORD title;
};

struct PlainBox {
  const std::wstring& text;
  const std::wstring& caption;
  HFONT font;
};

int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, USER_DEFAULT_SCREEN_DPI); }

// The screen that holds the program's active window, or the main screen.
RECT ScreenOfActiveWindow() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(GetActiveWindow(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcMonitor;
}

// The text's size, word-wrapped within `maxWidth`.
SIZE WrappedTextSize(HFONT font, const std::wstring& text, int maxWidth) {
  HDC context = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(context, font);
  RECT extent{0, 0, maxWidth, 0};
  DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(context, previous);
  ReleaseDC(nullptr, context);
  return SIZE{extent.right - extent.left, extent.bottom - extent.top};
}

HWND CreateChild(HWND box, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                 int id, const RECT& bounds, HFONT font) {
  HWND child = CreateWindowExW(
      0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
      bounds.right - bounds.left, bounds.bottom - bounds.top, box,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// The text at the top left, the button centred below it, the box sized
// around them and centred on the screen.
void LayOut(HWND box, const PlainBox& plain) {
  const int dpi = ScreenPixelsPerInch();
  const RECT screen = ScreenOfActiveWindow();
  const SIZE text = WrappedTextSize(plain.font, plain.text, (screen.right - screen.left) / 2);
  const SIZE button{Scaled(ButtonSize.cx, dpi), Scaled(ButtonSize.cy, dpi)};
  const int margin = Scaled(Margin, dpi);
  const int clientWidth = std::max(text.cx, button.cx) + 2 * margin;
  const RECT textBounds{margin, margin, margin + text.cx, margin + text.cy};
  const int buttonLeft = (clientWidth - button.cx) / 2;
  const int buttonTop = textBounds.bottom + Scaled(Gap, dpi);
  const RECT buttonBounds{buttonLeft, buttonTop, buttonLeft + button.cx, buttonTop + button.cy};

  CreateChild(box, L"STATIC", plain.text, SS_LEFT | SS_NOPREFIX, TextId, textBounds, plain.font);
  HWND ok = CreateChild(box, L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, buttonBounds,
                        plain.font);
  SetWindowTextW(box, plain.caption.c_str());

  RECT outer{0, 0, clientWidth, buttonBounds.bottom + margin};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(box, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(box, GWL_EXSTYLE)));
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  SetWindowPos(box, nullptr, screen.left + (screen.right - screen.left - width) / 2,
               screen.top + (screen.bottom - screen.top - height) / 2, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetFocus(ok);
}

// The one button answers both as OK and as Cancel (Esc); the close box
// and Alt+F4 close the box the same way.
INT_PTR CALLBACK PlainBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      LayOut(box, *reinterpret_cast<const PlainBox*>(lParam));
      return FALSE;  // the focus is set
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(box, IDOK);
      return TRUE;
    case WM_CLOSE:
      EndDialog(box, IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void ShowPlainBox(HWND owner, const std::wstring& text, const std::wstring& caption) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  const PlainBox plain{text, caption, font};
  const EmptyDialogTemplate dialog{{BoxStyle, 0, 0, 0, 0, 0, 0}, 0, 0, 0};
  {
    const DisabledProgramWindows modal(owner);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialog.dialog, owner, &PlainBoxProcedure,
                            reinterpret_cast<LPARAM>(&plain));
  }
  DeleteObject(font);
}
