#include "layout/DesktopCentring.h"

#include <algorithm>

namespace {

// Whole-number halving with the remainder dropped; a negative offset means
// the window is larger than the desktop and starts at the origin instead.
int CentredOffset(int desktopExtent, int windowExtent) {
  return std::max(0, (desktopExtent - windowExtent) / 2);
}

}  // namespace

FormLayout::Point DesktopCentredPosition(const FormLayout::Rect& desktop,
                                         const FormLayout::Point& primaryOrigin,
                                         const FormLayout::Size& outerSize) {
  return {primaryOrigin.x + CentredOffset(desktop.width, outerSize.width),
          primaryOrigin.y + CentredOffset(desktop.height, outerSize.height)};
}
