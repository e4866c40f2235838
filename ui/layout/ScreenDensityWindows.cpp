#include "ui/layout/ScreenDensity.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

// Windows: the logical density is the desktop's own setting, which the
// user chooses as a scale (100 % is 96, 125 % is 120).
int ScreenPixelsPerInch() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary != nullptr ? static_cast<int>(std::lround(primary->logicalDotsPerInchY())) : 96;
}
