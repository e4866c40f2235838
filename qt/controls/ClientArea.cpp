/*
 * Grows or shrinks the minimum size with the child widgets, by filtering their events and
 * recomputing the extent from scratch each time.
 */
#include "qt/controls/ClientArea.h"

#include <QChildEvent>
#include <QEvent>

#include <algorithm>

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

QSize ClientArea::ControlsExtent() const {
  QSize extent(0, 0);
  for (const QObject* child : children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    // Visibility is asked relative to this area, so hiding the window drops no control.
    if (control == nullptr || !control->isVisibleTo(this)) continue;
    const QRect bounds = control->geometry();
    // x + width, since QRect::right() is one less: x 10, width 20 gives 30, not 29.
    extent = extent.expandedTo(QSize(bounds.x() + bounds.width(), bounds.y() + bounds.height()));
  }
  return extent;
}

void ClientArea::childEvent(QChildEvent* event) {
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  if (event->removed()) UpdateExtent();
  QWidget::childEvent(event);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      UpdateExtent();
      break;
    default:
      break;
  }
  // The base returns false, so the control still receives its event.
  return QWidget::eventFilter(watched, event);
}

void ClientArea::UpdateExtent() {
  const QSize extent = ControlsExtent();
  if (extent == minimumSize()) return;
  setMinimumSize(extent);
}
