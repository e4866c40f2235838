#include "qt/controls/PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "qt/controls/AccessibleFactory.h"

namespace {

// A picture shows as a graphic to assistive tools, named by its accessible
// name (a euro sign is named for its unit).
class AccessiblePicture : public QAccessibleWidget {
 public:
  explicit AccessiblePicture(PictureBox* picture)
      : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  InstallAccessibleInterface<PictureBox, AccessiblePicture>();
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
  if (!covered.contains(rect())) painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.drawPixmap(0, 0, image_);
}
