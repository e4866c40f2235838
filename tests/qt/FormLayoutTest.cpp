// The main window as built from its layout, at 96 pixels per inch on Qt's
// offscreen platform: bounds, fonts and colours of every control, the
// order in which they cover each other, the tab order, the menu, the
// placement on first showing and the scroll bars.

#include <QAction>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "qt/Unit1.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/EntryField.h"
#include "qt/controls/PictureBox.h"
#include "qt/screen/DesignFonts.h"
#include "tests/qt/FormControls.h"

namespace {

// qRgb sets alpha to 255, so this value equals both QColor::rgb() and a pixel of an opaque image
// without any masking.
constexpr QRgb Aqua = qRgb(0, 255, 255);

// The window shown on the offscreen screen with its client area at `client`.
void ShowWithClientSize(TForm1& form, QSize client) {
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // The size is set once the window is exposed, so that its placement on first showing is over by
  // then. The events run afterwards let posted layout work finish before a test reads the scroll
  // bars.
  form.resize(client);
  QCoreApplication::processEvents();
}

}  // namespace

// Each test function, and each row of a data table, starts on a new TForm1 that has not been
// shown. Tests on focus, placement or scroll bars show it themselves, since these depend on a
// visible window.
class FormLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void windowSettings();
  void controlBounds_data();
  void controlBounds();
  void controlFonts_data();
  void controlFonts();
  void windowFontMeasuresDesignHeight();
  void laterControlsCoverEarlierOnes();
  void resultLabelGrowsLeftAndShrinksBack();
  void tabOrderRunsThroughFieldsThenButtons();
  void buttonsAndFields();
  void contextMenuHoldsAide();
  void centresOnDesktopAtFirstShow();
  void scrollBarsFollowClientArea_data();
  void scrollBarsFollowClientArea();
  void enlargingMovesNoControl();
  void scrollRangesFollowVisibleControls();

 private:
  std::unique_ptr<TForm1> form_;
};

void FormLayoutTest::init() { form_ = std::make_unique<TForm1>(); }

// Destroying the form here, and not by the next assignment in init, keeps two forms from existing
// at once: make_unique would build the new one before the old one went.
void FormLayoutTest::cleanup() { form_.reset(); }

void FormLayoutTest::windowSettings() {
  QCOMPARE(Form1, form_.get());
  QCOMPARE(form_->windowTitle(), QStringLiteral("Valcorin (Dastrelon)"));
  // Offscreen there is no frame: the client area has the whole outer size.
  QCOMPARE(form_->size(), QSize(423, 157));
  QCOMPARE(form_->palette().color(QPalette::Window).rgb(), Aqua);
  QVERIFY(form_->autoFillBackground());
  const QPixmap icon = form_->windowIcon().pixmap(QSize(32, 32));
  QCOMPARE(icon.size(), QSize(32, 32));
  QCOMPARE(icon.toImage().pixel(0, 0), qRgb(0, 0, 255));
}

// The edges in this table carry the scrolling tests below: the buttons end at 311 + 91 = 402 and
// the lower one at 86 + 25 = 111. Both "?" labels end at 265 + 13 = 278, the edge a result keeps
// as it grows.
void FormLayoutTest::controlBounds_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("bounds");
  // Labels take their captions' sizes in Liberation Sans: "=", "F" and
  // "?" at 21 px all measure 13 x 24.
  QTest::newRow("Label2 =") << "Label2" << QRect(157, 20, 13, 24);
  QTest::newRow("Label3 =") << "Label3" << QRect(157, 87, 13, 24);
  QTest::newRow("Label4 F") << "Label4" << QRect(139, 86, 13, 24);
  QTest::newRow("Label5 ? ends at 278") << "Label5" << QRect(265, 19, 13, 24);
  QTest::newRow("Label6 ? ends at 278") << "Label6" << QRect(265, 86, 13, 24);
  QTest::newRow("Label7 F") << "Label7" << QRect(286, 19, 13, 24);
  QTest::newRow("Image1") << "Image1" << QRect(136, 19, 16, 22);
  QTest::newRow("Image2") << "Image2" << QRect(282, 86, 16, 22);
  QTest::newRow("Memo1") << "Memo1" << QRect(14, 16, 118, 28);
  QTest::newRow("Memo2") << "Memo2" << QRect(14, 83, 118, 28);
  QTest::newRow("Button1") << "Button1" << QRect(311, 18, 91, 25);
  QTest::newRow("Button2") << "Button2" << QRect(311, 86, 91, 25);
}

void FormLayoutTest::controlBounds() {
  QFETCH(QString, control);
  QFETCH(QRect, bounds);
  QWidget* widget = ControlNamed(*form_, control);
  QVERIFY(widget != nullptr);
  // geometry() is relative to the parent, so the bounds mean something only once the parent is
  // known to be the client widget.
  QCOMPARE(widget->parentWidget(), form_->Client());
  QCOMPARE(widget->geometry(), bounds);
}

void FormLayoutTest::controlFonts_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<bool>("bold");
  // The kinds of control draw their text with different palette roles: labels with WindowText,
  // fields with Text, buttons with ButtonText. Checking one fixed role would miss the colour
  // actually seen.
  QTest::addColumn<QPalette::ColorRole>("role");
  QTest::addColumn<QColor>("colour");
  const QColor windowText = QPalette().color(QPalette::WindowText);
  QTest::newRow("Label2 sign font") << "Label2" << 21 << true << QPalette::WindowText << windowText;
  QTest::newRow("Label3 sign font") << "Label3" << 21 << true << QPalette::WindowText << windowText;
  QTest::newRow("Label4 unit font")
      << "Label4" << 21 << false << QPalette::WindowText << QColor(Qt::black);
  QTest::newRow("Label5 result font")
      << "Label5" << 21 << true << QPalette::WindowText << QColor(Qt::black);
  QTest::newRow("Label6 result font")
      << "Label6" << 21 << true << QPalette::WindowText << QColor(Qt::black);
  QTest::newRow("Label7 unit font")
      << "Label7" << 21 << false << QPalette::WindowText << QColor(Qt::black);
  QTest::newRow("Memo1 entry font") << "Memo1" << 21 << true << QPalette::Text << QColor(Qt::blue);
  QTest::newRow("Memo2 entry font") << "Memo2" << 21 << true << QPalette::Text << QColor(Qt::blue);
  QTest::newRow("Button1 window font")
      << "Button1" << 11 << false << QPalette::ButtonText << QPalette().color(QPalette::ButtonText);
  QTest::newRow("Button2 window font")
      << "Button2" << 11 << false << QPalette::ButtonText << QPalette().color(QPalette::ButtonText);
}

void FormLayoutTest::controlFonts() {
  QFETCH(QString, control);
  QFETCH(int, pixelSize);
  QFETCH(bool, bold);
  QFETCH(QPalette::ColorRole, role);
  QFETCH(QColor, colour);
  const QWidget* widget = ControlNamed(*form_, control);
  QCOMPARE(widget->font().pixelSize(), pixelSize);
  QCOMPARE(widget->font().bold(), bold);
  // font().family() would repeat the name asked for; QFontInfo tells which font was found, so a
  // machine without Liberation Sans is noticed here.
  QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(widget->palette().color(role), colour);
}

void FormLayoutTest::windowFontMeasuresDesignHeight() {
  // The substitute font keeps the design's text height, so nothing scales
  // at 96 pixels per inch.
  QCOMPARE(form_->font().pixelSize(), 11);
  // 13 is the divisor for other densities: FormScalingTest expects 311 * 19 / 13 = 454.5, so 455,
  // where "0" is 19 high. Here the factor is 13 / 13 = 1.
  QCOMPARE(TextHeightOfZero(form_->font()), 13);
}

void FormLayoutTest::laterControlsCoverEarlierOnes() {
  // Sibling order is painting order: the table's creation order.
  const QStringList expected{"Label2", "Label3", "Label4", "Label5", "Label6",  "Label7",
                             "Image1", "Image2", "Memo1",  "Memo2",  "Button1", "Button2"};
  QStringList order;
  // children() lists sibling widgets from bottom to top. Children outside the expected names are
  // passed over, while a missing control shortens the list and fails the comparison.
  for (QObject* child : form_->Client()->children())
    for (const QString& name : expected)
      if (ControlNamed(*form_, name) == child) order << name;
  QCOMPARE(order, expected);

  // A result wide enough to reach past x = 170 hides the right part of its
  // row's "=": the window there shows exactly what Label5 paints.
  form_->Label5->SetCaption(QStringLiteral("888,888,888.88"));
  QVERIFY(form_->Label5->x() < 160);
  // Label2 covers columns 157 to 169 and rows 20 to 43, Label5 rows 19 to 42. The strip is columns
  // 160 to 169 and the 23 rows they share, 20 to 42.
  const QRect overlap(160, 20, 10, 23);
  const QImage window = form_->Client()->grab().toImage().copy(overlap);
  const QImage label =
      form_->Label5->grab().toImage().copy(overlap.translated(-form_->Label5->pos()));
  QCOMPARE(window, label);
}

void FormLayoutTest::resultLabelGrowsLeftAndShrinksBack() {
  const QRect first = form_->Label5->geometry();
  // x + width is the edge just past the label, 265 + 13 = 278; QRect::right() would give 277.
  QCOMPARE(first.x() + first.width(), 278);
  for (const char* amount : {"655.96", "999,999.99", "1.5244901723741E19"}) {
    form_->Label5->SetCaption(QString::fromLatin1(amount));
    // Read straight after SetCaption with no events run between, so the label has to resize itself
    // within that call.
    const QRect grown = form_->Label5->geometry();
    QCOMPARE(grown.x() + grown.width(), 278);
    QCOMPARE(grown.y(), first.y());
    QCOMPARE(grown.size(), form_->Label5->CaptionSize());
    QVERIFY(grown.width() > first.width());
  }
  form_->Label5->SetCaption(QStringLiteral("?"));
  QCOMPARE(form_->Label5->geometry(), first);
  // The other row is not touched.
  QCOMPARE(form_->Label6->geometry(), QRect(265, 86, 13, 24));
}

void FormLayoutTest::tabOrderRunsThroughFieldsThenButtons() {
  form_->show();
  // QApplication::focusWidget() is null while the application has no active window, so activation
  // is waited for and the first focus is polled for.
  QApplication::setActiveWindow(form_.get());
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form_->Memo1));
  const QWidget* expected[] = {form_->Memo2, form_->Button1, form_->Button2, form_->Memo1};
  for (const QWidget* next : expected) {
    // Each key goes to whatever has the focus now, so a step begins where the last one ended. The
    // fourth Tab leads from Button2 back to Memo1, closing the ring; in a field, Tab has to move
    // on rather than be typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form_->Button2));
  for (const QWidget* passive :
       {static_cast<QWidget*>(form_->Label5), static_cast<QWidget*>(form_->Image1)})
    QCOMPARE(passive->focusPolicy(), Qt::NoFocus);
}

void FormLayoutTest::buttonsAndFields() {
  for (QPushButton* button : {form_->Button1, form_->Button2}) {
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
  }
  QCOMPARE(form_->Button1->text(), QStringLiteral("Euros --> Francs"));
  QCOMPARE(form_->Button2->text(), QStringLiteral("Francs --> Euros"));
  for (EntryField* field : {form_->Memo1, form_->Memo2}) {
    QCOMPARE(field->MaxLength(), 11);
    QVERIFY(field->Text().isEmpty());
    QCOMPARE(field->document()->defaultTextOption().alignment(), Qt::AlignRight);
    // The viewport covers the text area, so its cursor is the one seen over the text.
    QCOMPARE(field->viewport()->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(field->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
  }
  QCOMPARE(form_->Label2->Caption(), QStringLiteral("="));
  QCOMPARE(form_->Label4->Caption(), QStringLiteral("F"));
  QCOMPARE(form_->Label5->Caption(), QStringLiteral("?"));
  QCOMPARE(form_->Label5->Alignment(), Qt::AlignRight);
  QCOMPARE(form_->Label7->Alignment(), Qt::AlignLeft);
}

void FormLayoutTest::contextMenuHoldsAide() {
  QVERIFY(form_->PopupMenu1 != nullptr);
  QCOMPARE(form_->PopupMenu1->actions(), QList<QAction*>{form_->Aide1});
  QCOMPARE(form_->Aide1->text(), QStringLiteral("&Aide"));
  QCOMPARE(form_->Aide1->shortcut(), QKeySequence(Qt::Key_F1));
  QVERIFY(form_->Aide1->isVisible());
  QVERIFY(form_->Aide1->isEnabled());
  QVERIFY(!form_->Aide1->isChecked());
  QVERIFY(!form_->PopupMenu1->isVisible());
}

void FormLayoutTest::centresOnDesktopAtFirstShow() {
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  // The expected positions hold for this screen size only, so another one skips the test instead
  // of failing it. Halves are dropped: 377 / 2 = 188.5 gives 188 and 643 / 2 = 321.5 gives 321.
  if (desktop != QRect(0, 0, 800, 800)) QSKIP("Qt's offscreen screen is expected to be 800 x 800");
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  // (800 - 423) / 2 = 188, (800 - 157) / 2 = 321
  QCOMPARE(form_->frameGeometry().topLeft(), QPoint(188, 321));
  // The frame included, the window keeps its designed size.
  QCOMPARE(form_->frameGeometry().size(), QSize(423, 157));

  // Later showings keep the window where the user put it.
  form_->hide();
  // A point far from 188, 321: if every showing centred the window, the next one would bring it
  // back there.
  form_->move(10, 20);
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  QCOMPARE(form_->frameGeometry().topLeft(), QPoint(10, 20));
}

// A bar is due when the client area is smaller than 402 x 111; the exact fit needs none. The
// single-bar rows leave plenty of room the other way, so the first bar cannot cause the second. At
// 401 x 115 only 4 pixels are spare beyond 111, less than the horizontal bar takes.
void FormLayoutTest::scrollBarsFollowClientArea_data() {
  QTest::addColumn<QSize>("client");
  QTest::addColumn<bool>("horizontal");
  QTest::addColumn<bool>("vertical");
  QTest::newRow("design size: none") << QSize(423, 157) << false << false;
  QTest::newRow("exactly 402 x 111: none") << QSize(402, 111) << false << false;
  QTest::newRow("401 wide, tall: horizontal") << QSize(401, 300) << true << false;
  QTest::newRow("110 high, wide: vertical") << QSize(500, 110) << false << true;
  QTest::newRow("both short") << QSize(300, 80) << true << true;
  // The horizontal bar takes room from 120 and leaves less than 111.
  QTest::newRow("horizontal bar brings vertical") << QSize(401, 115) << true << true;
}

void FormLayoutTest::scrollBarsFollowClientArea() {
  QFETCH(QSize, client);
  QFETCH(bool, horizontal);
  QFETCH(bool, vertical);
  ShowWithClientSize(*form_, client);
  QCOMPARE(form_->HorzScrollBar()->isVisible(), horizontal);
  QCOMPARE(form_->VertScrollBar()->isVisible(), vertical);
  // Scrolling ends when the right edge of the controls meets that of the visible part, the
  // client's parent widget: with 401 pixels visible the maximum is 402 - 401 = 1. A vertical bar
  // narrows that part and so raises the maximum.
  if (horizontal)
    QCOMPARE(form_->HorzScrollBar()->maximum(), 402 - form_->Client()->parentWidget()->width());
}

void FormLayoutTest::enlargingMovesNoControl() {
  ShowWithClientSize(*form_, QSize(300, 80));
  ShowWithClientSize(*form_, QSize(1000, 700));
  QVERIFY(!form_->HorzScrollBar()->isVisible());
  QVERIFY(!form_->VertScrollBar()->isVisible());
  QCOMPARE(form_->Button1->geometry(), QRect(311, 18, 91, 25));
  // Control geometry is relative to the client widget and would not show the client itself being
  // shifted or centred in the larger window; this does.
  QCOMPARE(form_->Client()->mapTo(form_.get(), QPoint(0, 0)), QPoint(0, 0));
  // The room gained shows the window's colour.
  const QImage image = form_->grab().toImage();
  QCOMPARE(image.pixel(900, 600), Aqua);
}

void FormLayoutTest::scrollRangesFollowVisibleControls() {
  // 350 lies between 299, the width needed without the buttons, and 402, the width needed with
  // them, so the bar depends on the buttons alone. A height of 200 leaves the vertical side out of
  // it.
  ShowWithClientSize(*form_, QSize(350, 200));
  QVERIFY(form_->HorzScrollBar()->isVisible());
  // Without the buttons the rightmost edge is Label7's and Image2's.
  form_->Button1->hide();
  form_->Button2->hide();
  QCoreApplication::processEvents();
  // 286 + 13 = 299 comes from Label7; the height stays 111 because Memo2 ends at 83 + 28.
  QCOMPARE(form_->Client()->minimumSize(), QSize(299, 111));
  QVERIFY(!form_->HorzScrollBar()->isVisible());
  form_->Button1->show();
  QCoreApplication::processEvents();
  QVERIFY(form_->HorzScrollBar()->isVisible());
  // A result label growing to the left needs no more room.
  form_->Label5->SetCaption(QStringLiteral("1.5244901723741E19"));
  QCoreApplication::processEvents();
  QCOMPARE(form_->Client()->minimumSize(), QSize(402, 111));
}

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
