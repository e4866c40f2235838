// The way keys travel in the window: the dialog keys (Tab, Shift+Tab, the
// arrows between buttons) move the focus, Enter and Space press a button,
// and no key that a control leaves scrolls the window.

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "qt/Unit1.h"
#include "tests/qt/FormControls.h"
#include "tests/qt/ShownWindow.h"
#include "tests/qt/WindowInput.h"

class KeyRoutingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void dialogKeysMoveFocus_data();
  void dialogKeysMoveFocus();
  void keysOnButton_data();
  void keysOnButton();
  void keysNeverScrollTheWindow_data();
  void keysNeverScrollTheWindow();

 private:
  ShownWindow window_;
};

void KeyRoutingTest::initTestCase() { QVERIFY(ShownWindow::PrepareApplication()); }

void KeyRoutingTest::init() {
  const QString failure = window_.Show();
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void KeyRoutingTest::cleanup() { window_.Close(); }

void KeyRoutingTest::dialogKeysMoveFocus_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("focus");

  const QTestEventList backtab = Key(Qt::Key_Backtab, Qt::ShiftModifier);
  // clang-format off
  QTest::newRow("Tab: Memo1 to Memo2")              << "Memo1"   << Key(Qt::Key_Tab)                                              << "Memo2";
  QTest::newRow("Tab three times: to Button2")      << "Memo1"   << Keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab})                 << "Button2";
  QTest::newRow("Tab after the last wraps")         << "Button2" << Key(Qt::Key_Tab)                                              << "Memo1";
  QTest::newRow("Shift+Tab before the first wraps") << "Memo1"   << backtab                                                       << "Button2";
  QTest::newRow("Shift+Tab: Button1 to Memo2")      << "Button1" << backtab                                                       << "Memo2";
  QTest::newRow("Tab with Shift held")              << "Memo2"   << Key(Qt::Key_Tab, Qt::ShiftModifier)                           << "Memo1";
  QTest::newRow("Ctrl+Tab is no dialog key")        << "Memo1"   << Key(Qt::Key_Tab, Qt::ControlModifier)                         << "Memo1";
  QTest::newRow("Ctrl+Tab on a button")             << "Button1" << Key(Qt::Key_Tab, Qt::ControlModifier)                         << "Button1";
  QTest::newRow("Right on Button1")                 << "Button1" << Key(Qt::Key_Right)                                            << "Button2";
  QTest::newRow("Down on Button2 wraps")            << "Button2" << Key(Qt::Key_Down)                                             << "Memo1";
  QTest::newRow("Left on Button1")                  << "Button1" << Key(Qt::Key_Left)                                             << "Memo2";
  QTest::newRow("Up on Button1")                    << "Button1" << Key(Qt::Key_Up)                                               << "Memo2";
  QTest::newRow("Ctrl+Right on Button1")            << "Button1" << Key(Qt::Key_Right, Qt::ControlModifier)                       << "Button2";
  QTest::newRow("Alt+Right on Button1: nothing")    << "Button1" << Key(Qt::Key_Right, Qt::AltModifier)                           << "Button1";
  QTest::newRow("arrows stay in a field")           << "Memo1"   << Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) << "Memo1";
  QTest::newRow("Esc on a button: nothing")         << "Button1" << Key(Qt::Key_Escape)                                           << "Button1";
  QTest::newRow("Esc in a field: nothing")          << "Memo2"   << Key(Qt::Key_Escape)                                           << "Memo2";
  // clang-format on
}

// No key of this table types anything.
void KeyRoutingTest::dialogKeysMoveFocus() {
  QFETCH(QString, start);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, focus);
  TForm1& form = window_.Form();
  ControlNamed(form, start)->setFocus(Qt::OtherFocusReason);

  Send(keys);

  QCOMPARE(FocusName(form), focus);
  QVERIFY(form.Memo1->Text().isEmpty());
  QVERIFY(form.Memo2->Text().isEmpty());
}

void KeyRoutingTest::keysOnButton_data() {
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<bool>("pressed");

  // clang-format off
  QTest::newRow("Enter presses")        << Key(Qt::Key_Return)                      << true;
  QTest::newRow("keypad Enter presses") << Key(Qt::Key_Enter, Qt::KeypadModifier)   << true;
  QTest::newRow("Space presses")        << Key(Qt::Key_Space)                       << true;
  QTest::newRow("Shift+Enter: nothing") << Key(Qt::Key_Return, Qt::ShiftModifier)   << false;
  QTest::newRow("Ctrl+Enter: nothing")  << Key(Qt::Key_Return, Qt::ControlModifier) << false;
  QTest::newRow("Alt+Enter: nothing")   << Key(Qt::Key_Return, Qt::AltModifier)     << false;
  QTest::newRow("Esc: nothing")         << Key(Qt::Key_Escape)                      << false;
  QTest::newRow("a letter: nothing")    << Typed(QStringLiteral("x"))               << false;
  // clang-format on
}

void KeyRoutingTest::keysOnButton() {
  QFETCH(QTestEventList, keys);
  QFETCH(bool, pressed);
  TForm1& form = window_.Form();
  TypeInto(form.Memo1, QStringLiteral("100"));
  form.Button1->setFocus(Qt::TabFocusReason);

  Send(keys);

  QCOMPARE(form.Label5->Caption(), pressed ? QStringLiteral("655.96") : QStringLiteral("?"));
  QCOMPARE(form.Memo1->Text(), pressed ? QStringLiteral("100.00") : QStringLiteral("100"));
  QCOMPARE(FocusName(form), QStringLiteral("Button1"));
}

void KeyRoutingTest::keysNeverScrollTheWindow_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QTestEventList>("keys");

  // clang-format off
  QTest::newRow("arrows and paging in an empty field") << "Memo1"   << Keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp});
  QTest::newRow("keys a button leaves")                << "Button1" << Keys({Qt::Key_PageDown, Qt::Key_End, Qt::Key_F5, Qt::Key_Escape});
  QTest::newRow("Shift+Enter on a button")             << "Button1" << Key(Qt::Key_Return, Qt::ShiftModifier);
  // clang-format on
}

// With the window too small for its controls the scroll bars show; a key
// that no control uses must not scroll them.
void KeyRoutingTest::keysNeverScrollTheWindow() {
  QFETCH(QString, start);
  QFETCH(QTestEventList, keys);
  TForm1& form = window_.Form();
  form.resize(300, 80);
  QCoreApplication::processEvents();
  QVERIFY(form.HorzScrollBar()->isVisible());
  QVERIFY(form.VertScrollBar()->isVisible());
  QWidget* control = ControlNamed(form, start);
  control->setFocus(Qt::OtherFocusReason);
  const int horizontal = form.HorzScrollBar()->value();
  const int vertical = form.VertScrollBar()->value();

  Send(keys);

  QCOMPARE(form.HorzScrollBar()->value(), horizontal);
  QCOMPARE(form.VertScrollBar()->value(), vertical);
  QCOMPARE(QApplication::focusWidget(), control);
}

QTEST_MAIN(KeyRoutingTest)
#include "KeyRoutingTest.moc"
