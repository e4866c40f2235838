#include "qt/HelpCommand.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void OpenHelpFile() {
  const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(HelpFileName));
  if (!QFileInfo::exists(path)) {
    return;  // a desktop's "file not found" dialog would be the only outcome
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
