#pragma once
// Turns Qt's failure to reach a display into the program's one line.
//
// While an ExitOnDisplayFailure lives (around the making of the application
// object), Qt's messages are held back. Should Qt give up for want of a
// platform to show windows on, the program prints DisplayFailureLine()
// (qt/program/DisplayCheck.h) alone to stderr and exits with 1 at once,
// instead of Qt's several lines and an abort. Otherwise, when it goes, the
// messages it held are passed on as they came, and Qt's message handling is
// as before.

#include <QtGlobal>

class ExitOnDisplayFailure {
 public:
  ExitOnDisplayFailure();
  ~ExitOnDisplayFailure();
  ExitOnDisplayFailure(const ExitOnDisplayFailure&) = delete;
  ExitOnDisplayFailure& operator=(const ExitOnDisplayFailure&) = delete;

 private:
  QtMessageHandler previous_ = nullptr;
};
