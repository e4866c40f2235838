#pragma once
// Where a failure of a handler ends on Windows: the conversion and the
// handler stop, the error box shows the failure's message, and the program
// goes on with the next message. No exception ever unwinds through Win32's
// frames (the window procedure, the message loop).

#include <functional>

// Runs `handler`; when it raises, releases any mouse capture and shows the
// error box (form/HandlerFailure.h says what it reads). Returns when the box
// is closed. Nothing escapes.
void RunHandler(const std::function<void()>& handler) noexcept;
