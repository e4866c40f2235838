/*
 * Fits a STATIC control to its text: the caption is read back from the window and measured in the
 * control's own font, and LabelBounds turns the present bounds and the measured size into new
 * ones. No state is kept here, so text, font and alignment are taken from the control each time.
 */
#include "win32/AutoSizeLabel.h"

#include "layout/LabelBounds.h"

namespace {

RECT BoundsInParent(HWND control) {
  RECT bounds{};
  GetWindowRect(control, &bounds);
  // A RECT is passed as its two corner points, hence the 2. Screen coordinates become the parent's
  // client coordinates, which SetWindowPos expects for a child.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

}  // namespace

SIZE CaptionExtent(HFONT font, const std::wstring& caption) {
  const std::wstring measured = FormLayout::MeasuredCaption(caption);
  HDC context = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(context, font);
  RECT extent{0, 0, 0, 0};
  // DT_CALCRECT only fills in the rectangle and draws nothing; DT_NOPREFIX counts an ampersand as
  // a character of its own.
  DrawTextW(context, measured.c_str(), static_cast<int>(measured.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
  // The caller's font must not stay selected in the context when that is released.
  SelectObject(context, previous);
  ReleaseDC(nullptr, context);
  return SIZE{extent.right - extent.left, extent.bottom - extent.top};
}

void SizeLabelToCaption(HWND label) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
  const SIZE extent = CaptionExtent(font, LabelCaption(label));
  const RECT now = BoundsInParent(label);
  // The type is a number within the mask, not a set of flags, so it is compared whole.
  const auto alignment = (GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) == SS_RIGHT
                             ? FormLayout::TextAlignment::Right
                             : FormLayout::TextAlignment::Left;
  const FormLayout::Rect bounds =
      FormLayout::LabelBounds({now.left, now.top, now.right - now.left, now.bottom - now.top},
                              {extent.cx, extent.cy}, alignment);
  // The caption is drawn anew in the new bounds: the old picture, moved
  // with a right-aligned label's left edge, would show stale text.
  SetWindowPos(label, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  InvalidateRect(label, nullptr, TRUE);
}

void SetLabelCaption(HWND label, const std::wstring& caption) {
  if (LabelCaption(label) == caption) return;
  SetWindowTextW(label, caption.c_str());
  // Must follow SetWindowTextW, since the size is worked out from the text the window holds.
  SizeLabelToCaption(label);
}

std::wstring LabelCaption(HWND label) {
  // One place more for the terminating null: "12" needs 3, and the resize to the count returned
  // brings it back to 2.
  std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(label)) + 1, L'\0');
  caption.resize(static_cast<std::size_t>(
      GetWindowTextW(label, caption.data(), static_cast<int>(caption.size()))));
  return caption;
}
