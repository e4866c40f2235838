#include "app/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>
#include <string>
#include <system_error>

#include "ui/MessageBoxes.h"

namespace {

// Step 1: the file name, whichever directory separator came last.
std::string_view FileNameOf(std::string_view path) {
  const std::size_t lastSeparator = path.find_last_of("/\\");
  return lastSeparator == std::string_view::npos ? path : path.substr(lastSeparator + 1);
}

// Step 2: the name before its first full stop ("Valcorin.old.exe" -> "Valcorin").
std::string_view StemBeforeFirstFullStop(std::string_view fileName) {
  return fileName.substr(0, fileName.find('.'));
}

// Step 3: the first character (one code point, which may be a surrogate pair)
// as it is, every later letter in lower case.
QString LowerCaseAfterFirstCharacter(const QString& name) {
  if (name.isEmpty()) {
    return name;
  }
  const qsizetype firstLength = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.left(firstLength) + name.mid(firstLength).toLower();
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
  const std::string_view stem = StemBeforeFirstFullStop(FileNameOf(executablePath));
  const QString name =
      QFile::decodeName(QByteArray(stem.data(), static_cast<qsizetype>(stem.size())));
  return LowerCaseAfterFirstCharacter(name);
}

const QString& ApplicationTitle() {
  static const QString title = ApplicationTitleFromPath(OwnExecutablePath());
  return title;
}

void InstallApplicationTitle() {
  QCoreApplication::setApplicationName(ApplicationTitle());
  SetMessageBoxCaption(ApplicationTitle());
}
