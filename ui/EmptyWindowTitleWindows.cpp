/*
 * Blanks the native title once the platform window exists; without the check, winId() would create
 * it.
 */
#include "ui/EmptyWindowTitle.h"

#include <QWindow>

#include <windows.h>

void ShowEmptyTitle(QWindow& window) {
  if (window.handle() != nullptr) SetWindowTextW(reinterpret_cast<HWND>(window.winId()), L"");
}
