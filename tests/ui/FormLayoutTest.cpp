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

#include "tests/ui/FormControls.h"
#include "ui/Unit1.h"
#include "ui/controls/AutoSizeLabel.h"
#include "ui/controls/EntryField.h"
#include "ui/controls/PictureBox.h"
#include "ui/layout/DesignFonts.h"

namespace {

// Builds a fresh TForm1 for every test and compares what it shows with literal design values, so a
// change in the layout must be made here too. Names in the data tables are turned into widgets by
// ControlNamed, and bounds are read in the coordinates of Client(), the widget that holds the
// controls. Tests of activation, placement and scroll bars show the window first and let pending
// events run before they read anything. The figures 402 x 111, the right and bottom edges of the
// outermost controls, link the table of bounds to the scroll bar tests.
constexpr QRgb Aqua = qRgb(0, 255, 255);

// The window shown on the offscreen screen with its client area at `client`.
void ShowWithClientSize(TForm1& form, QSize client) {
  // QVERIFY returns from the function it stands in: a window that is never exposed fails the test
  // and skips the resizing, but the calling slot goes on.
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.resize(client);
  // Lets the work that the resize has put in the event queue finish, so that callers read settled
  // scroll bars.
  QCoreApplication::processEvents();
}

}  // namespace

// QTest calls init and cleanup around every data row as well as every plain slot, so captions,
// hidden buttons and sizes changed by one row never reach the next.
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
  std::unique_ptr<TForm1> Form;
};

void FormLayoutTest::init() { Form = std::make_unique<TForm1>(); }

void FormLayoutTest::cleanup() { Form.reset(); }

void FormLayoutTest::windowSettings() {
  // Nothing but the constructor has run since init, so making the window must be enough to set
  // Form1.
  QCOMPARE(Form1, Form.get());
  QCOMPARE(Form->windowTitle(), QStringLiteral("Valcorin (Dastrelon)"));
  // Offscreen there is no frame: the client area has the whole outer size.
  QCOMPARE(Form->size(), QSize(423, 157));
  QCOMPARE(Form->palette().color(QPalette::Window).rgb(), Aqua);
  QVERIFY(Form->autoFillBackground());
  const QPixmap icon = Form->windowIcon().pixmap(QSize(32, 32));
  QCOMPARE(icon.size(), QSize(32, 32));
  QCOMPARE(icon.toImage().pixel(0, 0), qRgb(0, 0, 255));
}

// The bounds are relative to Client(). Right edges follow from x plus width: Label5 ends at 265 +
// 13 = 278, the edge that its growing captions have to keep.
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
  // The buttons end at 311 + 91 = 402 and this one at 86 + 25 = 111. Memo2 ends at 83 + 28 = 111
  // too. Moving any of them changes the limits in the scroll bar tests.
  QTest::newRow("Button2") << "Button2" << QRect(311, 86, 91, 25);
}

void FormLayoutTest::controlBounds() {
  QFETCH(QString, control);
  QFETCH(QRect, bounds);
  QWidget* widget = ControlNamed(*Form, control);
  QVERIFY(widget != nullptr);
  // With Client() as the parent, geometry() stays the same when the window is scrolled.
  QCOMPARE(widget->parentWidget(), Form->Client());
  QCOMPARE(widget->geometry(), bounds);
}

// The role column says which palette entry paints the text: WindowText for labels, Text for fields
// and ButtonText for buttons.
void FormLayoutTest::controlFonts_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<QPalette::ColorRole>("role");
  QTest::addColumn<QColor>("colour");
  // The "=" labels are expected to keep the application's default text colour, while the unit and
  // result labels have black of their own.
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
  const QWidget* widget = ControlNamed(*Form, control);
  // pixelSize() gives -1 for a font whose size was set in points, so this also holds the fonts to
  // pixel sizes.
  QCOMPARE(widget->font().pixelSize(), pixelSize);
  QCOMPARE(widget->font().bold(), bold);
  // QFontInfo tells which font was really found, QFont only which was asked for. The row fails
  // where Liberation Sans is not installed, and the measured label sizes would not hold there
  // either.
  QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(widget->palette().color(role), colour);
}

void FormLayoutTest::windowFontMeasuresDesignHeight() {
  // The substitute font keeps the design's text height, so nothing scales
  // at 96 pixels per inch.
  QCOMPARE(Form->font().pixelSize(), 11);
  QCOMPARE(TextHeightOfZero(Form->font()), 13);
}

void FormLayoutTest::laterControlsCoverEarlierOnes() {
  // Sibling order is painting order: the table's creation order.
  const QStringList expected{"Label2", "Label3", "Label4", "Label5", "Label6",  "Label7",
                             "Image1", "Image2", "Memo1",  "Memo2",  "Button1", "Button2"};
  QStringList order;
  // children() lists child widgets from the bottom of the stack to the top, and raise() or lower()
  // would reorder it. Children that are not in the expected list are passed over.
  for (QObject* child : Form->Client()->children())
    for (const QString& name : expected)
      if (ControlNamed(*Form, name) == child) order << name;
  QCOMPARE(order, expected);

  // A result wide enough to reach past x = 170 hides the right part of its
  // row's "=": the window there shows exactly what Label5 paints.
  Form->Label5->SetCaption(QStringLiteral("888,888,888.88"));
  // The label must start left of the area compared, or part of that area would lie outside it.
  QVERIFY(Form->Label5->x() < 160);
  // What the two labels share: columns 160 to 169, up to Label2's right edge at 157 + 13 = 170,
  // and rows 20 to 42, since Label2 starts at 20 and Label5 ends at 19 + 24 = 43.
  const QRect overlap(160, 20, 10, 23);
  const QImage window = Form->Client()->grab().toImage().copy(overlap);
  // The area is moved into Label5's own coordinates. With the label at y = 19, window row 20 is
  // its row 1.
  const QImage label =
      Form->Label5->grab().toImage().copy(overlap.translated(-Form->Label5->pos()));
  QCOMPARE(window, label);
}

void FormLayoutTest::resultLabelGrowsLeftAndShrinksBack() {
  const QRect first = Form->Label5->geometry();
  // The sum is used because QRect::right() is x + width - 1, which would be 277 here.
  QCOMPARE(first.x() + first.width(), 278);
  // The captions are set one after another without going back to "?", so the right edge must hold
  // from any width, not just from the first.
  for (const char* amount : {"655.96", "999,999.99", "1.5244901723741E19"}) {
    Form->Label5->SetCaption(QString::fromLatin1(amount));
    const QRect grown = Form->Label5->geometry();
    QCOMPARE(grown.x() + grown.width(), 278);
    QCOMPARE(grown.y(), first.y());
    QCOMPARE(grown.size(), Form->Label5->CaptionSize());
    QVERIFY(grown.width() > first.width());
  }
  Form->Label5->SetCaption(QStringLiteral("?"));
  QCOMPARE(Form->Label5->geometry(), first);
  // The other row is not touched.
  QCOMPARE(Form->Label6->geometry(), QRect(265, 86, 13, 24));
}

void FormLayoutTest::tabOrderRunsThroughFieldsThenButtons() {
  Form->show();
  // Focus follows the active window. Without activation focusWidget() could be null, and the key
  // clicks below would have no target.
  QApplication::setActiveWindow(Form.get());
  QVERIFY(QTest::qWaitForWindowActive(Form.get()));
  // Focus may arrive some events after the activation, so the comparison is retried for a while.
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->Memo1));
  // One full circle from Memo1: the fourth Tab has to wrap from Button2 back to it.
  const QWidget* expected[] = {Form->Memo2, Form->Button1, Form->Button2, Form->Memo1};
  for (const QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form->Button2));
  for (const QWidget* passive :
       {static_cast<QWidget*>(Form->Label5), static_cast<QWidget*>(Form->Image1)})
    QCOMPARE(passive->focusPolicy(), Qt::NoFocus);
}

void FormLayoutTest::buttonsAndFields() {
  for (QPushButton* button : {Form->Button1, Form->Button2}) {
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
  }
  QCOMPARE(Form->Button1->text(), QStringLiteral("Euros --> Francs"));
  QCOMPARE(Form->Button2->text(), QStringLiteral("Francs --> Euros"));
  for (EntryField* field : {Form->Memo1, Form->Memo2}) {
    QCOMPARE(field->MaxLength(), 11);
    QVERIFY(field->Text().isEmpty());
    QCOMPARE(field->document()->defaultTextOption().alignment(), Qt::AlignRight);
    QCOMPARE(field->viewport()->cursor().shape(), Qt::IBeamCursor);
    // The fields keep the default background and do not take on the window's aqua.
    QCOMPARE(field->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
  }
  QCOMPARE(Form->Label2->Caption(), QStringLiteral("="));
  QCOMPARE(Form->Label4->Caption(), QStringLiteral("F"));
  QCOMPARE(Form->Label5->Caption(), QStringLiteral("?"));
  QCOMPARE(Form->Label5->Alignment(), Qt::AlignRight);
  QCOMPARE(Form->Label7->Alignment(), Qt::AlignLeft);
}

void FormLayoutTest::contextMenuHoldsAide() {
  QVERIFY(Form->PopupMenu1 != nullptr);
  QCOMPARE(Form->PopupMenu1->actions(), QList<QAction*>{Form->Aide1});
  QCOMPARE(Form->Aide1->text(), QStringLiteral("&Aide"));
  QCOMPARE(Form->Aide1->shortcut(), QKeySequence(Qt::Key_F1));
  QVERIFY(Form->Aide1->isVisible());
  QVERIFY(Form->Aide1->isEnabled());
  QVERIFY(!Form->Aide1->isChecked());
  QVERIFY(!Form->PopupMenu1->isVisible());
}

void FormLayoutTest::centresOnDesktopAtFirstShow() {
  // The position is worked out for a desktop of 800 x 800 starting at (0, 0). Both halves are cut
  // to whole pixels: 377 / 2 gives 188 and 643 / 2 gives 321.
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  if (desktop != QRect(0, 0, 800, 800)) QSKIP("Qt's offscreen screen is expected to be 800 x 800");
  Form->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
  // (800 - 423) / 2 = 188, (800 - 157) / 2 = 321
  QCOMPARE(Form->frameGeometry().topLeft(), QPoint(188, 321));
  // The frame included, the window keeps its designed size.
  QCOMPARE(Form->frameGeometry().size(), QSize(423, 157));

  // Later showings keep the window where the user put it.
  Form->hide();
  // Moved while hidden, so a second centring at the next show() would bring back (188, 321).
  Form->move(10, 20);
  Form->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
  QCOMPARE(Form->frameGeometry().topLeft(), QPoint(10, 20));
}

// The limits are the controls' outer edges: at 402 x 111 everything just fits, and one pixel less
// in either direction calls for a bar.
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
  ShowWithClientSize(*Form, client);
  QCOMPARE(Form->HorzScrollBar()->isVisible(), horizontal);
  QCOMPARE(Form->VertScrollBar()->isVisible(), vertical);
  // The parent of Client() is the visible area, already without the room a vertical bar takes.
  // With 401 visible columns the range is 402 - 401 = 1.
  if (horizontal)
    QCOMPARE(Form->HorzScrollBar()->maximum(), 402 - Form->Client()->parentWidget()->width());
}

void FormLayoutTest::enlargingMovesNoControl() {
  // The small size comes first to bring the bars up, so that a bar or an offset left behind would
  // show after enlarging.
  ShowWithClientSize(*Form, QSize(300, 80));
  ShowWithClientSize(*Form, QSize(1000, 700));
  QVERIFY(!Form->HorzScrollBar()->isVisible());
  QVERIFY(!Form->VertScrollBar()->isVisible());
  QCOMPARE(Form->Button1->geometry(), QRect(311, 18, 91, 25));
  QCOMPARE(Form->Client()->mapTo(Form.get(), QPoint(0, 0)), QPoint(0, 0));
  // The room gained shows the window's colour.
  const QImage image = Form->grab().toImage();
  QCOMPARE(image.pixel(900, 600), Aqua);
}

void FormLayoutTest::scrollRangesFollowVisibleControls() {
  // 350 is chosen between the two widths needed: less than 402 with the buttons, more than 299
  // without them.
  ShowWithClientSize(*Form, QSize(350, 200));
  QVERIFY(Form->HorzScrollBar()->isVisible());
  // Without the buttons the rightmost edge is Label7's and Image2's.
  Form->Button1->hide();
  Form->Button2->hide();
  QCoreApplication::processEvents();
  // Label7 ends at 286 + 13 = 299, one pixel past Image2 at 282 + 16 = 298. The height stays 111
  // because of Memo2.
  QCOMPARE(Form->Client()->minimumSize(), QSize(299, 111));
  QVERIFY(!Form->HorzScrollBar()->isVisible());
  Form->Button1->show();
  QCoreApplication::processEvents();
  QVERIFY(Form->HorzScrollBar()->isVisible());
  // A result label growing to the left needs no more room.
  Form->Label5->SetCaption(QStringLiteral("1.5244901723741E19"));
  QCoreApplication::processEvents();
  // Label5 still ends at 278, so the buttons go on setting the width.
  QCOMPARE(Form->Client()->minimumSize(), QSize(402, 111));
}

// Makes the QApplication that widgets need before the slots run.
QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
