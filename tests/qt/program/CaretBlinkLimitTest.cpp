// The caret's blinking stops after a time without input and starts again at
// the next input of any kind. The time-out is shortened here; the tests wait
// for it to pass and never measure it.

#include <QApplication>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <memory>

#include "qt/controls/EntryField.h"
#include "qt/program/CaretBlinkLimit.h"
#include "tests/qt/FieldOnWindow.h"

using namespace std::chrono_literals;

class CaretBlinkLimitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void inputStartsBlinkingAgain_data();
  void inputStartsBlinkingAgain();

 private:
  int desktopFlashTime_ = 0;
};

void CaretBlinkLimitTest::initTestCase() {
  desktopFlashTime_ = QApplication::cursorFlashTime();
  QVERIFY(desktopFlashTime_ > 0);
}

void CaretBlinkLimitTest::cleanup() { QApplication::setCursorFlashTime(desktopFlashTime_); }

void CaretBlinkLimitTest::inputStartsBlinkingAgain_data() {
  QTest::addColumn<QString>("input");
  // clang-format off
  QTest::newRow("key press")    << "key press";
  QTest::newRow("click")        << "click";
  QTest::newRow("focus change") << "focus change";
  QTest::newRow("input method") << "input method";
  // clang-format on
}

void CaretBlinkLimitTest::inputStartsBlinkingAgain() {
  QFETCH(QString, input);
  FieldOnWindow fixture;
  const auto limit = std::make_unique<CaretBlinkLimit>(20ms);
  QCOMPARE(QApplication::cursorFlashTime(), desktopFlashTime_);
  // Left alone, the caret stops blinking and stays on.
  QTRY_COMPARE(QApplication::cursorFlashTime(), 0);

  if (input == QLatin1String("key press")) {
    QTest::keyClick(fixture.field, Qt::Key_1);
  } else if (input == QLatin1String("click")) {
    QTest::mouseClick(fixture.field->viewport(), Qt::LeftButton);
  } else if (input == QLatin1String("focus change")) {
    fixture.other->setFocus();
  } else {
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("2"));
    QApplication::sendEvent(fixture.field, &commit);
  }
  QCOMPARE(QApplication::cursorFlashTime(), desktopFlashTime_);
  // ... and stops again once the input is over.
  QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
}

QTEST_MAIN(CaretBlinkLimitTest)
#include "CaretBlinkLimitTest.moc"
