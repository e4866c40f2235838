// The window's context menus: "Aide" alone outside the fields, at the
// pointer or, asked for from the keyboard, at the client area's top left;
// the editing menu in the fields; F10 keys that are no menu request.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "qt/Unit1.h"
#include "qt/controls/EntryField.h"
#include "tests/qt/FormControls.h"
#include "tests/qt/HelpDesktop.h"
#include "tests/qt/MenuItemTexts.h"
#include "tests/qt/ShownWindow.h"
#include "tests/qt/WindowInput.h"

namespace {

// Stands in for the user in front of a context menu opened with exec():
// records which menu opened where, then does `choose` to it.
class MenuProbe {
 public:
  // The probe has to exist before a blocking exec() starts, because its zero timer then fires
  // inside that menu's own event loop. The default `choose` closes the menu, which is what lets
  // exec() return to the test.
  explicit MenuProbe(std::function<void(QMenu&)> choose = [](QMenu& menu) { menu.close(); })
      : choose_(std::move(choose)) {
    // With `context_` as the receiver, a probe destroyed before the timer fires takes the pending
    // call with it, so Inspect() cannot run on a dead object.
    QTimer::singleShot(0, &context_, [this] { Inspect(); });
  }
  // Stays null if no QMenu was the active popup when the probe looked; the probe does not own it.
  QMenu* menu = nullptr;
  QPoint position;
  QStringList items;

 private:
  void Inspect() {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    // Position and texts are read before `choose_` runs, since that call may close the menu or
    // trigger an item.
    position = menu->pos();
    items = ItemTexts(*menu);
    choose_(*menu);
  }
  std::function<void(QMenu&)> choose_;
  QObject context_;
};

// `at` is in the widget's own coordinates; the event carries it both that way and as a global
// point. sendEvent() is synchronous, so if a handler runs a menu with exec(), this returns only
// once that menu has closed.
void SendContextMenu(QWidget* widget, QContextMenuEvent::Reason reason, QPoint at) {
  QContextMenuEvent event(reason, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
}

}  // namespace

// Qt Test runs init() and cleanup() around each data row, so every row starts with a newly shown
// window and no menu or text carries over from the row before.
class ContextMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void contextMenuOutsideFieldsAtPointer_data();
  void contextMenuOutsideFieldsAtPointer();
  void keyboardContextMenuOnButtonAtClientTopLeft_data();
  void keyboardContextMenuOnButtonAtClientTopLeft();
  void fieldContextMenuIsEditingMenu_data();
  void fieldContextMenuIsEditingMenu();
  void otherF10KeysOpenNoMenu_data();
  void otherF10KeysOpenNoMenu();
  void choosingAideOpensHelp();

 private:
  ShownWindow window_;
};

void ContextMenuTest::initTestCase() { QVERIFY(ShownWindow::PrepareApplication()); }

void ContextMenuTest::init() {
  // An empty string means the window was shown; otherwise the text becomes the failure message.
  const QString failure = window_.Show();
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void ContextMenuTest::cleanup() { window_.Close(); }

void ContextMenuTest::contextMenuOutsideFieldsAtPointer_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QPoint>("at");
  // clang-format off
  QTest::newRow("result label") << "Label5"  << QPoint(3, 5);
  QTest::newRow("\"=\" label")  << "Label2"  << QPoint(2, 2);
  QTest::newRow("picture")      << "Image1"  << QPoint(8, 10);
  QTest::newRow("button")       << "Button1" << QPoint(20, 10);
  // "Surface" is no component name: ControlNamed() maps it to the form's client area.
  QTest::newRow("background")   << "Surface" << QPoint(200, 60);
  // clang-format on
}

void ContextMenuTest::contextMenuOutsideFieldsAtPointer() {
  QFETCH(QString, control);
  QFETCH(QPoint, at);
  TForm1& form = window_.Form();
  QWidget* widget = ControlNamed(form, control);

  MenuProbe menu;
  SendContextMenu(widget, QContextMenuEvent::Mouse, at);

  QCOMPARE(menu.menu, form.PopupMenu1);
  // For the row "result label" the menu must open at the global position of point (3, 5) in
  // Label5, not at a corner of the label or window.
  QCOMPARE(menu.position, widget->mapToGlobal(at));
  QCOMPARE(menu.items, QStringList{QStringLiteral("Aide")});
  // Opening the menu and closing it without a choice must not open the help.
  QVERIFY(window_.Desktop().opened.isEmpty());
}

void ContextMenuTest::keyboardContextMenuOnButtonAtClientTopLeft_data() {
  QTest::addColumn<QString>("request");
  // clang-format off
  QTest::newRow("menu key")  << "menu key";
  QTest::newRow("Shift+F10") << "Shift+F10";
  // clang-format on
}

void ContextMenuTest::keyboardContextMenuOnButtonAtClientTopLeft() {
  QFETCH(QString, request);
  TForm1& form = window_.Form();
  form.Button2->setFocus(Qt::TabFocusReason);

  // Held by pointer because the two requests need the probe at different moments: after the key
  // for Shift+F10, before the event for the menu key, whose sendEvent() would otherwise block with
  // nobody to close the menu.
  std::unique_ptr<MenuProbe> menu;
  if (request == QLatin1String("Shift+F10")) {
    // The menu opens once the key has been handled, after which the
    // probe looks at it.
    Trigger(Key(Qt::Key_F10, Qt::ShiftModifier));
    menu = std::make_unique<MenuProbe>();
    QCoreApplication::processEvents();
  } else {
    menu = std::make_unique<MenuProbe>();
    // The event names (10, 10) inside the button, so the check for the client area's top left also
    // shows that this point is not used.
    SendContextMenu(form.Button2, QContextMenuEvent::Keyboard, QPoint(10, 10));
  }

  QCOMPARE(menu->menu, form.PopupMenu1);
  QCOMPARE(menu->position, form.mapToGlobal(QPoint(0, 0)));
}

void ContextMenuTest::fieldContextMenuIsEditingMenu_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("request");
  // clang-format off
  QTest::newRow("right-click in Memo1") << "Memo1" << "right-click";
  QTest::newRow("right-click in Memo2") << "Memo2" << "right-click";
  QTest::newRow("menu key in Memo2")    << "Memo2" << "menu key";
  QTest::newRow("Shift+F10 in Memo1")   << "Memo1" << "Shift+F10";
  // clang-format on
}

void ContextMenuTest::fieldContextMenuIsEditingMenu() {
  QFETCH(QString, field);
  QFETCH(QString, request);
  TForm1& form = window_.Form();
  // The cast is unchecked, so the rows may name only Memo1 and Memo2.
  auto* entryField = static_cast<EntryField*>(ControlNamed(form, field));
  entryField->setFocus(Qt::OtherFocusReason);
  Send(Typed(QStringLiteral("12")));
  QList<int> keysDown;
  // Connected after "12" has been typed, so the list holds only keys from the request itself.
  connect(entryField, &EntryField::keyDown, entryField,
          [&](QKeyEvent* event) { keysDown << event->key(); });

  if (request == QLatin1String("Shift+F10")) {
    Send(Key(Qt::Key_F10, Qt::ShiftModifier));
    QCoreApplication::processEvents();
    // The field's key-down hook has seen the key first, as any key.
    QCOMPARE(keysDown.count(int(Qt::Key_F10)), 1);
  } else if (request == QLatin1String("menu key")) {
    SendContextMenu(entryField, QContextMenuEvent::Keyboard, entryField->cursorRect().center());
  } else {
    // A mouse request goes to the viewport, the child widget that lies under the pointer in a
    // scroll area; the keyboard request above goes to the field itself.
    SendContextMenu(entryField->viewport(), QContextMenuEvent::Mouse, QPoint(30, 10));
  }

  // No probe is needed here: the editing menu is still open when the request returns, so the test
  // can look at it directly and must close it itself.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QVERIFY(menu != form.PopupMenu1);
  QCOMPARE(ItemTexts(*menu), (QStringList{"Annuler", "Couper", "Copier", "Coller", "Supprimer",
                                          "Tout s\u00E9lectionner"}));
  menu->close();
  QCOMPARE(entryField->Text(), QStringLiteral("12"));
}

// F10 alone and with Ctrl or Alt beside Shift is no context-menu request.
void ContextMenuTest::otherF10KeysOpenNoMenu_data() {
  QTest::addColumn<QString>("control");
  // The rows wrap their values in Qt::KeyboardModifiers because Qt Test requires the streamed type
  // to match the column's; a bare Qt::NoModifier is the enum, not the flags type.
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  // clang-format off
  QTest::newRow("F10 in a field")            << "Memo1"   << Qt::KeyboardModifiers(Qt::NoModifier);
  QTest::newRow("Ctrl+Shift+F10 in a field") << "Memo2"   << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
  QTest::newRow("F10 on a button")           << "Button1" << Qt::KeyboardModifiers(Qt::NoModifier);
  QTest::newRow("Alt+Shift+F10 on a button") << "Button2" << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier);
  // clang-format on
}

void ContextMenuTest::otherF10KeysOpenNoMenu() {
  QFETCH(QString, control);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TForm1& form = window_.Form();
  ControlNamed(form, control)->setFocus(Qt::TabFocusReason);

  Trigger(Key(Qt::Key_F10, modifiers));
  // Created after the key, as in the Shift+F10 case, so a menu that opened late would be recorded
  // and closed instead of blocking the test.
  MenuProbe menu;
  QCoreApplication::processEvents();

  QCOMPARE(menu.menu, nullptr);
  // Also catches a popup that is not a QMenu, which the probe would have left as null.
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  // F10 must not move the focus either, for instance to a menu.
  QCOMPARE(FocusName(form), control);
}

// The access key A chooses the one item.
void ContextMenuTest::choosingAideOpensHelp() {
  TForm1& form = window_.Form();

  // This replaces the default close, so the key press has to choose the item for the menu to close
  // and exec() to return.
  MenuProbe menu([](QMenu& opened) { QTest::keyClick(&opened, Qt::Key_A); });
  SendContextMenu(form.Label6, QContextMenuEvent::Mouse, QPoint(2, 2));

  QCOMPARE(menu.menu, form.PopupMenu1);
  // Exactly one opening: a choice handled twice would give 2.
  QCOMPARE(window_.Desktop().opened.size(), 1);
  QVERIFY(!form.PopupMenu1->isVisible());
}

QTEST_MAIN(ContextMenuTest)
#include "ContextMenuTest.moc"
