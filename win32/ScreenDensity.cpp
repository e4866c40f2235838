/*
 * Takes the density from the whole screen's device context, released before returning.
 */
#include "win32/ScreenDensity.h"

#include <windows.h>

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}
