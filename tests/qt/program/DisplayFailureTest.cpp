// Qt's messages held back while the application object is made: none is
// shown while held, every one is passed on when holding ends, each thread's
// in its order, whichever thread of Qt's gave it.

#include <QTest>

#include <mutex>
#include <thread>
#include <vector>

#include "qt/program/DisplayFailure.h"

namespace {

// The handler installed before the test's ExitOnDisplayFailure: what
// reaches it has been passed on.
struct PassedOn {
  std::mutex lock;
  QStringList texts;
};

PassedOn& Passed() {
  static PassedOn passed;
  return passed;
}

void Record(QtMsgType, const QMessageLogContext&, const QString& text) {
  const std::lock_guard<std::mutex> guard(Passed().lock);
  Passed().texts << text;
}

QStringList PassedTexts() {
  const std::lock_guard<std::mutex> guard(Passed().lock);
  return Passed().texts;
}

}  // namespace

class DisplayFailureTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void holdsMessagesThenPassesThemOnInOrder();
  void keepsEveryMessageOfSeveralThreads();

 private:
  QtMessageHandler outside_ = nullptr;
};

void DisplayFailureTest::init() {
  Passed().texts.clear();
  outside_ = qInstallMessageHandler(Record);
}

void DisplayFailureTest::cleanup() { qInstallMessageHandler(outside_); }

void DisplayFailureTest::holdsMessagesThenPassesThemOnInOrder() {
  {
    const ExitOnDisplayFailure holding;
    qWarning("first");
    qInfo("second");
    QVERIFY(PassedTexts().isEmpty());
  }
  QCOMPARE(PassedTexts(), (QStringList{"first", "second"}));
  qWarning("after");
  QCOMPARE(PassedTexts().size(), 3);
}

// Qt's XCB reader thread may speak while the main thread makes the
// application object: no message may be lost or torn.
void DisplayFailureTest::keepsEveryMessageOfSeveralThreads() {
  constexpr int ThreadCount = 4;
  constexpr int MessagesEach = 500;
  {
    const ExitOnDisplayFailure holding;
    std::vector<std::thread> threads;
    for (int t = 0; t < ThreadCount; ++t) {
      threads.emplace_back([t] {
        for (int i = 0; i < MessagesEach; ++i) qWarning("%d %d", t, i);
      });
    }
    for (std::thread& thread : threads) thread.join();
  }
  const QStringList texts = PassedTexts();
  QCOMPARE(texts.size(), ThreadCount * MessagesEach);
  std::vector<int> next(ThreadCount, 0);
  for (const QString& text : texts) {
    const QStringList parts = text.split(QLatin1Char(' '));
    QCOMPARE(parts.size(), 2);
    const int thread = parts[0].toInt();
    QCOMPARE(parts[1].toInt(), next[static_cast<std::size_t>(thread)]++);
  }
}

QTEST_APPLESS_MAIN(DisplayFailureTest)
#include "DisplayFailureTest.moc"
