#include "ui/Unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "ui/controls/AutoSizeLabel.h"
#include "ui/controls/ClientArea.h"
#include "ui/layout/DesignFonts.h"
#include "ui/layout/DesktopCentring.h"
#include "ui/controls/EntryField.h"
#include "ui/layout/FormLayout.h"
#include "ui/HandlerBoundary.h"
#include "ui/HelpCommand.h"
#include "ui/KeyRouting.h"
#include "ui/MessageBoxes.h"
#include "ui/controls/PictureBox.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/ScreenDensity.h"
#include "ui/layout/ScreenScaling.h"

TForm1* Form1 = nullptr;

namespace {

using FormLayout::ComponentId;
using FormLayout::ComponentKind;
using FormLayout::ComponentRow;
using FormLayout::Components;
using FormLayout::FontSpec;
using FormLayout::TextColour;

constexpr std::size_t ComponentCount = Components.size();

QColor ColourOf(TextColour colour, const QPalette& palette, QPalette::ColorRole role)
{
    switch (colour) {
    case TextColour::Black:
        return QColor(FormLayout::BlackRgb);
    case TextColour::Blue:
        return QColor(FormLayout::BlueRgb);
    case TextColour::WindowText:
        break;
    }
    return palette.color(role);
}

// Gives a control its own font and the font's colour in `role`.
void ApplyFont(QWidget* control, const FontSpec& design, QPalette::ColorRole role)
{
    control->setFont(DesignFont(design.pixelHeight, design.bold));
    QPalette colours = control->palette();
    colours.setColor(role, ColourOf(design.colour, colours, role));
    control->setPalette(colours);
}

QString CaptionOf(const ComponentRow& row)
{
    return QString::fromUtf8(row.caption);
}

bool CarriesOwnFont(const ComponentRow& row)
{
    return row.font != nullptr
           && (row.kind == ComponentKind::Label || row.kind == ComponentKind::Memo);
}

// Qt shows a plain top-level widget to assistive tools as a filler; the
// window is a frame, named by its caption, like any application window.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("TForm1") && object != nullptr && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    static const bool accessibilityKnown = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    Q_UNUSED(accessibilityKnown);
    Form1 = this;
    SubstituteDesignFonts();

    setWindowTitle(QString::fromUtf8(FormLayout::Caption));
    setWindowIcon(ProgramIcon());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(FormLayout::AquaRgb));
    setPalette(colours);
    setAutoFillBackground(true);
    // The window font follows the screen's density; the buttons take it.
    setFont(DesignFont(WindowFontPixelHeight(ScreenPixelsPerInch()), FormLayout::WindowFont.bold));

    Scroller = new QScrollArea(this);
    Scroller->setFrameShape(QFrame::NoFrame);
    Scroller->setFocusPolicy(Qt::NoFocus);
    Scroller->setWidgetResizable(true);
    Surface = new ClientArea;
    Scroller->setWidget(Surface);

    std::array<QWidget*, ComponentCount> controls{};
    for (std::size_t index = 0; index < ComponentCount; ++index)
        controls[index] = CreateComponent(Components[index]);
    ScaleToScreen(controls.data());
    for (AutoSizeLabel* label : {Label2, Label3, Label4, Label5, Label6, Label7})
        label->SizeToCaption();
    SetTabOrder(controls.data());
    Surface->UpdateExtent();
    // The focus is in the euros field when the window first shows.
    Memo1->setFocus();
    BindHandlers();

    // Until a window manager reports its frame, the client area takes the
    // whole outer size; FitOuterSize corrects it once the frame is known.
    resize(FormLayout::OuterSize);
    move(FormLayout::DesignPosition);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

QWidget* TForm1::Client() const
{
    return Surface;
}

QScrollBar* TForm1::HorzScrollBar() const
{
    return Scroller->horizontalScrollBar();
}

QScrollBar* TForm1::VertScrollBar() const
{
    return Scroller->verticalScrollBar();
}

QWidget* TForm1::CreateComponent(const ComponentRow& row)
{
    switch (row.id) {
    case ComponentId::Label2: return Label2 = NewLabel(row);
    case ComponentId::Label3: return Label3 = NewLabel(row);
    case ComponentId::Label4: return Label4 = NewLabel(row);
    case ComponentId::Label5: return Label5 = NewLabel(row);
    case ComponentId::Label6: return Label6 = NewLabel(row);
    case ComponentId::Label7: return Label7 = NewLabel(row);
    case ComponentId::Image1: return Image1 = NewPicture(row);
    case ComponentId::Image2: return Image2 = NewPicture(row);
    case ComponentId::Memo1: return Memo1 = NewEntryField(row);
    case ComponentId::Memo2: return Memo2 = NewEntryField(row);
    case ComponentId::Button1: return Button1 = NewButton(row);
    case ComponentId::Button2: return Button2 = NewButton(row);
    case ComponentId::PopupMenu1:
        PopupMenu1 = new QMenu(this);
        return nullptr;
    case ComponentId::Aide1:
        Aide1 = NewMenuItem(row);
        return nullptr;
    }
    return nullptr;
}

AutoSizeLabel* TForm1::NewLabel(const ComponentRow& row)
{
    auto* label = new AutoSizeLabel(Surface);
    ApplyFont(label, *row.font, QPalette::WindowText);
    label->SetAlignment(row.alignment);
    label->SetCaption(CaptionOf(row));
    label->setGeometry(row.bounds);
    return label;
}

PictureBox* TForm1::NewPicture(const ComponentRow& row)
{
    auto* picture = new PictureBox(Surface);
    picture->SetPicture(EuroSignPicture());
    picture->setGeometry(row.bounds);
    return picture;
}

EntryField* TForm1::NewEntryField(const ComponentRow& row)
{
    auto* field = new EntryField(Surface);
    ApplyFont(field, *row.font, QPalette::Text);
    field->SetAlignment(row.alignment);
    field->SetMaxLength(row.maxLength);
    field->SetText(CaptionOf(row));
    field->setGeometry(row.bounds);
    return field;
}

QPushButton* TForm1::NewButton(const ComponentRow& row)
{
    auto* button = new QPushButton(CaptionOf(row), Surface);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    if (row.pointingHand)
        button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(row.bounds);
    return button;
}

QAction* TForm1::NewMenuItem(const ComponentRow& row)
{
    QAction* item = PopupMenu1->addAction(CaptionOf(row));
    item->setShortcut(QKeySequence(QString::fromLatin1(FormLayout::AideShortcut)));
    item->setShortcutVisibleInContextMenu(true);
    return item;
}

// Where "0" in the window font is not 13 pixels high, every control and
// every font a control carries itself grow or shrink by that ratio.
void TForm1::ScaleToScreen(QWidget* const controls[])
{
    const int measuredHeight = TextHeightOfZero(font());
    if (measuredHeight == FormLayout::DesignTextHeight)
        return;
    const int dpi = ScreenPixelsPerInch();
    for (std::size_t index = 0; index < ComponentCount; ++index) {
        const ComponentRow& row = Components[index];
        QWidget* control = controls[index];
        if (control == nullptr)
            continue;
        control->setGeometry(ScaleRect(row.bounds, measuredHeight));
        if (CarriesOwnFont(row)) {
            QFont scaled = control->font();
            scaled.setPixelSize(ScaledFontPixelHeight(row.font->pixelHeight, dpi, measuredHeight));
            control->setFont(scaled);
        }
    }
}

void TForm1::SetTabOrder(QWidget* const controls[])
{
    std::array<QWidget*, ComponentCount> chain{};
    std::size_t stops = 0;
    for (std::size_t index = 0; index < ComponentCount; ++index) {
        const int order = Components[index].tabOrder;
        if (order == FormLayout::NoTabStop || controls[index] == nullptr)
            continue;
        const auto position = static_cast<std::size_t>(order);
        chain[position] = controls[index];
        stops = std::max(stops, position + 1);
    }
    for (std::size_t index = 0; index + 1 < stops; ++index)
        QWidget::setTabOrder(chain[index], chain[index + 1]);
}

void TForm1::setVisible(bool visible)
{
    if (visible && !Centred) {
        Centred = true;
        CentreOnDesktop();
    }
    QWidget::setVisible(visible);
}

void TForm1::CentreOnDesktop()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr)
        return;
    const QPoint position = DesktopCentredPosition(primary->virtualGeometry(),
                                                   primary->geometry().topLeft(),
                                                   FormLayout::OuterSize);
    // Before the window exists, a move places its frame, which is what the
    // position means; afterwards the frame has to be named explicitly.
    if (windowHandle() != nullptr)
        windowHandle()->setFramePosition(position);
    else
        move(position);
}

// Platforms that know the frame before the window is mapped report it by the
// time the window shows; an X11 window manager reports it only after framing
// the window, and the window then hears of it as a move or a resize.
bool TForm1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!Activated) {
            Activated = true;
            RunHandler([this] { FormActivate(); });
        }
        break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        if (!OuterSizeFitted)
            FitOuterSize();
        break;
    default:
        break;
    }
    return handled;
}

void TForm1::resizeEvent(QResizeEvent*)
{
    Scroller->setGeometry(rect());
}

// Once the frame's size is known, the client area becomes the outer size
// less the frame, once. Without a window manager there is no frame and the
// client area already has the outer size.
void TForm1::FitOuterSize()
{
    if (!isVisible() || windowState() != Qt::WindowNoState)
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        return;
    OuterSizeFitted = true;
    resize(FormLayout::OuterSize - frame);
}

// Every binding runs its handler through RunHandler: Qt must never see an
// exception, and the user sees what went wrong.
void TForm1::BindHandlers()
{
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
void TForm1::KeepFocusInView(QWidget* control)
{
    if (control != nullptr && control->parentWidget() == Surface)
        Scroller->ensureWidgetVisible(control, 0, 0);
}

// Buttons, labels, pictures and the background have no menu of their own
// and leave the request to the window; the entry fields answer it
// themselves and never get here.
void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(QPoint(0, 0))
                                                                      : event->globalPos();
    PopupMenu1->exec(at);
}

// Empties the entry, then shows no result.
void TForm1::ClearRow(WidgetConversionRow row)
{
    row.SetEntryText({});
    row.SetResultCaption(UnknownResultCaption);
}

WidgetConversionRow TForm1::EurosRow() const
{
    return WidgetConversionRow(*Memo1, *Label5);
}

WidgetConversionRow TForm1::FrancsRow() const
{
    return WidgetConversionRow(*Memo2, *Label6);
}

std::string TForm1::Transforme(std::string_view text)
{
    return ::Transforme(text);
}

void TForm1::ConversionFrancsEuros()
{
    WidgetConversionRow row = FrancsRow();
    ::ConversionFrancsEuros(row, ShowPlainMessage);
}

void TForm1::ConversionEurosFrancs()
{
    WidgetConversionRow row = EurosRow();
    ::ConversionEurosFrancs(row, ShowPlainMessage);
}

void TForm1::Button2Click()
{
    ConversionFrancsEuros();
}

void TForm1::Button1Click()
{
    ConversionEurosFrancs();
}

void TForm1::Memo2KeyDown(int key)
{
    if (key == EnterKeyCode)
        ConversionFrancsEuros();
}

void TForm1::Memo1KeyDown(int key)
{
    if (key == EnterKeyCode)
        ConversionEurosFrancs();
}

void TForm1::FormActivate()
{
    DecimalSeparator = '.';
}

void TForm1::Memo1DblClick()
{
    ClearRow(EurosRow());
}

void TForm1::Memo2DblClick()
{
    ClearRow(FrancsRow());
}

void TForm1::Aide1Click()
{
    OpenHelpFile();
}
