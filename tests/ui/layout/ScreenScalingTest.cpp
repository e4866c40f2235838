// The scaling rule: the window font follows the screen's density, and where
// "0" in it is not 13 pixels high, controls and their own fonts follow that
// height. Checked here on fixed densities and heights, independent of the
// screen the tests run on.

#include <QRect>
#include <QTest>

#include "ui/layout/QtLayoutValues.h"
#include "ui/layout/ScreenScaling.h"

class ScreenScalingTest : public QObject {
  Q_OBJECT

 private slots:
  void windowFontFollowsDensity_data();
  void windowFontFollowsDensity();
  void controlsScaleByMeasuredHeight_data();
  void controlsScaleByMeasuredHeight();
  void ownFontsScaleInWholePoints_data();
  void ownFontsScaleInWholePoints();
};

void ScreenScalingTest::windowFontFollowsDensity_data() {
  QTest::addColumn<int>("dpi");
  QTest::addColumn<int>("pixelHeight");
  QTest::newRow("design density 96") << 96 << 11;
  QTest::newRow("95: lowest density that keeps 11") << 95 << 11;
  QTest::newRow("103: highest density that keeps 11") << 103 << 11;
  QTest::newRow("94: just below, 10.77 rounds to 11") << 94 << 11;
  QTest::newRow("104: just above, 11.92 rounds to 12") << 104 << 12;
  QTest::newRow("120: 13.75 rounds to 14") << 120 << 14;
  QTest::newRow("144: 16.5 rounds half up to 17") << 144 << 17;
  QTest::newRow("72: 8.25 rounds to 8") << 72 << 8;
  QTest::newRow("192: twice the design") << 192 << 22;
}

void ScreenScalingTest::windowFontFollowsDensity() {
  QFETCH(int, dpi);
  QFETCH(int, pixelHeight);
  QCOMPARE(WindowFontPixelHeight(dpi), pixelHeight);
}

void ScreenScalingTest::controlsScaleByMeasuredHeight_data() {
  QTest::addColumn<QRect>("design");
  QTest::addColumn<int>("measuredHeight");
  QTest::addColumn<QRect>("scaled");
  QTest::newRow("13: Button1 unchanged") << QRect(311, 18, 91, 25) << 13 << QRect(311, 18, 91, 25);
  QTest::newRow("13: Memo2 unchanged") << QRect(14, 83, 118, 28) << 13 << QRect(14, 83, 118, 28);
  // 311*16/13 = 382.8, 18*16/13 = 22.2, 402*16/13 = 494.8, 43*16/13 = 52.9
  QTest::newRow("16: Button1 reaches past 423")
      << QRect(311, 18, 91, 25) << 16 << QRect(383, 22, 112, 31);
  // Equal design heights come out a pixel apart: each edge rounds alone.
  // Memo1: 16*16/13 = 19.7, 44*16/13 = 54.2 -> 34 high
  QTest::newRow("16: Memo1 34 high") << QRect(14, 16, 118, 28) << 16 << QRect(17, 20, 145, 34);
  // Memo2: 83*16/13 = 102.2, 111*16/13 = 136.6 -> 35 high
  QTest::newRow("16: Memo2 35 high") << QRect(14, 83, 118, 28) << 16 << QRect(17, 102, 145, 35);
  // 20*19/13 = 29.2, 44*19/13 = 64.3
  QTest::newRow("19: Label2 at 144 dpi") << QRect(157, 20, 13, 24) << 19 << QRect(229, 29, 19, 35);
  // A font smaller than the design's shrinks the layout.
  QTest::newRow("12: Image1 shrinks") << QRect(136, 19, 16, 22) << 12 << QRect(126, 18, 14, 20);
}

void ScreenScalingTest::controlsScaleByMeasuredHeight() {
  QFETCH(QRect, design);
  QFETCH(int, measuredHeight);
  QFETCH(QRect, scaled);
  QCOMPARE(ToQRect(ScaleRect(FromQRect(design), measuredHeight)), scaled);
}

void ScreenScalingTest::ownFontsScaleInWholePoints_data() {
  QTest::addColumn<int>("dpi");
  QTest::addColumn<int>("measuredHeight");
  QTest::addColumn<int>("pixelHeight");
  QTest::newRow("96, 13: design height kept") << 96 << 13 << 21;
  QTest::newRow("120, 13: a height of 13 changes nothing") << 120 << 13 << 21;
  // 21 px = 15.75 -> 16 pt; 16*16/13 = 19.7 -> 20 pt; 20 pt = 26.7 -> 27 px
  QTest::newRow("96, 16: substitute font measures 16") << 96 << 16 << 27;
  // 21 px at 120 = 12.6 -> 13 pt; 13*16/13 = 16 pt; 16 pt at 120 = 26.7 -> 27 px
  QTest::newRow("120, 16") << 120 << 16 << 27;
  // 21 px at 144 = 10.5 -> 11 pt; 11*19/13 = 16.1 -> 16 pt; 16 pt at 144 = 32 px
  QTest::newRow("144, 19") << 144 << 19 << 32;
  // 11*20/13 = 16.9 -> 17 pt = 34 px
  QTest::newRow("144, 20") << 144 << 20 << 34;
}

void ScreenScalingTest::ownFontsScaleInWholePoints() {
  QFETCH(int, dpi);
  QFETCH(int, measuredHeight);
  QFETCH(int, pixelHeight);
  QCOMPARE(ScaledFontPixelHeight(21, dpi, measuredHeight), pixelHeight);
}

QTEST_APPLESS_MAIN(ScreenScalingTest)
#include "ScreenScalingTest.moc"
