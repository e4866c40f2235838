#include "app/TerminationRequest.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <windows.h>

namespace {

// Runs on a thread of the system's own; a queued call is how it may reach
// the application.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void QuitOnTerminationRequest() { SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }
