// The application title: the three rules on a path, and the title of the
// running process.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "qt/program/ApplicationTitle.h"

namespace {

// This test program's executable is ApplicationTitleTest: cut at no full stop,
// every letter after the first lower-cased, it reads "Applicationtitletest".
const QString OwnTitle = QStringLiteral("Applicationtitletest");

}  // namespace

// The path rules are tested on a plain function with made-up paths, the rest on the running
// process. The first test does double duty: the last one runs it again in a child process started
// through a link.
class ApplicationTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void titleIsTheExecutablesOwnName();
  void fromPath_data();
  void fromPath();
  void titleFollowsTheFileNotTheNameItWasStartedBy();
};

void ApplicationTitleTest::titleIsTheExecutablesOwnName() {
  QCOMPARE(ApplicationTitle(), OwnTitle);
  // Installing must hand the same title to Qt, which is where applicationName reads it back.
  InstallApplicationTitle();
  QCOMPARE(QCoreApplication::applicationName(), OwnTitle);
}

void ApplicationTitleTest::fromPath_data() {
  QTest::addColumn<QByteArray>("path");
  QTest::addColumn<QString>("title");

  // clang-format off
  QTest::newRow("Linux executable, no extension") << QByteArray("/usr/bin/Valcorin")           << QStringLiteral("Valcorin");
  // The first letter stays as it is and the rest is lowered: "VALCORIN" becomes "Valcorin".
  QTest::newRow("upper-case name")                << QByteArray("C:\\PROG\\VALCORIN.EXE")      << QStringLiteral("Valcorin");
  QTest::newRow("lower-case name")                << QByteArray("C:\\PROG\\valcorin.exe")      << QStringLiteral("valcorin");
  QTest::newRow("cut at the first full stop")     << QByteArray("/opt/Valcorin.old.exe")       << QStringLiteral("Valcorin");
  QTest::newRow("another name")                   << QByteArray("/opt/OTHER.EXE")              << QStringLiteral("Other");
  QTest::newRow("no directory")                   << QByteArray("VALCORIN.EXE")                << QStringLiteral("Valcorin");
  // Both kinds of slash separate directories, and whichever comes last in the path decides where
  // the name starts.
  QTest::newRow("backslash after the last slash") << QByteArray("/mnt/c/Prog\\VAL.EXE")        << QStringLiteral("Val");
  QTest::newRow("slash after the last backslash") << QByteArray("C:\\Prog/VAL.EXE")            << QStringLiteral("Val");
  // The directory has to go before the cut at the full stop; the other way round, the path would
  // end at "jean".
  QTest::newRow("full stop in a directory")       << QByteArray("/home/jean.dupont/VALCORIN")  << QStringLiteral("Valcorin");
  QTest::newRow("first character stays lower")    << QByteArray("/opt/vALCORIN")               << QStringLiteral("valcorin");
  QTest::newRow("digits and spaces stay")         << QByteArray("/opt/MON PROG 2.EXE")         << QStringLiteral("Mon prog 2");
  // Nothing stands before the full stop, so the title is empty.
  QTest::newRow("name starting with a full stop") << QByteArray("/opt/.Valcorin")              << QString();
  QTest::newRow("directory only")                 << QByteArray("/opt/")                       << QString();
  QTest::newRow("empty path")                     << QByteArray("")                            << QString();
  // The literal is split because a hex escape takes in every hex digit that follows, and the "C"
  // of "COLE" is one.
  QTest::newRow("accented first letter kept")     << QByteArray("/opt/\xC3\x89" "COLE.EXE")    << QStringLiteral("\u00C9cole");
  QTest::newRow("accented later letter lowered")  << QByteArray("/opt/CAF\xC3\x89.EXE")        << QStringLiteral("Caf\u00E9");
  // The first character is four bytes here and two UTF-16 units in the result; it must be kept
  // whole, with lowering starting at the "A".
  QTest::newRow("first character beyond 16 bits") << QByteArray("/opt/\xF0\x9F\x92\xB6" "ABC") << QStringLiteral("\U0001F4B6abc");
  // The one bad byte becomes one replacement character, and the "B" after it is still lowered.
  QTest::newRow("invalid UTF-8 as U+FFFD")        << QByteArray("/opt/A\xFF" "B")              << QStringLiteral("A\uFFFDb");
  // clang-format on
}

void ApplicationTitleTest::fromPath() {
  QFETCH(QByteArray, path);
  QFETCH(QString, title);
  QCOMPARE(ApplicationTitleFromPath(path.toStdString()), title);
}

// Started through a link named OTHER.EXE, the program is still this file,
// and its title is still this file's: the name it was invoked by does not count.
void ApplicationTitleTest::titleFollowsTheFileNotTheNameItWasStartedBy() {
  // Removes the directory and the link in it when the test ends, also after a failed check.
  QTemporaryDir directory;
  QVERIFY(directory.isValid());
  const QString link = directory.filePath(QStringLiteral("OTHER.EXE"));
  // The link needs the resolved file name, as /proc/self/exe stands for a different file in each
  // process that follows it.
  std::filesystem::create_symlink(std::filesystem::read_symlink("/proc/self/exe"),
                                  QFile::encodeName(link).toStdString());

  QProcess child;
  // Naming one test function makes the child run just that one. Without it the child would reach
  // this test too and start children of its own.
  child.start(link, {QStringLiteral("titleIsTheExecutablesOwnName")});
  QVERIFY(child.waitForFinished());
  // The exit code counts failed tests and means something only after a normal exit, so a crash is
  // checked for first. The child's output becomes the failure message.
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
           child.readAllStandardOutput().constData());
}

QTEST_MAIN(ApplicationTitleTest)
#include "ApplicationTitleTest.moc"
