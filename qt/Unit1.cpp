#include "qt/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "form/AnnouncedConversion.h"
#include "form/FormRows.h"
#include "form/ResultAnnouncementText.h"
#include "form/RowClearing.h"
#include "layout/FormLayout.h"
#include "layout/ScreenScaling.h"
#include "layout/StartingFocus.h"
#include "qt/FormAccessibility.h"
#include "qt/HandlerBoundary.h"
#include "qt/HelpCommand.h"
#include "qt/KeyRouting.h"
#include "qt/MessageBoxes.h"
#include "qt/ResultAnnouncement.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/ClientArea.h"
#include "qt/controls/EntryField.h"
#include "qt/controls/KeyboardMenu.h"
#include "qt/screen/DesignFonts.h"
#include "qt/screen/Pictures.h"
#include "qt/screen/QtLayoutValues.h"
#include "qt/screen/ScreenDensity.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  InstallFormAccessibility();
  Form1 = this;
  SubstituteDesignFonts();

  setWindowTitle(QString::fromUtf8(FormLayout::Caption));
  setWindowIcon(ProgramIcon());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(FormLayout::AquaRgb));
  setPalette(colours);
  setAutoFillBackground(true);
  // The window font follows the screen's density; the buttons take it.
  setFont(DesignFont(WindowFontPixelHeight(ScreenPixelsPerInch()), FormLayout::WindowFont.bold));

  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(true);
  surface_ = new ClientArea;
  scroller_->setWidget(surface_);

  BuildComponents();
  NameFormControls(*this);
  announcement_ = new Announcement(this);
  // The focus is in the euros field when the window first shows.
  qobject_cast<QWidget*>(Component(FormLayout::StartingFocus()))->setFocus();
  BindHandlers();

  // Until a window manager reports its frame, the client area takes the
  // whole outer size; FitOuterSize corrects it once the frame is known.
  resize(ToQSize(FormLayout::OuterSize));
  move(ToQPoint(FormLayout::DesignPosition));
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

QWidget* TForm1::Client() const { return surface_; }

QScrollBar* TForm1::HorzScrollBar() const { return scroller_->horizontalScrollBar(); }

QScrollBar* TForm1::VertScrollBar() const { return scroller_->verticalScrollBar(); }

// Platforms that know the frame before the window is mapped report it by the
// time the window shows; an X11 window manager reports it only after framing
// the window, and the window then hears of it as a move or a resize.
bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::WindowActivate:
      if (activation_.IsFirst()) {
        RunHandler([this] { FormActivate(); });
      }
      break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      if (!outerSizeFitted_) FitOuterSize();
      break;
    default:
      break;
  }
  return handled;
}

void TForm1::resizeEvent(QResizeEvent*) { scroller_->setGeometry(rect()); }

// Every binding runs its handler through RunHandler: Qt must never see an
// exception, and the user sees what went wrong.
void TForm1::BindHandlers() {
  const auto run = [this](void (TForm1::*handler)()) {
    return [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); };
  };
  const auto runKey = [this](void (TForm1::*handler)(int)) {
    return [this, handler](QKeyEvent* event) {
      const int key = VirtualKeyCode(*event);
      RunHandler([this, handler, key] { (this->*handler)(key); });
    };
  };
  connect(Button1, &QPushButton::clicked, this, run(&TForm1::Button1Click));
  connect(Button2, &QPushButton::clicked, this, run(&TForm1::Button2Click));
  connect(Memo1, &EntryField::keyDown, this, runKey(&TForm1::Memo1KeyDown));
  connect(Memo2, &EntryField::keyDown, this, runKey(&TForm1::Memo2KeyDown));
  connect(Memo1, &EntryField::doubleClicked, this, run(&TForm1::Memo1DblClick));
  connect(Memo2, &EntryField::doubleClicked, this, run(&TForm1::Memo2DblClick));
  connect(Aide1, &QAction::triggered, this, run(&TForm1::Aide1Click));

  new KeyRouting(*this, {Memo1, Memo2, Button1, Button2}, *PopupMenu1);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { KeepFocusInView(now); });
}

// While the scroll bars show, a control that takes the focus scrolls into
// view, however the focus came to it.
void TForm1::KeepFocusInView(QWidget* control) {
  if (control != nullptr && control->parentWidget() == surface_)
    scroller_->ensureWidgetVisible(control, 0, 0);
}

// Buttons, labels, pictures and the background have no menu of their own
// and leave the request to the window; the entry fields answer it
// themselves and never get here.
void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(QPoint(0, 0))
                                                                   : event->globalPos();
  if (event->reason() == QContextMenuEvent::Keyboard) ChooseFirstItemOnceShown(*PopupMenu1);
  PopupMenu1->exec(at);
}

// The result is read out in the row's result unit.
void TForm1::AnnounceResult(const FormRows::Row& row) {
  const std::string caption = ResultLabel(row).Caption().toStdString();
  announcement_->Announce(QString::fromStdString(ResultAnnouncementText(caption, row.resultUnit)));
}

AutoSizeLabel& TForm1::ResultLabel(const FormRows::Row& row) const {
  return *qobject_cast<AutoSizeLabel*>(Component(row.result));
}

WidgetConversionRow TForm1::Bound(const FormRows::Row& row) const {
  return WidgetConversionRow(*qobject_cast<EntryField*>(Component(row.entry)), ResultLabel(row));
}

void TForm1::Convert(const FormRows::Row& row) {
  WidgetConversionRow bound = Bound(row);
  ConvertAndAnnounce(bound, row.conversion, ShowPlainMessage,
                     [this, &row] { AnnounceResult(row); });
}

void TForm1::Clear(const FormRows::Row& row) {
  WidgetConversionRow bound = Bound(row);
  ClearRow(bound);
  AnnounceResult(row);
}

std::string TForm1::Transforme(std::string_view text) { return ::Transforme(text); }

void TForm1::ConversionFrancsEuros() { Convert(FormRows::Francs); }

void TForm1::ConversionEurosFrancs() { Convert(FormRows::Euros); }

void TForm1::Button2Click() { ConversionFrancsEuros(); }

void TForm1::Button1Click() { ConversionEurosFrancs(); }

void TForm1::Memo2KeyDown(int key) {
  if (key == EnterKeyCode) ConversionFrancsEuros();
}

void TForm1::Memo1KeyDown(int key) {
  if (key == EnterKeyCode) ConversionEurosFrancs();
}

void TForm1::FormActivate() { ForceFullStopDecimalSeparator(); }

void TForm1::Memo1DblClick() { Clear(FormRows::Euros); }

void TForm1::Memo2DblClick() { Clear(FormRows::Francs); }

void TForm1::Aide1Click() { OpenHelpFile(); }
