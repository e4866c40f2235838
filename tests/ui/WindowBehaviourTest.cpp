// The window at work, driven by key and mouse events as a user drives it:
// conversions by Enter and by the buttons, the error and plain boxes, the
// way keys travel (shortcut, dialog keys, the focused control), the help
// command, double-clicks, context menus, and the window's first activation.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>

#include <clocale>
#include <memory>
#include <optional>
#include <string>

#include "app/ApplicationTitle.h"
#include "app/FrenchTranslation.h"
#include "app/SeparatorReloader.h"
#include "core/AmountText.h"
#include "core/Conversion.h"
#include "tests/EnvironmentVariableGuard.h"
#include "tests/SeparatorsGuard.h"
#include "tests/ui/FormControls.h"
#include "tests/ui/HelpDesktop.h"
#include "tests/ui/ImageColours.h"
#include "tests/ui/MenuItemTexts.h"
#include "tests/ui/MessageBoxProbe.h"
#include "ui/HelpCommand.h"
#include "ui/Unit1.h"
#include "ui/controls/AutoSizeLabel.h"
#include "ui/controls/EntryField.h"
#include "ui/controls/PictureBox.h"

namespace {

// Keys as the keyboard sends them: to the window that has the focus, and
// there to its focused widget, each key after the previous one has been
// handled.
void Send(QTestEventList events) { events.simulate(nullptr); }

// A key that may open a message box goes straight to the focused widget.
// The window's way runs pending events after every key of a chord (Ctrl
// before Enter), which would run a box probe before its box exists.
void Trigger(QTestEventList events) { events.simulate(QApplication::focusWidget()); }

// Makes one press and release for every character. An empty text gives an empty list, so the
// "empty field" row sends nothing before its Enter.
QTestEventList Typed(const QString& text) {
  QTestEventList events;
  events.addKeyClicks(text);
  return events;
}

// The press and the release both carry the modifiers. The list is returned, not sent, so a data
// table can hold it and the test can choose between Send and Trigger.
QTestEventList Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTestEventList events;
  events.addKeyClick(key, modifiers);
  return events;
}

// The keys go without modifiers, each pressed and released before the next.
QTestEventList Keys(std::initializer_list<Qt::Key> keys) {
  QTestEventList events;
  for (const Qt::Key key : keys) events.addKeyClick(key);
  return events;
}

// Knows the four controls that take the focus. Any other widget is given by its class and null as
// "nothing", so a failed comparison still says where the focus went.
QString NameOf(const TForm1& form, const QWidget* widget) {
  for (const char* name : {"Memo1", "Memo2", "Button1", "Button2"})
    if (ControlNamed(form, QLatin1String(name)) == widget) return QLatin1String(name);
  return widget != nullptr ? widget->metaObject()->className() : QStringLiteral("nothing");
}

QString FocusName(const TForm1& form) { return NameOf(form, QApplication::focusWidget()); }

// Types `text` into `field`, as a user who clicked into it would.
void TypeInto(EntryField* field, const QString& text) {
  // Must come first, as Send aims at whatever has the focus. The field is not cleared: the text
  // goes in at its caret or replaces its selection.
  field->setFocus(Qt::MouseFocusReason);
  Send(Typed(text));
}

// Goes through Trigger because a conversion may open a box. A probe has to be made before this
// call, which does not return until the box is closed.
void PressEnter() { Trigger(Key(Qt::Key_Return)); }

// After a box the window gets its activation back; later keys go to it.
bool BackInWindow(TForm1& form) { return QTest::qWaitForWindowActive(&form); }

// Two clicks in quick succession at `at` in `widget`, as the window system
// reports them: press, release, press, release; Qt makes the second press
// a double-click.
void DoubleClick(QWidget* widget, QPoint at) {
  // The clicks go to the native window, so Qt itself picks the widget below and recognises the
  // double-click. Hence the point is translated into window coordinates.
  QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     widget->mapTo(widget->window(), at));
}

// Qt gives a line break inside a selection as U+2029, not as "\n", so compare entries without line
// breaks.
QString SelectedText(const EntryField* field) { return field->textCursor().selectedText(); }

// Stands in for the user in front of a context menu opened with exec():
// records which menu opened where, then does `choose` to it.
class MenuProbe {
 public:
  // Without a choice of its own the probe just closes the menu, which is what ends the exec() the
  // test is waiting in.
  explicit MenuProbe(std::function<void(QMenu&)> choose = [](QMenu& menu) { menu.close(); })
      : choose_(std::move(choose)) {
    // A zero timer fires when events are next processed. For a menu run by exec() that is inside
    // the menu's own loop, so the probe must exist before the menu opens. With context_ as
    // receiver, a probe destroyed early takes its timer with it.
    QTimer::singleShot(0, &context_, [this] { Inspect(); });
  }
  // Stays null when no menu was open at the moment of the look. Tests compare the address with
  // PopupMenu1 and do not use the menu through it.
  QMenu* menu = nullptr;
  QPoint position;
  QStringList items;

 private:
  // Runs once per probe; a second menu needs a second probe.
  void Inspect() {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    position = menu->pos();
    // Position and items are read before the choice is made, since the choice may close the menu.
    items = ItemTexts(*menu);
    choose_(*menu);
  }
  std::function<void(QMenu&)> choose_;
  QObject context_;
};

// The point is in the widget's coordinates and the event carries its screen position as well.
// sendEvent is direct: where the menu is run by exec(), the call returns after the menu has
// closed.
void SendContextMenu(QWidget* widget, QContextMenuEvent::Reason reason, QPoint at) {
  QContextMenuEvent event(reason, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
}

bool LocaleInstalled(const char* name) {
  const char* saved = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because the string setlocale returns may be overwritten by the next call, and that call
  // comes before the restoring one.
  const std::string previous = saved != nullptr ? saved : "C";
  // The one way to learn whether a locale exists is to select it. A failed call changes nothing
  // and gives null; a successful one is undone on the next line.
  const bool installed = std::setlocale(LC_NUMERIC, name) != nullptr;
  std::setlocale(LC_NUMERIC, previous.c_str());
  return installed;
}

}  // namespace

// QTest runs init and cleanup around every data row, so each row has a new window, help directory
// and recorder. The members depend on one another, and cleanup takes them down from the window
// outwards.
class WindowBehaviourTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startsWithFocusInEmptyEurosField();
  void enterConverts_data();
  void enterConverts();
  void longEntryShowsLeadingDigits_data();
  void longEntryShowsLeadingDigits();
  void ctrlEnterBreaksLineAfterConverting();
  void unreadableAmountShowsErrorBox_data();
  void unreadableAmountShowsErrorBox();
  void refusalShowsPlainBoxThenSelectsEntry_data();
  void refusalShowsPlainBoxThenSelectsEntry();
  void refusalByButtonKeepsFocusOnButton();
  void ctrlEnterOnRefusedAmountLosesNoText();
  void dialogKeysMoveFocus_data();
  void dialogKeysMoveFocus();
  void keysOnButton_data();
  void keysOnButton();
  void keysNeverScrollTheWindow_data();
  void keysNeverScrollTheWindow();
  void typingStopsAtMaxLength();
  void f1OpensHelpFromEveryControl_data();
  void f1OpensHelpFromEveryControl();
  void f1WithModifiersDoesNothing_data();
  void f1WithModifiersDoesNothing();
  void f1WithoutHelpFileShowsNothing();
  void doubleClickClearsRow_data();
  void doubleClickClearsRow();
  void doubleClickOnButtonConvertsTwice();
  void contextMenuOutsideFieldsAtPointer_data();
  void contextMenuOutsideFieldsAtPointer();
  void keyboardContextMenuOnButtonAtClientTopLeft_data();
  void keyboardContextMenuOnButtonAtClientTopLeft();
  void fieldContextMenuIsEditingMenu_data();
  void fieldContextMenuIsEditingMenu();
  void otherF10KeysOpenNoMenu_data();
  void otherF10KeysOpenNoMenu();
  void choosingAideOpensHelp();
  void firstActivationSetsDecimalSeparatorOnce();
  void localeChangeEndsForcedDecimalSeparator();

 private:
  std::unique_ptr<DesktopRecorder> desktop_;
  // The directory the program was started in, put back after every test, because init moves into a
  // temporary one.
  QString startDirectory_;
  std::unique_ptr<QTemporaryDir> helpDirectory_;
  // The window of each test, shown and active, with the separators of a C
  // locale: "." and ","; its first activation has run.
  std::optional<SeparatorsGuard> separators_;
  std::unique_ptr<TForm1> form_;
};

void WindowBehaviourTest::initTestCase() {
  InstallApplicationTitle();
  QVERIFY(InstallFrenchTranslation(*qApp));
  // QSignalSpy stores signal arguments as QVariant, so the pointer type that keyDown carries must
  // be known to the meta-type system before a spy watches it.
  qRegisterMetaType<QKeyEvent*>();
  // Must be read before the first init changes the current directory.
  startDirectory_ = QDir::currentPath();
}

// Each test runs in a directory of its own, holding the help file unless
// the test removes it; the desktop is a recorder, so nothing is opened.
// Then the window is made, shown and activated.
void WindowBehaviourTest::init() {
  helpDirectory_ = std::make_unique<QTemporaryDir>();
  // A QVERIFY that fails in init makes QTest skip the test function, so no test runs without its
  // directory, help file or active window.
  QVERIFY(helpDirectory_->isValid());
  QVERIFY(QDir::setCurrent(helpDirectory_->path()));
  QVERIFY(WriteHelpFile(helpDirectory_->path()));
  desktop_ = std::make_unique<DesktopRecorder>();

  // Set before the window is made, so that its construction and first activation already run under
  // these separators.
  separators_.emplace('.', ',');
  form_ = std::make_unique<TForm1>();
  form_->show();
  form_->activateWindow();
  // Waiting here gets the first activation over with before the test's own steps, which could
  // otherwise be overtaken by it.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowBehaviourTest::cleanup() {
  // The window goes first, while the separators and the recorder it worked with are still in
  // place.
  form_.reset();
  separators_.reset();
  desktop_.reset();
  // Leaves the temporary directory before it is deleted: some systems refuse to remove a directory
  // that is in use.
  QDir::setCurrent(startDirectory_);
  helpDirectory_.reset();
}

void WindowBehaviourTest::startsWithFocusInEmptyEurosField() {
  QCOMPARE(FocusName(*form_), QStringLiteral("Memo1"));
  QVERIFY(form_->Memo1->Text().isEmpty());
  QCOMPARE(form_->Memo1->textCursor().position(), 0);
  QCOMPARE(form_->windowTitle(), QStringLiteral("Valcorin (Dastrelon)"));
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(form_.get());
  QCOMPARE(shown->role(), QAccessible::Window);
  QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("Valcorin (Dastrelon)"));
}

// "entry" is the field's text after the conversion and "result" the caption of the label in the
// same row. The results follow from 1 euro = 6.55957 francs: 100 euros give 655.957, shown as
// 655.96, and 100 francs give 15.2449, shown as 15.24.
void WindowBehaviourTest::enterConverts_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QTestEventList>("enter");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("result");

  const QTestEventList enter = Key(Qt::Key_Return);
  QTest::newRow("euros 100") << "Memo1"
                             << "100" << enter << "100.00"
                             << "655.96";
  QTest::newRow("francs 100") << "Memo2"
                              << "100" << enter << "100.00"
                              << "15.24";
  QTest::newRow("francs, exactly one euro") << "Memo2"
                                            << "6.55957" << enter << "6.56"
                                            << "1.00";
  // The spaces are dropped before the amount is read: 12 x 6.55957 = 78.71484, shown as 78.71.
  QTest::newRow("spaces around, cleaned") << "Memo1"
                                          << " 12 " << enter << "12.00"
                                          << "78.71";
  QTest::newRow("grouped by thousands") << "Memo1"
                                        << "1000" << enter << "1,000.00"
                                        << "6,559.57";
  QTest::newRow("negative euros") << "Memo1"
                                  << "-100" << enter << "-100.00"
                                  << "-655.96";
  // An empty field is left alone without a box. A field of spaces is another case, found in the
  // table of unreadable amounts.
  QTest::newRow("empty field: nothing") << "Memo1"
                                        << "" << enter << ""
                                        << "?";
  QTest::newRow("keypad Enter") << "Memo2"
                                << "100" << Key(Qt::Key_Enter, Qt::KeypadModifier) << "100.00"
                                << "15.24";
  QTest::newRow("Shift+Enter") << "Memo1"
                               << "100" << Key(Qt::Key_Return, Qt::ShiftModifier) << "100.00"
                               << "655.96";
  QTest::newRow("Alt+Enter") << "Memo1"
                             << "100" << Key(Qt::Key_Return, Qt::AltModifier) << "100.00"
                             << "655.96";
  // Ctrl adds a line break after the conversion. It goes in at the caret, which by then stands
  // before the rewritten amount, so it comes first in the text.
  QTest::newRow("Ctrl+Shift+Enter")
      << "Memo2"
      << "100" << Key(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier) << "\n100.00"
      << "15.24";
}

void WindowBehaviourTest::enterConverts() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QTestEventList, enter);
  QFETCH(QString, entry);
  QFETCH(QString, result);
  TForm1& form = *form_;
  const bool euros = field == QLatin1String("Memo1");
  EntryField* entryField = euros ? form.Memo1 : form.Memo2;
  AutoSizeLabel* resultLabel = euros ? form.Label5 : form.Label6;
  // Taken while the label still shows "?", to check later that its right edge has not moved.
  const QRect questionMark = resultLabel->geometry();

  TypeInto(entryField, typed);
  // No box is expected. Should one open, rejecting it lets the test go on and fail below instead
  // of waiting for a user.
  MessageBoxProbe probe([](QDialog& box) { box.reject(); });
  Trigger(enter);

  QVERIFY(!probe.Box().has_value());
  QCOMPARE(entryField->Text(), entry);
  QCOMPARE(resultLabel->Caption(), result);
  // What assistive tools read: the field's text and the label's caption as
  // its text (its name says which result it is).
  QCOMPARE(QAccessible::queryAccessibleInterface(entryField)->text(QAccessible::Value), entry);
  QAccessibleInterface* shownResult = QAccessible::queryAccessibleInterface(resultLabel);
  QCOMPARE(shownResult->role(), QAccessible::StaticText);
  QVERIFY(shownResult->textInterface() != nullptr);
  QCOMPARE(shownResult->textInterface()->text(0, shownResult->textInterface()->characterCount()),
           result);
  // Results of different widths share one right edge, as the label grows to the left.
  QCOMPARE(resultLabel->geometry().right(), questionMark.right());
  QCOMPARE(NameOf(form, QApplication::focusWidget()), field);
  // The other row is not touched.
  EntryField* otherField = euros ? form.Memo2 : form.Memo1;
  AutoSizeLabel* otherLabel = euros ? form.Label6 : form.Label5;
  QVERIFY(otherField->Text().isEmpty());
  QCOMPARE(otherLabel->Caption(), QStringLiteral("?"));
}

// Both amounts have seven digits and come back with separators and decimals, 12 characters long,
// which is what makes them wrap. One is converted, the other refused, as the two paths leave the
// selection differently.
void WindowBehaviourTest::longEntryShowsLeadingDigits_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<bool>("refused");
  QTest::newRow("converted, rewritten") << "Memo2"
                                        << "1234567"
                                        << "1,234,567.00" << false;
  QTest::newRow("refused, selected") << "Memo1"
                                     << "9999999"
                                     << "9,999,999.00" << true;
}

// A rewritten entry wider than the field wraps; the caret at its start keeps
// the first line, with the leading digits, in view, and not "234,567.00",
// which reads as another amount.
void WindowBehaviourTest::longEntryShowsLeadingDigits() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, entry);
  QFETCH(bool, refused);
  auto* entryField = static_cast<EntryField*>(ControlNamed(*form_, field));
  TypeInto(entryField, typed);

  // Made for both rows, but only the refused one has a box for it to close.
  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
  PressEnter();
  QCOMPARE(probe.Box().has_value(), refused);
  QVERIFY(BackInWindow(*form_));
  // Lets layout and scrolling settle before the field's geometry is read.
  QCoreApplication::processEvents();

  QCOMPARE(entryField->Text(), entry);
  // After a refusal the whole entry is selected with the caret at its start, so the anchor is at
  // the end. That is why the position below is 0 in both rows.
  QCOMPARE(SelectedText(entryField), refused ? entry : QString());
  QCOMPARE(entryField->textCursor().position(), 0);
  // The entry is a single block; more than one line in its layout means that it has wrapped.
  QVERIFY(entryField->document()->firstBlock().layout()->lineCount() > 1);
  // A new cursor on the document stands at position 0, so this is where the first digit is drawn,
  // whatever the field's own caret does.
  const QRect firstCharacter = entryField->cursorRect(QTextCursor(entryField->document()));
  QVERIFY(entryField->viewport()->rect().contains(firstCharacter.center()));
}

// The conversion sees the text before the line break, which then goes in at
// the caret, at the start of the rewritten entry; the next conversion finds
// a line break in the entry, which is no amount.
void WindowBehaviourTest::ctrlEnterBreaksLineAfterConverting() {
  TForm1& form = *form_;
  TypeInto(form.Memo1, QStringLiteral("100"));
  // This conversion succeeds without a box, so the key can take the window's way.
  Send(Key(Qt::Key_Return, Qt::ControlModifier));
  QCOMPARE(form.Label5->Caption(), QStringLiteral("655.96"));
  QCOMPARE(form.Memo1->Text(), QStringLiteral("\n100.00"));

  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
  PressEnter();
  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  QCOMPARE(box->text,
           QStringLiteral("'\n100.00' n'est pas une valeur en virgule flottante correcte."));
  QCOMPARE(form.Memo1->Text(), QStringLiteral("\n100.00"));
  // The failed second conversion leaves the first result standing.
  QCOMPARE(form.Label5->Caption(), QStringLiteral("655.96"));
}

void WindowBehaviourTest::unreadableAmountShowsErrorBox_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("trigger");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("entry");

  QTest::newRow("letters in francs") << "Memo2"
                                     << "abc"
                                     << "Enter"
                                     << "'abc' n'est pas une valeur en virgule flottante correcte."
                                     << "abc";
  // Cleaning turns the three spaces into nothing, and the box quotes what is left: ''. A field
  // that was empty from the start gets no box.
  QTest::newRow("spaces only, emptied") << "Memo1"
                                        << "   "
                                        << "Enter"
                                        << "'' n'est pas une valeur en virgule flottante correcte."
                                        << "";
  // "," is written into rewritten entries but not accepted when reading, so a grouped amount
  // cannot be converted again as it stands.
  QTest::newRow("thousands separator")
      << "Memo1"
      << "1,000"
      << "Enter"
      << "'1,000' n'est pas une valeur en virgule flottante correcte."
      << "1,000";
  // The text itself is readable. Multiplied by 6.55957 it comes to about -1.194E4932, hence the
  // message about overflow and not the one about the format. Its 10 characters fit into the field.
  QTest::newRow("overflow in euros") << "Memo1"
                                     << "-1.82E4931"
                                     << "Enter"
                                     << "D\u00E9bordement en virgule flottante."
                                     << "-1.82E4931";
  QTest::newRow("letters, by the button")
      << "Memo2"
      << "abc"
      << "Button2"
      << "'abc' n'est pas une valeur en virgule flottante correcte."
      << "abc";
}

// The box names the failure; the row keeps the entry as cleaned and its
// previous result; the focus comes back and the window goes on working.
void WindowBehaviourTest::unreadableAmountShowsErrorBox() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, trigger);
  QFETCH(QString, shown);
  QFETCH(QString, entry);
  TForm1& form = *form_;
  auto* entryField = static_cast<EntryField*>(ControlNamed(form, field));
  AutoSizeLabel* resultLabel = entryField == form.Memo1 ? form.Label5 : form.Label6;
  // A good conversion first gives the label a result other than "?". Otherwise a failure that
  // reset the label could not be told from one that left it alone.
  TypeInto(entryField, QStringLiteral("1"));
  PressEnter();
  const QString previousResult = resultLabel->Caption();
  QVERIFY(previousResult != QLatin1String("?"));
  // Selects the rewritten "1.00", so that the typing that follows replaces it instead of going in
  // beside it.
  Send(Key(Qt::Key_A, Qt::ControlModifier));
  Send(Typed(typed));

  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
  // The column holds either the word Enter or the name of the button to click.
  if (trigger == QLatin1String("Enter"))
    PressEnter();
  else
    QTest::mouseClick(ControlNamed(form, trigger), Qt::LeftButton);
  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  // The error box and the plain box are told apart by object name and icon: this one has an icon,
  // the refusal's has none.
  QCOMPARE(box->objectName, QString(ErrorMessageBoxName));
  QCOMPARE(box->caption, ApplicationTitle());
  QVERIFY(box->hasIcon);
  QCOMPARE(box->text, shown);
  QCOMPARE(box->buttonTexts, QStringList{QStringLiteral("OK")});
  QVERIFY(box->closedByAction);

  QCOMPARE(entryField->Text(), entry);
  QCOMPARE(resultLabel->Caption(), previousResult);
  QVERIFY(BackInWindow(form));
  // Enter leaves the focus in the field and a click moves it to the button; the box gives it back
  // to whichever had it.
  QCOMPARE(FocusName(form), trigger == QLatin1String("Enter") ? field : trigger);

  // A second amount shows that the failure has left nothing behind that blocks later conversions.
  // The field needs the focus again after the button row.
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

  QTest::newRow("euros above the limit, Esc")
      << "Memo1"
      << "152449.0151" << Key(Qt::Key_Escape) << "152,449.02";
  QTest::newRow("francs above the limit, Enter")
      << "Memo2"
      << "6559569.935" << Key(Qt::Key_Return) << "6,559,569.94";
  QTest::newRow("francs far above, Space") << "Memo2"
                                           << "9999999" << Key(Qt::Key_Space) << "9,999,999.00";
}

void WindowBehaviourTest::refusalShowsPlainBoxThenSelectsEntry() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QTestEventList, close);
  QFETCH(QString, entry);
  TForm1& form = *form_;
  auto* entryField = static_cast<EntryField*>(ControlNamed(form, field));
  AutoSizeLabel* resultLabel = entryField == form.Memo1 ? form.Label5 : form.Label6;

  TypeInto(entryField, typed);
  MessageBoxProbe probe(MessageBoxProbe::Keys(close));
  PressEnter();
  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  QCOMPARE(box->objectName, QString(PlainMessageBoxName));
  QCOMPARE(box->caption, ApplicationTitle());
  // A refusal is a plain message, not an error: no icon, and the other object name.
  QVERIFY(!box->hasIcon);
  QCOMPARE(box->text, QString::fromLatin1(TooRichMessage));
  QCOMPARE(box->buttonTexts, QStringList{QStringLiteral("OK")});
  QVERIFY(box->closedByAction);

  // Nothing was converted before, so "?" shows that a refused amount gives no result.
  QCOMPARE(resultLabel->Caption(), QStringLiteral("?"));
  QCOMPARE(entryField->Text(), entry);
  // With the whole entry selected, the next typing replaces the refused amount.
  QCOMPARE(SelectedText(entryField), entry);
  QVERIFY(BackInWindow(form));
  QCOMPARE(FocusName(form), field);
}

// Refused from the button, the focus stays there; the selection made in the
// field shows once the keyboard brings the focus back to it.
void WindowBehaviourTest::refusalByButtonKeepsFocusOnButton() {
  TForm1& form = *form_;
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
  // Grabs the viewport, where the text is drawn, and looks for the colours in the pixels: the
  // field has a selection at this point, but it must not be visible.
  const QImage hidden = form.Memo1->viewport()->grab().toImage();
  QVERIFY(HasColour(hidden, QColor(0, 0, 255)));
  QVERIFY(!HasColour(hidden, highlight));

  // Two steps back through the tab order, from Button1 over Memo2 to Memo1.
  Send(Key(Qt::Key_Backtab, Qt::ShiftModifier));
  Send(Key(Qt::Key_Backtab, Qt::ShiftModifier));
  QCOMPARE(FocusName(form), QStringLiteral("Memo1"));
  // Coming back by keyboard must neither drop the selection nor change it.
  QCOMPARE(SelectedText(form.Memo1), QStringLiteral("152,449.02"));
  QCOMPARE(form.Memo1->textCursor().selectionStart(), 0);
  QVERIFY(HasColour(form.Memo1->viewport()->grab().toImage(), highlight));
}

// Ctrl+Enter's line break comes while the refusal is on screen, as a key
// already typed would: the entry rewritten after the box keeps the amount,
// and the line break makes that rewriting fail in its turn. No text is lost.
void WindowBehaviourTest::ctrlEnterOnRefusedAmountLosesNoText() {
  TForm1& form = *form_;
  TypeInto(form.Memo1, QStringLiteral("999999"));

  // Filled from inside the first box. It stays null if that box never opens, which the check
  // further down reports.
  std::unique_ptr<MessageBoxProbe> errorProbe;
  MessageBoxProbe refusalProbe([&errorProbe](QDialog& box) {
    // The second probe is made while the refusal is on screen, just before it is closed. Made
    // together with the first, it would look at the refusal box; made after Trigger it would be
    // too late, as the second box opens within the same call.
    errorProbe = std::make_unique<MessageBoxProbe>(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
    MessageBoxProbe::Keys(Key(Qt::Key_Return))(box);
  });
  Trigger(Key(Qt::Key_Return, Qt::ControlModifier));

  QVERIFY(refusalProbe.Box().has_value());
  QCOMPARE(refusalProbe.Box()->text, QString::fromLatin1(TooRichMessage));
  QVERIFY(errorProbe != nullptr);
  QVERIFY(errorProbe->Box().has_value());
  // The break follows the digits here, because the entry had not been rewritten and the caret
  // still stood at the end of the typing. After a successful conversion it comes first, as in
  // "\n100.00".
  QCOMPARE(errorProbe->Box()->text,
           QStringLiteral("'999999\n' n'est pas une valeur en virgule flottante correcte."));
  QCOMPARE(form.Memo1->Text(), QStringLiteral("999999\n"));
  QCOMPARE(form.Label5->Caption(), QStringLiteral("?"));
}

// The circle is Memo1, Memo2, Button1, Button2. On a button Right and Down go forward and Left and
// Up go back; in a field the arrows belong to the caret.
void WindowBehaviourTest::dialogKeysMoveFocus_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("focus");

  // Qt normally reports Shift+Tab as Key_Backtab with Shift. The row "Tab with Shift held" sends
  // Key_Tab with Shift instead, which has to go backwards as well.
  const QTestEventList backtab = Key(Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::newRow("Tab: Memo1 to Memo2") << "Memo1" << Key(Qt::Key_Tab) << "Memo2";
  QTest::newRow("Tab three times: to Button2")
      << "Memo1" << Keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}) << "Button2";
  QTest::newRow("Tab after the last wraps") << "Button2" << Key(Qt::Key_Tab) << "Memo1";
  QTest::newRow("Shift+Tab before the first wraps") << "Memo1" << backtab << "Button2";
  QTest::newRow("Shift+Tab: Button1 to Memo2") << "Button1" << backtab << "Memo2";
  QTest::newRow("Tab with Shift held") << "Memo2" << Key(Qt::Key_Tab, Qt::ShiftModifier) << "Memo1";
  QTest::newRow("Ctrl+Tab is no dialog key")
      << "Memo1" << Key(Qt::Key_Tab, Qt::ControlModifier) << "Memo1";
  QTest::newRow("Ctrl+Tab on a button")
      << "Button1" << Key(Qt::Key_Tab, Qt::ControlModifier) << "Button1";
  QTest::newRow("Right on Button1") << "Button1" << Key(Qt::Key_Right) << "Button2";
  QTest::newRow("Down on Button2 wraps") << "Button2" << Key(Qt::Key_Down) << "Memo1";
  QTest::newRow("Left on Button1") << "Button1" << Key(Qt::Key_Left) << "Memo2";
  QTest::newRow("Up on Button1") << "Button1" << Key(Qt::Key_Up) << "Memo2";
  QTest::newRow("Ctrl+Right on Button1")
      << "Button1" << Key(Qt::Key_Right, Qt::ControlModifier) << "Button2";
  QTest::newRow("Alt+Right on Button1: nothing")
      << "Button1" << Key(Qt::Key_Right, Qt::AltModifier) << "Button1";
  QTest::newRow("arrows stay in a field")
      << "Memo1" << Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) << "Memo1";
  QTest::newRow("Esc on a button: nothing") << "Button1" << Key(Qt::Key_Escape) << "Button1";
  QTest::newRow("Esc in a field: nothing") << "Memo2" << Key(Qt::Key_Escape) << "Memo2";
}

// No key of this table types anything.
void WindowBehaviourTest::dialogKeysMoveFocus() {
  QFETCH(QString, start);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, focus);
  TForm1& form = *form_;
  ControlNamed(form, start)->setFocus(Qt::OtherFocusReason);

  Send(keys);

  QCOMPARE(FocusName(form), focus);
  // Shows that a key which moved no focus did not end up as text either, such as a tab character
  // from Ctrl+Tab.
  QVERIFY(form.Memo1->Text().isEmpty());
  QVERIFY(form.Memo2->Text().isEmpty());
}

// Enter and Space press the button when they come without Shift, Ctrl or Alt. The keypad modifier
// just tells where the key is and does not count as one of these.
void WindowBehaviourTest::keysOnButton_data() {
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<bool>("pressed");

  QTest::newRow("Enter presses") << Key(Qt::Key_Return) << true;
  QTest::newRow("keypad Enter presses") << Key(Qt::Key_Enter, Qt::KeypadModifier) << true;
  QTest::newRow("Space presses") << Key(Qt::Key_Space) << true;
  QTest::newRow("Shift+Enter: nothing") << Key(Qt::Key_Return, Qt::ShiftModifier) << false;
  QTest::newRow("Ctrl+Enter: nothing") << Key(Qt::Key_Return, Qt::ControlModifier) << false;
  QTest::newRow("Alt+Enter: nothing") << Key(Qt::Key_Return, Qt::AltModifier) << false;
  QTest::newRow("Esc: nothing") << Key(Qt::Key_Escape) << false;
  QTest::newRow("a letter: nothing") << Typed(QStringLiteral("x")) << false;
}

void WindowBehaviourTest::keysOnButton() {
  QFETCH(QTestEventList, keys);
  QFETCH(bool, pressed);
  TForm1& form = *form_;
  // Gives the button something to convert, so a press can be seen in both the entry and the
  // result.
  TypeInto(form.Memo1, QStringLiteral("100"));
  form.Button1->setFocus(Qt::TabFocusReason);

  Send(keys);

  // Not pressed, the entry stays "100" as typed. A conversion would have rewritten it as "100.00",
  // even if the label had failed to change.
  QCOMPARE(form.Label5->Caption(), pressed ? QStringLiteral("655.96") : QStringLiteral("?"));
  QCOMPARE(form.Memo1->Text(), pressed ? QStringLiteral("100.00") : QStringLiteral("100"));
  QCOMPARE(FocusName(form), QStringLiteral("Button1"));
}

// Qt hands a key that the focused widget ignores on to its parents, so what a control leaves may
// reach the window with the scroll bars.
void WindowBehaviourTest::keysNeverScrollTheWindow_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QTestEventList>("keys");

  QTest::newRow("arrows and paging in an empty field")
      << "Memo1"
      << Keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up,
               Qt::Key_PageUp});
  QTest::newRow("keys a button leaves")
      << "Button1" << Keys({Qt::Key_PageDown, Qt::Key_End, Qt::Key_F5, Qt::Key_Escape});
  QTest::newRow("Shift+Enter on a button") << "Button1" << Key(Qt::Key_Return, Qt::ShiftModifier);
}

// With the window too small for its controls the scroll bars show; a key
// that no control uses must not scroll them.
void WindowBehaviourTest::keysNeverScrollTheWindow() {
  QFETCH(QString, start);
  QFETCH(QTestEventList, keys);
  TForm1& form = *form_;
  // Less than the 402 x 111 the controls need, so both bars have something to scroll.
  form.resize(300, 80);
  QCoreApplication::processEvents();
  QVERIFY(form.HorzScrollBar()->isVisible());
  QVERIFY(form.VertScrollBar()->isVisible());
  QWidget* control = ControlNamed(form, start);
  control->setFocus(Qt::OtherFocusReason);
  // Read after the focus is set, since bringing a control into view may scroll by itself. What
  // follows measures the keys alone.
  const int horizontal = form.HorzScrollBar()->value();
  const int vertical = form.VertScrollBar()->value();

  Send(keys);

  QCOMPARE(form.HorzScrollBar()->value(), horizontal);
  QCOMPARE(form.VertScrollBar()->value(), vertical);
  QCOMPARE(QApplication::focusWidget(), control);
}

void WindowBehaviourTest::typingStopsAtMaxLength() {
  // Twelve digits against a limit of 11: the last one is dropped and the first eleven stay.
  TypeInto(form_->Memo2, QStringLiteral("123456789012"));
  QCOMPARE(form_->Memo2->Text(), QStringLiteral("12345678901"));
}

void WindowBehaviourTest::f1OpensHelpFromEveryControl_data() {
  QTest::addColumn<QString>("start");
  QTest::newRow("Memo1") << "Memo1";
  QTest::newRow("Memo2") << "Memo2";
  QTest::newRow("Button1") << "Button1";
  QTest::newRow("Button2") << "Button2";
}

// The help opens, and no field sees the key: no key-down handler runs, and
// the texts and selections stay as they were.
void WindowBehaviourTest::f1OpensHelpFromEveryControl() {
  QFETCH(QString, start);
  TForm1& form = *form_;
  TypeInto(form.Memo1, QStringLiteral("12"));
  // Selects the "2" before the caret. Without a selection the test could not tell whether the key
  // had disturbed one.
  Send(Key(Qt::Key_Left, Qt::ShiftModifier));
  TypeInto(form.Memo2, QStringLiteral("34"));
  ControlNamed(form, start)->setFocus(Qt::OtherFocusReason);
  // The spies start after the typing, so the keys typed above are not counted and F1 alone could
  // raise the sum.
  QSignalSpy memo1Keys(form.Memo1, &EntryField::keyDown);
  QSignalSpy memo2Keys(form.Memo2, &EntryField::keyDown);

  Send(Key(Qt::Key_F1));

  QCOMPARE(desktop_->opened.size(), 1);
  // The path has to be absolute although the help file is looked for in the current directory,
  // which init has set to the temporary one.
  QCOMPARE(desktop_->opened.front().toLocalFile(),
           QDir(helpDirectory_->path()).absoluteFilePath(QStringLiteral("Valcorin.txt")));
  QCOMPARE(memo1Keys.count() + memo2Keys.count(), 0);
  QCOMPARE(form.Memo1->Text(), QStringLiteral("12"));
  QCOMPARE(SelectedText(form.Memo1), QStringLiteral("2"));
  QCOMPARE(form.Memo2->Text(), QStringLiteral("34"));
  QCOMPARE(FocusName(form), start);
}

void WindowBehaviourTest::f1WithModifiersDoesNothing_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("Shift+F1 in a field") << "Memo1" << Qt::KeyboardModifiers(Qt::ShiftModifier);
  QTest::newRow("Ctrl+F1 in a field") << "Memo2" << Qt::KeyboardModifiers(Qt::ControlModifier);
  QTest::newRow("Alt+F1 in a field") << "Memo1" << Qt::KeyboardModifiers(Qt::AltModifier);
  QTest::newRow("Shift+F1 on a button") << "Button1" << Qt::KeyboardModifiers(Qt::ShiftModifier);
  QTest::newRow("Ctrl+F1 on a button") << "Button2" << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void WindowBehaviourTest::f1WithModifiersDoesNothing() {
  QFETCH(QString, start);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TForm1& form = *form_;
  TypeInto(form.Memo1, QStringLiteral("12"));
  ControlNamed(form, start)->setFocus(Qt::OtherFocusReason);

  // Closes a box that should not appear, so that a wrong reaction ends in a failed check and not
  // in a hanging test.
  MessageBoxProbe probe([](QDialog& box) { box.reject(); });
  Trigger(Key(Qt::Key_F1, modifiers));

  QVERIFY(desktop_->opened.isEmpty());
  QVERIFY(!probe.Box().has_value());
  QCOMPARE(form.Memo1->Text(), QStringLiteral("12"));
  // The window must still be the active one: no other window has opened and taken its place.
  QVERIFY(QApplication::activeWindow() == &form);
  QCOMPARE(FocusName(form), start);
}

void WindowBehaviourTest::f1WithoutHelpFileShowsNothing() {
  TForm1& form = *form_;
  // The relative name reaches the file written by init, because the current directory is this
  // test's own. It must be gone before F1 is pressed.
  QVERIFY(QFile::remove(QString::fromLatin1(HelpFileName)));

  MessageBoxProbe probe([](QDialog& box) { box.reject(); });
  Send(Key(Qt::Key_F1));

  QVERIFY(desktop_->opened.isEmpty());
  QVERIFY(!probe.Box().has_value());
  // A missing help file is passed over in silence, and the window goes on converting as before.
  TypeInto(form.Memo1, QStringLiteral("100"));
  PressEnter();
  QCOMPARE(form.Label5->Caption(), QStringLiteral("655.96"));
}

void WindowBehaviourTest::doubleClickClearsRow_data() {
  QTest::addColumn<QString>("field");
  QTest::newRow("euros row") << "Memo1";
  QTest::newRow("francs row") << "Memo2";
}

// The clicked row is emptied and its result back to "?" at its first
// size; the other row keeps its amounts; no conversion, no box.
void WindowBehaviourTest::doubleClickClearsRow() {
  QFETCH(QString, field);
  TForm1& form = *form_;
  // Both positions are taken while the labels show "?", which is the state the cleared row has to
  // return to exactly.
  const QRect firstLabel5 = form.Label5->geometry();
  const QRect firstLabel6 = form.Label6->geometry();
  // Both rows are filled, so that clearing too much shows as well as clearing too little.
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
  // cursorRect() is in the coordinates of the viewport, so the point belongs to that widget and
  // not to the field around it.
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
  // The first click turns "1000" into "1,000.00" and gives 1000 / 6.55957 = 152.449, shown as
  // 152.45. The second fails on the comma and leaves that result in the label.
  TForm1& form = *form_;
  TypeInto(form.Memo2, QStringLiteral("1000"));
  // Counts presses whatever their outcome, so both clicks show here although the second converts
  // nothing.
  QSignalSpy clicks(form.Button2, &QPushButton::clicked);

  MessageBoxProbe probe([](QDialog& box) { box.reject(); });
  DoubleClick(form.Button2, form.Button2->rect().center());

  QCOMPARE(clicks.count(), 2);
  QCOMPARE(form.Label6->Caption(), QStringLiteral("152.45"));
  QVERIFY(probe.Box().has_value());
  QCOMPARE(probe.Box()->text,
           QStringLiteral("'1,000.00' n'est pas une valeur en virgule flottante correcte."));
}

void WindowBehaviourTest::contextMenuOutsideFieldsAtPointer_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QPoint>("at");
  QTest::newRow("result label") << "Label5" << QPoint(3, 5);
  QTest::newRow("\"=\" label") << "Label2" << QPoint(2, 2);
  QTest::newRow("picture") << "Image1" << QPoint(8, 10);
  QTest::newRow("button") << "Button1" << QPoint(20, 10);
  // The one row that is not a visible control: the point lies on the empty area between the two
  // rows of controls.
  QTest::newRow("background") << "Surface" << QPoint(200, 60);
}

void WindowBehaviourTest::contextMenuOutsideFieldsAtPointer() {
  QFETCH(QString, control);
  QFETCH(QPoint, at);
  TForm1& form = *form_;
  QWidget* widget = ControlNamed(form, control);

  // Must exist before the event is sent: the menu runs its own loop inside that call and the probe
  // is what closes it.
  MenuProbe menu;
  SendContextMenu(widget, QContextMenuEvent::Mouse, at);

  QCOMPARE(menu.menu, form.PopupMenu1);
  // For the mouse the menu opens at the pointer, whichever child was clicked.
  QCOMPARE(menu.position, widget->mapToGlobal(at));
  QCOMPARE(menu.items, QStringList{QStringLiteral("Aide")});
  // Opening the menu must not yet open the help; that takes choosing the item.
  QVERIFY(desktop_->opened.isEmpty());
}

void WindowBehaviourTest::keyboardContextMenuOnButtonAtClientTopLeft_data() {
  QTest::addColumn<QString>("request");
  QTest::newRow("menu key") << "menu key";
  QTest::newRow("Shift+F10") << "Shift+F10";
}

// Two ways to ask for the same menu, differing in when it opens. The menu key is sent as a
// context-menu event and the menu opens during the call, so its probe is made first.
void WindowBehaviourTest::keyboardContextMenuOnButtonAtClientTopLeft() {
  QFETCH(QString, request);
  TForm1& form = *form_;
  form.Button2->setFocus(Qt::TabFocusReason);

  std::unique_ptr<MenuProbe> menu;
  if (request == QLatin1String("Shift+F10")) {
    // The menu opens once the key has been handled, after which the
    // probe looks at it.
    Trigger(Key(Qt::Key_F10, Qt::ShiftModifier));
    menu = std::make_unique<MenuProbe>();
    QCoreApplication::processEvents();
  } else {
    menu = std::make_unique<MenuProbe>();
    // The point (10, 10) is given only because the event needs one. The menu must open at the top
    // left of the window's client area all the same.
    SendContextMenu(form.Button2, QContextMenuEvent::Keyboard, QPoint(10, 10));
  }

  QCOMPARE(menu->menu, form.PopupMenu1);
  QCOMPARE(menu->position, form.mapToGlobal(QPoint(0, 0)));
}

void WindowBehaviourTest::fieldContextMenuIsEditingMenu_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("request");
  QTest::newRow("right-click in Memo1") << "Memo1"
                                        << "right-click";
  QTest::newRow("right-click in Memo2") << "Memo2"
                                        << "right-click";
  QTest::newRow("menu key in Memo2") << "Memo2"
                                     << "menu key";
  QTest::newRow("Shift+F10 in Memo1") << "Memo1"
                                      << "Shift+F10";
}

void WindowBehaviourTest::fieldContextMenuIsEditingMenu() {
  QFETCH(QString, field);
  QFETCH(QString, request);
  TForm1& form = *form_;
  auto* entryField = static_cast<EntryField*>(ControlNamed(form, field));
  entryField->setFocus(Qt::OtherFocusReason);
  Send(Typed(QStringLiteral("12")));
  // Collects the keys the field announces. The check for F10 is made in the Shift+F10 case alone,
  // as the other two requests send no key.
  QList<int> keysDown;
  connect(entryField, &EntryField::keyDown, entryField,
          [&](QKeyEvent* event) { keysDown << event->key(); });

  if (request == QLatin1String("Shift+F10")) {
    Send(Key(Qt::Key_F10, Qt::ShiftModifier));
    QCoreApplication::processEvents();
    // The field's key-down hook has seen the key first, as any key.
    QCOMPARE(keysDown.count(int(Qt::Key_F10)), 1);
  } else if (request == QLatin1String("menu key")) {
    // A keyboard request goes to the field that has the focus, a mouse request to the viewport,
    // the widget under the pointer.
    SendContextMenu(entryField, QContextMenuEvent::Keyboard, entryField->cursorRect().center());
  } else {
    SendContextMenu(entryField->viewport(), QContextMenuEvent::Mouse, QPoint(30, 10));
  }

  // The field's menu is still open when the request returns, so it can be looked at directly and
  // needs no probe, unlike the window's menu.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QVERIFY(menu != form.PopupMenu1);
  // Six items: the field's menu has no redo entry, which Qt's own editing menu does have.
  QCOMPARE(ItemTexts(*menu), (QStringList{"Annuler", "Couper", "Copier", "Coller", "Supprimer",
                                          "Tout s\u00E9lectionner"}));
  // The popup would otherwise stay open past the end of the row. Closing it without a choice must
  // leave the text alone.
  menu->close();
  QCOMPARE(entryField->Text(), QStringLiteral("12"));
}

// F10 alone and with Ctrl or Alt beside Shift is no context-menu request.
void WindowBehaviourTest::otherF10KeysOpenNoMenu_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("F10 in a field") << "Memo1" << Qt::KeyboardModifiers(Qt::NoModifier);
  QTest::newRow("Ctrl+Shift+F10 in a field")
      << "Memo2" << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
  QTest::newRow("F10 on a button") << "Button1" << Qt::KeyboardModifiers(Qt::NoModifier);
  QTest::newRow("Alt+Shift+F10 on a button")
      << "Button2" << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier);
}

void WindowBehaviourTest::otherF10KeysOpenNoMenu() {
  QFETCH(QString, control);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TForm1& form = *form_;
  ControlNamed(form, control)->setFocus(Qt::TabFocusReason);

  // The key goes first and the probe looks afterwards, in the same order as for Shift+F10, whose
  // menu opens once the key has been handled. An unwanted menu would thus be found.
  Trigger(Key(Qt::Key_F10, modifiers));
  MenuProbe menu;
  QCoreApplication::processEvents();

  // Null means that the probe ran and found no popup. The next check confirms it without the
  // probe.
  QCOMPARE(menu.menu, nullptr);
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  QCOMPARE(FocusName(form), control);
}

// The access key A chooses the one item.
void WindowBehaviourTest::choosingAideOpensHelp() {
  TForm1& form = *form_;

  // The key goes to the open menu itself, and A is the access key in "&Aide". Choosing the item
  // closes the menu, which ends its loop.
  MenuProbe menu([](QMenu& opened) { QTest::keyClick(&opened, Qt::Key_A); });
  SendContextMenu(form.Label6, QContextMenuEvent::Mouse, QPoint(2, 2));

  QCOMPARE(menu.menu, form.PopupMenu1);
  QCOMPARE(desktop_->opened.size(), 1);
  QVERIFY(!form.PopupMenu1->isVisible());
}

// Activated at its first showing, the window forces "." whatever the
// locale gave; coming back to it later (after a box, from another window)
// forces nothing again.
void WindowBehaviourTest::firstActivationSetsDecimalSeparatorOnce() {
  // The shared window has been activated already: this test needs one
  // that has not, made under a locale's separators.
  form_.reset();
  // Lies inside the guard that init made: this one is undone at the end of the test, the other in
  // cleanup.
  SeparatorsGuard separators(',', ' ');
  TForm1 form;
  // Making the window must not touch the separator; the change is tied to activation.
  QCOMPARE(DecimalSeparator, ',');
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(DecimalSeparator, '.');

  // Put back to "," by hand as a marker. If any later activation forced the separator again, the
  // last check would find ".".
  DecimalSeparator = ',';
  // An amount above the limit brings up a box, and closing it activates the window a second time.
  TypeInto(form.Memo1, QStringLiteral("9999999"));
  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Escape)));
  PressEnter();
  QVERIFY(probe.Box().has_value());
  QVERIFY(BackInWindow(form));

  // The other way to lose and regain activation: a second top-level window takes it, and the form
  // asks for it back.
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(DecimalSeparator, ',');
}

// A new locale announced while the window runs takes over both separators
// for good.
void WindowBehaviourTest::localeChangeEndsForcedDecimalSeparator() {
  // Checked first, because without the locale the separators could not change and the test would
  // fail for a reason outside the program.
  if (!LocaleInstalled("fr_FR.UTF-8"))
    QSKIP("the fr_FR.UTF-8 locale is not installed (scripts/install-deps.sh generates it)");
  TForm1& form = *form_;
  QCOMPARE(DecimalSeparator, '.');
  // In place before the event is posted, so the environment already names the French locale when
  // the change is handled. The guard lasts until the end of the test.
  const EnvironmentVariableGuard french("LC_ALL", "fr_FR.UTF-8");
  const std::unique_ptr<SeparatorReloader> reloader = std::make_unique<SeparatorReloader>();

  // postEvent takes ownership of the event, so it must come from new. It is delivered by the
  // processEvents call that follows.
  QCoreApplication::postEvent(qApp, new QEvent(QEvent::LocaleChange));
  QCoreApplication::processEvents();
  QCOMPARE(DecimalSeparator, ',');

  // "," now works for reading and for writing: 1.5 x 6.55957 = 9.839355, shown as "9,84".
  TypeInto(form.Memo1, QStringLiteral("1,5"));
  PressEnter();
  QCOMPARE(form.Memo1->Text(), QStringLiteral("1,50"));
  QCOMPARE(form.Label5->Caption(), QStringLiteral("9,84"));

  // The caret stands at the start of the rewritten entry, so this makes "x1,50", which cannot be
  // read and brings up a box.
  Send(Typed(QStringLiteral("x")));
  MessageBoxProbe probe(MessageBoxProbe::Keys(Key(Qt::Key_Return)));
  PressEnter();
  QVERIFY(probe.Box().has_value());
  // Closing the box activates the window again. The separator is read after that, to show that the
  // activation has not brought "." back.
  QVERIFY(BackInWindow(form));
  QCOMPARE(DecimalSeparator, ',');
}

// Makes the QApplication before any slot runs; initTestCase already uses it through qApp.
QTEST_MAIN(WindowBehaviourTest)
#include "WindowBehaviourTest.moc"
