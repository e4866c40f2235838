// Writes the program's icon as a PNG of a given size, for the desktop's
// icon theme. The one picture the icon is drawn as is the 32 x 32 XPM the
// window shows; every size is made from it at build time, pixel for pixel,
// so the installed icons cannot drift from the program's own.
//
//   ScaleIcon SIZE OUTPUT.png
//
// Each pixel takes the colour of the source pixel under its centre, with no
// smoothing: the picture keeps its two colours and its hard edges at every
// size (at 64 and 128 each source pixel becomes a 2 x 2 or 4 x 4 block).

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "layout/MainIcon.xpm"

namespace {

constexpr int SmallestSize = 16;
constexpr int LargestSize = 512;

// The source coordinate under the centre of target pixel `index` of `size`.
int SourceIndex(int index, int size, int sourceSize) {
  return ((2 * index + 1) * sourceSize) / (2 * size);
}

QImage ScaledWithoutSmoothing(const QImage& source, int size) {
  QImage target(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      target.setPixel(x, y,
                      source.pixel(SourceIndex(x, size, source.width()),
                                   SourceIndex(y, size, source.height())));
    }
  }
  return target;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size < SmallestSize || size > LargestSize) {
    std::fprintf(stderr, "%s: size %s is not between %d and %d\n", argv[0], argv[1], SmallestSize,
                 LargestSize);
    return 2;
  }
  const QImage source(MainIcon);
  if (source.isNull()) {
    std::fprintf(stderr, "%s: the icon picture does not decode\n", argv[0]);
    return 1;
  }
  if (!ScaledWithoutSmoothing(source.convertToFormat(QImage::Format_RGB32), size)
           .save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
