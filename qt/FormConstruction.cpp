/*
 * Turns the layout table into live widgets, in two stages run by BuildComponents. First
 * CreateComponent looks up the TForm1 field for each row, lets that field's type choose the
 * NewComponent specialisation, and stores the result. Then the finished set is scaled to the
 * screen's font, the labels are fitted to their captions, the tab chain is linked and the surface
 * is measured. The stages share an array of widgets with the same indices as the table, where a
 * null entry marks a component that is no control. surface_ must exist beforehand.
 */
#include "qt/Unit1.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <variant>

#include "layout/ComponentNames.h"
#include "layout/FormLayout.h"
#include "layout/ScreenScaling.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/ClientArea.h"
#include "qt/controls/EntryField.h"
#include "qt/controls/PictureBox.h"
#include "qt/screen/DesignFonts.h"
#include "qt/screen/Pictures.h"
#include "qt/screen/QtLayoutValues.h"
#include "qt/screen/ScreenDensity.h"

// TForm1 builds its components from the layout table: each row becomes the
// component its id names, kept in the TForm1 field of that name.

namespace {

using FormLayout::ComponentId;
using FormLayout::ComponentKind;
using FormLayout::ComponentRow;
using FormLayout::Components;
using FormLayout::FontSpec;
using FormLayout::TextColour;

constexpr std::size_t ComponentCount = Components.size();

// A pointer to member of TForm1, not of one object, so the table below can be constexpr. Which
// alternative the variant holds carries the component's type to std::visit.
template <typename Component>
using FieldOf = Component* TForm1::*;
using ComponentField =
    std::variant<FieldOf<AutoSizeLabel>, FieldOf<PictureBox>, FieldOf<EntryField>,
                 FieldOf<QPushButton>, FieldOf<QMenu>, FieldOf<QAction>>;

struct FieldRow {
  ComponentId id;
  ComponentField field;
};

// Where TForm1 keeps each component; the field's type says what is made.
constexpr std::array<FieldRow, ComponentCount> Fields{{
    {ComponentId::Label2, &TForm1::Label2},
    {ComponentId::Label3, &TForm1::Label3},
    {ComponentId::Label4, &TForm1::Label4},
    {ComponentId::Label5, &TForm1::Label5},
    {ComponentId::Label6, &TForm1::Label6},
    {ComponentId::Label7, &TForm1::Label7},
    {ComponentId::Image1, &TForm1::Image1},
    {ComponentId::Image2, &TForm1::Image2},
    {ComponentId::Memo1, &TForm1::Memo1},
    {ComponentId::Memo2, &TForm1::Memo2},
    {ComponentId::Button1, &TForm1::Button1},
    {ComponentId::Button2, &TForm1::Button2},
    {ComponentId::PopupMenu1, &TForm1::PopupMenu1},
    {ComponentId::Aide1, &TForm1::Aide1},
}};

constexpr bool HasField(ComponentId id) {
  return std::any_of(Fields.begin(), Fields.end(),
                     [id](const FieldRow& row) { return row.id == id; });
}

// FieldFor dereferences its search result unchecked; this assertion guarantees a match for each id
// in the layout table, so a row added there without a field stops the build.
static_assert(std::all_of(Components.begin(), Components.end(),
                          [](const ComponentRow& row) { return HasField(row.id); }),
              "every component of the layout table needs a field of TForm1 to be kept in");

ComponentField FieldFor(ComponentId id) {
  return std::find_if(Fields.begin(), Fields.end(),
                      [id](const FieldRow& row) { return row.id == id; })
      ->field;
}

// WindowText keeps the colour the palette already has for the role, so such a control follows the
// desktop's theme; the other two are fixed.
QColor ColourOf(TextColour colour, const QPalette& palette, QPalette::ColorRole role) {
  switch (colour) {
    case TextColour::Black:
      return ToQColor(FormLayout::BlackRgb);
    case TextColour::Blue:
      return ToQColor(FormLayout::BlueRgb);
    case TextColour::WindowText:
      break;
  }
  return palette.color(role);
}

// Gives a control its own font and the font's colour in `role`.
void ApplyFont(QWidget* control, const FontSpec& design, QPalette::ColorRole role) {
  control->setFont(DesignFont(design.pixelHeight, design.bold));
  QPalette colours = control->palette();
  colours.setColor(role, ColourOf(design.colour, colours, role));
  control->setPalette(colours);
}

QString CaptionOf(const ComponentRow& row) { return QString::fromUtf8(row.caption); }

// Picks out the rows whose font NewComponent sets on the control itself. A button is left out even
// if its row has a font, since none is applied to it.
bool CarriesOwnFont(const ComponentRow& row) {
  return row.font != nullptr &&
         (row.kind == ComponentKind::Label || row.kind == ComponentKind::Memo);
}

}  // namespace

template <>
AutoSizeLabel* TForm1::NewComponent<AutoSizeLabel>(const ComponentRow& row) {
  auto* label = new AutoSizeLabel(surface_);
  // The font pointer is dereferenced without a test, so a label's row must have a font; the same
  // holds for an entry field's row.
  ApplyFont(label, *row.font, QPalette::WindowText);
  label->SetAlignment(ToQtAlignment(row.alignment));
  label->SetCaption(CaptionOf(row));
  label->setGeometry(ToQRect(row.bounds));
  return label;
}

template <>
PictureBox* TForm1::NewComponent<PictureBox>(const ComponentRow& row) {
  auto* picture = new PictureBox(surface_);
  picture->SetPicture(EuroSignPicture());
  picture->setGeometry(ToQRect(row.bounds));
  return picture;
}

template <>
EntryField* TForm1::NewComponent<EntryField>(const ComponentRow& row) {
  auto* field = new EntryField(surface_);
  ApplyFont(field, *row.font, QPalette::Text);
  field->SetAlignment(ToQtAlignment(row.alignment));
  field->SetMaxLength(row.maxLength);
  field->SetText(CaptionOf(row));
  field->setGeometry(ToQRect(row.bounds));
  return field;
}

template <>
QPushButton* TForm1::NewComponent<QPushButton>(const ComponentRow& row) {
  auto* button = new QPushButton(CaptionOf(row), surface_);
  button->setAutoDefault(false);
  // StrongFocus takes focus by click and by Tab whatever the style's default; KeyRouting passes
  // over a control with NoFocus.
  button->setFocusPolicy(Qt::StrongFocus);
  if (row.pointingHand) button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(ToQRect(row.bounds));
  return button;
}

template <>
QMenu* TForm1::NewComponent<QMenu>(const ComponentRow&) {
  return new QMenu(this);
}

// The menu's row comes before its item's.
template <>
QAction* TForm1::NewComponent<QAction>(const ComponentRow& row) {
  // PopupMenu1 is already set here because CreateComponent stores each component before the next
  // row is built. The menu owns the action it returns.
  QAction* item = PopupMenu1->addAction(CaptionOf(row));
  // Named as the table names it, for the key routing's shortcuts.
  item->setObjectName(QString::fromLatin1(FormLayout::NameOf(row.id)));
  item->setShortcut(QKeySequence(QString::fromLatin1(FormLayout::AideShortcut)));
  item->setShortcutVisibleInContextMenu(true);
  return item;
}

// Each alternative is a pointer to a different member type, so the lambda is generic and converts
// them all to QObject*.
QObject* TForm1::Component(ComponentId id) const {
  return std::visit([this](auto field) -> QObject* { return this->*field; }, FieldFor(id));
}

// Where "0" in the window font is not 13 pixels high, every control and
// every font a control carries itself grow or shrink by that ratio.
void TForm1::ScaleToScreen(QWidget* const controls[]) {
  const int measuredHeight = TextHeightOfZero(font());
  if (measuredHeight == FormLayout::DesignTextHeight) return;
  const int dpi = ScreenPixelsPerInch();
  for (std::size_t index = 0; index < ComponentCount; ++index) {
    const ComponentRow& row = Components[index];
    QWidget* control = controls[index];
    // The menu and its item have null entries.
    if (control == nullptr) continue;
    // Scales from the table's bounds, not the control's current geometry, so rounding cannot build
    // up.
    control->setGeometry(ToQRect(ScaleRect(row.bounds, measuredHeight)));
    if (CarriesOwnFont(row)) {
      QFont scaled = control->font();
      // Works on a copy of the control's font, so family and weight stay and only the size
      // changes.
      scaled.setPixelSize(ScaledFontPixelHeight(row.font->pixelHeight, dpi, measuredHeight));
      control->setFont(scaled);
    }
  }
}

// Sorts the controls by writing each at its tab position, then links neighbours. Positions must
// run from 0 without gaps or repeats and stay below ComponentCount: a gap would pass a null widget
// to Qt, and a repeat would drop the earlier control.
void TForm1::SetTabOrder(QWidget* const controls[]) {
  std::array<QWidget*, ComponentCount> chain{};
  std::size_t stops = 0;
  for (std::size_t index = 0; index < ComponentCount; ++index) {
    const int order = Components[index].tabOrder;
    if (order == FormLayout::NoTabStop || controls[index] == nullptr) continue;
    const auto position = static_cast<std::size_t>(order);
    chain[position] = controls[index];
    // One past the highest position seen: rows with orders 2, 0 and 1 give 3, and the loop below
    // makes two links, 0 to 1 and 1 to 2. With no stops, index + 1 < 0 is false at once, with no
    // unsigned wrap.
    stops = std::max(stops, position + 1);
  }
  for (std::size_t index = 0; index + 1 < stops; ++index)
    QWidget::setTabOrder(chain[index], chain[index + 1]);
}

void TForm1::BuildComponents() {
  std::array<QWidget*, ComponentCount> controls{};
  for (std::size_t index = 0; index < ComponentCount; ++index)
    controls[index] = CreateComponent(Components[index]);
  // Scaling comes before SizeToCaption: it sets each label's geometry and font, and would
  // overwrite a size fitted earlier.
  ScaleToScreen(controls.data());
  for (AutoSizeLabel* label : {Label2, Label3, Label4, Label5, Label6, Label7})
    label->SizeToCaption();
  SetTabOrder(controls.data());
  surface_->UpdateExtent();
}

// The menu and its item are no controls: they take no place on the surface,
// are not scaled and are no tab stops, so they give back no control.
QWidget* TForm1::CreateComponent(const ComponentRow& row) {
  return std::visit(
      [this, &row](auto field) -> QWidget* {
        using Component = std::remove_pointer_t<std::remove_reference_t<decltype(this->*field)>>;
        // Component is deduced from the field, so changing a field's type in TForm1 also changes
        // what is built for its row.
        Component* component = NewComponent<Component>(row);
        this->*field = component;
        // The branch has to be if constexpr, as a QAction is no QWidget and the other return would
        // not compile for it. A QMenu is a widget and would convert, so it is excluded by name to
        // keep it out of scaling and the tab chain.
        if constexpr (std::is_base_of_v<QMenu, Component> || std::is_same_v<Component, QAction>)
          return nullptr;
        else
          return component;
      },
      FieldFor(row.id));
}
