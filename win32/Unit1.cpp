#include "win32/Unit1.h"

#include <windowsx.h>

#include <algorithm>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "form/AnnouncedConversion.h"
#include "form/DialogKeys.h"
#include "form/FormRows.h"
#include "form/HelpFile.h"
#include "form/ResultAnnouncementText.h"
#include "form/RowClearing.h"
#include "layout/StartingFocus.h"
#include "win32/AutoSizeLabel.h"
#include "win32/HandlerBoundary.h"
#include "win32/LayoutValues.h"
#include "win32/MemberWindowProcedure.h"
#include "win32/MessageBoxes.h"
#include "win32/ShellOpen.h"

TForm1* Form1 = nullptr;

namespace {

using FormLayout::ComponentId;
using FormLayout::ComponentKind;
using FormLayout::Components;
using FormLayout::TextColour;

constexpr wchar_t WindowClassName[] = L"TForm1";
// The show command of the help request: show the viewer at its current
// size and position.
constexpr int HelpShowCommand = SW_SHOW;

COLORREF ColourOf(TextColour colour) {
  switch (colour) {
    case TextColour::Black:
      return ToColorRef(FormLayout::BlackRgb);
    case TextColour::Blue:
      return ToColorRef(FormLayout::BlueRgb);
    case TextColour::WindowText:
      break;
  }
  return GetSysColor(COLOR_WINDOWTEXT);
}

ATOM RegisterWindowClass(HINSTANCE instance, HBRUSH background, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.hIconSm = windowClass.hIcon;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = WindowClassName;
  return RegisterClassExW(&windowClass);
}

}  // namespace

TForm1::TForm1(HINSTANCE instance, HWND owner) : instance_(instance) {
  Form1 = this;
  aquaBrush_ = CreateSolidBrush(ToColorRef(FormLayout::AquaRgb));
  euroSign_ = static_cast<HBITMAP>(LoadImageW(instance, L"EUROSIGN", IMAGE_BITMAP, 0, 0, 0));
  RegisterWindowClass(instance, aquaBrush_,
                      &MemberWindowProcedure<TForm1, &TForm1::window_, &TForm1::Dispatch>);
  const std::wstring caption = WideFromLayoutText(FormLayout::Caption);
  CreateWindowExW(0, WindowClassName, caption.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                  FormLayout::DesignPosition.x, FormLayout::DesignPosition.y,
                  FormLayout::OuterSize.width, FormLayout::OuterSize.height, owner, nullptr,
                  instance, this);
  BuildComponents();
  lastFocus_ = Control(FormLayout::StartingFocus());
}

TForm1::~TForm1() {
  if (window_ != nullptr) DestroyWindow(window_);
  if (popupMenu_ != nullptr) DestroyMenu(popupMenu_);
  DeleteObject(windowFont_);
  for (HFONT font : ownFonts_) DeleteObject(font);
  DeleteObject(euroSign_);
  DeleteObject(aquaBrush_);
  UnregisterClassW(WindowClassName, instance_);
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::Show(int showCommand) {
  if (!centred_) {
    centred_ = true;
    CentreOnDesktop();
  }
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
}

HWND TForm1::Control(ComponentId id) const {
  for (std::size_t index = 0; index < Components.size(); ++index)
    if (Components[index].id == id) return controls_[index];
  return nullptr;
}

LRESULT TForm1::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == Aide1Command && lParam == 0) {
        RunHandler([this] { Aide1Click(); });
      } else if (HIWORD(wParam) == BN_CLICKED) {
        const auto button = reinterpret_cast<HWND>(lParam);
        if (button == Control(ComponentId::Button1)) RunHandler([this] { Button1Click(); });
        if (button == Control(ComponentId::Button2)) RunHandler([this] { Button2Click(); });
      }
      return 0;
    case WM_ACTIVATE:
      OnActivate(wParam);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE && MinimiseThroughOwner()) return 0;
      break;
    case WM_CTLCOLORSTATIC:
      return ColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLOREDIT:
      return ColourEdit(reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(aquaBrush_);
    case WM_DRAWITEM:
      DrawPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_SETCURSOR:
      if (ShowPointingHand(reinterpret_cast<HWND>(wParam))) return TRUE;
      break;
    case WM_CONTEXTMENU:
      ShowContextMenu(reinterpret_cast<HWND>(wParam), lParam);
      return 0;
    case WM_SETTINGCHANGE:
      ReloadSeparators();
      break;
    case WM_SIZE:
      scroll_.Update(window_, controls_);
      break;
    case WM_HSCROLL:
      scroll_.Scroll(window_, SB_HORZ, wParam);
      return 0;
    case WM_VSCROLL:
      scroll_.Scroll(window_, SB_VERT, wParam);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// The program minimises as a whole, through the window that stands for it
// on the taskbar: the owner, the application window, which hides this one
// as it minimises (win32/ApplicationWindow.h). Minimised on its own, this
// window, which has no taskbar button, would shrink to a bar on the desktop
// while the program's button still showed it open. A window without an
// owner minimises as any window does.
bool TForm1::MinimiseThroughOwner() {
  const HWND owner = GetWindow(window_, GW_OWNER);
  if (owner == nullptr) return false;
  SendMessageW(owner, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  return true;
}

// Windows announces a change of its settings, perhaps of the user's locale:
// the separators are read again, so that amounts follow the new regional
// settings without a restart. The full stop that the first activation
// forced as the decimal separator is not forced again: that activation does
// not recur.
void TForm1::ReloadSeparators() {
  SetThreadLocale(GetUserDefaultLCID());
  LoadSeparators();
}

// The window's activation gives the focus back to the control that had it
// (at start the starting focus, Memo1). The first activation that shows the
// window runs FormActivate; a minimised start waits for the first restore.
void TForm1::OnActivate(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
    return;
  }
  if (HIWORD(wParam) != 0) return;  // minimised
  SetFocus(lastFocus_);
  if (activation_.IsFirst()) RunHandler([this] { FormActivate(); });
}

// Over the controls the layout table marks, the pointing hand in place of
// the class's arrow; elsewhere Windows sets the cursor as usual.
bool TForm1::ShowPointingHand(HWND control) {
  if (!IsPointingHandControl(control)) return false;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

bool TForm1::IsPointingHandControl(HWND control) const {
  for (std::size_t index = 0; index < Components.size(); ++index)
    if (controls_[index] == control) return Components[index].pointingHand;
  return false;
}

// Labels are opaque in the window's aqua, their text in their font's colour.
LRESULT TForm1::ColourStatic(HDC context, HWND control) {
  for (std::size_t index = 0; index < Components.size(); ++index) {
    if (controls_[index] != control || Components[index].font == nullptr) continue;
    SetTextColor(context, ColourOf(Components[index].font->colour));
  }
  SetBkColor(context, ToColorRef(FormLayout::AquaRgb));
  SetBkMode(context, OPAQUE);
  return reinterpret_cast<LRESULT>(aquaBrush_);
}

// Entry fields keep the system's window colour behind their blue text.
LRESULT TForm1::ColourEdit(HDC context) {
  SetTextColor(context, ToColorRef(FormLayout::BlueRgb));
  SetBkColor(context, GetSysColor(COLOR_WINDOW));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

// The euro sign at its own size from the control's top-left corner: at 96
// dpi the control's 16 × 22 clip the picture's 18 × 23; a control scaled
// larger than the picture shows the window's background beyond it.
void TForm1::DrawPicture(const DRAWITEMSTRUCT& item) {
  BITMAP picture{};
  GetObjectW(euroSign_, sizeof picture, &picture);
  FillRect(item.hDC, &item.rcItem, aquaBrush_);
  HDC source = CreateCompatibleDC(item.hDC);
  const HGDIOBJ previous = SelectObject(source, euroSign_);
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top,
         std::min<LONG>(item.rcItem.right - item.rcItem.left, picture.bmWidth),
         std::min<LONG>(item.rcItem.bottom - item.rcItem.top, picture.bmHeight), source, 0, 0,
         SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
}

// Buttons, labels, pictures and the background leave the request to the
// window; the entry fields answer it with their own editing menu and never
// send it here. From the keyboard the menu opens at the client area's
// top-left corner.
void TForm1::ShowContextMenu(HWND, LPARAM at) {
  POINT position{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  if (at == -1) {
    position = POINT{0, 0};
    ClientToScreen(window_, &position);
  }
  TrackPopupMenuEx(popupMenu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, position.x,
                   position.y, window_, nullptr);
}

WindowConversionRow TForm1::Bound(const FormRows::Row& row) const {
  return WindowConversionRow(Control(row.entry), Control(row.result));
}

void TForm1::Convert(const FormRows::Row& row) {
  WindowConversionRow bound = Bound(row);
  ConvertAndAnnounce(bound, row.conversion, ShowPlainMessage,
                     [this, &row] { AnnounceResult(row); });
}

void TForm1::Clear(const FormRows::Row& row) {
  WindowConversionRow bound = Bound(row);
  ClearRow(bound);
  AnnounceResult(row);
}

std::string TForm1::Transforme(std::string_view text) { return ::Transforme(text); }

// The result is read out in the row's result unit.
void TForm1::AnnounceResult(const FormRows::Row& row) {
  const HWND label = Control(row.result);
  const std::string caption = Utf8FromWide(LabelCaption(label));
  announcer_->Announce(label,
                       WideFromLayoutText(ResultAnnouncementText(caption, row.resultUnit).c_str()));
}

void TForm1::ConversionEurosFrancs() { Convert(FormRows::Euros); }

void TForm1::ConversionFrancsEuros() { Convert(FormRows::Francs); }

void TForm1::Button1Click() { ConversionEurosFrancs(); }

void TForm1::Button2Click() { ConversionFrancsEuros(); }

void TForm1::Memo1KeyDown(WPARAM key) {
  if (key == EnterKeyCode) ConversionEurosFrancs();
}

void TForm1::Memo2KeyDown(WPARAM key) {
  if (key == EnterKeyCode) ConversionFrancsEuros();
}

void TForm1::FormActivate() { ForceFullStopDecimalSeparator(); }

void TForm1::Memo1DblClick() { Clear(FormRows::Euros); }

void TForm1::Memo2DblClick() { Clear(FormRows::Francs); }

// Asks the shell to open the help text from the current directory; what
// comes of it is the shell's affair.
void TForm1::Aide1Click() {
  const std::wstring file = WideFromLayoutText(HelpFileName);
  OpenWithShell(window_, file, HelpShowCommand);
}
