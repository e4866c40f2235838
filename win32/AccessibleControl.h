#pragma once
// A control that answers assistive tools with the program's own accessible
// object (win32/AccessibleObject.h) in front of Windows' standard one.
//
// Windows asks a control for its object with WM_GETOBJECT; the control then
// makes the standard object, wraps it and hands the wrapper out. oleacc.dll
// is loaded at the first such request, so a program that no assistive tool
// reads never loads it; where it cannot be loaded, the control answers as
// it would without the program's help.

#include <windows.h>

#include "win32/AccessibleObject.h"

// Takes over `control`'s WM_GETOBJECT for its client object for as long as
// it exists, on top of whatever handles its other messages.
void MakeAccessible(HWND control, AccessibleFacts facts);
