#include "qt/KeyRouting.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QVarLengthArray>
#include <QWidget>

#include <optional>
#include <utility>

#include "layout/ComponentNames.h"

namespace {

// The keys a shortcut or a dialog key depends on; the keypad flag, Meta and
// the group switch are left out.
constexpr Qt::KeyboardModifiers HeldKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

Qt::KeyboardModifiers Held(const QKeyEvent& event) { return event.modifiers() & HeldKeys; }

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Shift+Tab arrives as Backtab, with Shift still held.
bool IsTab(const QKeyEvent& event) {
  return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

// Shift+Tab arrives as Backtab, sometimes without Shift.
bool ShiftHeld(const QKeyEvent& event) {
  return event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier);
}

KeyPress KeyPressOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = Held(event);
  return {VirtualKeyCode(event), ShiftHeld(event), (held & Qt::ControlModifier) != 0,
          (held & Qt::AltModifier) != 0};
}

// Asks the focused widget for its context menu as the Menu key does: at the
// caret where it has one, from the keyboard.
void RequestContextMenuOf(QWidget* focus) {
  if (focus == nullptr || !focus->isEnabled()) return;
  const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
  QCoreApplication::sendEvent(focus, &request);
}

bool IsButton(const QWidget* control) {
  return qobject_cast<const QAbstractButton*>(control) != nullptr;
}

bool TakesFocus(const QWidget* control) {
  return control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

FocusedControl KindOf(const QWidget* control) {
  if (control == nullptr) return FocusedControl::None;
  return IsButton(control) ? FocusedControl::Button : FocusedControl::EntryField;
}

// The item of `menu` or of its submenus named `name`, as the layout table
// names the component it was made from.
QAction* ItemNamed(const QMenu& menu, const QString& name) {
  const auto items = menu.actions();
  for (QAction* item : items) {
    if (item->menu() != nullptr) {
      if (QAction* found = ItemNamed(*item->menu(), name)) return found;
    }
    if (item->objectName() == name) return item;
  }
  return nullptr;
}

}  // namespace

int VirtualKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  if (IsEnter(key)) return EnterKeyCode;
  if (IsTab(event)) return TabKeyCode;
  switch (key) {
    case Qt::Key_Escape:
      return EscKeyCode;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_Left:
      return LeftKeyCode;
    case Qt::Key_Up:
      return UpKeyCode;
    case Qt::Key_Right:
      return RightKeyCode;
    case Qt::Key_Down:
      return DownKeyCode;
    default:
      break;
  }
  if (key == Qt::Key_Menu) return MenuKeyCode;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return FormLayout::F1KeyCode + (key - Qt::Key_F1);
  // Qt numbers letters and digits by their upper-case ASCII codes, as the
  // key codes do.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
  return 0;
}

KeyRouting::KeyRouting(QWidget& window, QList<QWidget*> tabOrder, QMenu& contextMenu)
    : QObject(&window), window_(window), tabOrder_(std::move(tabOrder)), contextMenu_(contextMenu) {
  // An application-wide filter sees a key press at the focused control
  // before the control does, and again at each parent the key climbs to.
  QCoreApplication::instance()->installEventFilter(this);
}

bool KeyRouting::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != &window_) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  QWidget* control = ControlOf(widget);
  // Tab moves on from the focused control, also where it climbs from a
  // widget outside the tab order.
  QWidget* focused = control;
  if (IsTab(key) && focused == nullptr) focused = ControlOf(window_.focusWidget());
  const KeyRoute route = RouteKey(KeyPressOf(key), KindOf(focused));
  const bool used = Run(route, focused);
  // The platform already turns the Menu key into a request of its own.
  if (route.step == KeyStep::ContextMenuRequest && key.key() != Qt::Key_Menu &&
      widget == QApplication::focusWidget())
    RequestContextMenuAfterKey();
  if (used || control == nullptr || !ControlTakes(control, key)) {
    // Used here, or left over by the control and climbing to the
    // surface, the scroll area or the window: it ends here.
    event->accept();
    return true;
  }
  return false;
}

// The control has the key first (an entry field's key-down hook sees it);
// the menu opens once the key has been handled, from the event loop.
void KeyRouting::RequestContextMenuAfterKey() {
  QTimer::singleShot(0, &window_, [this] {
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->window() == &window_) RequestContextMenuOf(focus);
  });
}

// A push button's own handling takes Space alone; Qt's would also move the
// focus on an arrow key that the dialog step left (Alt held).
bool KeyRouting::ControlTakes(const QWidget* control, const QKeyEvent& event) {
  return !IsButton(control) || event.key() == Qt::Key_Space || event.key() == Qt::Key_Select;
}

// True when the route's step used the key: a shortcut (whether or not its
// item is enabled), a dialog key, or a key that goes no further.
bool KeyRouting::Run(const KeyRoute& route, QWidget* focused) {
  switch (route.step) {
    case KeyStep::MenuItem:
      RunMenuItem(*route.menuItem);
      return true;
    case KeyStep::DialogKey:
      RunDialogKey(route.dialogKey, focused);
      return true;
    case KeyStep::Swallowed:
      return true;
    case KeyStep::ContextMenuRequest:
    case KeyStep::ToControl:
      break;
  }
  return false;
}

void KeyRouting::RunMenuItem(FormLayout::ComponentId id) {
  QAction* item = ItemNamed(contextMenu_, QString::fromLatin1(FormLayout::NameOf(id)));
  if (item != nullptr && item->isEnabled()) item->trigger();
}

void KeyRouting::RunDialogKey(DialogKeyAction action, QWidget* focused) {
  switch (action) {
    case DialogKeyAction::FocusNext:
    case DialogKeyAction::FocusPrevious:
      MoveFocus(focused, action == DialogKeyAction::FocusNext);
      break;
    case DialogKeyAction::PressButton:
      static_cast<QAbstractButton*>(focused)->click();
      break;
    case DialogKeyAction::NotUsed:
    case DialogKeyAction::Swallowed:
      break;
  }
}

// The control of the tab order that `widget` is or lies in; none for the
// window, the scroll area and the surface the controls stand on.
QWidget* KeyRouting::ControlOf(QWidget* widget) const {
  for (QWidget* inside = widget; inside != nullptr && inside != &window_;
       inside = inside->parentWidget()) {
    if (tabOrder_.contains(inside)) return inside;
  }
  return nullptr;
}

void KeyRouting::MoveFocus(QWidget* from, bool forward) {
  QVarLengthArray<bool, 4> takesFocus;
  for (const QWidget* control : tabOrder_) takesFocus.append(TakesFocus(control));
  std::optional<std::size_t> index;
  if (const qsizetype found = tabOrder_.indexOf(from); found >= 0)
    index = static_cast<std::size_t>(found);
  const auto next = NextInTabOrder(
      index, {takesFocus.data(), static_cast<std::size_t>(takesFocus.size())}, forward);
  if (!next) return;
  tabOrder_[static_cast<qsizetype>(*next)]->setFocus(forward ? Qt::TabFocusReason
                                                             : Qt::BacktabFocusReason);
}
