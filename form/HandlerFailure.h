#pragma once
// What the error box shows when a handler fails, on either window: the
// failure's message, with the full stop rule of the box's text. Messages
// are Windows-1252 bytes, as the core raises them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The message shown for an exception that is not derived from std::exception
// and so carries no message of its own. None of the program's code throws
// one; the box still tells the user that the action did not complete.
inline constexpr char UnknownFailureMessage[] =
    "L'op\xE9ration a \xE9"
    "chou\xE9 pour une raison inconnue";

// Runs `handler` and gives the message of the exception it raised, if it
// raised one: EConvertError::Message() (whole, also past a NUL byte in the
// text it quotes), else std::exception::what(), else UnknownFailureMessage.
// The exception object is gone by the time this returns, so the error box's
// nested message loop never runs inside a catch block.
std::optional<std::string> FailureOf(const std::function<void()>& handler);

// The text of the error box for an exception's message (Windows-1252
// bytes): a full stop is appended exactly when the message is not empty and
// its last byte is above 46, the code of '.' itself. So a letter (accented
// ones too: 'é' is 0xE9), a digit, ':' or '?' gets one; '.', '-', ',', ')',
// '\'', '!', a space or a line break does not.
//   ErrorBoxText("'abc' n'est pas une valeur en virgule flottante correcte")
//     -> "'abc' n'est pas une valeur en virgule flottante correcte."
//   ErrorBoxText("Houla !") -> "Houla !"        ErrorBoxText("") -> ""
std::string ErrorBoxText(std::string_view message);
