/*
 * Keeps the scroll bars and the controls' positions in step. Update measures the controls, sets
 * both bars' range and page, then moves the controls to wherever the bars now stand; Scroll turns
 * a bar's request into a new position. Both end in MoveTo, which alone changes offset_, the
 * distance scrolled so far.
 */
#include "win32/ScrollExtent.h"

#include <algorithm>

namespace {

// Pixels moved by one click on a bar's arrow.
constexpr int LineStep = 8;

// The largest right and bottom edges of the visible controls, measured from
// the unscrolled origin.
SIZE ControlExtent(HWND window, std::span<const HWND> controls, POINT offset) {
  SIZE extent{0, 0};
  for (HWND control : controls) {
    if (control == nullptr || !IsWindowVisible(control)) continue;
    RECT bounds{};
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
    // Adding the offset undoes the scrolling: an edge at 402, scrolled by 50, is found at 352 and
    // counts as 402 again.
    extent.cx = std::max(extent.cx, bounds.right + offset.x);
    extent.cy = std::max(extent.cy, bounds.bottom + offset.y);
  }
  return extent;
}

void SetBar(HWND window, int bar, int range, int page) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  // The range is inclusive, hence the 1. With range 402 and page 300 the last position is 401 -
  // 300 + 1 = 102; a page of 402 or more hides the bar.
  info.nMax = range - 1;
  info.nPage = static_cast<UINT>(std::max(page, 0));
  SetScrollInfo(window, bar, &info, TRUE);
}

int BarPosition(HWND window, int bar) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS;
  GetScrollInfo(window, bar, &info);
  return info.nPos;
}

}  // namespace

void ScrollExtent::Update(HWND window, std::span<const HWND> controls) {
  // Showing or hiding a bar resizes the client area, which comes back here.
  if (updating_) return;
  updating_ = true;
  const SIZE extent = ControlExtent(window, controls, offset_);
  // A bar that shows takes room from the client area, which can make the
  // other one necessary too: two rounds settle it.
  for (int round = 0; round < 2; ++round) {
    RECT client{};
    GetClientRect(window, &client);
    SetBar(window, SB_HORZ, extent.cx, client.right);
    SetBar(window, SB_VERT, extent.cy, client.bottom);
  }
  // Windows pulls a bar's position back when its range shrinks or its page grows, so it is read
  // again and the controls follow.
  MoveTo(window, SB_HORZ, BarPosition(window, SB_HORZ));
  MoveTo(window, SB_VERT, BarPosition(window, SB_VERT));
  updating_ = false;
}

void ScrollExtent::Scroll(HWND window, int bar, WPARAM request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window, bar, &info);
  int position = info.nPos;
  switch (LOWORD(request)) {
    // The horizontal codes have the same values as SB_LINEUP, SB_PAGEUP and the like, so these
    // cases serve both bars.
    case SB_LINELEFT:
      position -= LineStep;
      break;
    case SB_LINERIGHT:
      position += LineStep;
      break;
    case SB_PAGELEFT:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGERIGHT:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // The request itself carries only 16 bits of the thumb's position; nTrackPos has all of it.
      position = info.nTrackPos;
      break;
    case SB_LEFT:
      position = info.nMin;
      break;
    case SB_RIGHT:
      position = info.nMax;
      break;
    default:
      return;
  }
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window, bar, &info, TRUE);
  // The position may lie outside the range, as nMax does with a page above 1; SetScrollInfo clamps
  // it, so the controls move to what the bar reports.
  MoveTo(window, bar, BarPosition(window, bar));
}

void ScrollExtent::MoveTo(HWND window, int bar, int position) {
  LONG& current = bar == SB_HORZ ? offset_.x : offset_.y;
  // Scrolling on from 0 to 8 gives -8: the controls move left or up.
  const int delta = current - position;
  if (delta == 0) return;
  current = position;
  ScrollWindowEx(window, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr,
                 nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}
