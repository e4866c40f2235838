#include "qt/FormAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>

#include "form/AccessibleNames.h"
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

void Name(QWidget* control, const char* name, const char* description = nullptr) {
  control->setAccessibleName(QString::fromUtf8(name));
  if (description != nullptr) control->setAccessibleDescription(QString::fromUtf8(description));
}

}  // namespace

void InstallFormAccessibility() { InstallAccessibleInterface<TForm1, AccessibleForm>(); }

void NameFormControls(TForm1& form) {
  using namespace AccessibleNames;
  Name(form.Memo1, EurosField, EurosFieldDescription);
  Name(form.Memo2, FrancsField, FrancsFieldDescription);
  Name(form.Button1, EurosButton, EurosButtonDescription);
  Name(form.Button2, FrancsButton, FrancsButtonDescription);
  Name(form.Label5, EurosRowResult);
  Name(form.Label6, FrancsRowResult);
  form.Label5->ShowCaptionAsText(true);
  form.Label6->ShowCaptionAsText(true);
  // Label7 is the "F" after the euros row's result, Label4 the one before
  // the francs row's "=".
  Name(form.Label7, FrancSign);
  Name(form.Label4, FrancSign);
  Name(form.Image1, EuroSign);
  Name(form.Image2, EuroSign);
}
