#pragma once
// Where a label that sizes itself to its caption stands, on every window.
// The caption is measured as one line in the label's font, tabs expanded,
// an empty caption as one space (so an empty label keeps its line height);
// the label takes that size, its top stays, and it keeps the edge its
// alignment names: a right-aligned label (the results, Label5 and Label6)
// its right edge, growing and shrinking to the left, every other label its
// left edge. Each window measures with its own toolkit; the page, which
// cannot measure when it is built, anchors each label by its kept edge and
// lets the browser size it.
//   right-aligned at (266, 19) 12 x 24, "655.96" measured 65 x 24
//                                            -> (213, 19) 65 x 24, right edge 278
//   left-aligned at (286, 19) 12 x 24, "F" measured 9 x 24
//                                            -> (286, 19) 9 x 24

#include "layout/FormLayout.h"

namespace FormLayout {

enum class KeptEdge { Left, Right };

constexpr KeptEdge KeptEdgeOf(TextAlignment alignment) {
  return alignment == TextAlignment::Right ? KeptEdge::Right : KeptEdge::Left;
}

// The text a label measures for `caption`: the caption, or one space when it
// is empty. Any string type with size() and a (count, character)
// constructor: std::string, std::wstring, QString.
template <typename Text>
Text MeasuredCaption(const Text& caption) {
  return caption.size() == 0 ? Text(1, ' ') : caption;
}

// The bounds of a label that stood at `bounds` once its caption measures
// `measured`.
constexpr Rect LabelBounds(const Rect& bounds, Size measured, TextAlignment alignment) {
  const int left =
      KeptEdgeOf(alignment) == KeptEdge::Right ? bounds.Right() - measured.width : bounds.left;
  return {left, bounds.top, measured.width, measured.height};
}

}  // namespace FormLayout
