#include "qt/FormAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>

#include "form/AccessibleControls.h"
#include "qt/Unit1.h"
#include "qt/controls/AccessibleFactory.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/EntryField.h"
#include "qt/controls/PictureBox.h"

namespace {

class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(TForm1* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

// What a kind gives a Qt control beyond its name and description. The roles
// come with the class the layout builds for each component: EntryField is
// editable text, QPushButton a button, AutoSizeLabel static text and
// PictureBox a graphic; the menu and its item are Qt's own, named by their
// captions.
void Describe(QObject* component, const AccessibleControls::Control& control) {
  auto* widget = qobject_cast<QWidget*>(component);
  if (widget == nullptr || control.kind == AccessibleControls::Kind::Menu) return;
  if (control.name != nullptr) widget->setAccessibleName(QString::fromUtf8(control.name));
  if (control.description != nullptr)
    widget->setAccessibleDescription(QString::fromUtf8(control.description));
  // A result's caption is its value, read as its text.
  if (control.kind == AccessibleControls::Kind::Result)
    qobject_cast<AutoSizeLabel*>(widget)->ShowCaptionAsText(true);
}

}  // namespace

void InstallFormAccessibility() { InstallAccessibleInterface<TForm1, AccessibleForm>(); }

void NameFormControls(TForm1& form) {
  for (const AccessibleControls::Control& control : AccessibleControls::Controls)
    Describe(form.Component(control.id), control);
}
