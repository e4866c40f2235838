#pragma once
// The screen's pixel density as the desktop gives it to applications, the
// density the window font's height follows (layout/ScreenScaling.h: 11
// pixels from 95 to 103 pixels per inch, else 11 × dpi ÷ 96).
//
// On an X11 desktop that is the Xft.dpi resource where the desktop sets one
// (GNOME, KDE and Xfce all do, from the user's font settings), else the
// screen's physical density, its height in pixels over its height in
// millimetres, as X reports them. Elsewhere (Wayland, the offscreen
// platform) it is the logical density of the primary screen, which is the
// desktop's own setting there. Qt's own high-DPI scaling is off in the
// program (qt/program/ProgramApplication.h), so that Qt does not scale the
// window a second time.
//
//   Xft.dpi: 120                      -> 120
//   no Xft.dpi, 1024 pixels in 217 mm -> 120
//   no Xft.dpi, 768 pixels in 203 mm  -> 96

// Pixels per inch, rounded to the nearest whole number; 96 when no screen
// reports anything usable. Needs the application object.
int ScreenPixelsPerInch();
