#include "win32/MessageBoxes.h"

#include <windows.h>

#include "form/HandlerFailure.h"
#include "win32/ApplicationTitle.h"
#include "win32/Unit1.h"
#include "win32/WideText.h"

namespace {

HWND Owner() { return Form1 != nullptr ? Form1->Handle() : nullptr; }

void ShowBox(std::string_view text, UINT style) {
  const std::wstring wide = WideFromAmountText(text);
  MessageBoxW(Owner(), wide.c_str(), ApplicationTitle().c_str(), style | MB_OK);
}

}  // namespace

void ShowPlainMessage(const std::string& text) { ShowBox(text, 0); }

void ShowErrorMessage(std::string_view message) { ShowBox(ErrorBoxText(message), MB_ICONERROR); }
