/*
 * Turns design measures into screen pixels with whole-number arithmetic, multiplying before
 * dividing so that each step rounds once. Edges and point sizes follow the measured text height,
 * the window font follows the density, and fonts of controls use both. No state is kept between
 * calls.
 */
#include "layout/ScreenScaling.h"

#include "layout/FormLayout.h"

namespace {

// value × numerator ÷ denominator, rounded to the nearest integer with
// halves away from zero; the denominator is positive.
int MulDivRounded(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  // Division truncates toward zero, so a negative product is negated first: -7 × 16 ÷ 13 gives
  // -((112 + 6) / 13) = -9.
  const long long quotient =
      product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
  return static_cast<int>(quotient);
}

int ScaleCoordinate(int coordinate, int measuredHeight) {
  return MulDivRounded(coordinate, measuredHeight, FormLayout::DesignTextHeight);
}

constexpr int PointsPerInch = 72;

}  // namespace

int WindowFontPixelHeight(int logicalDpi) {
  // From 95 to 103 pixels per inch the window font stays 11 pixels high.
  if (logicalDpi >= 95 && logicalDpi <= 103) return FormLayout::WindowFont.pixelHeight;
  return MulDivRounded(FormLayout::WindowFont.pixelHeight, logicalDpi,
                       FormLayout::DesignPixelsPerInch);
}

FormLayout::Rect ScaleRect(const FormLayout::Rect& design, int measuredHeight) {
  const int left = ScaleCoordinate(design.left, measuredHeight);
  const int top = ScaleCoordinate(design.top, measuredHeight);
  const int right = ScaleCoordinate(design.Right(), measuredHeight);
  const int bottom = ScaleCoordinate(design.Bottom(), measuredHeight);
  // Sizes come from the rounded edges, so controls that share an edge still meet.
  return {left, top, right - left, bottom - top};
}

int ScalePointSize(int points, int measuredHeight) {
  return MulDivRounded(points, measuredHeight, FormLayout::DesignTextHeight);
}

int ScaledFontPixelHeight(int designPixelHeight, int logicalDpi, int measuredHeight) {
  // Without this return the trip through points could change the height: 21 at 120 pixels per inch
  // gives 13 points, then 22.
  if (measuredHeight == FormLayout::DesignTextHeight) return designPixelHeight;
  const int points = MulDivRounded(designPixelHeight, PointsPerInch, logicalDpi);
  return MulDivRounded(ScalePointSize(points, measuredHeight), logicalDpi, PointsPerInch);
}
