/*
 * Shows a pixmap from the widget's top-left corner and repaints when SetPicture replaces it.
 */
#include "ui/controls/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PictureBox::SetPicture(const QPixmap& picture) {
  image_ = picture;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect covered(QPoint(0, 0), image_.deviceIndependentSize().toSize());
  // A picture smaller than the widget, or a null one, needs the background filled first.
  if (!covered.contains(rect())) painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.drawPixmap(0, 0, image_);
}
