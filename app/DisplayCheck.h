#pragma once
// Whether the program has somewhere to show its window. Without an X or
// Wayland display, and without a Qt platform named explicitly, Qt would
// abort on start; the program says why in one line instead.

// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set and not empty.
bool DisplayConfigured();

// The line the program prints when there is no display.
inline constexpr char NoDisplayMessage[] =
    "Valcorin needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set.";
