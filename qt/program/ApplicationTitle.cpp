#include "qt/program/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>
#include <string>
#include <system_error>

#include "form/ApplicationTitleRule.h"
#include "qt/MessageBoxes.h"

namespace {

// Qt's Unicode lower-casing, lent to the shared title rule.
std::u16string LowerCase(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()))
      .toLower()
      .toStdU16String();
}

// The kernel marks the link of an executable that was deleted or replaced
// while running (a rebuild, a package upgrade) with this suffix.
constexpr std::string_view DeletedSuffix = " (deleted)";

std::string OwnExecutablePath() {
  std::error_code error;
  std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error || path.empty()) {
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
  }
  if (path.ends_with(DeletedSuffix) && !std::filesystem::exists(path, error)) {
    path.resize(path.size() - DeletedSuffix.size());
  }
  return path;
}

}  // namespace

QString ApplicationTitleFromPath(std::string_view executablePath) {
  const QString path = QFile::decodeName(
      QByteArray(executablePath.data(), static_cast<qsizetype>(executablePath.size())));
  return QString::fromStdU16String(::ApplicationTitleFromPath(path.toStdU16String(), LowerCase));
}

const QString& ApplicationTitle() {
  static const QString title = ApplicationTitleFromPath(OwnExecutablePath());
  return title;
}

void InstallApplicationTitle() {
  QCoreApplication::setApplicationName(ApplicationTitle());
  SetMessageBoxCaption(ApplicationTitle());
}
