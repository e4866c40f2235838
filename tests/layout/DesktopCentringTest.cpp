// Where the window first shows: centred on the rectangle spanning every
// screen, counted from the primary screen's origin, never below zero.

#include "layout/DesktopCentring.h"

#include <gtest/gtest.h>

namespace {

using FormLayout::Point;
using FormLayout::Rect;

TEST(DesktopCentringTest, CentresOuterFrame) {
  const struct {
    Rect desktop;
    Point primaryOrigin;
    Point position;
    const char* rule;
  } cases[] = {
      // clang-format off
      {{    0, 0, 1024,  768}, {   0, 0}, { 300, 305}, "1024 x 768"},
      {{    0, 0,  800,  600}, {   0, 0}, { 188, 221}, "800 x 600: remainders dropped"},
      {{    0, 0,  400,  300}, {   0, 0}, {   0,  71}, "narrower than 423: left is 0"},
      {{    0, 0,  320,  100}, {   0, 0}, {   0,   0}, "smaller both ways: origin"},
      {{    0, 0,  423,  157}, {   0, 0}, {   0,   0}, "exactly the window's size"},
      {{    0, 0, 2048,  768}, {   0, 0}, { 812, 305}, "two screens, primary on the left"},
      // The offsets count from the primary screen, not from the spanning
      // rectangle: with the primary on the right the window lies on it.
      {{    0, 0, 2048,  768}, {1024, 0}, {1836, 305}, "two screens, primary on the right"},
      {{-1024, 0, 2048,  768}, {   0, 0}, { 812, 305}, "secondary at negative x"},
      {{    0, 0, 1024, 1536}, {   0, 0}, { 300, 689}, "screens stacked vertically"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    const Point position = DesktopCentredPosition(c.desktop, c.primaryOrigin, {423, 157});
    EXPECT_EQ(position.x, c.position.x);
    EXPECT_EQ(position.y, c.position.y);
  }
}

}  // namespace
