#pragma once
// The object that assistive tools (screen readers through MSAA, and UI
// Automation through its MSAA proxy) read for one of the window's controls:
// Windows' standard object for it, with the name, description, role and
// value the program gives. Everything else (state, location, navigation,
// the field's text as its value, the button's default action) is the
// standard object's.

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <string>

// IAccessible's interface id, spelled out: MinGW-w64's oleacc import library
// links IID_IAccessible as a code stub of oleacc.dll's export, whose bytes
// are no interface id (QueryInterface then answers E_NOINTERFACE).
inline constexpr GUID AccessibleInterfaceId = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// What the program says of a control beyond what the standard object says.
struct AccessibleFacts {
  std::wstring name;
  // None when empty.
  std::wstring description;
  // The standard object's role when 0.
  LONG role = 0;
  // The control's text is its value (the result labels: named for their
  // row, they hold the amount).
  bool textIsValue = false;
};

// A new object (one reference, the caller's) in front of `standard`, which
// it holds for as long as it lives; nullptr when the system cannot make
// strings for it.
IAccessible* WrapStandardObject(IAccessible* standard, HWND control, const AccessibleFacts& facts);
