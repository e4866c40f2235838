// The program's entry on Windows: the separators from the user's locale,
// the window shown as the process was asked to, the message loop until the
// window is closed, exit code 0.

#include <windows.h>

#include "core/AmountText.h"
#include "win32/KeyRouting.h"
#include "win32/Unit1.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  LoadSeparators();
  TForm1 form(instance);
  KeyRouting keys(form);
  form.Show(showCommand);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (keys.Consume(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
