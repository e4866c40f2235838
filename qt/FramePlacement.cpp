#include "qt/Unit1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "layout/DesktopCentring.h"
#include "layout/FormLayout.h"
#include "qt/screen/QtLayoutValues.h"

// Where the window's frame goes and how big it is: centred on the desktop
// when it first shows, and 423 x 157 outside once the frame is known.

void TForm1::setVisible(bool visible) {
  if (visible && !centred_) {
    centred_ = true;
    CentreOnDesktop();
  }
  QWidget::setVisible(visible);
}

void TForm1::CentreOnDesktop() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return;
  const QPoint position = ToQPoint(DesktopCentredPosition(FromQRect(primary->virtualGeometry()),
                                                          FromQPoint(primary->geometry().topLeft()),
                                                          FormLayout::OuterSize));
  // Before the window exists, a move places its frame, which is what the
  // position means; afterwards the frame has to be named explicitly.
  if (windowHandle() != nullptr)
    windowHandle()->setFramePosition(position);
  else
    move(position);
}

// Once the frame's size is known, the client area becomes the outer size
// less the frame, once. Without a window manager there is no frame and the
// client area already has the outer size.
void TForm1::FitOuterSize() {
  if (!isVisible() || windowState() != Qt::WindowNoState) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame.isNull()) return;
  outerSizeFitted_ = true;
  resize(ToQSize(FormLayout::OuterSize) - frame);
}
