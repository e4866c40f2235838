#pragma once
// The window as the behaviour host starts it for each case, as the program
// starts it: shown and asked to be active, in a directory of its own that
// holds the help file, before a desktop that counts what it is asked to
// open instead of opening it, under the separators "." and ",".

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include "qt/Unit1.h"
#include "tests/SeparatorsGuard.h"
#include "tests/qt/HelpDesktop.h"

class HostedWindow {
 public:
  QString Open() {
    helpDirectory_ = std::make_unique<QTemporaryDir>();
    if (!helpDirectory_->isValid() || !QDir::setCurrent(helpDirectory_->path()) ||
        !WriteHelpFile(helpDirectory_->path()))
      return QStringLiteral("no help file in a directory of its own");
    desktop_ = std::make_unique<DesktopRecorder>();
    separators_.emplace('.', ',');
    form_ = std::make_unique<TForm1>();
    form_->show();
    form_->activateWindow();
    return {};
  }

  void Close() {
    form_.reset();
    separators_.reset();
    desktop_.reset();
    QDir::setCurrent(QDir::rootPath());
    helpDirectory_.reset();
  }

  TForm1* Form() const { return form_.get(); }
  int HelpRequests() const { return desktop_ ? static_cast<int>(desktop_->opened.size()) : 0; }

 private:
  std::unique_ptr<QTemporaryDir> helpDirectory_;
  std::unique_ptr<DesktopRecorder> desktop_;
  std::optional<SeparatorsGuard> separators_;
  std::unique_ptr<TForm1> form_;
};
