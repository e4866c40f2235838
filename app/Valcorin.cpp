#include <QApplication>

#include <memory>

#include "app/AccessibilityBus.h"
#include "app/ApplicationTitle.h"
#include "app/CaretBlinkLimit.h"
#include "app/DisplayFailure.h"
#include "app/FrenchTranslation.h"
#include "app/ProgramApplication.h"
#include "app/TerminationRequest.h"
#include "core/AmountText.h"
#include "ui/Unit1.h"
#include "ui/layout/Pictures.h"

int main(int argc, char* argv[]) {
  JoinAccessibilityBusWhenPresent();
  std::unique_ptr<QApplication> app;
  {
    const ExitOnDisplayFailure exitOnDisplayFailure;
    app = MakeProgramApplication(argc > 0 ? argv[0] : nullptr);
  }
  QApplication::setDesktopFileName(QStringLiteral(VALCORIN_APP_ID));
  // Qt reads the window class once, when it creates the first window.
  InstallApplicationTitle();
  InstallFrenchTranslation(*app);
  QApplication::setWindowIcon(ProgramIcon());
  // Read once: Linux announces no change of the locale settings to a
  // running program, so a change is seen at the next start.
  LoadSeparators();
  // Destroyed after the window and before the application, which it watches.
  CaretBlinkLimit caretBlinkLimit;
  QuitOnTerminationRequest(*app);

  TForm1 form;
  form.show();
  QApplication::exec();
  // Closing the window is the only way the program ends, and it ends well.
  return 0;
}
