// The euro-sign picture, the program icon, and the picture control that
// shows the euro sign clipped to its bounds.

#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTest>

#include "qt/controls/PictureBox.h"
#include "qt/screen/Pictures.h"

namespace {

// Checks the euro-sign picture, the icon and the picture control by reading pixels. ColoursOf and
// FirstBlackColumn reduce an image to values that can be compared, and the slots set these and
// single pixels against literal colours. The two control tests put a PictureBox in a window that
// is never shown and grab what it paints, once smaller and once larger than the 18 x 23 picture.
constexpr QRgb Light = qRgb(128, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Yellow = qRgb(255, 255, 0);

// Comparing the whole set catches a missing colour as well as a stray one, such as a blended pixel
// at the edge of a shape.
QSet<QRgb> ColoursOf(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return colours;
}

// Gives -1 for a row without black. The comparison is exact, so a nearly black pixel does not
// count.
int FirstBlackColumn(const QImage& image, int row) {
  for (int x = 0; x < image.width(); ++x)
    if (image.pixel(x, row) == Black) return x;
  return -1;
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void euroSignPicture();
  void programIcon();
  void pictureControlShowsTopLeft16By22();
  void pictureControlLargerThanPictureStaysOpaque();
};

void PicturesTest::euroSignPicture() {
  const QImage image = EuroSignPicture().toImage();
  QCOMPARE(image.size(), QSize(18, 23));
  QVERIFY(!image.hasAlphaChannel());
  QCOMPARE(ColoursOf(image), (QSet<QRgb>{Light, Black}));
  QCOMPARE(image.pixel(0, 0), Light);
  QCOMPARE(FirstBlackColumn(image, 5), 7);
  QCOMPARE(FirstBlackColumn(image, 9), 4);
  QCOMPARE(FirstBlackColumn(image, 18), 7);
  // The sign lies within rows 5 to 18 and columns 4 to 12.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (y < 5 || y > 18 || x < 4 || x > 12)
        QVERIFY2(image.pixel(x, y) == Light, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

void PicturesTest::programIcon() {
  const QIcon icon = ProgramIcon();
  QVERIFY(!icon.isNull());
  // QIcon may hand out a smaller pixmap than was asked for, hence the size check before single
  // pixels are read.
  const QImage image = icon.pixmap(QSize(32, 32)).toImage();
  QCOMPARE(image.size(), QSize(32, 32));
  QCOMPARE(ColoursOf(image), (QSet<QRgb>{Blue, Yellow}));
  QCOMPARE(image.pixel(0, 0), Blue);
  QCOMPARE(image.pixel(5, 4), Yellow);    // top of the euro sign
  QCOMPARE(image.pixel(2, 7), Yellow);    // its upper bar
  QCOMPARE(image.pixel(17, 19), Yellow);  // the first F
  QCOMPARE(image.pixel(25, 23), Yellow);  // the second F's middle bar
  QCOMPARE(image.pixel(31, 31), Blue);
}

void PicturesTest::pictureControlShowsTopLeft16By22() {
  QWidget window;
  auto* box = new PictureBox(&window);
  box->SetPicture(EuroSignPicture());
  // Two columns and one row smaller than the picture: columns 16 and 17 and row 22 are to be cut
  // off, with no scaling.
  box->setGeometry(136, 19, 16, 22);
  const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.size(), QSize(16, 22));
  // QImage's comparison takes the format into account, so both sides are brought to RGB32 first.
  QCOMPARE(shown,
           EuroSignPicture().toImage().copy(0, 0, 16, 22).convertToFormat(QImage::Format_RGB32));
}

void PicturesTest::pictureControlLargerThanPictureStaysOpaque() {
  QWidget window;
  QPalette colours = window.palette();
  // Differs from the picture's Light in red alone, 0 against 128, which tells the window's colour
  // from the picture's.
  colours.setColor(QPalette::Window, QColor(0, 255, 255));
  window.setPalette(colours);
  auto* box = new PictureBox(&window);
  box->SetPicture(EuroSignPicture());
  box->setGeometry(0, 0, 20, 27);
  const QImage shown = box->grab().toImage();
  QCOMPARE(shown.pixel(0, 0), Light);
  QCOMPARE(shown.pixel(7, 5), Black);
  // (19, 26) lies beyond the picture and shows the window; (17, 22) is the picture's last pixel.
  QCOMPARE(shown.pixel(19, 26), qRgb(0, 255, 255));
  QCOMPARE(shown.pixel(17, 22), Light);
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
