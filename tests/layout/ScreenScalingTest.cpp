// The scaling rule: the window font follows the screen's density, and where
// "0" in it is not 13 pixels high, controls and their own fonts follow that
// height. Checked here on fixed densities and heights, independent of the
// screen the tests run on.

#include "layout/ScreenScaling.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FormLayout::Rect;

std::string Describe(const Rect& rect) {
  return std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
         std::to_string(rect.width) + " x " + std::to_string(rect.height);
}

TEST(ScreenScalingTest, WindowFontFollowsDensity) {
  const struct {
    int dpi;
    int pixelHeight;
    const char* rule;
  } cases[] = {
      // clang-format off
      { 96, 11, "design density 96"},
      { 95, 11, "95: lowest density that keeps 11"},
      {103, 11, "103: highest density that keeps 11"},
      { 94, 11, "94: just below, 10.77 rounds to 11"},
      {104, 12, "104: just above, 11.92 rounds to 12"},
      {120, 14, "120: 13.75 rounds to 14"},
      {144, 17, "144: 16.5 rounds half up to 17"},
      { 72,  8, "72: 8.25 rounds to 8"},
      {192, 22, "192: twice the design"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(WindowFontPixelHeight(c.dpi), c.pixelHeight);
  }
}

TEST(ScreenScalingTest, ControlsScaleByMeasuredHeight) {
  const struct {
    Rect design;
    int measuredHeight;
    Rect scaled;
    const char* rule;
  } cases[] = {
      // clang-format off
      {{311, 18,  91, 25}, 13, {311,  18,  91, 25}, "13: Button1 unchanged"},
      {{ 14, 83, 118, 28}, 13, { 14,  83, 118, 28}, "13: Memo2 unchanged"},
      // 311*16/13 = 382.8, 18*16/13 = 22.2, 402*16/13 = 494.8, 43*16/13 = 52.9
      {{311, 18,  91, 25}, 16, {383,  22, 112, 31}, "16: Button1 reaches past 423"},
      // Equal design heights come out a pixel apart: each edge rounds alone.
      // Memo1: 16*16/13 = 19.7, 44*16/13 = 54.2 -> 34 high
      {{ 14, 16, 118, 28}, 16, { 17,  20, 145, 34}, "16: Memo1 34 high"},
      // Memo2: 83*16/13 = 102.2, 111*16/13 = 136.6 -> 35 high
      {{ 14, 83, 118, 28}, 16, { 17, 102, 145, 35}, "16: Memo2 35 high"},
      // 20*19/13 = 29.2, 44*19/13 = 64.3
      {{157, 20,  13, 24}, 19, {229,  29,  19, 35}, "19: Label2 at 144 dpi"},
      // A font smaller than the design's shrinks the layout.
      {{136, 19,  16, 22}, 12, {126,  18,  14, 20}, "12: Image1 shrinks"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(Describe(ScaleRect(c.design, c.measuredHeight)), Describe(c.scaled));
  }
}

TEST(ScreenScalingTest, OwnFontsScaleInWholePoints) {
  const struct {
    int dpi;
    int measuredHeight;
    int pixelHeight;
    const char* rule;
  } cases[] = {
      // clang-format off
      { 96, 13, 21, "96, 13: design height kept"},
      {120, 13, 21, "120, 13: a height of 13 changes nothing"},
      // 21 px = 15.75 -> 16 pt; 16*16/13 = 19.7 -> 20 pt; 20 pt = 26.7 -> 27 px
      { 96, 16, 27, "96, 16: substitute font measures 16"},
      // 21 px at 120 = 12.6 -> 13 pt; 13*16/13 = 16 pt; 16 pt at 120 = 26.7 -> 27 px
      {120, 16, 27, "120, 16"},
      // 21 px at 144 = 10.5 -> 11 pt; 11*19/13 = 16.1 -> 16 pt; 16 pt at 144 = 32 px
      {144, 19, 32, "144, 19"},
      // 11*20/13 = 16.9 -> 17 pt = 34 px
      {144, 20, 34, "144, 20"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(ScaledFontPixelHeight(21, c.dpi, c.measuredHeight), c.pixelHeight);
  }
}

}  // namespace
