#pragma once
// How a key press in the window reaches the window's code, in three steps,
// the first step that uses the key ending its way:
//
// 1. Menu shortcuts, from the layout table's MenuShortCuts: the item of the
//    window's context menu named after the table's item is chosen (if
//    enabled), whichever control has the focus. F1 thus opens the help
//    from every control; Shift+F1, Ctrl+F1 and Alt+F1 match nothing. The
//    keypad flag and the Meta key are not part of the match.
// 2. Dialog keys, by the window's navigation rule (form/DialogKeys.h): Tab
//    and Shift+Tab along the tab order, an arrow or Enter on a button.
// 3. The focused control itself: an entry field's key-down hook, then its
//    editing; a button's own handling, which takes Space (it presses the
//    button) and nothing else. After Shift+F10 the focused control is then
//    asked for its context menu, from the keyboard (an entry field opens
//    its editing menu, a button leaves the request to the window); the
//    platform does the same for the Menu key. Shift+F10 with Ctrl or Alt
//    held besides goes nowhere.
// Which step takes a key is the rule every window shares (form/KeyRouting.h);
// what follows here is how the Qt window carries it out.
//
// Qt's own ways differ and are replaced here: it moves the focus among all
// focusable widgets, lets a button's arrow keys and a field's unused keys
// climb to the scroll area around the controls (which would scroll the
// window), and a push button outside a dialog ignores Enter. A key that the
// focused control does not use goes no further; the window itself takes no
// keys.

#include <QList>
#include <QObject>

#include "form/DialogKeys.h"
#include "form/KeyRouting.h"

class QKeyEvent;
class QMenu;
class QWidget;

// The key code a window handler sees for a key: 13 for Return and the
// keypad's Enter, 9 for Tab (Shift+Tab included), 27 for Esc, 32 for
// Space, 37 to 40 for Left, Up, Right and Down, 93 for the Menu key, 112
// onwards for F1 onwards, the upper-case letter's or the digit's code for a
// letter or digit key; 0 for any other key.
int VirtualKeyCode(const QKeyEvent& event);

class KeyRouting : public QObject {
  Q_OBJECT

 public:
  // Routes the key presses that reach `window` or any widget inside it.
  // `tabOrder` lists the controls that take the focus, in tab order;
  // `contextMenu` is the window's context menu, whose items, named after
  // the layout table's components, the shortcuts choose from every
  // control. Watches the whole application and becomes a child of
  // `window`, so it ends with it.
  KeyRouting(QWidget& window, QList<QWidget*> tabOrder, QMenu& contextMenu);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Run(const KeyRoute& route, QWidget* focused);
  void RunMenuItem(FormLayout::ComponentId id);
  void RunDialogKey(DialogKeyAction action, QWidget* focused);
  void RequestContextMenuAfterKey();
  static bool ControlTakes(const QWidget* control, const QKeyEvent& event);
  QWidget* ControlOf(QWidget* widget) const;
  void MoveFocus(QWidget* from, bool forward);

  QWidget& window_;
  QList<QWidget*> tabOrder_;
  QMenu& contextMenu_;
};
