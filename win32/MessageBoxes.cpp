/*
 * Each call blocks until its box closes; the plain box disables the other windows inside
 * ShowPlainBox, the error box does so here.
 */
#include "win32/MessageBoxes.h"

#include <windows.h>

#include "form/HandlerFailure.h"
#include "win32/ApplicationTitle.h"
#include "win32/ApplicationWindow.h"
#include "win32/DisabledProgramWindows.h"
#include "win32/PlainMessageBox.h"
#include "win32/WideText.h"

void ShowPlainMessage(const std::string& text) {
  ShowPlainBox(ApplicationWindowHandle(), WideFromAmountText(text), ApplicationTitle());
}

void ShowErrorMessage(std::string_view message) {
  const std::wstring text = WideFromAmountText(ErrorBoxText(message));
  const HWND owner = ApplicationWindowHandle();
  // Made before the box exists, so the box itself is not disabled.
  const DisabledProgramWindows modal(owner);
  MessageBoxW(owner, text.c_str(), ApplicationTitle().c_str(), MB_ICONSTOP | MB_OK);
}
