// The program's entry on Windows: the separators from the user's locale,
// the application window that stands for the program on the taskbar, the
// main window shown as the process was asked to, the message loop until the
// main window is closed or the session ends, exit code 0.

#include <windows.h>

#include "core/AmountText.h"
#include "win32/ApplicationWindow.h"
#include "win32/KeyRouting.h"
#include "win32/Unit1.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  LoadSeparators();
  ApplicationWindow application(instance);
  TForm1 form(instance, application.Handle());
  KeyRouting keys(form);
  application.Start(form, showCommand);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (keys.Consume(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
