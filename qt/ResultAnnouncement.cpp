#include "qt/ResultAnnouncement.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "qt/controls/AccessibleFactory.h"

namespace {

// Orca speaks a notification's name as it shows.
class AccessibleAnnouncement : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncement(Announcement* announcement)
      : QAccessibleWidget(announcement, QAccessible::Notification) {}
};

}  // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
  InstallAccessibleInterface<Announcement, AccessibleAnnouncement>();
  // It paints nothing and takes nothing: the window's pixels and input stay
  // as they are under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(ShownMilliseconds);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void Announcement::Announce(const QString& text) {
  hide();
  setAccessibleName(text);
  raise();
  show();
  hideTimer_.start();
}
