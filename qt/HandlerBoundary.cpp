#include "qt/HandlerBoundary.h"

#include <QApplication>
#include <QWidget>

#include <exception>
#include <optional>
#include <string>

#include "core/Errors.h"
#include "qt/MessageBoxes.h"

namespace {

// A grab would route the box's clicks to the widget holding it, and an open
// popup menu would keep the keyboard; neither may outlive the failed handler.
void ReleaseGrabsAndPopups() {
  if (QWidget* grabber = QWidget::mouseGrabber()) {
    grabber->releaseMouse();
  }
  if (QWidget* grabber = QWidget::keyboardGrabber()) {
    grabber->releaseKeyboard();
  }
  // Closing a popup makes its parent popup, if any, the active one. A popup
  // that refuses to close ends the loop rather than spinning on it.
  QWidget* popup = QApplication::activePopupWidget();
  while (popup != nullptr) {
    popup->close();
    QWidget* next = QApplication::activePopupWidget();
    popup = next == popup ? nullptr : next;
  }
}

}  // namespace

void RunHandler(const std::function<void()>& handler) noexcept {
  try {
    if (const std::optional<std::string> failure = FailureOf(handler)) {
      ReleaseGrabsAndPopups();
      ShowErrorMessage(*failure);
    }
  } catch (...) {
    // Only the boundary's own work can get here (copying the message or
    // showing the box failed, memory being exhausted): there is nothing left
    // to tell the user with, and ending the program would lose more than
    // dropping the message does.
  }
}
