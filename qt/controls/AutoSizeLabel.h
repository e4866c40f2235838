#pragma once
// An opaque one-line label that sizes itself to its caption.
//
// It fills its whole rectangle with its palette's window colour (the colour
// of the window behind it) and draws its caption in its font and its
// palette's window-text colour, tabs expanded. Whenever its caption or font
// changes it takes the caption's measured size; a right-aligned label keeps
// its right edge and grows or shrinks to the left, any other keeps its left
// edge (layout/LabelBounds.h). Its top never moves. It takes no focus. The accessibility tree
// shows it as static text named by its caption, or by the accessible name
// it was given (setAccessibleName); with ShowCaptionAsText its caption is
// its accessible text as well.
//
//   right-aligned at (266, 19) 12 × 24, right edge x = 278; in bold 21 px
//   Liberation Sans "?" measures 13 × 24 and "655.96" 65 × 24:
//   SetCaption("?")       -> (265, 19) 13 × 24
//   SetCaption("655.96")  -> (213, 19) 65 × 24, still ending at x = 278
//   SetCaption("?")       -> back to (265, 19) 13 × 24

#include <QString>
#include <QWidget>

class AutoSizeLabel : public QWidget {
  Q_OBJECT

 public:
  explicit AutoSizeLabel(QWidget* parent = nullptr);

  QString Caption() const { return captionText_; }
  void SetCaption(const QString& caption);

  // For a label whose caption is a value and whose accessible name says what
  // the value is (a result named for its row): assistive tools read the
  // caption as the label's text. Off by default.
  bool CaptionShownAsText() const { return captionIsText_; }
  void ShowCaptionAsText(bool shown);

  // Qt::AlignRight aligns the caption right; anything else, left.
  Qt::Alignment Alignment() const { return textAlign_; }
  void SetAlignment(Qt::Alignment alignment);

  // The size the caption takes in the label's font; an empty caption
  // measures as one space, so an empty label keeps its line height.
  QSize CaptionSize() const;

  // Takes CaptionSize, keeping the right edge of a right-aligned label
  // and the left edge of any other.
  void SizeToCaption();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString captionText_;
  Qt::Alignment textAlign_ = Qt::AlignLeft;
  bool captionIsText_ = false;

  bool AlignedRight() const { return textAlign_.testFlag(Qt::AlignRight); }
};
