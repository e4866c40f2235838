#pragma once
// The main window's layout: its own settings, its fonts and the table of its
// components. TForm1 builds itself from these values alone; nothing here is
// configurable and nothing else in the program restates them.
//
// Positions and sizes are pixels at 96 pixels per inch, measured from the
// top-left corner of the window's client area. Label sizes are the sizes the
// labels had for their first captions in "MS Sans Serif"; every label
// sizes itself to its caption once its font is known, so only the position
// (and, for right-aligned labels, the right edge) of a label row binds.

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <Qt>

#include <array>

namespace FormLayout {

inline constexpr char Caption[] = "Valcorin (Dastrelon)";

// The outer size, frame and caption bar included.
inline constexpr QSize OuterSize{423, 157};
// Where the layout was drawn. The window never shows there: it is centred on
// the desktop before it first shows.
inline constexpr QPoint DesignPosition{154, 210};

// The density the layout was made for, and the height of "0" in the window
// font at that density. A screen whose window font measures otherwise has
// every control scaled by the ratio of the two heights.
inline constexpr int DesignPixelsPerInch = 96;
inline constexpr int DesignTextHeight = 13;

inline constexpr QRgb AquaRgb = qRgb(0, 255, 255);  // window and label background
inline constexpr QRgb BlueRgb = qRgb(0, 0, 255);    // entry text
inline constexpr QRgb BlackRgb = qRgb(0, 0, 0);     // unit and result text

// The family the layout names. It is not on Linux: SubstituteDesignFonts maps
// it to a font with the same pixel heights.
inline constexpr char FontFamily[] = "MS Sans Serif";

// WindowText is the system's colour for text in windows; the others are fixed.
enum class TextColour { WindowText, Black, Blue };

// Heights are pixel heights (the em height), as the layout gives them.
struct FontSpec {
  int pixelHeight;
  bool bold;
  TextColour colour;
};

inline constexpr FontSpec WindowFont{11, false, TextColour::WindowText};  // window, buttons
inline constexpr FontSpec SignFont{21, true, TextColour::WindowText};     // "="
inline constexpr FontSpec UnitFont{21, false, TextColour::Black};         // "F"
inline constexpr FontSpec ResultFont{21, true, TextColour::Black};        // the two results
inline constexpr FontSpec EntryFont{21, true, TextColour::Blue};          // the two entries

enum class ComponentId {
  Label2,
  Label3,
  Label4,
  Label5,
  Label6,
  Label7,
  Image1,
  Image2,
  Memo1,
  Memo2,
  Button1,
  Button2,
  PopupMenu1,
  Aide1,
};

enum class ComponentKind { Label, Picture, Memo, Button, PopupMenu, MenuItem };

struct ComponentRow {
  ComponentId id;
  ComponentKind kind;
  QRect bounds;                 // empty for the menu and its item
  const char* caption;          // UTF-8; nullptr where the component shows none
  const FontSpec* font;         // nullptr: the window font
  Qt::AlignmentFlag alignment;  // Qt::AlignLeft or Qt::AlignRight
  int maxLength;                // entry fields only; 0 elsewhere
  int tabOrder;                 // -1: takes no focus
  bool pointingHand;            // the pointing-hand cursor over the control
};

inline constexpr int NoTabStop = -1;
inline constexpr int EntryMaxLength = 11;

// Creation order: later rows are created later and cover earlier ones where
// they overlap, so a result label that grows to the left hides part of its
// row's "=", and the entry fields and buttons lie above every label.
inline constexpr std::array<ComponentRow, 14> Components{{
    //   id                      kind                        Left Top  W   H    caption font
    //   alignment       MaxLength       TabOrder   hand
    {ComponentId::Label2,
     ComponentKind::Label,
     {157, 20, 13, 24},
     "=",
     &SignFont,
     Qt::AlignLeft,
     0,
     NoTabStop,
     false},
    {ComponentId::Label3,
     ComponentKind::Label,
     {157, 87, 13, 24},
     "=",
     &SignFont,
     Qt::AlignLeft,
     0,
     NoTabStop,
     false},
    {ComponentId::Label4,
     ComponentKind::Label,
     {139, 86, 12, 24},
     "F",
     &UnitFont,
     Qt::AlignLeft,
     0,
     NoTabStop,
     false},
    {ComponentId::Label5,
     ComponentKind::Label,
     {266, 19, 12, 24},
     "?",
     &ResultFont,
     Qt::AlignRight,
     0,
     NoTabStop,
     false},
    {ComponentId::Label6,
     ComponentKind::Label,
     {266, 86, 12, 24},
     "?",
     &ResultFont,
     Qt::AlignRight,
     0,
     NoTabStop,
     false},
    {ComponentId::Label7,
     ComponentKind::Label,
     {286, 19, 12, 24},
     "F",
     &UnitFont,
     Qt::AlignLeft,
     0,
     NoTabStop,
     false},
    {ComponentId::Image1,
     ComponentKind::Picture,
     {136, 19, 16, 22},
     nullptr,
     nullptr,
     Qt::AlignLeft,
     0,
     NoTabStop,
     false},
    {ComponentId::Image2,
     ComponentKind::Picture,
     {282, 86, 16, 22},
     nullptr,
     nullptr,
     Qt::AlignLeft,
     0,
     NoTabStop,
     false},
    {ComponentId::Memo1,
     ComponentKind::Memo,
     {14, 16, 118, 28},
     "",
     &EntryFont,
     Qt::AlignRight,
     EntryMaxLength,
     0,
     false},
    {ComponentId::Memo2,
     ComponentKind::Memo,
     {14, 83, 118, 28},
     "",
     &EntryFont,
     Qt::AlignRight,
     EntryMaxLength,
     1,
     false},
    {ComponentId::Button1,
     ComponentKind::Button,
     {311, 18, 91, 25},
     "Euros --> Francs",
     nullptr,
     Qt::AlignLeft,
     0,
     2,
     true},
    {ComponentId::Button2,
     ComponentKind::Button,
     {311, 86, 91, 25},
     "Francs --> Euros",
     nullptr,
     Qt::AlignLeft,
     0,
     3,
     true},
    {ComponentId::PopupMenu1,
     ComponentKind::PopupMenu,
     {},
     nullptr,
     nullptr,
     Qt::AlignLeft,
     0,
     NoTabStop,
     false},
    // The "&" gives "Aide" its access key A, shown underlined in the menu.
    {ComponentId::Aide1,
     ComponentKind::MenuItem,
     {},
     "&Aide",
     nullptr,
     Qt::AlignLeft,
     0,
     NoTabStop,
     false},
}};

// Aide1's shortcut, shown right of its caption: F1 without modifier keys.
inline constexpr char AideShortcut[] = "F1";

}  // namespace FormLayout
