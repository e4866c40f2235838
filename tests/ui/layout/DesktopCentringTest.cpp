// Where the window first shows: centred on the rectangle spanning every
// screen, counted from the primary screen's origin, never below zero.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>

#include "ui/layout/DesktopCentring.h"
#include "ui/layout/QtLayoutValues.h"

class DesktopCentringTest : public QObject {
  Q_OBJECT

 private slots:
  void centresOuterFrame_data();
  void centresOuterFrame();
};

void DesktopCentringTest::centresOuterFrame_data() {
  QTest::addColumn<QRect>("desktop");
  QTest::addColumn<QPoint>("primaryOrigin");
  QTest::addColumn<QPoint>("position");
  QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QPoint(0, 0) << QPoint(300, 305);
  QTest::newRow("800 x 600: remainders dropped")
      << QRect(0, 0, 800, 600) << QPoint(0, 0) << QPoint(188, 221);
  QTest::newRow("narrower than 423: left is 0")
      << QRect(0, 0, 400, 300) << QPoint(0, 0) << QPoint(0, 71);
  QTest::newRow("smaller both ways: origin")
      << QRect(0, 0, 320, 100) << QPoint(0, 0) << QPoint(0, 0);
  QTest::newRow("exactly the window's size")
      << QRect(0, 0, 423, 157) << QPoint(0, 0) << QPoint(0, 0);
  QTest::newRow("two screens, primary on the left")
      << QRect(0, 0, 2048, 768) << QPoint(0, 0) << QPoint(812, 305);
  // The offsets count from the primary screen, not from the spanning
  // rectangle: with the primary on the right the window lies on it.
  QTest::newRow("two screens, primary on the right")
      << QRect(0, 0, 2048, 768) << QPoint(1024, 0) << QPoint(1836, 305);
  QTest::newRow("secondary at negative x")
      << QRect(-1024, 0, 2048, 768) << QPoint(0, 0) << QPoint(812, 305);
  QTest::newRow("screens stacked vertically")
      << QRect(0, 0, 1024, 1536) << QPoint(0, 0) << QPoint(300, 689);
}

void DesktopCentringTest::centresOuterFrame() {
  QFETCH(QRect, desktop);
  QFETCH(QPoint, primaryOrigin);
  QFETCH(QPoint, position);
  QCOMPARE(
      ToQPoint(DesktopCentredPosition(FromQRect(desktop), FromQPoint(primaryOrigin), {423, 157})),
      position);
}

QTEST_APPLESS_MAIN(DesktopCentringTest)
#include "DesktopCentringTest.moc"
