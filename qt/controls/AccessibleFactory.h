#pragma once
// How assistive tools (and anything reading the accessibility tree) come to
// see one of our own widget classes through an interface of our own.
//
// Qt asks every installed factory for an interface, with the class name of
// the widget and then of each of its base classes, until one answers; a
// factory installed for `Widget` answers for exactly that class.
//
//   class AccessibleCaption : public QAccessibleWidget {
//   public:
//       explicit AccessibleCaption(AutoSizeLabel* label);  // the one constructor used
//       ...
//   };
//   InstallAccessibleInterface<AutoSizeLabel, AccessibleCaption>();

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

namespace AccessibleFactoryDetail {

template <typename Widget, typename Interface>
QAccessibleInterface* InterfaceFor(const QString& className, QObject* object) {
  if (className == QLatin1String(Widget::staticMetaObject.className()) && object != nullptr &&
      object->isWidgetType())
    return new Interface(static_cast<Widget*>(object));
  return nullptr;
}

}  // namespace AccessibleFactoryDetail

// Installs the factory for `Widget` once for the whole run, however often it
// is called; call it before the first such widget is shown.
template <typename Widget, typename Interface>
void InstallAccessibleInterface() {
  static const bool installed = [] {
    QAccessible::installFactory(&AccessibleFactoryDetail::InterfaceFor<Widget, Interface>);
    return true;
  }();
  Q_UNUSED(installed);
}
