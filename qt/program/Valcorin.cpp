#include <QApplication>

#include <memory>

#include "core/AmountText.h"
#include "qt/Unit1.h"
#include "qt/program/AccessibilityBus.h"
#include "qt/program/ApplicationTitle.h"
#include "qt/program/CaretBlinkLimit.h"
#include "qt/program/DisplayFailure.h"
#include "qt/program/FrenchTranslation.h"
#include "qt/program/ProgramApplication.h"
#include "qt/program/TerminationRequest.h"
#include "qt/screen/Pictures.h"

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
