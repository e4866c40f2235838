#include "win32/AutoSizeLabel.h"

namespace {

RECT BoundsInParent(HWND control) {
  RECT bounds{};
  GetWindowRect(control, &bounds);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

}  // namespace

SIZE CaptionExtent(HFONT font, const std::wstring& caption) {
  const std::wstring measured = caption.empty() ? std::wstring(L" ") : caption;
  HDC context = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(context, font);
  RECT extent{0, 0, 0, 0};
  DrawTextW(context, measured.c_str(), static_cast<int>(measured.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(context, previous);
  ReleaseDC(nullptr, context);
  return SIZE{extent.right - extent.left, extent.bottom - extent.top};
}

void SizeLabelToCaption(HWND label) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
  const SIZE extent = CaptionExtent(font, LabelCaption(label));
  const RECT bounds = BoundsInParent(label);
  const bool keepsRightEdge = (GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) == SS_RIGHT;
  const int left = keepsRightEdge ? bounds.right - extent.cx : bounds.left;
  SetWindowPos(label, nullptr, left, bounds.top, extent.cx, extent.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetLabelCaption(HWND label, const std::wstring& caption) {
  if (LabelCaption(label) == caption) return;
  SetWindowTextW(label, caption.c_str());
  SizeLabelToCaption(label);
}

std::wstring LabelCaption(HWND label) {
  std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(label)) + 1, L'\0');
  caption.resize(static_cast<std::size_t>(
      GetWindowTextW(label, caption.data(), static_cast<int>(caption.size()))));
  return caption;
}
