#pragma once
// The boundary between Qt's event loop and the window's handlers.
//
// Qt does not let an exception unwind through its own frames: one that
// leaves a slot or an event handler ends the program. Every handler of the
// window therefore runs inside RunHandler, which is where a failure of a
// conversion (an unreadable amount, an overflow) is caught and shown, and the
// program goes on with the next event.

#include <functional>

#include "form/HandlerFailure.h"

// Runs `handler`. When it raises, the rest of the handler does not run (the
// exception has already unwound it); any mouse or keyboard grab is released
// and any open popup menu is closed, so that they cannot swallow the input
// the box needs; then the error box shows the exception's message
// (Windows-1252 bytes: EConvertError::Message(), whole even where the text it
// quotes holds a NUL byte, else std::exception::what()) or, for any other
// exception, UnknownFailureMessage. Returns when the box is closed. Nothing escapes,
// not even a failure to show the box.
void RunHandler(const std::function<void()>& handler) noexcept;
