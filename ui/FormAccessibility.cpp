/*
 * Pairs TForm1 with an accessible interface that differs from the stock widget one only in its
 * role, Window.
 */
#include "ui/FormAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/Unit1.h"
#include "ui/controls/AccessibleFactory.h"

namespace {

class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(TForm1* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

}  // namespace

void InstallFormAccessibility() { InstallAccessibleInterface<TForm1, AccessibleForm>(); }
