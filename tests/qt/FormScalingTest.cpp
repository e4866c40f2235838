// The window on screens of other densities, in an application made as the
// program makes it, which turns Qt's own scaling off without anyone setting
// anything. ctest runs this program three times: at 96 dpi; at 120 dpi,
// where the window font grows to 14 px, "0" measures 16 and every control
// follows while the window keeps its outer size and shows scroll bars; and
// at 144 dpi, where Qt would otherwise scale the whole window by 1.5.

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "qt/Unit1.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/EntryField.h"
#include "qt/controls/PictureBox.h"
#include "qt/program/ProgramApplication.h"
#include "qt/screen/DesignFonts.h"

namespace {

struct DensityCase {
  int logicalDpi;
  int windowFontPixels;
  int textHeight;
  int ownFontPixels;
  QRect button1;
  QRect memo2;
  QRect image1;
  int label5RightEdge;
  bool horizontalBar;
};

// 120 dpi: 11 * 120 / 96 = 13.75 -> 14 px; "0" in 14 px Liberation Sans is
// 16 high; 21 px = 12.6 -> 13 pt, * 16 / 13 = 16 pt = 26.7 -> 27 px.
// 144 dpi: 16.5 -> 17 px, whose "0" is 19 high; 21 px = 10.5 -> 11 pt,
// * 19 / 13 = 16.1 -> 16 pt = 32 px; 311 * 19 / 13 = 454.5 -> 455.
// clang-format off
const DensityCase Cases[] = {
    {96,  11, 13, 21, QRect(311, 18, 91, 25),  QRect(14, 83, 118, 28),  QRect(136, 19, 16, 22), 278, false},
    {120, 14, 16, 27, QRect(383, 22, 112, 31), QRect(17, 102, 145, 35), QRect(167, 23, 20, 27), 342, true},
    {144, 17, 19, 32, QRect(455, 26, 133, 37), QRect(20, 121, 173, 41), QRect(199, 28, 23, 32), 406, true},
};
// clang-format on

const DensityCase* CaseFor(int logicalDpi) {
  for (const DensityCase& density : Cases)
    if (density.logicalDpi == logicalDpi) return &density;
  return nullptr;
}

}  // namespace

class FormScalingTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsFollowTheWindowFont();
  void programsStartedLaterGetTheUsersScaling();
};

void FormScalingTest::controlsFollowTheWindowFont() {
  TForm1 form;
  const DensityCase* expected = CaseFor(form.logicalDpiY());
  QVERIFY2(expected != nullptr,
           qPrintable(QStringLiteral("no case for %1 dpi").arg(form.logicalDpiY())));

  QCOMPARE(form.font().pixelSize(), expected->windowFontPixels);
  QCOMPARE(form.Button1->font().pixelSize(), expected->windowFontPixels);
  QCOMPARE(TextHeightOfZero(form.font()), expected->textHeight);
  QCOMPARE(form.Label5->font().pixelSize(), expected->ownFontPixels);
  QCOMPARE(form.Memo1->font().pixelSize(), expected->ownFontPixels);
  QCOMPARE(form.Button1->geometry(), expected->button1);
  QCOMPARE(form.Memo2->geometry(), expected->memo2);
  QCOMPARE(form.Image1->geometry(), expected->image1);
  QCOMPARE(form.Label5->x() + form.Label5->width(), expected->label5RightEdge);
  QCOMPARE(form.Label5->size(), form.Label5->CaptionSize());

  // The window keeps its designed outer size whatever the controls need.
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.frameGeometry().size(), QSize(423, 157));
  QCOMPARE(form.devicePixelRatio(), 1.0);
  QCOMPARE(form.HorzScrollBar()->isVisible(), expected->horizontalBar);
}

// ctest sets none of Qt's scaling variables: the program's own setting was
// for its application object only.
void FormScalingTest::programsStartedLaterGetTheUsersScaling() {
  QVERIFY(!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"));
}

int main(int argc, char* argv[]) {
  const std::unique_ptr<QApplication> app = MakeProgramApplication(argv[0]);
  FormScalingTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "FormScalingTest.moc"
