// The setting that puts the window on the accessibility bus: set when the
// user did not set it, kept when the user did, and an explicit 0 honoured.

#include <QTest>

#include <optional>

#include "qt/program/AccessibilityBus.h"
#include "tests/EnvironmentVariableGuard.h"

namespace {

constexpr char AlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

// The variable's value, or nothing when it is not set.
std::optional<QByteArray> AlwaysOnValue() {
  if (!qEnvironmentVariableIsSet(AlwaysOn)) return std::nullopt;
  return qgetenv(AlwaysOn);
}

}  // namespace

class AccessibilityBusTest : public QObject {
  Q_OBJECT

 private slots:
  void keepsTheUsersChoice_data();
  void keepsTheUsersChoice();
};

void AccessibilityBusTest::keepsTheUsersChoice_data() {
  QTest::addColumn<bool>("setBefore");
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<bool>("setAfter");
  QTest::addColumn<QByteArray>("after");
  // clang-format off
  QTest::newRow("not set: joins whenever a bus is there") << false << QByteArray()    << true  << QByteArray("1");
  QTest::newRow("1: kept")                                << true  << QByteArray("1")   << true  << QByteArray("1");
  QTest::newRow("0: removed, so Qt does not join")        << true  << QByteArray("0")   << false << QByteArray();
  QTest::newRow("another value: kept as the user set it") << true  << QByteArray("yes") << true  << QByteArray("yes");
  // clang-format on
}

void AccessibilityBusTest::keepsTheUsersChoice() {
  QFETCH(bool, setBefore);
  QFETCH(QByteArray, before);
  QFETCH(bool, setAfter);
  QFETCH(QByteArray, after);
  const EnvironmentVariableGuard guard(AlwaysOn, setBefore ? before.constData() : nullptr);

  JoinAccessibilityBusWhenPresent();

  QCOMPARE(AlwaysOnValue(), setAfter ? std::optional<QByteArray>(after) : std::nullopt);
}

QTEST_GUILESS_MAIN(AccessibilityBusTest)
#include "AccessibilityBusTest.moc"
