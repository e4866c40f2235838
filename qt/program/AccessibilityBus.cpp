/*
 * Adjusts one environment variable of this process according to its present value.
 */
#include "qt/program/AccessibilityBus.h"

#include <QByteArray>
#include <QtGlobal>

void JoinAccessibilityBusWhenPresent() {
  constexpr char AlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
  // An empty value counts as set and stays.
  if (!qEnvironmentVariableIsSet(AlwaysOn)) {
    qputenv(AlwaysOn, QByteArrayLiteral("1"));
  } else if (qgetenv(AlwaysOn) == "0") {
    qunsetenv(AlwaysOn);
  }
}
