// Where a label stands around its caption: the results keep their right
// edge at x = 278 as their amounts come and go, every other label its left
// edge, and an empty caption keeps the line's height.

#include "layout/LabelBounds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "layout/ComponentNames.h"

namespace FormLayout {

bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ") " << rect.width << " x " << rect.height;
}

}  // namespace FormLayout

namespace {

using namespace FormLayout;

TEST(LabelBoundsTest, KeepsTheEdgeItsAlignmentNames) {
  const struct {
    const char* what;
    Rect bounds;
    Size measured;
    TextAlignment alignment;
    Rect expected;
  } cases[] = {
      // clang-format off
      // Label5 at design, then "?" and a result in bold 21 px: the right edge stays at 278.
      {"result's first caption", {266, 19, 12, 24}, {13, 24}, R, {265, 19, 13, 24}},
      {"result grows left",      {265, 19, 13, 24}, {65, 24}, R, {213, 19, 65, 24}},
      {"result shrinks back",    {213, 19, 65, 24}, {13, 24}, R, {265, 19, 13, 24}},
      // Label7, a left-aligned unit: the left edge stays.
      {"unit narrower",          {286, 19, 12, 24}, { 9, 24}, L, {286, 19,  9, 24}},
      {"unit wider",             {286, 19, 12, 24}, {30, 24}, L, {286, 19, 30, 24}},
      // A taller font moves no top.
      {"taller text",            {157, 20, 13, 24}, {16, 30}, L, {157, 20, 16, 30}},
      {"taller result",          {266, 19, 12, 24}, {12, 30}, R, {266, 19, 12, 30}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LabelBounds(c.bounds, c.measured, c.alignment), c.expected);
  }
}

TEST(LabelBoundsTest, TheLayoutsResultsKeepTheirRightEdgeAndTheOthersTheirLeft) {
  for (const ComponentRow& row : Components) {
    if (row.kind != Label) continue;
    SCOPED_TRACE(NameOf(row.id));
    const bool result = row.id == Label5 || row.id == Label6;
    EXPECT_EQ(KeptEdgeOf(row.alignment), result ? KeptEdge::Right : KeptEdge::Left);
  }
}

TEST(LabelBoundsTest, AnEmptyCaptionIsMeasuredAsOneSpace) {
  EXPECT_EQ(MeasuredCaption(std::string()), " ");
  EXPECT_EQ(MeasuredCaption(std::wstring()), L" ");
  EXPECT_EQ(MeasuredCaption(std::string("655.96")), "655.96");
  // A space is a caption of its own, measured as it is.
  EXPECT_EQ(MeasuredCaption(std::string("  ")), "  ");
}

}  // namespace
