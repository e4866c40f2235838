#pragma once
// The window each window test starts from: shown and active, its first
// activation run, under the separators of a C locale ("." and ","), in a
// directory of its own that holds the help file, before a desktop that
// records what it is asked to open instead of opening it.

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include "qt/Unit1.h"
#include "qt/program/ApplicationTitle.h"
#include "qt/program/FrenchTranslation.h"
#include "tests/SeparatorsGuard.h"
#include "tests/qt/HelpDesktop.h"

class ShownWindow {
 public:
  // Once per test program, from initTestCase(): the application title and
  // the French catalogue, as the program installs them.
  static bool PrepareApplication() {
    InstallApplicationTitle();
    qRegisterMetaType<QKeyEvent*>();
    return InstallFrenchTranslation(*qApp);
  }

  // From init(): makes the window and everything around it. Gives what
  // failed, or nothing.
  QString Show() {
    startDirectory_ = QDir::currentPath();
    helpDirectory_ = std::make_unique<QTemporaryDir>();
    if (!helpDirectory_->isValid()) return QStringLiteral("no temporary directory");
    if (!QDir::setCurrent(helpDirectory_->path())) return QStringLiteral("cannot enter it");
    if (!WriteHelpFile(helpDirectory_->path())) return QStringLiteral("no help file written");
    desktop_ = std::make_unique<DesktopRecorder>();

    separators_.emplace('.', ',');
    form_ = std::make_unique<TForm1>();
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) return QStringLiteral("window not active");
    return {};
  }

  // From cleanup(): undoes Show(), whatever the test left.
  void Close() {
    form_.reset();
    separators_.reset();
    desktop_.reset();
    QDir::setCurrent(startDirectory_);
    helpDirectory_.reset();
  }

  TForm1& Form() { return *form_; }
  // For a test that needs a window not yet activated: the shown one goes.
  void CloseForm() { form_.reset(); }
  DesktopRecorder& Desktop() { return *desktop_; }
  QString HelpDirectory() const { return helpDirectory_->path(); }

 private:
  QString startDirectory_;
  std::unique_ptr<QTemporaryDir> helpDirectory_;
  std::unique_ptr<DesktopRecorder> desktop_;
  std::optional<SeparatorsGuard> separators_;
  std::unique_ptr<TForm1> form_;
};
