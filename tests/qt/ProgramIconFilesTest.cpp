// The icon files made for the desktop's icon theme: each has its size, only
// the program icon's two colours (no smoothing blended them), and where the
// size is a whole multiple of 32 each pixel of the picture became a square
// block of its colour, so the picture is the program's own.

#include <QImage>
#include <QTest>

#include "layout/MainIcon.xpm"

class ProgramIconFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void scaledWithoutSmoothing_data();
  void scaledWithoutSmoothing();
};

void ProgramIconFilesTest::scaledWithoutSmoothing_data() {
  QTest::addColumn<int>("size");

  // clang-format off
  QTest::newRow("32, the picture itself") << 32;
  QTest::newRow("48, one and a half")     << 48;
  QTest::newRow("64, twice")              << 64;
  QTest::newRow("128, four times")        << 128;
  // clang-format on
}

void ProgramIconFilesTest::scaledWithoutSmoothing() {
  QFETCH(int, size);
  const QImage source = QImage(MainIcon).convertToFormat(QImage::Format_RGB32);
  const QString path =
      QStringLiteral(VALCORIN_ICON_DIR "/%1x%1/apps/" VALCORIN_APP_ID ".png").arg(size);
  const QImage icon = QImage(path).convertToFormat(QImage::Format_RGB32);

  QVERIFY2(!icon.isNull(), qPrintable(path + QStringLiteral(" is missing or not a picture")));
  QCOMPARE(icon.size(), QSize(size, size));
  const QRgb blue = qRgb(0, 0, 255);
  const QRgb yellow = qRgb(255, 255, 0);
  const int factor = size % source.width() == 0 ? size / source.width() : 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb pixel = icon.pixel(x, y);
      QVERIFY2(pixel == blue || pixel == yellow,
               qPrintable(QStringLiteral("blended colour at %1, %2").arg(x).arg(y)));
      if (factor != 0) {
        QVERIFY2(
            pixel == source.pixel(x / factor, y / factor),
            qPrintable(
                QStringLiteral("pixel %1, %2 is not its source pixel's colour").arg(x).arg(y)));
      }
    }
  }
}

QTEST_APPLESS_MAIN(ProgramIconFilesTest)
#include "ProgramIconFilesTest.moc"
