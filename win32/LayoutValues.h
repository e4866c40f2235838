#pragma once
// The layout table's plain values (colours, rectangles, alignments, UTF-8
// texts) as Win32's types, and a control's text back as UTF-8.

#include <windows.h>

#include <string>

#include "layout/FormLayout.h"

inline COLORREF ToColorRef(const FormLayout::Rgb& colour) {
  return RGB(colour.Red(), colour.Green(), colour.Blue());
}

inline RECT ToRect(const FormLayout::Rect& rect) {
  return RECT{rect.left, rect.top, rect.Right(), rect.Bottom()};
}

inline FormLayout::Rect FromRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Text alignment as an EDIT or a STATIC control's style.
inline DWORD EditAlignmentStyle(FormLayout::TextAlignment alignment) {
  return alignment == FormLayout::TextAlignment::Right ? ES_RIGHT : ES_LEFT;
}

inline DWORD StaticAlignmentStyle(FormLayout::TextAlignment alignment) {
  return alignment == FormLayout::TextAlignment::Right ? SS_RIGHT : SS_LEFT;
}

// A text of the table (UTF-8) as the W functions take it.
inline std::wstring WideFromLayoutText(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  wide.pop_back();  // the terminator
  return wide;
}

// And back: a control's text as UTF-8, as the shared texts of form/ are.
inline std::string Utf8FromWide(const std::wstring& wide) {
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}
