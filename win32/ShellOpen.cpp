#include "win32/ShellOpen.h"

namespace {

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

// ShellExecuteW from the system folder's shell32.dll (never from the current
// directory, which may hold anything), loaded once and kept; nullptr when it
// cannot be had.
ShellExecuteFunction ShellExecuteEntry() {
  static const ShellExecuteFunction entry = [] {
    HMODULE shell = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (shell == nullptr) {
      return ShellExecuteFunction{};
    }
    // GetProcAddress hands back a generic function pointer: cast through
    // void(*)() as the compiler expects of such casts.
    return reinterpret_cast<ShellExecuteFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteW")));
  }();
  return entry;
}

}  // namespace

void OpenWithShell(HWND owner, const std::wstring& file, int showCommand) {
  if (ShellExecuteFunction shellExecute = ShellExecuteEntry()) {
    shellExecute(owner, nullptr, file.c_str(), nullptr, nullptr, showCommand);
  }
}
