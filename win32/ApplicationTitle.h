#pragma once
// The application title on Windows: the caption of both message boxes, from
// the executable's own file name by the rule both windows share
// (form/ApplicationTitleRule.h): Valcorin.exe gives "Valcorin", OTHER.EXE
// "Other". The main window's caption is a different, fixed text.

#include <string>

// The title of this process, derived the first time it is asked for.
const std::wstring& ApplicationTitle();
