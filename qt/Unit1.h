#pragma once
// The program's one window: two rows on an aqua background, euros above and
// francs below, each an entry field, its result label and its button, with
// the euro-sign pictures, the unit and "=" labels, and the context menu
// with its "Aide" item.
//
// TForm1 builds itself from the layout table in layout/FormLayout.h
// (qt/FormConstruction.cpp): it creates every component in the table's
// order with the table's values, scales them to the screen's density
// (layout/ScreenScaling.h) and sizes every label to its caption. The
// first time it shows it centres itself on the desktop
// (layout/DesktopCentring.h), and once the window manager has framed it,
// its client area takes the size that makes the whole window 423 × 157
// (qt/FramePlacement.cpp).
//
// The controls stand on a surface inside a scroll area that fills the
// window: scroll bars show when the client area is smaller than the
// controls' extent, and the room the window gains shows the background.
//
// The components are public fields, as the window's handlers reach them.
//
// Behaviour. Each handler is bound to its event here, and every one runs
// through RunHandler (qt/HandlerBoundary.h), where a failed conversion stops
// and is shown in the error box while the window carries on:
//
//   Button1 clicked, Enter in Memo1      ConversionEurosFrancs
//   Button2 clicked, Enter in Memo2      ConversionFrancsEuros
//   double-click in Memo1 / Memo2        that row emptied, its result "?"
//   Aide1 chosen, F1 from any control    the help text (qt/HelpCommand.h)
//   the window's first activation        the decimal separator set to '.'
//
// Each conversion that returns, and each double-click that clears a row,
// announces the row's result to screen readers (qt/ResultAnnouncement.h).
//
// Keys travel as qt/KeyRouting.h says. The entry fields answer a context
// menu request with their own editing menu; everywhere else in the window
// PopupMenu1 opens, at the pointer, or from the keyboard at the top-left
// corner of the client area with its item chosen (qt/controls/KeyboardMenu.h).

#include <QWidget>

#include <string>
#include <string_view>

#include "form/FirstActivation.h"
#include "form/FormRows.h"
#include "layout/FormLayout.h"
#include "qt/WidgetConversionRow.h"

class Announcement;
class AutoSizeLabel;
class ClientArea;
class EntryField;
class PictureBox;
class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
class QScrollBar;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  EntryField* Memo1 = nullptr;
  EntryField* Memo2 = nullptr;
  AutoSizeLabel* Label2 = nullptr;
  AutoSizeLabel* Label3 = nullptr;
  AutoSizeLabel* Label4 = nullptr;
  AutoSizeLabel* Label5 = nullptr;
  AutoSizeLabel* Label6 = nullptr;
  AutoSizeLabel* Label7 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  PictureBox* Image1 = nullptr;
  PictureBox* Image2 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Aide1 = nullptr;

  // The component the layout table names `id`: one of the fields above.
  QObject* Component(FormLayout::ComponentId id) const;

  // The surface the controls stand on (their parent), and the window's
  // scroll bars, which show only while the client area is too small.
  QWidget* Client() const;
  QScrollBar* HorzScrollBar() const;
  QScrollBar* VertScrollBar() const;

  // Centres the window on the desktop the first time it is shown, before
  // it is mapped; later showings keep it where it is.
  void setVisible(bool visible) override;

  // Removes every space and no-break space from an amount text.
  static std::string Transforme(std::string_view text);
  // The conversions of the francs row (Memo2, Label6) and of the euros row
  // (Memo1, Label5); a refusal shows in the plain message box. They raise
  // what the core's conversions raise.
  void ConversionFrancsEuros();
  void ConversionEurosFrancs();

  // The handlers. A key handler gets the key's code (qt/KeyRouting.h) and
  // converts on 13, Enter, whatever Shift, Ctrl or Alt is held.
  void Button2Click();
  void Button1Click();
  void Memo2KeyDown(int key);
  void Memo1KeyDown(int key);
  void FormActivate();
  void Memo1DblClick();
  void Memo2DblClick();
  void Aide1Click();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Building the components from the layout table (qt/FormConstruction.cpp).
  void BuildComponents();
  QWidget* CreateComponent(const FormLayout::ComponentRow& row);
  template <typename Component>
  Component* NewComponent(const FormLayout::ComponentRow& row);
  void ScaleToScreen(QWidget* const controls[]);
  void SetTabOrder(QWidget* const controls[]);
  // Placing and fitting the frame (qt/FramePlacement.cpp).
  void CentreOnDesktop();
  void FitOuterSize();
  // Behaviour (qt/Unit1.cpp).
  void BindHandlers();
  void KeepFocusInView(QWidget* control);
  // A row of the row table (form/FormRows.h), bound to its controls.
  WidgetConversionRow Bound(const FormRows::Row& row) const;
  AutoSizeLabel& ResultLabel(const FormRows::Row& row) const;
  void Convert(const FormRows::Row& row);
  void Clear(const FormRows::Row& row);
  void AnnounceResult(const FormRows::Row& row);

  QScrollArea* scroller_ = nullptr;
  ClientArea* surface_ = nullptr;
  Announcement* announcement_ = nullptr;
  bool centred_ = false;
  bool outerSizeFitted_ = false;
  // The window's activation runs FormActivate the first time only: every
  // message box hands the activation back when it closes.
  FirstActivation activation_;
};

// The program's window, set while it is created and cleared when it goes.
extern TForm1* Form1;
