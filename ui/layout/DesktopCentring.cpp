#include "ui/layout/DesktopCentring.h"

#include <algorithm>

namespace {

// Whole-number halving with the remainder dropped; a negative offset means
// the window is larger than the desktop and starts at the origin instead.
int CentredOffset(int desktopExtent, int windowExtent) {
  return std::max(0, (desktopExtent - windowExtent) / 2);
}

}  // namespace

QPoint DesktopCentredPosition(const QRect& desktop, const QPoint& primaryOrigin,
                              const QSize& outerSize) {
  return primaryOrigin + QPoint(CentredOffset(desktop.width(), outerSize.width()),
                                CentredOffset(desktop.height(), outerSize.height()));
}
