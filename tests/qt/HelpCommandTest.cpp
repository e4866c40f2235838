// The help command: which file it asks the desktop to open, and when it
// asks nothing. The desktop is replaced by a handler that records the URL,
// so no viewer is ever started.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include "qt/HelpCommand.h"
#include "tests/qt/HelpDesktop.h"

class HelpCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void opensTheFileOfTheCurrentDirectory_data();
  void opensTheFileOfTheCurrentDirectory();
  void asksNothingWhenTheFileIsMissing();
  void followsTheCurrentDirectoryAtEachRequest();

 private:
  std::unique_ptr<DesktopRecorder> desktop_;
  QString startDirectory_;
};

void HelpCommandTest::init() {
  startDirectory_ = QDir::currentPath();
  desktop_ = std::make_unique<DesktopRecorder>();
}

void HelpCommandTest::cleanup() {
  desktop_.reset();
  QDir::setCurrent(startDirectory_);
}

void HelpCommandTest::opensTheFileOfTheCurrentDirectory_data() {
  QTest::addColumn<QString>("directoryName");

  // clang-format off
  QTest::newRow("plain name")               << QStringLiteral("aide");
  // Characters a URL built from text would get wrong, and a shell would read.
  QTest::newRow("space, hash, percent")     << QStringLiteral("mon dossier #1 100%");
  QTest::newRow("quote, semicolon, dollar") << QStringLiteral("l'aide; $(echo x)");
  QTest::newRow("accented letters")         << QStringLiteral("\u00E9t\u00E9 d\u00E9j\u00E0");
  // clang-format on
}

void HelpCommandTest::opensTheFileOfTheCurrentDirectory() {
  QFETCH(QString, directoryName);
  QTemporaryDir root;
  QVERIFY(root.isValid());
  const QString directory = root.filePath(directoryName);
  QVERIFY(QDir().mkpath(directory));
  QVERIFY(WriteHelpFile(directory));
  QVERIFY(QDir::setCurrent(directory));

  OpenHelpFile();

  QCOMPARE(desktop_->opened.size(), 1);
  QVERIFY(desktop_->opened.front().isLocalFile());
  QCOMPARE(desktop_->opened.front().toLocalFile(),
           QDir(directory).absoluteFilePath(QStringLiteral("Valcorin.txt")));
}

void HelpCommandTest::asksNothingWhenTheFileIsMissing() {
  QTemporaryDir directory;
  QVERIFY(directory.isValid());
  QVERIFY(QDir::setCurrent(directory.path()));

  OpenHelpFile();

  QVERIFY(desktop_->opened.isEmpty());
}

// The file is looked for where the process stands when asked, not where it
// stood at start and not beside the executable.
void HelpCommandTest::followsTheCurrentDirectoryAtEachRequest() {
  QTemporaryDir first;
  QTemporaryDir second;
  QTemporaryDir without;
  QVERIFY(first.isValid() && second.isValid() && without.isValid());
  QVERIFY(WriteHelpFile(first.path()));
  QVERIFY(WriteHelpFile(second.path()));

  for (const QTemporaryDir* directory : {&first, &without, &second}) {
    QVERIFY(QDir::setCurrent(directory->path()));
    OpenHelpFile();
  }

  QCOMPARE(desktop_->opened.size(), 2);
  QCOMPARE(desktop_->opened.at(0).toLocalFile(), first.filePath(QStringLiteral("Valcorin.txt")));
  QCOMPARE(desktop_->opened.at(1).toLocalFile(), second.filePath(QStringLiteral("Valcorin.txt")));
}

QTEST_MAIN(HelpCommandTest)
#include "HelpCommandTest.moc"
