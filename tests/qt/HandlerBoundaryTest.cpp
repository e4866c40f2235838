// The handler boundary: what a failing handler shows, what it stops, and
// what it leaves clean for the box.

#include <QMenu>
#include <QTest>

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Errors.h"
#include "qt/HandlerBoundary.h"
#include "tests/qt/MessageBoxProbe.h"

namespace {

// Closing the box is what lets RunHandler return; without it the modal box would wait for a user.
void Accept(QDialog& box) { box.accept(); }

}  // namespace

using Handler = std::function<void()>;
// Needed for a test data column of this type. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Handler)

class HandlerBoundaryTest : public QObject {
  Q_OBJECT

 private slots:
  void failureIsShownInTheErrorBox_data();
  void failureIsShownInTheErrorBox();
  void handlerThatSucceedsShowsNothing();
  void boxShowsOnceBeforeRunHandlerReturns();
  void mouseGrabIsReleasedBeforeTheBox();
  void openPopupIsClosedBeforeTheBox();
};

// EConvertError is given just the text that could not be read, and the box is expected to hold the
// whole sentence around it. In the NUL row the length 6 counts 1, 2, NUL, space, 3 and 4; built
// from a plain C string, the text would end after "12".
void HandlerBoundaryTest::failureIsShownInTheErrorBox_data() {
  QTest::addColumn<Handler>("handler");
  QTest::addColumn<QString>("shown");

  // clang-format off
  QTest::newRow("unreadable amount")                    << Handler([] {throw EConvertError("abc");})                          << QStringLiteral("'abc' n'est pas une valeur en virgule flottante correcte.");
  // The box quotes the whole text; the NUL shows as any control character does.
  QTest::newRow("unreadable amount holding a NUL byte") << Handler([] {throw EConvertError(std::string_view("12\0 34", 6));}) << QStringLiteral("'12") + QChar(0) + QStringLiteral(" 34' n'est pas une valeur en virgule flottante correcte.");
  QTest::newRow("text of spaces only, emptied")         << Handler([] {throw EConvertError("");})                             << QStringLiteral("'' n'est pas une valeur en virgule flottante correcte.");
  QTest::newRow("overflow, accented message")           << Handler([] {throw EOverflow();})                                   << QStringLiteral("D\u00E9bordement en virgule flottante.");
  QTest::newRow("any std::exception")                   << Handler([] {throw std::runtime_error("Houla !");})                 << QStringLiteral("Houla !");
  // An int has no what(), so a fixed sentence is expected in its place; a boundary catching just
  // std::exception would let this one through.
  QTest::newRow("not a std::exception")                 << Handler([] {throw 42;})                                            << QStringLiteral("L'op\u00E9ration a \u00E9chou\u00E9 pour une raison inconnue.");
  // clang-format on
}

void HandlerBoundaryTest::failureIsShownInTheErrorBox() {
  QFETCH(Handler, handler);
  QFETCH(QString, shown);

  // The probe has to be in place before RunHandler, since the box opens and closes inside that
  // call.
  MessageBoxProbe probe(Accept);
  RunHandler(handler);

  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  QCOMPARE(box->objectName, QString(ErrorMessageBoxName));
  QVERIFY(box->hasIcon);
  QCOMPARE(box->text, shown);
}

void HandlerBoundaryTest::handlerThatSucceedsShowsNothing() {
  bool ran = false;
  MessageBoxProbe probe(Accept);
  RunHandler([&ran] { ran = true; });

  // Without this, a handler that was never run would pass as one that showed nothing.
  QVERIFY(ran);
  QVERIFY(!probe.Box().has_value());
}

// The box shows while RunHandler runs, after what the handler did before it
// failed, and RunHandler returns once it is closed: the handler is not run
// again, the box is not left for later, and the failure goes no further.
void HandlerBoundaryTest::boxShowsOnceBeforeRunHandlerReturns() {
  QStringList steps;
  MessageBoxProbe probe([&steps](QDialog& box) {
    steps << QStringLiteral("box");
    box.accept();
  });
  RunHandler([&steps] {
    steps << QStringLiteral("read");
    throw EConvertError("abc");
  });
  steps << QStringLiteral("after");

  // A second run would add another "read", and a box left for later would come after "after" or
  // not at all.
  QCOMPARE(steps, (QStringList{"read", "box", "after"}));
}

void HandlerBoundaryTest::mouseGrabIsReleasedBeforeTheBox() {
  QWidget window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Starts as non-null, so the final nullptr can only come from the probe's callback having run
  // and found no grabber.
  QWidget* grabberDuringBox = &window;
  MessageBoxProbe probe([&grabberDuringBox](QDialog& box) {
    grabberDuringBox = QWidget::mouseGrabber();
    box.accept();
  });
  RunHandler([&window] {
    // The grab is still held when the exception leaves the handler; kept during the box, it would
    // draw the mouse events to this window.
    window.grabMouse();
    throw EOverflow();
  });

  QVERIFY(probe.Box().has_value());
  QCOMPARE(grabberDuringBox, nullptr);
}

void HandlerBoundaryTest::openPopupIsClosedBeforeTheBox() {
  QMenu menu;
  menu.addAction(QStringLiteral("Aide"));
  QWidget* popupDuringBox = &menu;
  MessageBoxProbe probe([&popupDuringBox](QDialog& box) {
    popupDuringBox = QApplication::activePopupWidget();
    box.accept();
  });
  RunHandler([&menu] {
    menu.popup(QPoint(10, 10));
    // A popup that failed to open would make the test pass for nothing. The exception brings that
    // out through the same box, whose text then differs from the one compared below.
    if (QApplication::activePopupWidget() != &menu) {
      throw std::logic_error("the popup did not open");
    }
    throw EConvertError("abc");
  });

  const auto& box = probe.Box();
  QVERIFY(box.has_value());
  QCOMPARE(box->text, QStringLiteral("'abc' n'est pas une valeur en virgule flottante correcte."));
  QCOMPARE(popupDuringBox, nullptr);
  QVERIFY(!menu.isVisible());
}

QTEST_MAIN(HandlerBoundaryTest)
#include "HandlerBoundaryTest.moc"
