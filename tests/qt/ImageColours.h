#pragma once
// Whether a grabbed picture of a widget shows a colour anywhere: how the
// window tests see text colours and selections without reading glyphs.

#include <QColor>
#include <QImage>

inline bool HasColour(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}
