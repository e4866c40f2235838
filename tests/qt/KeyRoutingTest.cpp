// The way keys travel in the window: the key codes the shared routing
// (form/KeyRouting.h) is given, the dialog keys (Tab, Shift+Tab, the arrows
// between buttons) moving the focus, Enter and Space pressing a button,
// which keys reach an entry field's key-down hook, and no key that a
// control leaves scrolling the window.

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>

#include "qt/KeyRouting.h"
#include "qt/Unit1.h"
#include "qt/controls/EntryField.h"
#include "tests/qt/FormControls.h"
#include "tests/qt/ShownWindow.h"
#include "tests/qt/WindowInput.h"

// Feeds bare key events to VirtualKeyCode and compares the numbers, and sends key lists to a shown
// window and looks at where the focus, the texts and the scroll bars end up. A slot ending in
// _data fills the table for the slot it is named after, and Qt Test runs init, that slot and
// cleanup once per row, so a row never starts from the focus or text another one left. The window
// slots share one pattern: give a named control the focus, send the row's keys, then compare.
class KeyRoutingTest : public QObject {
  Q_OBJECT

 private slots:
  void virtualKeyCodes_data();
  void virtualKeyCodes();

  void initTestCase();
  void init();
  void cleanup();

  void dialogKeysMoveFocus_data();
  void dialogKeysMoveFocus();
  void keysOnButton_data();
  void keysOnButton();
  void keysReachingAField_data();
  void keysReachingAField();
  void keysNeverScrollTheWindow_data();
  void keysNeverScrollTheWindow();

 private:
  // Opened by init and closed by cleanup, so a reference to its form holds only within the row
  // that took it.
  ShownWindow window_;
};

void KeyRoutingTest::virtualKeyCodes_data() {
  // The keys are cast to int because a row's values must have exactly the type their column
  // declares; a bare Qt::Key would be refused.
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("keyCode");
  // clang-format off
  QTest::newRow("Return")       << int(Qt::Key_Return)  << 13;
  // Qt has two Enter keys where the codes have one, so both must come out as 13.
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter)   << 13;
  // Qt turns Shift+Tab into a key of its own; it must still give 9, the code of Tab.
  QTest::newRow("Backtab")      << int(Qt::Key_Backtab) << 9;
  QTest::newRow("Menu")         << int(Qt::Key_Menu)    << 93;
  QTest::newRow("F1")           << int(Qt::Key_F1)      << 112;
  // The function keys are numbered in a row: F1 is 112, so F10 is 112 + 9 = 121.
  QTest::newRow("F10")          << int(Qt::Key_F10)     << 121;
  QTest::newRow("A")            << int(Qt::Key_A)       << 65;
  // 0 means the key has no code here. keysReachingAField relies on that value to leave keys out of
  // its count.
  QTest::newRow("Home: none")   << int(Qt::Key_Home)    << 0;
  // clang-format on
}

// The event is built and read but never delivered, so neither the focus nor the window has a part
// in the result.
void KeyRoutingTest::virtualKeyCodes() {
  QFETCH(int, key);
  QFETCH(int, keyCode);
  const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  QCOMPARE(VirtualKeyCode(event), keyCode);
}

// Runs once, before the first init; if it fails, Qt Test runs none of the other slots.
void KeyRoutingTest::initTestCase() { QVERIFY(ShownWindow::PrepareApplication()); }

// Show answers with an empty string when the window is ready and with the reason when it is not,
// and that reason becomes the failure text.
void KeyRoutingTest::init() {
  const QString failure = window_.Show();
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Runs after a row whose checks failed too, so the next row does not meet its window.
void KeyRoutingTest::cleanup() { window_.Close(); }

// Taken together the rows fix one ring: Memo1, Memo2, Button1, Button2 and back to Memo1. A change
// to the tab order of the form has to be followed here.
void KeyRoutingTest::dialogKeysMoveFocus_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("focus");

  // Shift+Tab in its usual Qt form, the Backtab key with Shift still held. The row "Tab with Shift
  // held" sends the other form, a Tab key with Shift, which must go backwards as well.
  const QTestEventList backtab = Key(Qt::Key_Backtab, Qt::ShiftModifier);
  // clang-format off
  QTest::newRow("Tab: Memo1 to Memo2")              << "Memo1"   << Key(Qt::Key_Tab)                                              << "Memo2";
  QTest::newRow("Tab three times: to Button2")      << "Memo1"   << Keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab})                 << "Button2";
  QTest::newRow("Tab after the last wraps")         << "Button2" << Key(Qt::Key_Tab)                                              << "Memo1";
  QTest::newRow("Shift+Tab before the first wraps") << "Memo1"   << backtab                                                       << "Button2";
  QTest::newRow("Shift+Tab: Button1 to Memo2")      << "Button1" << backtab                                                       << "Memo2";
  QTest::newRow("Tab with Shift held")              << "Memo2"   << Key(Qt::Key_Tab, Qt::ShiftModifier)                           << "Memo1";
  // With Ctrl held the focus must stay, and the field must not take the Tab as text either: the
  // slot checks that both fields are still empty.
  QTest::newRow("Ctrl+Tab is no dialog key")        << "Memo1"   << Key(Qt::Key_Tab, Qt::ControlModifier)                         << "Memo1";
  QTest::newRow("Ctrl+Tab on a button")             << "Button1" << Key(Qt::Key_Tab, Qt::ControlModifier)                         << "Button1";
  QTest::newRow("Right on Button1")                 << "Button1" << Key(Qt::Key_Right)                                            << "Button2";
  // Right and Down walk the same ring as Tab, Left and Up walk it backwards. They are not confined
  // to the buttons, so Down on Button2 lands in Memo1 and not on Button1.
  QTest::newRow("Down on Button2 wraps")            << "Button2" << Key(Qt::Key_Down)                                             << "Memo1";
  QTest::newRow("Left on Button1")                  << "Button1" << Key(Qt::Key_Left)                                             << "Memo2";
  QTest::newRow("Up on Button1")                    << "Button1" << Key(Qt::Key_Up)                                               << "Memo2";
  // Ctrl stops Tab from being a dialog key but does not stop an arrow; Alt does stop the arrow, as
  // the next row shows.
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
  // The focus is set directly, so the start of a row does not depend on the keys being tested.
  ControlNamed(form, start)->setFocus(Qt::OtherFocusReason);

  Send(keys);

  QCOMPARE(FocusName(form), focus);
  // Both fields are looked at, since a key wrongly taken as text could land in the field being
  // left or in the one being entered.
  QVERIFY(form.Memo1->Text().isEmpty());
  QVERIFY(form.Memo2->Text().isEmpty());
}

void KeyRoutingTest::keysOnButton_data() {
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<bool>("pressed");

  // clang-format off
  QTest::newRow("Enter presses")        << Key(Qt::Key_Return)                      << true;
  // The key on the keypad brings KeypadModifier with it. The rule that refuses Shift, Ctrl and Alt
  // must therefore let this modifier pass.
  QTest::newRow("keypad Enter presses") << Key(Qt::Key_Enter, Qt::KeypadModifier)   << true;
  QTest::newRow("Space presses")        << Key(Qt::Key_Space)                       << true;
  QTest::newRow("Shift+Enter: nothing") << Key(Qt::Key_Return, Qt::ShiftModifier)   << false;
  QTest::newRow("Ctrl+Enter: nothing")  << Key(Qt::Key_Return, Qt::ControlModifier) << false;
  QTest::newRow("Alt+Enter: nothing")   << Key(Qt::Key_Return, Qt::AltModifier)     << false;
  QTest::newRow("Esc: nothing")         << Key(Qt::Key_Escape)                      << false;
  QTest::newRow("a letter: nothing")    << Typed(QStringLiteral("x"))               << false;
  // clang-format on
}

// A press is seen by its effect: 100 in Memo1 gives 655.96 in Label5, and Memo1 is rewritten as
// 100.00. Without a press Label5 keeps its "?" and Memo1 the text as typed.
void KeyRoutingTest::keysOnButton() {
  QFETCH(QTestEventList, keys);
  QFETCH(bool, pressed);
  TForm1& form = window_.Form();
  TypeInto(form.Memo1, QStringLiteral("100"));
  // Comes after the typing, because Button1 has to hold the focus when the keys are sent.
  form.Button1->setFocus(Qt::TabFocusReason);

  Send(keys);

  QCOMPARE(form.Label5->Caption(), pressed ? QStringLiteral("655.96") : QStringLiteral("?"));
  QCOMPARE(form.Memo1->Text(), pressed ? QStringLiteral("100.00") : QStringLiteral("100"));
  // Holds for both outcomes: neither a press nor an ignored key may move the focus off the button.
  QCOMPARE(FocusName(form), QStringLiteral("Button1"));
}

void KeyRoutingTest::keysReachingAField_data() {
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<bool>("reaches");

  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  const Qt::KeyboardModifiers altShift = Qt::AltModifier | Qt::ShiftModifier;
  // clang-format off
  QTest::newRow("a letter")                 << Typed(QStringLiteral("x"))              << true;
  QTest::newRow("Enter")                    << Key(Qt::Key_Return)                     << true;
  // The help shortcut is F1 alone; with Shift or Ctrl it is an ordinary key for the field.
  QTest::newRow("Shift+F1: no shortcut")    << Key(Qt::Key_F1, Qt::ShiftModifier)      << true;
  QTest::newRow("Ctrl+F1: no shortcut")     << Key(Qt::Key_F1, Qt::ControlModifier)    << true;
  QTest::newRow("F10")                      << Key(Qt::Key_F10)                        << true;
  QTest::newRow("F1: the shortcut")         << Key(Qt::Key_F1)                         << false;
  QTest::newRow("Tab: a dialog key")        << Key(Qt::Key_Tab)                        << false;
  // F10 alone passes, but not with Shift plus Ctrl or Alt, so the routing has to look at the
  // modifiers and not just at the key.
  QTest::newRow("Ctrl+Shift+F10: stopped")  << Key(Qt::Key_F10, ctrlShift)             << false;
  QTest::newRow("Alt+Shift+F10: stopped")   << Key(Qt::Key_F10, altShift)              << false;
  // clang-format on
}

// A key that no earlier step takes reaches the field's key-down hook (which
// Memo1KeyDown hangs on); one that a step takes does not. The modifier keys
// pressed before it reach the field in any case.
void KeyRoutingTest::keysReachingAField() {
  QFETCH(QTestEventList, keys);
  QFETCH(bool, reaches);
  TForm1& form = window_.Form();
  form.Memo1->setFocus(Qt::OtherFocusReason);
  int keysDown = 0;
  // Keys without a code are not counted. In Ctrl+Shift+F10 the presses of Ctrl and Shift get to
  // the field first, and counting them would make the stopped F10 look as if it had arrived.
  connect(form.Memo1, &EntryField::keyDown, form.Memo1, [&keysDown](QKeyEvent* event) {
    if (VirtualKeyCode(*event) != 0) ++keysDown;
  });

  Trigger(keys);

  QCOMPARE(keysDown > 0, reaches);
  // A key kept from the field must not have opened a menu instead; an open one would be the active
  // popup here.
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void KeyRoutingTest::keysNeverScrollTheWindow_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QTestEventList>("keys");

  // clang-format off
  QTest::newRow("arrows and paging in an empty field") << "Memo1"   << Keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp});
  // Qt passes a key that a widget ignores on to its parent, where a scrolling area would act on
  // Page Down. That is the path these rows try.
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
  // Lets the resize take effect, so the bars are shown and have their ranges before they are
  // looked at.
  QCoreApplication::processEvents();
  // Without visible bars there would be nothing to scroll and the row would pass without testing
  // anything.
  QVERIFY(form.HorzScrollBar()->isVisible());
  QVERIFY(form.VertScrollBar()->isVisible());
  QWidget* control = ControlNamed(form, start);
  control->setFocus(Qt::OtherFocusReason);
  // Read after the focus is set, so that scrolling caused by the focus change is not put down to
  // the keys.
  const int horizontal = form.HorzScrollBar()->value();
  const int vertical = form.VertScrollBar()->value();

  Send(keys);

  QCOMPARE(form.HorzScrollBar()->value(), horizontal);
  QCOMPARE(form.VertScrollBar()->value(), vertical);
  QCOMPARE(QApplication::focusWidget(), control);
}

// Creates the QApplication the widgets need and runs the slots. The moc file is included after it
// because a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(KeyRoutingTest)
#include "KeyRoutingTest.moc"
