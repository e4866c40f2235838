#pragma once
// A function of one of Windows' own DLLs, looked up the first time it is
// needed instead of imported: the program starts without loading what only
// assistive tools use (oleacc, oleaut32, uiautomationcore), and still starts
// on a system whose DLL lacks a function (UI Automation's notification event
// came with Windows 10 1709).

#include <windows.h>

// The function `name` of `library` (loaded from the system folder only,
// kept for the rest of the run), or nullptr where the system has none.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
  HMODULE module = GetModuleHandleW(library);
  if (module == nullptr) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr) return nullptr;
  // Through a function type without parameters, which every function
  // pointer converts to and from without a warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
