// The window at work, driven by key and mouse events as a user drives it:
// conversions by Enter and by the buttons, the error and plain boxes,
// double-clicks, and the window's first activation. The way keys travel,
// the context menus and F1 have tests of their own.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <clocale>
#include <memory>
#include <string>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "qt/Unit1.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/EntryField.h"
#include "tests/EnvironmentVariableGuard.h"
#include "tests/SeparatorsGuard.h"
#include "tests/qt/FormControls.h"
#include "tests/qt/ImageColours.h"
#include "tests/qt/MessageBoxProbe.h"
#include "tests/qt/ShownWindow.h"
#include "tests/qt/WindowInput.h"

namespace {

bool LocaleInstalled(const char* name) {
  const char* saved = std::setlocale(LC_NUMERIC, nullptr);
  const std::string previous = saved != nullptr ? saved : "C";
  const bool installed = std::setlocale(LC_NUMERIC, name) != nullptr;
  std::setlocale(LC_NUMERIC, previous.c_str());
  return installed;
}

}  // namespace

class WindowBehaviourTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startsWithFocusInEmptyEurosField();
  void enterConverts_data();
  void enterConverts();
  void longEntryKeepsCaretInView_data();
  void longEntryKeepsCaretInView();
  void ctrlEnterBreaksLineAfterConverting();
  void unreadableAmountShowsErrorBox_data();
  void unreadableAmountShowsErrorBox();
  void refusalShowsPlainBoxThenSelectsEntry_data();
  void refusalShowsPlainBoxThenSelectsEntry();
  void refusalByButtonKeepsFocusOnButton();
  void ctrlEnterOnRefusedAmountLosesNoText();
  void typingStopsAtMaxLength();
  void doubleClickClearsRow_data();
  void doubleClickClearsRow();
  void doubleClickOnButtonConvertsTwice();
  void firstActivationSetsDecimalSeparatorOnce();
  void localeChangeEndsForcedDecimalSeparator();

 private:
  ShownWindow window_;
};

void WindowBehaviourTest::initTestCase() { QVERIFY(ShownWindow::PrepareApplication()); }

void WindowBehaviourTest::init() {
  const QString failure = window_.Show();
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void WindowBehaviourTest::cleanup() { window_.Close(); }

void WindowBehaviourTest::startsWithFocusInEmptyEurosField() {
  QCOMPARE(FocusName(window_.Form()), QStringLiteral("Memo1"));
  QVERIFY(window_.Form().Memo1->Text().isEmpty());
  QCOMPARE(window_.Form().Memo1->textCursor().position(), 0);
  QCOMPARE(window_.Form().windowTitle(), QStringLiteral("Valcorin (Dastrelon)"));
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&window_.Form());
  QCOMPARE(shown->role(), QAccessible::Window);
  QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("Valcorin (Dastrelon)"));
}

void WindowBehaviourTest::enterConverts_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QTestEventList>("enter");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("result");

  const QTestEventList enter = Key(Qt::Key_Return);
  // clang-format off
  QTest::newRow("euros 100")                << "Memo1" << "100"     << enter                                                        << "100.00"   << "655.96";
  QTest::newRow("francs 100")               << "Memo2" << "100"     << enter                                                        << "100.00"   << "15.24";
  QTest::newRow("francs, exactly one euro") << "Memo2" << "6.55957" << enter                                                        << "6.56"     << "1.00";
  QTest::newRow("spaces around, cleaned")   << "Memo1" << " 12 "    << enter                                                        << "12.00"    << "78.71";
  QTest::newRow("grouped by thousands")     << "Memo1" << "1000"    << enter                                                        << "1,000.00" << "6,559.57";
  QTest::newRow("negative euros")           << "Memo1" << "-100"    << enter                                                        << "-100.00"  << "-655.96";
  QTest::newRow("empty field: nothing")     << "Memo1" << ""        << enter                                                        << ""         << "?";
  QTest::newRow("keypad Enter")             << "Memo2" << "100"     << Key(Qt::Key_Enter, Qt::KeypadModifier)                       << "100.00"   << "15.24";
  QTest::newRow("Shift+Enter")              << "Memo1" << "100"     << Key(Qt::Key_Return, Qt::ShiftModifier)                       << "100.00"   << "655.96";
  QTest::newRow("Alt+Enter")                << "Memo1" << "100"     << Key(Qt::Key_Return, Qt::AltModifier)                         << "100.00"   << "655.96";
  QTest::newRow("Ctrl+Shift+Enter")         << "Memo2" << "100"     << Key(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier) << "100.00\n" << "15.24";
  // clang-format on
}

void WindowBehaviourTest::enterConverts() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QTestEventList, enter);
  QFETCH(QString, entry);
  QFETCH(QString, result);
  TForm1& form = window_.Form();
  const bool euros = field == QLatin1String("Memo1");
  EntryField* entryField = euros ? form.Memo1 : form.Memo2;
  AutoSizeLabel* resultLabel = euros ? form.Label5 : form.Label6;
  const QRect questionMark = resultLabel->geometry();

  TypeInto(entryField, typed);
  MessageBoxProbe probe([](QDialog& box) { box.reject(); });
  Trigger(enter);

  QVERIFY(!probe.Box().has_value());
  QCOMPARE(entryField->Text(), entry);
  // The caret at the end of the rewritten entry, as the typing left it.
  QCOMPARE(entryField->textCursor().position(), entry.size());
  QCOMPARE(resultLabel->Caption(), result);
  // What assistive tools read: the field's text and the label's caption as
  // its text (its name says which result it is).
  QCOMPARE(QAccessible::queryAccessibleInterface(entryField)->text(QAccessible::Value), entry);
  QAccessibleInterface* shownResult = QAccessible::queryAccessibleInterface(resultLabel);
  QCOMPARE(shownResult->role(), QAccessible::StaticText);
  QVERIFY(shownResult->textInterface() != nullptr);
  QCOMPARE(shownResult->textInterface()->text(0, shownResult->textInterface()->characterCount()),
           result);
  QCOMPARE(resultLabel->geometry().right(), questionMark.right());
  QCOMPARE(NameOf(form, QApplication::focusWidget()), field);
  // The other row is not touched.
  EntryField* otherField = euros ? form.Memo2 : form.Memo1;
  AutoSizeLabel* otherLabel = euros ? form.Label6 : form.Label5;
  QVERIFY(otherField->Text().isEmpty());
  QCOMPARE(otherLabel->Caption(), QStringLiteral("?"));
}

void WindowBehaviourTest::longEntryKeepsCaretInView_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<bool>("refused");
  // clang-format off
  QTest::newRow("converted, rewritten") << "Memo2" << "1234567" << "1,234,567.00" << false;
  QTest::newRow("refused, selected")    << "Memo1" << "9999999" << "9,999,999.00" << true;
  // clang-format on
}

// A rewritten entry wider than the field wraps; the caret stands at its end,
// where the typing left it, and the field shows the caret's line.
void WindowBehaviourTest::longEntryKeepsCaretInView() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, entry);
  QFETCH(bool, refused);
  auto* entryField = static_cast<EntryField*>(ControlNamed(window_.Form(), field));
  TypeInto(entryField, typed);

  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
  PressEnter();
  QCOMPARE(probe.Box().has_value(), refused);
  QVERIFY(BackInWindow(window_.Form()));
  QCoreApplication::processEvents();

  QCOMPARE(entryField->Text(), entry);
  QCOMPARE(SelectedText(entryField), refused ? entry : QString());
  QCOMPARE(entryField->textCursor().position(), entry.size());
  QVERIFY(entryField->document()->firstBlock().layout()->lineCount() > 1);
  QVERIFY(entryField->viewport()->rect().contains(entryField->cursorRect().center()));
}

// The conversion sees the text before the line break, which then goes in at
// the caret, at the end of the rewritten entry; the next conversion finds a
// line break in the entry, which is no amount.
void WindowBehaviourTest::ctrlEnterBreaksLineAfterConverting() {
  TForm1& form = window_.Form();
  TypeInto(form.Memo1, QStringLiteral("100"));
  Send(Key(Qt::Key_Return, Qt::ControlModifier));
  QCOMPARE(form.Label5->Caption(), QStringLiteral("655.96"));
  QCOMPARE(form.Memo1->Text(), QStringLiteral("100.00\n"));

  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
  PressEnter();
  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  QCOMPARE(box->text,
           QStringLiteral("'100.00\n' n'est pas une valeur en virgule flottante correcte."));
  QCOMPARE(form.Memo1->Text(), QStringLiteral("100.00\n"));
  QCOMPARE(form.Label5->Caption(), QStringLiteral("655.96"));
}

void WindowBehaviourTest::unreadableAmountShowsErrorBox_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("trigger");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("entry");

  // clang-format off
  QTest::newRow("letters in francs")      << "Memo2" << "abc"        << "Enter"   << "'abc' n'est pas une valeur en virgule flottante correcte."   << "abc";
  QTest::newRow("spaces only, emptied")   << "Memo1" << "   "        << "Enter"   << "'' n'est pas une valeur en virgule flottante correcte."      << "";
  QTest::newRow("thousands separator")    << "Memo1" << "1,000"      << "Enter"   << "'1,000' n'est pas une valeur en virgule flottante correcte." << "1,000";
  QTest::newRow("overflow in euros")      << "Memo1" << "-1.82E4931" << "Enter"   << "D\u00E9bordement en virgule flottante."                      << "-1.82E4931";
  QTest::newRow("letters, by the button") << "Memo2" << "abc"        << "Button2" << "'abc' n'est pas une valeur en virgule flottante correcte."   << "abc";
  // clang-format on
}

// The box names the failure; the row keeps the entry as cleaned and its
// previous result; the focus comes back and the window goes on working.
void WindowBehaviourTest::unreadableAmountShowsErrorBox() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, trigger);
  QFETCH(QString, shown);
  QFETCH(QString, entry);
  TForm1& form = window_.Form();
  auto* entryField = static_cast<EntryField*>(ControlNamed(form, field));
  AutoSizeLabel* resultLabel = entryField == form.Memo1 ? form.Label5 : form.Label6;
  TypeInto(entryField, QStringLiteral("1"));
  PressEnter();
  const QString previousResult = resultLabel->Caption();
  QVERIFY(previousResult != QLatin1String("?"));
  Send(Key(Qt::Key_A, Qt::ControlModifier));
  Send(Typed(typed));

  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
  if (trigger == QLatin1String("Enter"))
    PressEnter();
  else
    QTest::mouseClick(ControlNamed(form, trigger), Qt::LeftButton);
  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  QCOMPARE(box->objectName, QString(ErrorMessageBoxName));
  QCOMPARE(box->caption, ApplicationTitle());
  QVERIFY(box->hasIcon);
  QCOMPARE(box->text, shown);
  QCOMPARE(box->buttonTexts, QStringList{QStringLiteral("OK")});
  QVERIFY(box->closedByAction);

  QCOMPARE(entryField->Text(), entry);
  QCOMPARE(resultLabel->Caption(), previousResult);
  QVERIFY(BackInWindow(form));
  QCOMPARE(FocusName(form), trigger == QLatin1String("Enter") ? field : trigger);

  entryField->setFocus();
  Send(Key(Qt::Key_A, Qt::ControlModifier));
  Send(Typed(QStringLiteral("2")));
  PressEnter();
  QCOMPARE(entryField->Text(), QStringLiteral("2.00"));
}

void WindowBehaviourTest::refusalShowsPlainBoxThenSelectsEntry_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QTestEventList>("close");
  QTest::addColumn<QString>("entry");

  // clang-format off
  QTest::newRow("euros above the limit, Esc")    << "Memo1" << "152449.0151" << Key(Qt::Key_Escape) << "152,449.02";
  QTest::newRow("francs above the limit, Enter") << "Memo2" << "6559569.935" << Key(Qt::Key_Return) << "6,559,569.94";
  QTest::newRow("francs far above, Space")       << "Memo2" << "9999999"     << Key(Qt::Key_Space)  << "9,999,999.00";
  // clang-format on
}

void WindowBehaviourTest::refusalShowsPlainBoxThenSelectsEntry() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QTestEventList, close);
  QFETCH(QString, entry);
  TForm1& form = window_.Form();
  auto* entryField = static_cast<EntryField*>(ControlNamed(form, field));
  AutoSizeLabel* resultLabel = entryField == form.Memo1 ? form.Label5 : form.Label6;

  TypeInto(entryField, typed);
  MessageBoxProbe probe(MessageBoxProbe::Keys(close));
  PressEnter();
  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  QCOMPARE(box->objectName, QString(PlainMessageBoxName));
  QCOMPARE(box->caption, ApplicationTitle());
  QVERIFY(!box->hasIcon);
  QCOMPARE(box->text, QString::fromLatin1(TooRichMessage));
  QCOMPARE(box->buttonTexts, QStringList{QStringLiteral("OK")});
  QVERIFY(box->closedByAction);

  QCOMPARE(resultLabel->Caption(), QStringLiteral("?"));
  QCOMPARE(entryField->Text(), entry);
  QCOMPARE(SelectedText(entryField), entry);
  QCOMPARE(entryField->textCursor().position(), entry.size());
  QVERIFY(BackInWindow(form));
  QCOMPARE(FocusName(form), field);
}

// Refused from the button, the focus stays there; the selection made in the
// field shows once the keyboard brings the focus back to it.
void WindowBehaviourTest::refusalByButtonKeepsFocusOnButton() {
  TForm1& form = window_.Form();
  TypeInto(form.Memo1, QStringLiteral("152449.0151"));

  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QVERIFY(probe.Box().has_value());
  QCOMPARE(probe.Box()->text, QString::fromLatin1(TooRichMessage));
  QVERIFY(BackInWindow(form));
  QCOMPARE(FocusName(form), QStringLiteral("Button1"));
  QCOMPARE(SelectedText(form.Memo1), QStringLiteral("152,449.02"));
  // Hidden, the selection is drawn as the field's own blue text.
  const QColor highlight = form.Memo1->palette().color(QPalette::Active, QPalette::Highlight);
  const QImage hidden = form.Memo1->viewport()->grab().toImage();
  QVERIFY(HasColour(hidden, QColor(0, 0, 255)));
  QVERIFY(!HasColour(hidden, highlight));

  Send(Key(Qt::Key_Backtab, Qt::ShiftModifier));
  Send(Key(Qt::Key_Backtab, Qt::ShiftModifier));
  QCOMPARE(FocusName(form), QStringLiteral("Memo1"));
  QCOMPARE(SelectedText(form.Memo1), QStringLiteral("152,449.02"));
  QCOMPARE(form.Memo1->textCursor().selectionStart(), 0);
  QCOMPARE(form.Memo1->textCursor().position(), 10);
  QVERIFY(HasColour(form.Memo1->viewport()->grab().toImage(), highlight));
}

// Ctrl+Enter's line break comes while the refusal is on screen, as a key
// already typed would: the entry rewritten after the box keeps the amount,
// and the line break makes that rewriting fail in its turn. No text is lost.
void WindowBehaviourTest::ctrlEnterOnRefusedAmountLosesNoText() {
  TForm1& form = window_.Form();
  TypeInto(form.Memo1, QStringLiteral("999999"));

  std::unique_ptr<MessageBoxProbe> errorProbe;
  MessageBoxProbe refusalProbe([&errorProbe](QDialog& box) {
    errorProbe = std::make_unique<MessageBoxProbe>(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
    MessageBoxProbe::Keys(Key(Qt::Key_Return))(box);
  });
  Trigger(Key(Qt::Key_Return, Qt::ControlModifier));

  QVERIFY(refusalProbe.Box().has_value());
  QCOMPARE(refusalProbe.Box()->text, QString::fromLatin1(TooRichMessage));
  QVERIFY(errorProbe != nullptr);
  QVERIFY(errorProbe->Box().has_value());
  QCOMPARE(errorProbe->Box()->text,
           QStringLiteral("'999999\n' n'est pas une valeur en virgule flottante correcte."));
  QCOMPARE(form.Memo1->Text(), QStringLiteral("999999\n"));
  QCOMPARE(form.Label5->Caption(), QStringLiteral("?"));
}

void WindowBehaviourTest::typingStopsAtMaxLength() {
  TypeInto(window_.Form().Memo2, QStringLiteral("123456789012"));
  QCOMPARE(window_.Form().Memo2->Text(), QStringLiteral("12345678901"));
}

void WindowBehaviourTest::doubleClickClearsRow_data() {
  QTest::addColumn<QString>("field");
  // clang-format off
  QTest::newRow("euros row")  << "Memo1";
  QTest::newRow("francs row") << "Memo2";
  // clang-format on
}

// The clicked row is emptied and its result back to "?" at its first
// size; the other row keeps its amounts; no conversion, no box.
void WindowBehaviourTest::doubleClickClearsRow() {
  QFETCH(QString, field);
  TForm1& form = window_.Form();
  const QRect firstLabel5 = form.Label5->geometry();
  const QRect firstLabel6 = form.Label6->geometry();
  TypeInto(form.Memo1, QStringLiteral("100"));
  PressEnter();
  TypeInto(form.Memo2, QStringLiteral("100"));
  PressEnter();
  const bool euros = field == QLatin1String("Memo1");
  EntryField* cleared = euros ? form.Memo1 : form.Memo2;
  EntryField* kept = euros ? form.Memo2 : form.Memo1;
  AutoSizeLabel* clearedLabel = euros ? form.Label5 : form.Label6;
  AutoSizeLabel* keptLabel = euros ? form.Label6 : form.Label5;
  const QString keptResult = keptLabel->Caption();

  MessageBoxProbe probe([](QDialog& box) { box.reject(); });
  const QPoint onText = cleared->cursorRect().center() - QPoint(10, 0);
  DoubleClick(cleared->viewport(), onText);

  QVERIFY(!probe.Box().has_value());
  QVERIFY(cleared->Text().isEmpty());
  QCOMPARE(clearedLabel->Caption(), QStringLiteral("?"));
  QCOMPARE(clearedLabel->geometry(), euros ? firstLabel5 : firstLabel6);
  QCOMPARE(kept->Text(), QStringLiteral("100.00"));
  QCOMPARE(keptLabel->Caption(), keptResult);
  QCOMPARE(QApplication::focusWidget(), cleared);
}

// Two presses, two conversions: the second reads the first one's rewritten
// entry, which a thousands separator "," makes unreadable.
void WindowBehaviourTest::doubleClickOnButtonConvertsTwice() {
  TForm1& form = window_.Form();
  TypeInto(form.Memo2, QStringLiteral("1000"));
  QSignalSpy clicks(form.Button2, &QPushButton::clicked);

  MessageBoxProbe probe([](QDialog& box) { box.reject(); });
  DoubleClick(form.Button2, form.Button2->rect().center());

  QCOMPARE(clicks.count(), 2);
  QCOMPARE(form.Label6->Caption(), QStringLiteral("152.45"));
  QVERIFY(probe.Box().has_value());
  QCOMPARE(probe.Box()->text,
           QStringLiteral("'1,000.00' n'est pas une valeur en virgule flottante correcte."));
}

// Activated at its first showing, the window forces "." whatever the
// locale gave; coming back to it later (after a box, from another window)
// forces nothing again.
void WindowBehaviourTest::firstActivationSetsDecimalSeparatorOnce() {
  // The shared window has been activated already: this test needs one
  // that has not, made under a locale's separators.
  window_.CloseForm();
  SeparatorsGuard separators(',', ' ');
  TForm1 form;
  QCOMPARE(DecimalSeparator, ',');
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(DecimalSeparator, '.');

  DecimalSeparator = ',';
  TypeInto(form.Memo1, QStringLiteral("9999999"));
  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Escape)));
  PressEnter();
  QVERIFY(probe.Box().has_value());
  QVERIFY(BackInWindow(form));

  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(DecimalSeparator, ',');
}

// Separators loaded again from the locale while the window runs (as a
// platform that announces new settings does) are kept for good: the
// first activation does not come back to force ".".
void WindowBehaviourTest::localeChangeEndsForcedDecimalSeparator() {
  if (!LocaleInstalled("fr_FR.UTF-8"))
    QSKIP("the fr_FR.UTF-8 locale is not installed (scripts/install-deps.sh generates it)");
  TForm1& form = window_.Form();
  QCOMPARE(DecimalSeparator, '.');
  const EnvironmentVariableGuard french("LC_ALL", "fr_FR.UTF-8");
  LoadSeparators();
  QCOMPARE(DecimalSeparator, ',');

  TypeInto(form.Memo1, QStringLiteral("1,5"));
  PressEnter();
  QCOMPARE(form.Memo1->Text(), QStringLiteral("1,50"));
  QCOMPARE(form.Label5->Caption(), QStringLiteral("9,84"));

  Send(Typed(QStringLiteral("x")));
  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
  PressEnter();
  QVERIFY(probe.Box().has_value());
  QVERIFY(BackInWindow(form));
  QCOMPARE(DecimalSeparator, ',');
}

QTEST_MAIN(WindowBehaviourTest)
#include "WindowBehaviourTest.moc"
