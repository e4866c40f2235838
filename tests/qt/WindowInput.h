#pragma once
// Input to the window as a user gives it, for the window tests: keys to the
// focused control, typing, clicks, and which control has the focus.

#include <QApplication>
#include <QTest>
#include <QTextCursor>

#include <initializer_list>

#include "qt/Unit1.h"
#include "qt/controls/EntryField.h"
#include "tests/qt/FormControls.h"

// Keys as the keyboard sends them: to the window that has the focus, and
// there to its focused widget, each key after the previous one has been
// handled.
inline void Send(QTestEventList events) { events.simulate(nullptr); }

// A key that may open a message box goes straight to the focused widget.
// The window's way runs pending events after every key of a chord (Ctrl
// before Enter), which would run a box probe before its box exists.
inline void Trigger(QTestEventList events) { events.simulate(QApplication::focusWidget()); }

inline QTestEventList Typed(const QString& text) {
  QTestEventList events;
  events.addKeyClicks(text);
  return events;
}

inline QTestEventList Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTestEventList events;
  events.addKeyClick(key, modifiers);
  return events;
}

inline QTestEventList Keys(std::initializer_list<Qt::Key> keys) {
  QTestEventList events;
  for (const Qt::Key key : keys) events.addKeyClick(key);
  return events;
}

inline QString NameOf(const TForm1& form, const QWidget* widget) {
  for (const char* name : {"Memo1", "Memo2", "Button1", "Button2"})
    if (ControlNamed(form, QLatin1String(name)) == widget) return QLatin1String(name);
  return widget != nullptr ? widget->metaObject()->className() : QStringLiteral("nothing");
}

inline QString FocusName(const TForm1& form) { return NameOf(form, QApplication::focusWidget()); }

// Types `text` into `field`, as a user who clicked into it would.
inline void TypeInto(EntryField* field, const QString& text) {
  field->setFocus(Qt::MouseFocusReason);
  Send(Typed(text));
}

inline void PressEnter() { Trigger(Key(Qt::Key_Return)); }

// After a box the window gets its activation back; later keys go to it.
inline bool BackInWindow(TForm1& form) { return QTest::qWaitForWindowActive(&form); }

// Two clicks in quick succession at `at` in `widget`, as the window system
// reports them: press, release, press, release; Qt makes the second press
// a double-click.
inline void DoubleClick(QWidget* widget, QPoint at) {
  QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     widget->mapTo(widget->window(), at));
}

inline QString SelectedText(const EntryField* field) { return field->textCursor().selectedText(); }
