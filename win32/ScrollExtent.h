#pragma once
// The window's scroll bars: whenever the client area or the controls change,
// the horizontal range is the largest right edge of the controls and the
// vertical range their largest bottom edge (402 and 111 at design). A bar
// shows while the client area is smaller than its range, and scrolling
// moves every control together.

#include <windows.h>

#include <span>

class ScrollExtent {
 public:
  // Sets both bars from the controls' extent and the client area; when a
  // bar goes away or its range shrinks, the controls scroll back so that
  // nothing stays out of reach.
  void Update(HWND window, std::span<const HWND> controls);
  // WM_HSCROLL (bar SB_HORZ) or WM_VSCROLL (SB_VERT).
  void Scroll(HWND window, int bar, WPARAM request);

 private:
  void MoveTo(HWND window, int bar, int position);

  POINT offset_{0, 0};
  bool updating_ = false;
};
