#pragma once
// What the help command meets in the window tests: a help file where the
// test puts one, and a desktop that records what it is asked to open
// instead of opening it, so that no viewer is ever started.

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include "qt/HelpCommand.h"

// Writes a help file of five bytes, named HelpFileName, into `directory`.
inline bool WriteHelpFile(const QString& directory) {
  QFile file(QDir(directory).filePath(QString::fromLatin1(HelpFileName)));
  return file.open(QIODevice::WriteOnly) && file.write("Aide\n") == 5;
}

// While it lives, every file the program asks the desktop to open is
// recorded in `opened`, in order, and none is opened.
class DesktopRecorder : public QObject {
  Q_OBJECT

 public:
  DesktopRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
  ~DesktopRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened << url; }
};
