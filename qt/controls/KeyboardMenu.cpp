#include "qt/controls/KeyboardMenu.h"

#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>

namespace {

QAction* FirstChoosableItem(const QMenu& menu) {
  const auto items = menu.actions();
  for (QAction* item : items)
    if (item->isVisible() && item->isEnabled() && !item->isSeparator()) return item;
  return nullptr;
}

}  // namespace

// Queued: QMenu forgets its chosen item as it shows, and exec() only
// returns once the menu has closed. The queued call runs in the menu's own
// event loop, after it has shown.
void ChooseFirstItemOnceShown(QMenu& menu) {
  QMetaObject::invokeMethod(
      &menu,
      [shown = QPointer<QMenu>(&menu)] {
        if (shown && shown->isVisible() && shown->activeAction() == nullptr)
          shown->setActiveAction(FirstChoosableItem(*shown));
      },
      Qt::QueuedConnection);
}
