#pragma once
// The items of a menu as the user reads them: no access-key '&', no
// shortcut text after the tab, separators left out.
//   "&Annuler\tCtrl+Z", a separator, "Co&ller\tCtrl+V"  -> {"Annuler", "Coller"}

#include <QAction>
#include <QMenu>
#include <QStringList>

inline QStringList ItemTexts(const QMenu& menu) {
  QStringList texts;
  const auto actions = menu.actions();
  for (const QAction* action : actions) {
    if (!action->isSeparator()) {
      texts << action->text().section(u'\t', 0, 0).remove(u'&');
    }
  }
  return texts;
}
