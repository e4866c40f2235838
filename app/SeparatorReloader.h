#pragma once
// Follows a change of the user's locale settings while the program runs,
// on platforms that announce one.
//
// Where the desktop announces new regional settings, Qt posts one
// QEvent::LocaleChange to the application, which then passes a LocaleChange
// on to every widget. The separators must be reloaded once per
// announcement, so only the event addressed to the application object
// counts; the copies the widgets receive, and the LocaleChange a widget gets
// when the program sets its locale, are ignored.
//
// On Linux nothing posts that event (neither X11 nor Wayland announce a
// change of the locale to a running program), so there the separators are
// the ones read at start, and a change of the user's settings is seen at the
// next start. The reloader serves the platforms that do post it.
//
// The window's first activation forces the decimal separator to '.', but
// that does not recur: after an announcement both separators are the
// locale's until the program ends.

#include <QObject>

#include <functional>

class QEvent;

class SeparatorReloader : public QObject {
  Q_OBJECT

 public:
  // Installs itself as an event filter on the application, which must
  // exist, and becomes its child. `reload` is run on each announcement;
  // the program passes nothing and gets LoadSeparators.
  explicit SeparatorReloader(std::function<void()> reload = {});

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> reload_;
};
