#pragma once
// A control that shows a picture at the picture's own size, its top-left
// pixel on the control's top-left corner, clipped by the control's bounds.
// It is opaque: where the picture does not reach, the window's colour shows,
// and the picture itself is drawn without any transparency.

#include <QPixmap>
#include <QWidget>

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  const QPixmap& Picture() const { return image_; }
  void SetPicture(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap image_;
};
