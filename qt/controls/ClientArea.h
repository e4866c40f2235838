#pragma once
// The surface the window's controls stand on, inside a scroll area.
//
// It keeps its minimum size at the extent its visible controls need: the
// largest right edge and the largest bottom edge among them (402 × 111 for
// the layout at 96 pixels per inch). The scroll area around it shows a
// scroll bar for each direction in which the room it has is smaller, and
// lets the surface grow with the window otherwise, so the added room shows
// the window's background and no control moves.

#include <QSize>
#include <QWidget>

class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(QWidget* parent = nullptr);

  // The largest right and bottom edges of the visible controls.
  QSize ControlsExtent() const;

  // Takes the controls' extent as minimum size. It follows the controls'
  // moves and resizes by itself once they are shown; call it after
  // placing controls that are not shown yet.
  void UpdateExtent();

 protected:
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
