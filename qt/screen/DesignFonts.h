#pragma once
// The layout's fonts on this platform. The layout names "MS Sans Serif",
// which Linux does not have; Liberation Sans takes its place: at 21 pixels it
// gives the labels the layout's heights and comes within a pixel of their
// widths, and at 11 pixels its "0" is 13 pixels high, the height at which
// the window keeps the layout's positions and sizes unscaled.

#include <QFont>

// Makes every request for the layout's family resolve to the substitute.
// Safe to call more than once; TForm1 calls it before it sets any font.
void SubstituteDesignFonts();

// The layout's family at a pixel height and weight.
QFont DesignFont(int pixelHeight, bool bold);

// The height of one line of "0" in `font`: ascent plus descent, rounded up,
// which is also the height a label takes in that font.
int TextHeightOfZero(const QFont& font);
