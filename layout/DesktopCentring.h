#pragma once
// Where the window first shows: centred on the desktop, the rectangle that
// spans every screen. The offsets are counted from the primary screen's
// top-left corner, which is where the window's coordinates start, not from
// the spanning rectangle's corner; an offset below zero becomes zero, so on
// a desktop smaller than the window its frame starts at the primary origin.
// Both windows place themselves by this rule.

#include "layout/FormLayout.h"

// The position of the window's outer top-left corner, in the same
// coordinates as `desktop` and `primaryOrigin`. `outerSize` is the window's
// size with its frame.
//   1024 × 768, outer 423 × 157            -> (300, 305)
//   800 × 600                              -> (188, 221)
//   two 1024 × 768 screens side by side    -> (812, 305)
//   400 × 300                              -> (0, 71)
FormLayout::Point DesktopCentredPosition(const FormLayout::Rect& desktop,
                                         const FormLayout::Point& primaryOrigin,
                                         const FormLayout::Size& outerSize);
