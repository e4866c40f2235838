/*
 * Judges from environment variables alone, read afresh each call, without contacting any display.
 */
#include "app/DisplayCheck.h"

#include <cstdlib>

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    // Null must be ruled out before dereferencing.
    return value != nullptr && *value != '\0';
}

}  // namespace

bool DisplayConfigured()
{
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}
