#include <QApplication>

#include <memory>

#include "app/DisplayFailure.h"
#include "core/AmountText.h"
#include "ui/ApplicationTitle.h"
#include "ui/CaretBlinkLimit.h"
#include "ui/FrenchTranslation.h"
#include "ui/Pictures.h"
#include "ui/ProgramApplication.h"
#include "ui/SeparatorReloader.h"
#include "ui/TerminationRequest.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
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
    LoadSeparators();
    new SeparatorReloader;
    new CaretBlinkLimit;
    QuitOnTerminationRequest();

    TForm1 form;
    form.show();
    QApplication::exec();
    // Closing the window is the only way the program ends, and it ends well.
    return 0;
}
