#include "qt/program/DisplayFailure.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "qt/program/DisplayCheck.h"

namespace {

// A message as Qt gave it, its context copied: Qt's own strings may not
// outlive the call.
struct HeldMessage {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

// The messages held so far. Qt calls the message handler from whichever
// thread speaks, its XCB reader thread among them, while the main thread
// makes the application object: every use of the list takes the lock.
struct HeldMessages {
  std::mutex lock;
  bool holding = false;  // false once the ExitOnDisplayFailure has gone
  std::vector<HeldMessage> messages;
};

HeldMessages& Held() {
  static HeldMessages held;
  return held;
}

std::string Copy(const char* text) { return text != nullptr ? text : ""; }

void Replay(const HeldMessage& message) {
  const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                   message.category.c_str());
  qt_message_output(message.type, context, message.text);
}

// Qt's last word when no platform plugin could start: fatal, and about the
// platform plugin. Any other fatal message goes on as Qt meant it.
bool IsDisplayFailure(QtMsgType type, const QString& text) {
  return type == QtFatalMsg && text.contains(QLatin1String("platform plugin"));
}

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (IsDisplayFailure(type, text)) {
    std::fprintf(stderr, "%s\n", DisplayFailureLine().c_str());
    std::fflush(stderr);
    // Qt is half made: no destructor of its may run now.
    std::_Exit(1);
  }
  HeldMessages& held = Held();
  std::vector<HeldMessage> replay;
  bool passOn = false;
  {
    const std::lock_guard<std::mutex> guard(held.lock);
    if (!held.holding) {
      // Caught on its way in while holding ended: it goes on at once, to the
      // handler installed by now.
      passOn = true;
    } else {
      held.messages.push_back({type, Copy(context.file), context.line, Copy(context.function),
                               Copy(context.category), text});
      if (type == QtFatalMsg) {
        // Qt aborts when this returns: what was held shows first.
        qInstallMessageHandler(nullptr);
        held.holding = false;
        replay.swap(held.messages);
      }
    }
  }
  if (passOn) {
    qt_message_output(type, context, text);
  }
  for (const HeldMessage& message : replay) Replay(message);
}

}  // namespace

ExitOnDisplayFailure::ExitOnDisplayFailure() {
  {
    const std::lock_guard<std::mutex> guard(Held().lock);
    Held().holding = true;
  }
  previous_ = qInstallMessageHandler(HoldOrExit);
}

ExitOnDisplayFailure::~ExitOnDisplayFailure() {
  std::vector<HeldMessage> replay;
  {
    const std::lock_guard<std::mutex> guard(Held().lock);
    qInstallMessageHandler(previous_);
    Held().holding = false;
    replay.swap(Held().messages);
  }
  for (const HeldMessage& message : replay) Replay(message);
}
