#pragma once
// Speaking a row's result the moment it is written.
//
// A screen reader follows the focus, and after a conversion the focus stays
// in the entry field: Orca reads the rewritten entry ("100.00") and nothing
// of the result label, whose changes it does not announce. So the window
// announces each result itself through a notification, which Orca speaks at
// once ("notification 655,96 francs"), in the words of
// form/ResultAnnouncementText.h.
//
// The notification is a widget of one pixel that paints nothing, with the
// accessible role of a notification: showing it with a new name is the
// announcement. It hides again shortly after, so that Orca's flat review,
// which reads what shows, never finds it as a line of its own.

#include <QString>
#include <QTimer>
#include <QWidget>

class Announcement : public QWidget {
  Q_OBJECT

 public:
  explicit Announcement(QWidget* parent);

  // Speaks `text` now, even when it is the text spoken last.
  void Announce(const QString& text);

  // How long the notification stays shown, in milliseconds.
  static constexpr int ShownMilliseconds = 1500;

 private:
  QTimer hideTimer_;
};
