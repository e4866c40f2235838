#include "qt/program/TerminationRequest.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe's read end is watched by the event loop; the handler writes to
// the other end. Both ends are non-blocking: a burst of signals can neither
// block the handler nor the loop.
int RequestPipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  if (::write(RequestPipe[1], &byte, 1) < 0) {
    // The pipe is full: a request is already waiting to be read.
  }
  errno = savedErrno;
}

// A signal the program was started with ignored (nohup ignores SIGHUP, a
// shell's background job SIGINT) was ignored on purpose by whoever started
// it, and stays ignored; only the default action, ending the process on the
// spot, is replaced.
bool HasDefaultAction(int signalNumber) {
  struct sigaction current = {};
  if (sigaction(signalNumber, nullptr, &current) != 0) return false;
  return (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
}

void DrainRequests() {
  char byte = 0;
  while (::read(RequestPipe[0], &byte, 1) > 0) {
  }
}

}  // namespace

void QuitOnTerminationRequest(QCoreApplication& application) {
  if (::pipe2(RequestPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(RequestPipe[0], QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    DrainRequests();
    QCoreApplication::quit();
  });
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
    if (HasDefaultAction(signalNumber)) sigaction(signalNumber, &action, nullptr);
  }
}
