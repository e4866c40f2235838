#include "app/SeparatorReloader.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

#include "core/AmountText.h"
#include "ui/HandlerBoundary.h"

SeparatorReloader::SeparatorReloader(std::function<void()> reload)
    : QObject(QCoreApplication::instance()), reload_(reload ? std::move(reload) : LoadSeparators) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool SeparatorReloader::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance()) {
    RunHandler(reload_);  // LoadSeparators reads the user's locale afresh each time
  }
  return false;  // Qt still passes the change on to the widgets
}
