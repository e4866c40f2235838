#pragma once
// The main window on Windows, TForm1, made of Windows' own controls: EDIT
// fields, STATIC labels and pictures, BUTTONs and a popup menu. It builds
// itself from the layout table (layout/FormLayout.h), converts through the
// core's ConversionRow and shares every rule that does not talk to Win32
// with the Qt window (form/). Only what talks to Win32 is here.
//
// The handlers are the window's own methods, named after the component and
// the event; each runs inside RunHandler (win32/HandlerBoundary.h), so that a
// failed conversion shows the error box and the program goes on.

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "form/FirstActivation.h"
#include "form/FormRows.h"
#include "layout/FormLayout.h"
#include "win32/ResultAnnouncer.h"
#include "win32/ScrollExtent.h"
#include "win32/WindowConversionRow.h"

class TForm1 {
 public:
  // Creates the window hidden, with every component of the layout table,
  // scaled to the screen and its labels sized to their captions. `owner`
  // is the application window (win32/ApplicationWindow.h), which stands for
  // the program on the taskbar; minimising the window minimises it.
  explicit TForm1(HINSTANCE instance, HWND owner = nullptr);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Shows the window as the process was asked to (SW_SHOWNORMAL,
  // SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE...), centred on the desktop the
  // first time.
  void Show(int showCommand);

  HWND Handle() const { return window_; }
  // The control of a component of the layout table; nullptr for the menu.
  HWND Control(FormLayout::ComponentId id) const;
  // The controls that take the focus, in tab order.
  const std::array<HWND, 4>& TabOrder() const { return tabOrder_; }
  HMENU PopupMenu1() const { return popupMenu_; }

  // The command id of Aide1, which its shortcut F1 sends too
  // (win32/KeyRouting.h).
  static constexpr WORD Aide1Command = 1;

  // Handlers.
  void Button1Click();
  void Button2Click();
  void Memo1KeyDown(WPARAM key);
  void Memo2KeyDown(WPARAM key);
  void Memo1DblClick();
  void Memo2DblClick();
  void FormActivate();
  void Aide1Click();
  void ConversionEurosFrancs();
  void ConversionFrancsEuros();
  std::string Transforme(std::string_view text);

 private:
  // Routes each message to its handler (win32/MemberWindowProcedure.h).
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  bool MinimiseThroughOwner();
  void ReloadSeparators();
  // Building (win32/FormConstruction.cpp).
  void BuildComponents();
  HWND CreateComponent(const FormLayout::ComponentRow& row, int index);
  void CreateFonts();
  HFONT FontOf(const FormLayout::ComponentRow& row) const;
  void ScaleToScreen();
  void StackControls();
  void CentreOnDesktop();
  // Painting and colours.
  LRESULT ColourStatic(HDC context, HWND control);
  LRESULT ColourEdit(HDC context);
  void DrawPicture(const DRAWITEMSTRUCT& item);
  void ShowContextMenu(HWND over, LPARAM at);
  bool ShowPointingHand(HWND control);
  bool IsPointingHandControl(HWND control) const;
  void OnActivate(WPARAM wParam);
  // A row of the row table (form/FormRows.h), bound to its controls.
  WindowConversionRow Bound(const FormRows::Row& row) const;
  void Convert(const FormRows::Row& row);
  void Clear(const FormRows::Row& row);
  // Has screen readers speak the row's new result, read in its unit
  // (win32/ResultAnnouncer.h).
  void AnnounceResult(const FormRows::Row& row);

  HINSTANCE instance_;
  HWND window_ = nullptr;
  std::array<HWND, FormLayout::Components.size()> controls_{};
  std::array<HWND, 4> tabOrder_{};
  HMENU popupMenu_ = nullptr;
  // The fonts of the table (window, sign, unit, result, entry) at the
  // screen's density, and the euro-sign picture.
  HFONT windowFont_ = nullptr;
  std::array<HFONT, 4> ownFonts_{};
  HBITMAP euroSign_ = nullptr;
  HBRUSH aquaBrush_ = nullptr;
  ScrollExtent scroll_;
  std::optional<ResultAnnouncer> announcer_;
  FirstActivation activation_;
  bool centred_ = false;
  // The control that had the focus when the window was last deactivated;
  // it gets the focus back when the window is activated again.
  HWND lastFocus_ = nullptr;
};

// The program's window, set while it is created and cleared when it goes.
extern TForm1* Form1;
