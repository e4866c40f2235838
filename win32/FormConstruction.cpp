#include <windows.h>

#include <algorithm>

#include "layout/DesktopCentring.h"
#include "layout/ScreenScaling.h"
#include "win32/AutoSizeLabel.h"
#include "win32/EntryField.h"
#include "win32/FormAccessibility.h"
#include "win32/HandlerBoundary.h"
#include "win32/LayoutValues.h"
#include "win32/ScreenDensity.h"
#include "win32/Unit1.h"

// TForm1 builds its controls from the layout table: each row becomes the
// Windows control of its kind, kept at the row's index; the menu becomes a
// popup menu.

namespace {

using FormLayout::ComponentId;
using FormLayout::ComponentKind;
using FormLayout::ComponentRow;
using FormLayout::Components;
using FormLayout::FontSpec;

// The layout's fonts that a control carries itself, in the order of
// TForm1::ownFonts_.
constexpr const FontSpec* OwnFonts[] = {&FormLayout::SignFont, &FormLayout::UnitFont,
                                        &FormLayout::ResultFont, &FormLayout::EntryFont};

HFONT CreateDesignFont(int pixelHeight, bool bold) {
  return CreateFontW(-pixelHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE,
                     WideFromLayoutText(FormLayout::FontFamily).c_str());
}

// The height of one line of "0" in `font`.
int TextHeightOfZero(HFONT font) { return CaptionExtent(font, L"0").cy; }

int ControlId(int index) { return 100 + index; }

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD extendedStyle;
};

ControlClass ClassOf(const ComponentRow& row) {
  constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  switch (row.kind) {
    case ComponentKind::Label:
      return {L"STATIC", child | SS_NOPREFIX | StaticAlignmentStyle(row.alignment), 0};
    case ComponentKind::Picture:
      return {L"STATIC", child | SS_OWNERDRAW, 0};
    case ComponentKind::Memo:
      // No ES_AUTOHSCROLL: a long line wraps and the field never scrolls
      // sideways; no scroll bars.
      return {
          L"EDIT",
          child | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | EditAlignmentStyle(row.alignment),
          WS_EX_CLIENTEDGE};
    case ComponentKind::Button:
      return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ComponentKind::PopupMenu:
    case ComponentKind::MenuItem:
      break;
  }
  return {nullptr, 0, 0};
}

}  // namespace

void TForm1::CreateFonts() {
  const int dpi = ScreenPixelsPerInch();
  windowFont_ = CreateDesignFont(WindowFontPixelHeight(dpi), FormLayout::WindowFont.bold);
  const int measuredHeight = TextHeightOfZero(windowFont_);
  for (std::size_t index = 0; index < ownFonts_.size(); ++index) {
    const FontSpec& font = *OwnFonts[index];
    ownFonts_[index] =
        CreateDesignFont(ScaledFontPixelHeight(font.pixelHeight, dpi, measuredHeight), font.bold);
  }
}

HFONT TForm1::FontOf(const ComponentRow& row) const {
  for (std::size_t index = 0; index < ownFonts_.size(); ++index)
    if (row.font == OwnFonts[index]) return ownFonts_[index];
  return windowFont_;
}

HWND TForm1::CreateComponent(const ComponentRow& row, int index) {
  if (row.kind == ComponentKind::PopupMenu) {
    popupMenu_ = CreatePopupMenu();
    return nullptr;
  }
  if (row.kind == ComponentKind::MenuItem) {
    // The shortcut shows right of the caption, after a tab.
    const std::wstring text =
        WideFromLayoutText(row.caption) + L"\t" + WideFromLayoutText(FormLayout::AideShortcut);
    AppendMenuW(popupMenu_, MF_STRING, Aide1Command, text.c_str());
    return nullptr;
  }
  const ControlClass kind = ClassOf(row);
  const std::wstring caption = row.caption != nullptr ? WideFromLayoutText(row.caption) : L"";
  const RECT bounds = ToRect(row.bounds);
  HWND control = CreateWindowExW(
      kind.extendedStyle, kind.name, caption.c_str(), kind.style, bounds.left, bounds.top,
      bounds.right - bounds.left, bounds.bottom - bounds.top, window_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(index))), instance_, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(row)), FALSE);
  if (row.kind == ComponentKind::Memo)
    SendMessageW(control, EM_LIMITTEXT, static_cast<WPARAM>(row.maxLength), 0);
  if (row.tabOrder != FormLayout::NoTabStop)
    tabOrder_[static_cast<std::size_t>(row.tabOrder)] = control;
  return control;
}

// Where "0" in the window font is not 13 pixels high, every control grows
// or shrinks by that ratio (the fonts were scaled when they were made).
void TForm1::ScaleToScreen() {
  const int measuredHeight = TextHeightOfZero(windowFont_);
  if (measuredHeight == FormLayout::DesignTextHeight) return;
  for (std::size_t index = 0; index < Components.size(); ++index) {
    if (controls_[index] == nullptr) continue;
    const RECT scaled = ToRect(ScaleRect(Components[index].bounds, measuredHeight));
    SetWindowPos(controls_[index], nullptr, scaled.left, scaled.top, scaled.right - scaled.left,
                 scaled.bottom - scaled.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Later labels and pictures cover earlier ones where they overlap (a result
// label that grows to the left hides part of its row's "="), and the entry
// fields and buttons lie above them all, in tab order.
void TForm1::StackControls() {
  for (std::size_t index = 0; index < Components.size(); ++index) {
    const ComponentKind kind = Components[index].kind;
    if (kind == ComponentKind::Label || kind == ComponentKind::Picture)
      SetWindowPos(controls_[index], HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  for (auto control = tabOrder_.rbegin(); control != tabOrder_.rend(); ++control)
    SetWindowPos(*control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm1::BuildComponents() {
  CreateFonts();
  for (std::size_t index = 0; index < Components.size(); ++index)
    controls_[index] = CreateComponent(Components[index], static_cast<int>(index));
  ScaleToScreen();
  for (std::size_t index = 0; index < Components.size(); ++index)
    if (Components[index].kind == ComponentKind::Label) SizeLabelToCaption(controls_[index]);
  StackControls();
  MakeEntryField(Control(ComponentId::Memo1),
                 {[this](WPARAM key) { RunHandler([this, key] { Memo1KeyDown(key); }); },
                  [this] { RunHandler([this] { Memo1DblClick(); }); }});
  MakeEntryField(Control(ComponentId::Memo2),
                 {[this](WPARAM key) { RunHandler([this, key] { Memo2KeyDown(key); }); },
                  [this] { RunHandler([this] { Memo2DblClick(); }); }});
  NameFormControls(*this);
  announcer_.emplace(window_);
  scroll_.Update(window_, controls_);
}

// The first showing centres the window on the desktop, the rectangle that
// spans every monitor, from the primary monitor's origin.
void TForm1::CentreOnDesktop() {
  const FormLayout::Rect desktop{
      GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
      GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  const FormLayout::Point position = DesktopCentredPosition(desktop, {0, 0}, FormLayout::OuterSize);
  SetWindowPos(window_, nullptr, position.x, position.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
