/*
 * Handles a failure in two independent steps: FailureOf turns an exception into a message, and
 * ErrorBoxText punctuates it.
 */
#include "form/HandlerFailure.h"

#include <exception>

#include "core/Errors.h"

namespace {

constexpr char FullStop = '.';

}  // namespace

std::optional<std::string> FailureOf(const std::function<void()>& handler) {
  try {
    handler();
    // No value means success; an exception with an empty message still counts as a failure.
    return std::nullopt;
  } catch (const EConvertError& error) {
    return error.Message();  // the whole text quoted, also past a NUL byte in it
  } catch (const std::exception& error) {
    return std::string(error.what());
  } catch (...) {
    return std::string(UnknownFailureMessage);
  }
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Without the casts, a signed char would make 0xE9 negative and leave an accented ending without
  // its full stop.
  if (!text.empty() &&
      static_cast<unsigned char>(text.back()) > static_cast<unsigned char>(FullStop)) {
    text += FullStop;
  }
  return text;
}
