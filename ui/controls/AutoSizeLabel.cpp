/*
 * Paints one line of text in a widget that resizes itself to that text. A new caption or a font
 * change runs SizeToCaption, which measures with the same flags that paintEvent draws with, so box
 * and text agree. The alignment decides which edge stays put when the width changes.
 */
#include "ui/controls/AutoSizeLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "ui/controls/AccessibleFactory.h"

namespace {

constexpr int MeasureFlags = Qt::TextSingleLine | Qt::TextExpandTabs;

// What assistive tools (and anything reading the accessibility tree) see
// of a label: static text whose name is the caption, as for Qt's own labels.
class AccessibleAutoSizeLabel : public QAccessibleWidget {
 public:
  explicit AccessibleAutoSizeLabel(AutoSizeLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const AutoSizeLabel*>(widget())->Caption();
    return QAccessibleWidget::text(kind);
  }
};

}  // namespace

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QWidget(parent) {
  InstallAccessibleInterface<AutoSizeLabel, AccessibleAutoSizeLabel>();
  // Every pixel is painted here, so Qt need not paint the window behind.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void AutoSizeLabel::SetCaption(const QString& caption) {
  if (caption == captionText_) return;
  captionText_ = caption;
  SizeToCaption();
  update();
  // Sent after captionText_ is set, because the accessible name is read from it.
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void AutoSizeLabel::SetAlignment(Qt::Alignment alignment) {
  // Moves nothing by itself: the new alignment picks the kept edge at the next resize.
  textAlign_ = alignment;
  update();
}

QSize AutoSizeLabel::CaptionSize() const {
  // An empty caption is measured as one space, so the label keeps a line's height instead of
  // collapsing.
  const QString measured = captionText_.isEmpty() ? QStringLiteral(" ") : captionText_;
  return QFontMetrics(font()).size(MeasureFlags, measured);
}

void AutoSizeLabel::SizeToCaption() {
  const QSize size = CaptionSize();
  // Right-aligned labels keep their right edge: at x 266 and width 12, a caption 40 pixels wide
  // moves x to 238.
  const int left = AlignedRight() ? x() + width() - size.width() : x();
  setGeometry(left, y(), size.width(), size.height());
}

void AutoSizeLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  const int horizontal = AlignedRight() ? Qt::AlignRight : Qt::AlignLeft;
  painter.drawText(rect(), MeasureFlags | horizontal | Qt::AlignTop, captionText_);
}

void AutoSizeLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) SizeToCaption();
  QWidget::changeEvent(event);
}
