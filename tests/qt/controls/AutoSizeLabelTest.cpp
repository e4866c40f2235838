// The opaque label that sizes itself to its caption.

#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include "qt/controls/AutoSizeLabel.h"
#include "qt/screen/DesignFonts.h"

namespace {

constexpr QRgb Aqua = qRgb(0, 255, 255);

// A label on an aqua parent, as the window holds them.
struct LabelOnWindow {
  // Declared before the label because members are built in this order and the label takes the
  // window as its parent. The window also deletes the label, so the plain pointer below is never
  // deleted by hand.
  QWidget window;
  AutoSizeLabel* label;

  LabelOnWindow(Qt::AlignmentFlag alignment, QRect bounds) : label(new AutoSizeLabel(&window)) {
    SubstituteDesignFonts();
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(Aqua));
    window.setPalette(colours);
    window.resize(400, 100);
    label->setFont(DesignFont(21, true));
    label->SetAlignment(alignment);
    label->SetCaption(QStringLiteral("?"));
    label->setGeometry(bounds);
    // Runs last, once font, alignment, caption and bounds are in place, so a test starts from a
    // label already fitted to "?".
    label->SizeToCaption();
  }
};

}  // namespace

// Each test builds its own LabelOnWindow, changes one property of the label and reads the geometry
// or the pixels that result.
class AutoSizeLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void keepsItsAnchoredEdge_data();
  void keepsItsAnchoredEdge();
  void emptyCaptionMeasuresAsSpace();
  void fontChangeResizes();
  void paintsOpaqueWithCaption();
};

void AutoSizeLabelTest::keepsItsAnchoredEdge_data() {
  QTest::addColumn<Qt::AlignmentFlag>("alignment");
  QTest::addColumn<QString>("caption");
  // clang-format off
  QTest::newRow("right-aligned grows left")    << Qt::AlignRight << "3,279.79";
  QTest::newRow("right-aligned, long text")    << Qt::AlignRight << "1.5244901723741E19";
  QTest::newRow("left-aligned grows right")    << Qt::AlignLeft  << "3,279.79";
  // The tab makes this row depend on TextExpandTabs in the expected size; the other captions
  // measure the same without it.
  QTest::newRow("right-aligned, tab expanded") << Qt::AlignRight << "1\t2";
  // clang-format on
}

void AutoSizeLabelTest::keepsItsAnchoredEdge() {
  QFETCH(Qt::AlignmentFlag, alignment);
  QFETCH(QString, caption);
  LabelOnWindow fixture(alignment, QRect(266, 19, 12, 24));
  // Read back from the label instead of reusing the bounds passed in, so the later comparisons
  // start from what SizeToCaption left.
  const QRect first = fixture.label->geometry();
  const bool right = alignment == Qt::AlignRight;

  fixture.label->SetCaption(caption);
  const QRect grown = fixture.label->geometry();
  const QFontMetrics metrics(fixture.label->font());
  QCOMPARE(grown.size(), metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, caption));
  QCOMPARE(grown.y(), first.y());
  // The right edge is x plus width, 266 + 12 = 278. QRect::right() would give 277, one less.
  if (right)
    QCOMPARE(grown.x() + grown.width(), 278);
  else
    QCOMPARE(grown.x(), first.x());

  // Going back to the short caption must undo the growth exactly, so repeated changes cannot make
  // the label drift.
  fixture.label->SetCaption(QStringLiteral("?"));
  QCOMPARE(fixture.label->geometry(), first);
}

void AutoSizeLabelTest::emptyCaptionMeasuresAsSpace() {
  LabelOnWindow fixture(Qt::AlignRight, QRect(266, 19, 12, 24));
  fixture.label->SetCaption(QString());
  const QFontMetrics metrics(fixture.label->font());
  QCOMPARE(fixture.label->size(), metrics.size(Qt::TextSingleLine, QStringLiteral(" ")));
  // An empty caption still keeps the full line height and, below, the right edge; only the width
  // shrinks to that of a space.
  QCOMPARE(fixture.label->height(), 24);
  QCOMPARE(fixture.label->x() + fixture.label->width(), 278);
}

void AutoSizeLabelTest::fontChangeResizes() {
  LabelOnWindow fixture(Qt::AlignRight, QRect(266, 19, 12, 24));
  fixture.label->setFont(DesignFont(27, true));
  const QRect scaled = fixture.label->geometry();
  // Only "taller than before" is asked, as the exact height depends on the font in use.
  QVERIFY(scaled.height() > 24);
  QCOMPARE(scaled.x() + scaled.width(), 278);
}

void AutoSizeLabelTest::paintsOpaqueWithCaption() {
  LabelOnWindow fixture(Qt::AlignLeft, QRect(10, 10, 12, 24));
  QPalette colours = fixture.label->palette();
  colours.setColor(QPalette::WindowText, Qt::black);
  fixture.label->setPalette(colours);
  fixture.label->SetCaption(QStringLiteral("F"));
  const QImage image = fixture.label->grab().toImage();
  // The top right corner lies clear of the letter's strokes, so it must show the background colour
  // set on the parent.
  QCOMPARE(image.pixel(image.width() - 1, 0), Aqua);
  bool ink = false;
  // Smoothed edges give mixed colours, so one pixel of pure black is enough to prove that the
  // caption was drawn.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink = ink || image.pixel(x, y) == qRgb(0, 0, 0);
  QVERIFY(ink);
}

QTEST_MAIN(AutoSizeLabelTest)
#include "AutoSizeLabelTest.moc"
