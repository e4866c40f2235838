#include "qt/controls/AutoSizeLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "layout/LabelBounds.h"
#include "qt/controls/AccessibleFactory.h"

namespace {

constexpr int MeasureFlags = Qt::TextSingleLine | Qt::TextExpandTabs;

// What assistive tools (and anything reading the accessibility tree) see
// of a label: static text named by its caption, as for Qt's own labels, or
// by the accessible name it was given. A label whose caption is a value
// (ShowCaptionAsText) shows that caption as its text as well, with where
// each character stands on the screen: a screen reader's flat review reads
// such a text where it would read the name.
class AccessibleAutoSizeLabel : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleAutoSizeLabel(AutoSizeLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && Label().CaptionShownAsText())
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Caption();
    return QAccessibleWidget::text(kind);
  }

  // The text interface: the caption, read only, with no caret or selection.
  QString text(int startOffset, int endOffset) const override {
    return Caption().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Caption().size()); }
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return {};
    const int left = CaptionLeft() + Advance(offset);
    const int width = Advance(offset + 1) - Advance(offset);
    return {widget()->mapToGlobal(QPoint(left, 0)), QSize(width, widget()->height())};
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inside = widget()->mapFromGlobal(point);
    if (!widget()->rect().contains(inside)) return -1;
    for (int offset = 0; offset < characterCount(); ++offset)
      if (inside.x() < CaptionLeft() + Advance(offset + 1)) return offset;
    return -1;
  }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }

 private:
  const AutoSizeLabel& Label() const { return *static_cast<const AutoSizeLabel*>(widget()); }
  QString Caption() const { return Label().Caption(); }
  // The width of the caption's first `count` characters, as it is drawn.
  int Advance(int count) const {
    return QFontMetrics(widget()->font()).size(MeasureFlags, Caption().left(count)).width();
  }
  // Where the caption starts: a right-aligned one ends at the right edge.
  int CaptionLeft() const {
    if (!Label().Alignment().testFlag(Qt::AlignRight)) return 0;
    return widget()->width() - Advance(characterCount());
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
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void AutoSizeLabel::ShowCaptionAsText(bool shown) { captionIsText_ = shown; }

void AutoSizeLabel::SetAlignment(Qt::Alignment alignment) {
  textAlign_ = alignment;
  update();
}

QSize AutoSizeLabel::CaptionSize() const {
  return QFontMetrics(font()).size(MeasureFlags, FormLayout::MeasuredCaption(captionText_));
}

void AutoSizeLabel::SizeToCaption() {
  const QSize size = CaptionSize();
  const auto alignment =
      AlignedRight() ? FormLayout::TextAlignment::Right : FormLayout::TextAlignment::Left;
  const FormLayout::Rect bounds = FormLayout::LabelBounds({x(), y(), width(), height()},
                                                          {size.width(), size.height()}, alignment);
  setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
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
