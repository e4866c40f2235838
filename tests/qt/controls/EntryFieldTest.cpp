// The entry field: its length limit on typing and pasting but not on text
// the program sets, Enter without a line break, the hooks the window's
// handlers use, its wrapping without scroll bars and its selection that
// shows only while it has the focus.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "qt/controls/EntryField.h"
#include "qt/screen/DesignFonts.h"
#include "tests/qt/FieldOnWindow.h"
#include "tests/qt/ImageColours.h"

namespace {

// The lines the field's one paragraph is wrapped into.
int LineCount(const EntryField& field) {
  // Looks at the first block only, so the count covers the whole text just as long as it holds no
  // paragraph break.
  return field.document()->firstBlock().layout()->lineCount();
}

}  // namespace

// Each test builds a fresh FieldOnWindow, so no text, selection or connection carries over between
// tests or rows. The limit that the rows work with is 11 characters. Input goes in by the routes a
// user has (keys, clipboard, input method, mouse), while SetText stands for the program and is
// used to prepare the starting text.
class EntryFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void typingStopsAtMaxLength_data();
  void typingStopsAtMaxLength();
  void pastingIsCutToRoomLeft_data();
  void pastingIsCutToRoomLeft();
  void charactersBeyond16BitsCountOnce_data();
  void charactersBeyond16BitsCountOnce();
  void programTextIsNotCut();
  void enterInsertsNoLineBreak_data();
  void enterInsertsNoLineBreak();
  void ctrlEnterBreaksLineAfterKeyDown();
  void tabMovesFocusWithoutKeyDown();
  void doubleClickSelectsWordThenSignals();
  void wrapsWithoutScrollBars();
  void scrollsToKeepCaretInView();
  void textIsRightAligned();
  void selectionShowsOnlyWithFocus();
};

void EntryFieldTest::typingStopsAtMaxLength_data() {
  QTest::addColumn<QString>("start");
  // A whole key sequence is one column value, so the same test body can replay plain typing,
  // shortcuts and erasing.
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("result");

  QTestEventList twelveDigits;
  // The twelfth key, "2", finds 11 characters in the field and is dropped; the first 11 stay as
  // typed.
  twelveDigits.addKeyClicks(QStringLiteral("123456789012"));
  QTest::newRow("12 typed, 11 kept") << QString() << twelveDigits << "12345678901";

  QTestEventList oneMore;
  oneMore.addKeyClicks(QStringLiteral("9"));
  QTest::newRow("full field takes no more") << "12345678901" << oneMore << "12345678901";

  QTestEventList replaceAll;
  // Ctrl+A selects all 11 characters. The "7" replaces them, so the limit has to count what
  // remains after the replacement, not what is there before it.
  replaceAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
  replaceAll.addKeyClicks(QStringLiteral("7"));
  QTest::newRow("typing over a selection in a full field") << "12345678901" << replaceAll << "7";

  QTestEventList eraseThenType;
  // Backspace leaves 10 characters. "x" becomes the eleventh and "y" finds no room.
  eraseThenType.addKeyClick(Qt::Key_Backspace);
  eraseThenType.addKeyClicks(QStringLiteral("xy"));
  QTest::newRow("erasing makes room for one") << "12345678901" << eraseThenType << "1234567890x";
}

void EntryFieldTest::typingStopsAtMaxLength() {
  QFETCH(QString, start);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, result);
  FieldOnWindow fixture;
  fixture.field->SetText(start);
  // The rows expect input at the end of the text: the backspace has to take the last "1" and "x"
  // has to follow the "0".
  fixture.field->moveCursor(QTextCursor::End);
  keys.simulate(fixture.field);
  QCOMPARE(fixture.field->Text(), result);
}

void EntryFieldTest::pastingIsCutToRoomLeft_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<bool>("selectAll");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("result");
  // clang-format off
  QTest::newRow("long paste into empty field") << QString()     << false << "123456789012345" << "12345678901";
  // Eight characters leave room for 11 - 8 = 3, so three of the four nines go in.
  QTest::newRow("paste fills the room left")   << "12345678"    << false << "9999"            << "12345678999";
  QTest::newRow("full field takes nothing")    << "12345678901" << false << "5"               << "12345678901";
  // The selected 11 characters make way first, which leaves room for both digits although the
  // field was full.
  QTest::newRow("paste over a selection")      << "12345678901" << true  << "42"              << "42";
  // clang-format on
}

void EntryFieldTest::pastingIsCutToRoomLeft() {
  QFETCH(QString, start);
  QFETCH(bool, selectAll);
  QFETCH(QString, clipboard);
  QFETCH(QString, result);
  FieldOnWindow fixture;
  fixture.field->SetText(start);
  fixture.field->moveCursor(QTextCursor::End);
  // Comes after moveCursor, which would otherwise drop the selection again.
  if (selectAll) fixture.field->selectAll();
  // The clipboard is shared by the whole application, so each row sets its own content right
  // before pasting.
  QApplication::clipboard()->setText(clipboard);
  fixture.field->paste();
  QCOMPARE(fixture.field->Text(), result);
}

void EntryFieldTest::charactersBeyond16BitsCountOnce_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("how");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QString>("result");

  const QString grin = QStringLiteral("\U0001F600");  // two UTF-16 units, one character
  // Eleven characters but 22 UTF-16 units: a limit that counted units would stop after five of
  // them.
  const QString eleven = grin.repeated(11);
  // clang-format off
  QTest::newRow("12 typed, 11 kept")             << QString()           << "type"  << QStringList(12, grin)           << eleven;
  // Ten digits and one pair make 11 characters in 12 units, so the last place still takes a whole
  // pair.
  QTest::newRow("typed into the last place")     << "1234567890"        << "type"  << QStringList{grin}               << "1234567890" + grin;
  // The text is already 12 units long but 11 characters, so it counts as exactly full and the "5"
  // is refused.
  QTest::newRow("full with one, takes no digit") << "1234567890" + grin << "type"  << QStringList{"5"}                << "1234567890" + grin;
  // Nine digits leave two places; two pairs go in, four units, and the third is left out.
  QTest::newRow("paste of three, two fit")       << "123456789"         << "paste" << QStringList{grin.repeated(3)}   << "123456789" + grin + grin;
  // One place is left. The pair takes it and the "1" behind it is cut.
  QTest::newRow("paste cut after the pair")      << "1234567890"        << "paste" << QStringList{grin + "1"}         << "1234567890" + grin;
  QTest::newRow("paste never splits a pair")     << "12345678901"       << "paste" << QStringList{grin}               << "12345678901";
  // All three characters arrive in a single commit, so the field has to shorten the committed text
  // itself; accepting or refusing it as a whole would give another result.
  QTest::newRow("input method, cut whole")       << "123456789"         << "input" << QStringList{grin + grin + grin} << "123456789" + grin + grin;
  // clang-format on
}

// MaxLength counts characters, not UTF-16 units: a character beyond 16 bits
// counts once, and what does not fit is left out whole, never half a pair.
void EntryFieldTest::charactersBeyond16BitsCountOnce() {
  QFETCH(QString, start);
  QFETCH(QString, how);
  QFETCH(QStringList, texts);
  QFETCH(QString, result);
  FieldOnWindow fixture;
  fixture.field->SetText(start);
  fixture.field->moveCursor(QTextCursor::End);
  // The entries go in one after the other, so each meets the text that the previous ones left
  // behind.
  for (const QString& text : texts) {
    if (how == QLatin1String("type")) {
      // As the keyboard sends a character without a key of its own.
      QTest::sendKeyEvent(QTest::Press, fixture.field, Qt::Key_unknown, text, Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, fixture.field, Qt::Key_unknown, text, Qt::NoModifier);
    } else if (how == QLatin1String("paste")) {
      QApplication::clipboard()->setText(text);
      fixture.field->paste();
    } else {
      // An input method delivers finished text in an event of its own, without key presses, so the
      // limit must hold on this path too.
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(fixture.field, &commit);
    }
  }
  QCOMPARE(fixture.field->Text(), result);
}

void EntryFieldTest::programTextIsNotCut() {
  FieldOnWindow fixture;
  // These are 16 characters, five over the limit for typing, and all of them must stay.
  fixture.field->SetText(QStringLiteral("1,234,567,890.00"));
  QCOMPARE(fixture.field->Text(), QStringLiteral("1,234,567,890.00"));
}

void EntryFieldTest::enterInsertsNoLineBreak_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  // clang-format off
  QTest::newRow("Return")       << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier);
  QTest::newRow("keypad Enter") << Qt::Key_Enter  << Qt::KeyboardModifiers(Qt::KeypadModifier);
  QTest::newRow("Shift+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier);
  QTest::newRow("Alt+Return")   << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier);
  // clang-format on
}

void EntryFieldTest::enterInsertsNoLineBreak() {
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  FieldOnWindow fixture;
  QTest::keyClicks(fixture.field, QStringLiteral("100"));
  QList<int> keysDown;
  // Records every key in order, so the test can check both that Enter was reported once and that
  // it came last.
  connect(fixture.field, &EntryField::keyDown, fixture.field,
          [&](QKeyEvent* event) { keysDown << event->key(); });
  QTest::keyClick(fixture.field, key, modifiers);
  QCOMPARE(fixture.field->Text(), QStringLiteral("100"));
  // The handlers see the key itself (after any modifier key's own press).
  QCOMPARE(keysDown.count(int(key)), 1);
  QCOMPARE(keysDown.last(), int(key));
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fixture.field));
}

void EntryFieldTest::ctrlEnterBreaksLineAfterKeyDown() {
  FieldOnWindow fixture;
  QTest::keyClicks(fixture.field, QStringLiteral("100"));
  QString textAtKeyDown;
  // Starts at 0, which is no Qt key, so a signal that never came would fail the comparison below.
  int keyAtKeyDown = 0;
  connect(fixture.field, &EntryField::keyDown, fixture.field, [&](QKeyEvent* event) {
    // Reads the text while the signal is being delivered. It must still be "100", which shows that
    // handlers run before the line break goes in.
    textAtKeyDown = fixture.field->Text();
    keyAtKeyDown = event->key();
  });
  QTest::keyClick(fixture.field, Qt::Key_Return, Qt::ControlModifier);
  // If the press of Ctrl is reported as well, the later signal for Return overwrites what it
  // stored, so the values compared are those of Return.
  QCOMPARE(keyAtKeyDown, int(Qt::Key_Return));
  QCOMPARE(textAtKeyDown, QStringLiteral("100"));
  QCOMPARE(fixture.field->Text(), QStringLiteral("100\n"));
}

void EntryFieldTest::tabMovesFocusWithoutKeyDown() {
  FieldOnWindow fixture;
  // Keyboard focus can only be observed moving between widgets once their window is active.
  QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
  fixture.field->setFocus();
  QSignalSpy keyDowns(fixture.field, &EntryField::keyDown);
  QTest::keyClick(fixture.field, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fixture.other));
  QCOMPARE(keyDowns.count(), 0);
  // The tab must not end up in the text as a character either.
  QVERIFY(fixture.field->Text().isEmpty());
}

void EntryFieldTest::doubleClickSelectsWordThenSignals() {
  FieldOnWindow fixture;
  fixture.field->SetText(QStringLiteral("123.45"));
  QString selectedAtSignal;
  // The selection is copied inside the handler, not after the click, because the order matters:
  // the word has to be selected by the time the signal is sent.
  connect(fixture.field, &EntryField::doubleClicked, fixture.field,
          [&] { selectedAtSignal = fixture.field->textCursor().selectedText(); });
  QSignalSpy doubleClicks(fixture.field, &EntryField::doubleClicked);
  // cursorRect answers in viewport coordinates, so the click below goes to the viewport and not to
  // the field itself.
  const QPoint onText =
      fixture.field->cursorRect(fixture.field->textCursor()).center() - QPoint(8, 0);
  QTest::mouseDClick(fixture.field->viewport(), Qt::LeftButton, Qt::NoModifier, onText);
  QCOMPARE(doubleClicks.count(), 1);
  QVERIFY(!selectedAtSignal.isEmpty());
}

void EntryFieldTest::wrapsWithoutScrollBars() {
  FieldOnWindow fixture;
  // Thirty digits without a space force a break inside a word; the space and ten more digits also
  // allow a break between words.
  fixture.field->SetText(QStringLiteral("123456789012345678901234567890 1234567890"));
  fixture.field->moveCursor(QTextCursor::End);
  // Lets pending layout and scroll events run before the sizes are read.
  QCoreApplication::processEvents();
  QCOMPARE(fixture.field->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(fixture.field->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QVERIFY(!fixture.field->horizontalScrollBar()->isVisible());
  QVERIFY(!fixture.field->verticalScrollBar()->isVisible());
  // A maximum of 0 means that no text lies off to the side, which a hidden scroll bar alone would
  // not show.
  QCOMPARE(fixture.field->horizontalScrollBar()->maximum(), 0);
  QVERIFY(LineCount(*fixture.field) > 1);
  // The field must keep its size when its text wraps, not grow with the lines.
  QCOMPARE(fixture.field->geometry(), QRect(14, 16, 118, 28));
}

void EntryFieldTest::scrollsToKeepCaretInView() {
  FieldOnWindow fixture;
  // Eleven characters are wider than the field: the last one wraps.
  QTest::keyClicks(fixture.field, QStringLiteral("1234567.891"));
  QCOMPARE(LineCount(*fixture.field), 2);
  // A value above 0 means that the view has moved down from the first line to follow the caret.
  QVERIFY(fixture.field->verticalScrollBar()->value() > 0);
  const QRect caret = fixture.field->cursorRect();
  QVERIFY(fixture.field->viewport()->rect().contains(caret.center()));
  // After right-aligned text, the caret stands right of it, still inside.
  QVERIFY(caret.x() >= fixture.field->viewport()->width() - 3);
}

void EntryFieldTest::textIsRightAligned() {
  FieldOnWindow fixture;
  QPalette colours = fixture.field->palette();
  // A colour of its own for the text lets the test find the digit among the field's other pixels.
  colours.setColor(QPalette::Text, Qt::blue);
  fixture.field->setPalette(colours);
  fixture.field->SetText(QStringLiteral("1"));
  // Without the focus the field draws no caret, so any blue in the picture comes from the digit.
  fixture.other->setFocus();
  const QImage image = fixture.field->viewport()->grab().toImage();
  // The right half takes the remaining width, so with an odd width the middle column is still
  // examined.
  const int half = image.width() / 2;
  QVERIFY(!HasColour(image.copy(0, 0, half, image.height()), Qt::blue));
  QVERIFY(HasColour(image.copy(half, 0, image.width() - half, image.height()), Qt::blue));
}

void EntryFieldTest::selectionShowsOnlyWithFocus() {
  FieldOnWindow fixture;
  QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
  fixture.field->SetText(QStringLiteral("655.96"));
  fixture.field->selectAll();
  fixture.field->setFocus();
  // Taken from the Active group, which is the one used for painting while the window is active.
  const QColor highlight = fixture.field->palette().color(QPalette::Active, QPalette::Highlight);
  QVERIFY(HasColour(fixture.field->viewport()->grab().toImage(), highlight));

  fixture.other->setFocus();
  QVERIFY(!fixture.field->hasFocus());
  // The selection itself must survive the loss of focus; only its highlight may go.
  QVERIFY(fixture.field->textCursor().hasSelection());
  QVERIFY(!HasColour(fixture.field->viewport()->grab().toImage(), highlight));

  // No new selectAll here: the highlight has to come back from the selection that was kept.
  fixture.field->setFocus();
  QVERIFY(HasColour(fixture.field->viewport()->grab().toImage(), highlight));
}

QTEST_MAIN(EntryFieldTest)
#include "EntryFieldTest.moc"
