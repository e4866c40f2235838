// The plain box and the error box: what they show, how they close, and what
// they leave behind.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <string>

#include "core/Conversion.h"
#include "qt/MessageBoxes.h"
#include "qt/program/ApplicationTitle.h"
#include "tests/qt/MessageBoxProbe.h"

namespace {

// Opens the plain and the error message box and checks what they show, how they close and what
// they leave behind. The call that shows a box returns only once the box is closed, so a test arms
// a MessageBoxProbe first; its timer fires while the box is open, records it in a SeenBox and runs
// the closing action given to it. The checks then read that record through Box(), when the box
// itself is gone. BoxKind lets a table row pick the box, and errorBoxText tests the wording alone
// without opening one.
enum class BoxKind { Plain, Error };

// The same input can be shown differently by the two: the error box may add a full stop, the plain
// box shows the text unchanged.
void Show(BoxKind kind, const std::string& text) {
  if (kind == BoxKind::Plain) {
    ShowPlainMessage(text);
  } else {
    ShowErrorMessage(text);
  }
}

// Closes the box without going through its button or the keyboard, for tests in which the way of
// closing does not matter.
void Accept(QDialog& box) { box.accept(); }

// The button is found by its object name, so the test does not depend on the caption or on where
// the button lies.
void ClickOk(QDialog& box) {
  QTest::mouseClick(box.findChild<QPushButton*>(MessageOkButtonName), Qt::LeftButton);
}

// What the window manager asks for on the close box and on Alt+F4.
void CloseWindow(QDialog& box) { box.close(); }

// A press and a release. Both are needed for Space, on which a Qt button clicks only when the key
// comes up again.
QTestEventList KeyClick(Qt::Key key) {
  QTestEventList events;
  events.addKeyClick(key);
  return events;
}

// A top-level window with two fields, active, the focus in the second.
struct WindowWithFocus {
  // Declared before the fields because it is their parent and must exist when they are created. It
  // also deletes them, so the fixture has no destructor; a test may delete a field earlier, since
  // Qt then takes it off the parent's list.
  QWidget window;
  QLineEdit* first = new QLineEdit(&window);
  QLineEdit* second = new QLineEdit(&window);

  WindowWithFocus() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
  }
  // The order matters: QApplication::focusWidget() names a widget only in the active window, so
  // the window must be active before the focus is checked. False means the starting position was
  // not reached and the test would prove nothing.
  bool ShowWithFocusInSecond() {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
      return false;
    }
    second->setFocus();
    return QApplication::focusWidget() == second;
  }
};

}  // namespace

// Makes the two types usable as table columns. It has to stand outside the unnamed namespace and
// before the first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(BoxKind)
Q_DECLARE_METATYPE(MessageBoxProbe::Action)

class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  // The boxes are captioned with the title the program installs at its start.
  void initTestCase() { InstallApplicationTitle(); }
  void plainBoxShowsTextAloneUnderTheTitle();
  void errorBoxShowsCriticalIconAndFullStop();
  void bothBoxesDescribeThemselvesToAssistiveTools_data();
  void bothBoxesDescribeThemselvesToAssistiveTools();
  void errorBoxText_data();
  void errorBoxText();
  void textIsWindows1252AndNeverMarkup_data();
  void textIsWindows1252AndNeverMarkup();
  void everyWayOfClosingCloses_data();
  void everyWayOfClosingCloses();
  void boxIsDestroyedWhenClosed();
  void longTextWrapsWithinHalfTheScreen();
  void shortTextKeepsTheBoxNarrow();
  void boxIsCentredOnTheScreen();
  void otherWindowsTakeNoInputWhileOpen();
  void focusReturnsToTheWidgetThatHadIt();
  void focusWidgetGoneMeanwhileIsNoHarm();
};

void MessageBoxesTest::plainBoxShowsTextAloneUnderTheTitle() {
  MessageBoxProbe probe(Accept);
  ShowPlainMessage(TooRichMessage);

  const auto& box = probe.Box();
  // Empty when no modal dialog was open as the probe fired. It is checked first in the tests
  // because the lines after it read through the optional.
  QVERIFY(box.has_value());
  QCOMPARE(box->objectName, QString(PlainMessageBoxName));
  QCOMPARE(box->caption, ApplicationTitle());
  QVERIFY(!box->hasIcon);
  QCOMPARE(box->text, QStringLiteral("Houla ! Tu es trop riche pour moi !"));
  // The whole list is compared, so a second button would fail the test just as a missing or
  // renamed one would.
  QCOMPARE(box->buttonTexts, QStringList{QStringLiteral("OK")});
  QVERIFY(box->okIsDefault);
  QVERIFY(box->focusOnOk);
}

void MessageBoxesTest::errorBoxShowsCriticalIconAndFullStop() {
  MessageBoxProbe probe(Accept);
  // Passed without a full stop; the one expected below is added by the box, since the last letter
  // lies above '.' in the character codes.
  ShowErrorMessage("'abc' n'est pas une valeur en virgule flottante correcte");

  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  QCOMPARE(box->objectName, QString(ErrorMessageBoxName));
  QCOMPARE(box->caption, ApplicationTitle());
  QVERIFY(box->hasIcon);
  QCOMPARE(box->text, QStringLiteral("'abc' n'est pas une valeur en virgule flottante correcte."));
  QCOMPARE(box->buttonTexts, QStringList{QStringLiteral("OK")});
  QVERIFY(box->okIsDefault);
  QVERIFY(box->focusOnOk);
}

void MessageBoxesTest::bothBoxesDescribeThemselvesToAssistiveTools_data() {
  QTest::addColumn<BoxKind>("kind");
  QTest::addColumn<QString>("text");
  // clang-format off
  QTest::newRow("plain box") << BoxKind::Plain << QStringLiteral("Houla ! Tu es trop riche pour moi !");
  QTest::newRow("error box") << BoxKind::Error << QStringLiteral("'abc' n'est pas une valeur en virgule flottante correcte.");
  // clang-format on
}

// A screen reader reads a box as it reads a message box: an alert named by
// its title, then the one label that holds its text, then its button. The
// text is nowhere else (a description holding it too was read twice). (The
// alert the box sends as it shows reaches only an active accessibility
// bridge, which the offscreen platform has not.)
void MessageBoxesTest::bothBoxesDescribeThemselvesToAssistiveTools() {
  QFETCH(BoxKind, kind);
  QFETCH(QString, text);
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  QString description;
  QStringList textsShown;
  // The accessible objects exist only as long as the box, so everything is copied into the locals
  // here, before accept() closes it. Capturing by reference is sound because the probe runs during
  // the Show call below, while the locals are alive.
  MessageBoxProbe probe([&](QDialog& box) {
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&box);
    role = shown->role();
    name = shown->text(QAccessible::Name);
    description = shown->text(QAccessible::Description);
    for (int index = 0; index < shown->childCount(); ++index) {
      QAccessibleInterface* child = shown->child(index);
      if (child->role() == QAccessible::StaticText) textsShown << child->text(QAccessible::Name);
    }
    box.accept();
  });
  // The error text goes in without the full stop that its row expects to find on the label.
  Show(kind, kind == BoxKind::Plain
                 ? std::string(TooRichMessage)
                 : std::string("'abc' n'est pas une valeur en virgule flottante correcte"));

  QVERIFY(probe.Box().has_value());
  QCOMPARE(role, QAccessible::AlertMessage);
  QCOMPARE(name, ApplicationTitle());
  QVERIFY(description.isEmpty());
  // Counts the labels that carry this text, not all labels, so an additional one with other text
  // would not disturb the check.
  QCOMPARE(textsShown.count(text), 1);
}

void MessageBoxesTest::errorBoxText_data() {
  // Bytes and not QString, because the rule works on the message before it is decoded and some
  // rows end in a byte above 0x7F.
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QByteArray>("shown");

  // Above 46 ('.'): a full stop follows.
  // clang-format off
  QTest::newRow("letter")                  << QByteArray("correcte")     << QByteArray("correcte.");
  QTest::newRow("digit")                   << QByteArray("42")           << QByteArray("42.");
  QTest::newRow("colon")                   << QByteArray("Erreur :")     << QByteArray("Erreur :.");
  QTest::newRow("question mark")           << QByteArray("Vraiment ?")   << QByteArray("Vraiment ?.");
  // '/' is 47 and '.' is 46, so this row and the one for the full stop itself hold the limit from
  // both sides.
  QTest::newRow("slash, first code above") << QByteArray("1/")           << QByteArray("1/.");
  // 0xE9 is 233, but read as a signed char it is -23, which is below 46. The code must be compared
  // unsigned or accented endings would lose their full stop; the two rows after this one guard the
  // same point.
  QTest::newRow("e acute 0xE9")            << QByteArray("flottant\xE9") << QByteArray("flottant\xE9.");
  QTest::newRow("euro sign 0x80")          << QByteArray("5 \x80")       << QByteArray("5 \x80.");
  QTest::newRow("no-break space 0xA0")     << QByteArray("5\xA0")        << QByteArray("5\xA0.");
  // 46 and below: as it is.
  QTest::newRow("full stop itself")        << QByteArray("Fini.")        << QByteArray("Fini.");
  QTest::newRow("hyphen")                  << QByteArray("a-")           << QByteArray("a-");
  QTest::newRow("comma")                   << QByteArray("a,")           << QByteArray("a,");
  QTest::newRow("closing parenthesis")     << QByteArray("(a)")          << QByteArray("(a)");
  QTest::newRow("apostrophe")              << QByteArray("'a'")          << QByteArray("'a'");
  // '!' is 33 and '?' is 63, which is why an exclamation stays as it is while the question above
  // gets a full stop.
  QTest::newRow("exclamation mark")        << QByteArray("Houla !")      << QByteArray("Houla !");
  QTest::newRow("space")                   << QByteArray("a ")           << QByteArray("a ");
  // Only the very last byte decides. Here it is the line feed, 10, although the letter before it
  // would have called for a full stop.
  QTest::newRow("line break")              << QByteArray("a\r\n")        << QByteArray("a\r\n");
  // There is no last byte to look at, and the text must come back empty rather than as a lone full
  // stop.
  QTest::newRow("empty")                   << QByteArray("")             << QByteArray("");
  // clang-format on
}

void MessageBoxesTest::errorBoxText() {
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, shown);
  QCOMPARE(QByteArray::fromStdString(ErrorBoxText(message.toStdString())), shown);
}

void MessageBoxesTest::textIsWindows1252AndNeverMarkup_data() {
  QTest::addColumn<BoxKind>("kind");
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QString>("shown");

  // clang-format off
  QTest::newRow("plain box, markup shown as typed")          << BoxKind::Plain << QByteArray("<b>gras</b> & <i>x</i>")                                           << QStringLiteral("<b>gras</b> & <i>x</i>");
  QTest::newRow("error box, quoted markup shown as typed")   << BoxKind::Error << QByteArray("'<img src=x>' n'est pas une valeur en virgule flottante correcte") << QStringLiteral("'<img src=x>' n'est pas une valeur en virgule flottante correcte.");
  // The literal is split because a hex escape takes in every hex digit that follows it, and the
  // 'b' of "bordement" is one.
  QTest::newRow("error box, overflow message with e acute")  << BoxKind::Error << QByteArray("D\xE9" "bordement en virgule flottante")                           << QStringLiteral("D\u00E9bordement en virgule flottante.");
  QTest::newRow("error box, quoted CR LF as one line break") << BoxKind::Error << QByteArray("'1\r\n2' n'est pas une valeur en virgule flottante correcte")      << QStringLiteral("'1\n2' n'est pas une valeur en virgule flottante correcte.");
  // In this block Windows-1252 and Latin-1 differ: 0x80, 0x9C and 0x85 are the euro sign, the oe
  // ligature and the ellipsis in the first, control characters in the second. The e acute of the
  // row above is the same in both, so only this row would notice a Latin-1 decoding.
  QTest::newRow("plain box, bytes of the 0x80 block")        << BoxKind::Plain << QByteArray("\x80 \x9C \x85")                                                   << QStringLiteral("\u20AC \u0153 \u2026");
  // clang-format on
}

void MessageBoxesTest::textIsWindows1252AndNeverMarkup() {
  QFETCH(BoxKind, kind);
  QFETCH(QByteArray, message);
  QFETCH(QString, shown);

  MessageBoxProbe probe(Accept);
  Show(kind, message.toStdString());

  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  QCOMPARE(box->text, shown);
  // The text alone cannot show this: QLabel::text() returns the source even when the label draws
  // it as markup, so "<b>gras</b>" would compare equal and still appear in bold.
  QCOMPARE(box->textFormat, Qt::PlainText);
}

void MessageBoxesTest::everyWayOfClosingCloses_data() {
  QTest::addColumn<BoxKind>("kind");
  // Holding the action in a column lets keys, a mouse click and a window close share one test. The
  // plain functions become MessageBoxProbe::Action in the struct below, since the column takes
  // exactly that type.
  QTest::addColumn<MessageBoxProbe::Action>("close");

  // clang-format off
  const struct {
    // Becomes part of the row name. Six ways for each of two boxes make twelve rows, and a new way
    // needs only one more entry.
    const char* name;
    MessageBoxProbe::Action action;
  } ways[] = {
      {"Enter",            MessageBoxProbe::Keys(KeyClick(Qt::Key_Return))},
      {"keypad Enter",     MessageBoxProbe::Keys(KeyClick(Qt::Key_Enter))},
      {"Esc",              MessageBoxProbe::Keys(KeyClick(Qt::Key_Escape))},
      {"Space",            MessageBoxProbe::Keys(KeyClick(Qt::Key_Space))},
      {"click on OK",      ClickOk},
      {"close box/Alt+F4", CloseWindow},
  };
  // clang-format on
  for (const auto& way : ways) {
    // clang-format off
    QTest::addRow("plain box, %s", way.name) << BoxKind::Plain << way.action;
    QTest::addRow("error box, %s", way.name) << BoxKind::Error << way.action;
    // clang-format on
  }
}

void MessageBoxesTest::everyWayOfClosingCloses() {
  QFETCH(BoxKind, kind);
  QFETCH(MessageBoxProbe::Action, close);

  MessageBoxProbe probe(close);
  Show(kind, "Houla ! Tu es trop riche pour moi !");

  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  // A box that the action left open is rejected by the probe, so the Show call returns in that
  // case too. This flag is what tells the two endings apart.
  QVERIFY2(box->closedByAction, "the box stayed open");
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MessageBoxesTest::boxIsDestroyedWhenClosed() {
  // Turns null by itself when the dialog is destroyed. A box that was merely hidden would leave it
  // set.
  QPointer<QDialog> seenBox;
  MessageBoxProbe probe([&seenBox](QDialog& box) {
    seenBox = &box;
    box.accept();
  });
  ShowPlainMessage("a");

  // Needed before the null check, because seenBox would be null as well if no box had ever been
  // seen.
  QVERIFY(probe.Box().has_value());
  QVERIFY(seenBox.isNull());
}

void MessageBoxesTest::longTextWrapsWithinHalfTheScreen() {
  // 30 times 36 characters make one line of 1080 with no line break in it, so any wrapping is the
  // box's own doing.
  std::string text;
  for (int sentence = 0; sentence < 30; ++sentence) {
    text += "Houla ! Tu es trop riche pour moi ! ";
  }
  MessageBoxProbe probe(Accept);
  ShowPlainMessage(text);

  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  const int halfScreen = QGuiApplication::primaryScreen()->geometry().width() / 2;
  QVERIFY2(box->textSize.width() <= halfScreen, "the text is wider than half the screen");
  // Together with the check before it this leaves a band: on a screen 800 wide, half is 400 and
  // the label must be wider than 300 and at most 400.
  QVERIFY2(box->textSize.width() > halfScreen * 3 / 4,
           "the text wraps far short of half the screen");
  // The height needed was worked out for the label's real width, so a larger value means that the
  // last lines do not fit.
  QVERIFY2(box->textHeightNeeded <= box->textSize.height(), "the wrapped text is cut off");
  // Three lines at least. The font is looked up by class name because a platform can give message
  // box labels a font other than the general one.
  QVERIFY2(
      box->textSize.height() >= 3 * QFontMetrics(QApplication::font("QMessageBoxLabel")).height(),
      "the text did not wrap");
}

// The counterpart of the long text: a box with a fixed wide label would pass that test but not
// this one.
void MessageBoxesTest::shortTextKeepsTheBoxNarrow() {
  MessageBoxProbe probe(Accept);
  ShowPlainMessage("a");

  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  const QFontMetrics metrics(QApplication::font("QMessageBoxLabel"));
  QCOMPARE(box->textSize.height(), metrics.height());
  // The text is a single "a", so the label may be at most one more letter wide than what it shows.
  QVERIFY(box->textSize.width() <= metrics.horizontalAdvance(QStringLiteral("aa")));
}

void MessageBoxesTest::boxIsCentredOnTheScreen() {
  MessageBoxProbe probe(Accept);
  ShowErrorMessage(TooRichMessage);

  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  // Taken from the frame, title bar included, not from the inner area. Centres are whole pixels
  // and rounding can shift them, so one pixel in each direction is allowed.
  const QPoint offset = box->frame.center() - QGuiApplication::primaryScreen()->geometry().center();
  QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1, "the box is off the screen's centre");
}

void MessageBoxesTest::otherWindowsTakeNoInputWhileOpen() {
  QWidget window;
  auto* button = new QPushButton(QStringLiteral("Euros --> Francs"), &window);
  window.show();
  // The clicks go through the native window, which must be on the screen before it can receive
  // them.
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QSignalSpy clicks(button, &QPushButton::clicked);

  // Through the window system, as a real click arrives; a click sent to the
  // widget itself would pass any modal box.
  const auto clickButton = [&window, button] {
    // The position is in window coordinates. The button is a direct child of the window, so its
    // geometry can be used without mapping.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
  };

  // Clicks the button behind the box while the box is still open, and only then closes it.
  MessageBoxProbe probe([&clickButton](QDialog& box) {
    clickButton();
    box.accept();
  });
  ShowPlainMessage(TooRichMessage);

  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  QCOMPARE(box->modality, Qt::ApplicationModal);
  QCOMPARE(clicks.count(), 0);
  // And the window takes clicks again once the box has gone.
  clickButton();
  // Also proves that the first click was well aimed; without it, a count of zero could come from a
  // click that simply missed the button.
  QCOMPARE(clicks.count(), 1);
}

void MessageBoxesTest::focusReturnsToTheWidgetThatHadIt() {
  WindowWithFocus fixture;
  QVERIFY(fixture.ShowWithFocusInSecond());

  MessageBoxProbe probe(MessageBoxProbe::Keys(KeyClick(Qt::Key_Escape)));
  ShowErrorMessage("'abc' n'est pas une valeur en virgule flottante correcte");

  QVERIFY(probe.Box().has_value());
  // The window has to be active again before its second field can count as the application's focus
  // widget.
  QCOMPARE(QApplication::activeWindow(), &fixture.window);
  QCOMPARE(QApplication::focusWidget(), fixture.second);
}

void MessageBoxesTest::focusWidgetGoneMeanwhileIsNoHarm() {
  WindowWithFocus fixture;
  QVERIFY(fixture.ShowWithFocusInSecond());

  MessageBoxProbe probe([&fixture](QDialog& box) {
    // Deleted while the box is open, so the widget that had the focus no longer exists when the
    // box closes. Code that gives the focus back through a plain pointer would reach into freed
    // memory here.
    delete fixture.second;
    fixture.second = nullptr;
    box.accept();
  });
  ShowPlainMessage(TooRichMessage);

  QVERIFY(probe.Box().has_value());
  // Says nothing about which widget gets the focus now; what is required is that the window
  // becomes active again and the call returns normally.
  QCOMPARE(QApplication::activeWindow(), &fixture.window);
}

QTEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
