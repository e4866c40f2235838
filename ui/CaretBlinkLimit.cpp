/*
 * Stops the caret blinking across the application once a timeout passes without input, by setting
 * the cursor flash time to 0. Key presses, clicks, input-method events and focus changes restart
 * the single-shot timer, and the first of them after a stop brings back the flash time read at
 * construction.
 */
#include "ui/CaretBlinkLimit.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool IsInput(const QEvent& event)
{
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

CaretBlinkLimit::CaretBlinkLimit(std::chrono::milliseconds timeout)
    : QObject(QCoreApplication::instance()), DesktopFlashTime(QApplication::cursorFlashTime())
{
    Timeout.setSingleShot(true);
    Timeout.setInterval(timeout);
    connect(&Timeout, &QTimer::timeout, this, &CaretBlinkLimit::StopBlinking);
    connect(qApp, &QApplication::focusChanged, this, &CaretBlinkLimit::InputArrived);
    QCoreApplication::instance()->installEventFilter(this);
    Timeout.start();
}

// An input event is seen once for each widget it climbs through; restarting
// the timer again costs next to nothing.
bool CaretBlinkLimit::eventFilter(QObject*, QEvent* event)
{
    if (IsInput(*event))
        InputArrived();
    // False lets the event go on to its receiver; the filter only watches.
    return false;
}

void CaretBlinkLimit::InputArrived()
{
    // Only the first input after a stop writes the flash time; later ones just restart the
    // countdown.
    if (Stopped) {
        Stopped = false;
        QApplication::setCursorFlashTime(DesktopFlashTime);
    }
    Timeout.start();
}

void CaretBlinkLimit::StopBlinking()
{
    Stopped = true;
    QApplication::setCursorFlashTime(0);
}
