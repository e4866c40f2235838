/*
 * Swaps the application-wide cursor flash time between the desktop's value and 0. Key, mouse and
 * input-method events seen by the filter, and focus changes, all lead to InputArrived, which
 * restarts one single-shot timer; when it runs out, StopBlinking sets 0 and the next input undoes
 * it.
 */
#include "qt/program/CaretBlinkLimit.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool IsInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The flash time is read before StopBlinking can set it to 0, so InputArrived has the desktop's
// value to restore.
CaretBlinkLimit::CaretBlinkLimit(std::chrono::milliseconds timeout)
    : desktopFlashTime_(QApplication::cursorFlashTime()) {
  timeout_.setSingleShot(true);
  timeout_.setInterval(timeout);
  connect(&timeout_, &QTimer::timeout, this, &CaretBlinkLimit::StopBlinking);
  connect(qApp, &QApplication::focusChanged, this, &CaretBlinkLimit::InputArrived);
  QCoreApplication::instance()->installEventFilter(this);
  timeout_.start();
}

// An input event is seen once for each widget it climbs through; restarting
// the timer again costs next to nothing.
bool CaretBlinkLimit::eventFilter(QObject*, QEvent* event) {
  if (IsInput(*event)) InputArrived();
  // False lets the event go on to its widget.
  return false;
}

void CaretBlinkLimit::InputArrived() {
  if (stopped_) {
    stopped_ = false;
    QApplication::setCursorFlashTime(desktopFlashTime_);
  }
  // Starting a running timer begins the interval afresh: with 10 seconds, input at second 4 moves
  // the stop to second 14.
  timeout_.start();
}

void CaretBlinkLimit::StopBlinking() {
  stopped_ = true;
  QApplication::setCursorFlashTime(0);
}
