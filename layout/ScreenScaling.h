#pragma once
// Scaling the layout to the screen. The layout was made at 96 pixels per
// inch with a window font whose "0" is 13 pixels high; on a screen where the
// window font measures otherwise, every control and every font a control
// carries itself grows or shrinks by the ratio of the two heights, while the
// window's own outer size stays 423 × 157 and it is still centred on the
// desktop.
//
// The density here is the one the desktop gives applications (on Linux
// qt/screen/ScreenDensity.h, on Windows the system's logical density); Qt's
// own scaling is off in the program, so the window is scaled once, by the
// ratio of the two heights alone. Both windows share these rules.

#include "layout/FormLayout.h"

// The window font's pixel height at a density: the design height 11
// from 95 to 103 pixels per inch, else 11 × dpi ÷ 96 to the nearest pixel.
//   WindowFontPixelHeight(96)  -> 11      WindowFontPixelHeight(120) -> 14
//   WindowFontPixelHeight(103) -> 11      WindowFontPixelHeight(144) -> 17
int WindowFontPixelHeight(int logicalDpi);

// A control's design bounds scaled by measuredHeight ÷ 13: each edge (left,
// top, right = left + width, bottom = top + height) is scaled and rounded to
// the nearest pixel on its own, so two controls of one size can come out a
// pixel apart. A height of 13 returns the bounds unchanged.
//   ScaleRect({311, 18, 91, 25}, 16) -> {383, 22, 112, 31}
FormLayout::Rect ScaleRect(const FormLayout::Rect& design, int measuredHeight);

// A size in points scaled by measuredHeight ÷ 13, to the nearest point.
//   ScalePointSize(16, 16) -> 20      ScalePointSize(13, 16) -> 16
int ScalePointSize(int points, int measuredHeight);

// The pixel height of a font that a control carries itself, after scaling:
// its design pixel height read as points at the screen's density, those
// points scaled, and the result turned back into pixels at that density.
// A measured height of 13 keeps the design height.
//   ScaledFontPixelHeight(21,  96, 13) -> 21
//   ScaledFontPixelHeight(21, 120, 16) -> 27   (13 pt -> 16 pt)
//   ScaledFontPixelHeight(21,  96, 16) -> 27   (16 pt -> 20 pt)
int ScaledFontPixelHeight(int designPixelHeight, int logicalDpi, int measuredHeight);
