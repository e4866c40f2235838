// F1 in the window: it asks the desktop to open the help file whichever
// control has the focus, and no field sees the key; with a modifier, or
// without a help file, nothing happens and no box shows.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "qt/HelpCommand.h"
#include "qt/Unit1.h"
#include "qt/controls/EntryField.h"
#include "tests/qt/FormControls.h"
#include "tests/qt/HelpDesktop.h"
#include "tests/qt/MessageBoxProbe.h"
#include "tests/qt/ShownWindow.h"
#include "tests/qt/WindowInput.h"

class HelpKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void f1OpensHelpFromEveryControl_data();
  void f1OpensHelpFromEveryControl();
  void f1WithModifiersDoesNothing_data();
  void f1WithModifiersDoesNothing();
  void f1WithoutHelpFileShowsNothing();

 private:
  // One object serves all tests: init shows its window and cleanup closes it.
  ShownWindow window_;
};

// When this fails, Qt Test runs none of the test functions.
void HelpKeyTest::initTestCase() { QVERIFY(ShownWindow::PrepareApplication()); }

void HelpKeyTest::init() {
  // An empty string means the window is ready; otherwise it holds the reason, which QVERIFY2
  // prints.
  const QString failure = window_.Show();
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void HelpKeyTest::cleanup() { window_.Close(); }

void HelpKeyTest::f1OpensHelpFromEveryControl_data() {
  QTest::addColumn<QString>("start");
  // clang-format off
  QTest::newRow("Memo1")   << "Memo1";
  QTest::newRow("Memo2")   << "Memo2";
  QTest::newRow("Button1") << "Button1";
  QTest::newRow("Button2") << "Button2";
  // clang-format on
}

// The help opens, and no field sees the key: no key-down handler runs, and
// the texts and selections stay as they were.
void HelpKeyTest::f1OpensHelpFromEveryControl() {
  QFETCH(QString, start);
  TForm1& form = window_.Form();
  TypeInto(form.Memo1, QStringLiteral("12"));
  // Shift+Left from behind the 2 selects just that character, which gives the test a selection
  // that a stray key could disturb.
  Send(Key(Qt::Key_Left, Qt::ShiftModifier));
  TypeInto(form.Memo2, QStringLiteral("34"));
  ControlNamed(form, start)->setFocus(Qt::OtherFocusReason);
  // The spies are made after the typing, so they count only what happens from here on.
  QSignalSpy memo1Keys(form.Memo1, &EntryField::keyDown);
  QSignalSpy memo2Keys(form.Memo2, &EntryField::keyDown);

  Send(Key(Qt::Key_F1));

  // Exactly one: a field and the window both answering the key would record two.
  QCOMPARE(window_.Desktop().opened.size(), 1);
  QCOMPARE(window_.Desktop().opened.front().toLocalFile(),
           QDir(window_.HelpDirectory()).absoluteFilePath(QStringLiteral("Valcorin.txt")));
  QCOMPARE(memo1Keys.count() + memo2Keys.count(), 0);
  QCOMPARE(form.Memo1->Text(), QStringLiteral("12"));
  QCOMPARE(SelectedText(form.Memo1), QStringLiteral("2"));
  QCOMPARE(form.Memo2->Text(), QStringLiteral("34"));
  QCOMPARE(FocusName(form), start);
}

void HelpKeyTest::f1WithModifiersDoesNothing_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  // clang-format off
  QTest::newRow("Shift+F1 in a field")  << "Memo1"   << Qt::KeyboardModifiers(Qt::ShiftModifier);
  QTest::newRow("Ctrl+F1 in a field")   << "Memo2"   << Qt::KeyboardModifiers(Qt::ControlModifier);
  QTest::newRow("Alt+F1 in a field")    << "Memo1"   << Qt::KeyboardModifiers(Qt::AltModifier);
  QTest::newRow("Shift+F1 on a button") << "Button1" << Qt::KeyboardModifiers(Qt::ShiftModifier);
  QTest::newRow("Ctrl+F1 on a button")  << "Button2" << Qt::KeyboardModifiers(Qt::ControlModifier);
  // clang-format on
}

void HelpKeyTest::f1WithModifiersDoesNothing() {
  QFETCH(QString, start);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TForm1& form = window_.Form();
  TypeInto(form.Memo1, QStringLiteral("12"));
  ControlNamed(form, start)->setFocus(Qt::OtherFocusReason);

  // If a box did show, it would be rejected at once and recorded, so the test would fail instead
  // of waiting for a user.
  MessageBoxProbe probe([](QDialog& box) { box.reject(); });
  Trigger(Key(Qt::Key_F1, modifiers));

  QVERIFY(window_.Desktop().opened.isEmpty());
  QVERIFY(!probe.Box().has_value());
  QCOMPARE(form.Memo1->Text(), QStringLiteral("12"));
  // The form still being active shows that the key combination left no other window in front of
  // it.
  QVERIFY(QApplication::activeWindow() == &form);
  QCOMPARE(FocusName(form), start);
}

void HelpKeyTest::f1WithoutHelpFileShowsNothing() {
  TForm1& form = window_.Form();
  // The name is relative, so the file goes from the process's current directory, where the help
  // command looks at each request. QVERIFY also makes sure it was there to begin with.
  QVERIFY(QFile::remove(QString::fromLatin1(HelpFileName)));

  MessageBoxProbe probe([](QDialog& box) { box.reject(); });
  Send(Key(Qt::Key_F1));

  QVERIFY(window_.Desktop().opened.isEmpty());
  QVERIFY(!probe.Box().has_value());
  // The window has to go on working: 100 euros at 6.55957 francs are 655.957, shown as 655.96.
  TypeInto(form.Memo1, QStringLiteral("100"));
  PressEnter();
  QCOMPARE(form.Label5->Caption(), QStringLiteral("655.96"));
}

QTEST_MAIN(HelpKeyTest)
#include "HelpKeyTest.moc"
