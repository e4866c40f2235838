#include "app/DisplayFailure.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/DisplayCheck.h"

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

std::vector<HeldMessage>& Held() {
  static std::vector<HeldMessage> held;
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
  Held().push_back({type, Copy(context.file), context.line, Copy(context.function),
                    Copy(context.category), text});
  if (type == QtFatalMsg) {
    // Qt aborts when this returns: what was held shows first.
    qInstallMessageHandler(nullptr);
    for (const HeldMessage& message : Held()) Replay(message);
  }
}

}  // namespace

ExitOnDisplayFailure::ExitOnDisplayFailure() : previous_(qInstallMessageHandler(HoldOrExit)) {}

ExitOnDisplayFailure::~ExitOnDisplayFailure() {
  qInstallMessageHandler(previous_);
  std::vector<HeldMessage> held;
  held.swap(Held());
  for (const HeldMessage& message : held) Replay(message);
}
