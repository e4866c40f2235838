#pragma once
// The main window's layout: its own settings, its fonts and the table of its
// components. Both windows build themselves from these values alone (the Qt
// window on Linux, the Win32 window on Windows); nothing here is
// configurable and nothing else in the program restates them. The values are
// plain numbers and texts: each window turns them into its toolkit's types at
// its own edge (qt/screen/QtLayoutValues.h, win32/LayoutValues.h).
//
// Positions and sizes are pixels at 96 pixels per inch, measured from the
// top-left corner of the window's client area. Label sizes are the sizes the
// labels had for their first captions in "MS Sans Serif"; every label
// sizes itself to its caption once its font is known, so only the position
// (and, for right-aligned labels, the right edge) of a label row binds.

#include <array>
#include <cstdint>
#include <string_view>

namespace FormLayout {

struct Point {
  int x;
  int y;
};

struct Size {
  int width;
  int height;
};

struct Rect {
  int left;
  int top;
  int width;
  int height;

  constexpr int Right() const { return left + width; }
  constexpr int Bottom() const { return top + height; }
};

// A fixed colour, 0xRRGGBB.
struct Rgb {
  std::uint32_t value;

  constexpr int Red() const { return static_cast<int>((value >> 16) & 0xFF); }
  constexpr int Green() const { return static_cast<int>((value >> 8) & 0xFF); }
  constexpr int Blue() const { return static_cast<int>(value & 0xFF); }
};

inline constexpr char Caption[] = "Valcorin (Dastrelon)";

// The outer size, frame and caption bar included.
inline constexpr Size OuterSize{423, 157};
// Where the layout was drawn. The window never shows there: it is centred on
// the desktop before it first shows.
inline constexpr Point DesignPosition{154, 210};

// The density the layout was made for, and the height of "0" in the window
// font at that density. A screen whose window font measures otherwise has
// every control scaled by the ratio of the two heights.
inline constexpr int DesignPixelsPerInch = 96;
inline constexpr int DesignTextHeight = 13;

inline constexpr Rgb AquaRgb{0x00FFFF};   // window and label background
inline constexpr Rgb BlueRgb{0x0000FF};   // entry text
inline constexpr Rgb BlackRgb{0x000000};  // unit and result text

// The family the layout names. Windows has it; on Linux SubstituteDesignFonts
// maps it to a font with the same pixel heights.
inline constexpr char FontFamily[] = "MS Sans Serif";

// WindowText is the system's colour for text in windows; the others are fixed.
enum class TextColour { WindowText, Black, Blue };

// Heights are pixel heights (the em height), as the layout gives them.
struct FontSpec {
  int pixelHeight;
  bool bold;
  TextColour colour;
};

// clang-format off
inline constexpr FontSpec WindowFont{11, false, TextColour::WindowText};  // window, buttons
inline constexpr FontSpec SignFont  {21, true,  TextColour::WindowText};  // "="
inline constexpr FontSpec UnitFont  {21, false, TextColour::Black};       // "F"
inline constexpr FontSpec ResultFont{21, true,  TextColour::Black};       // the two results
inline constexpr FontSpec EntryFont {21, true,  TextColour::Blue};        // the two entries
// clang-format on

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

// Where a label or an entry field puts its text; a right-aligned label keeps
// its right edge when it sizes itself to a new caption.
enum class TextAlignment { Left, Right };

struct ComponentRow {
  ComponentId id;
  ComponentKind kind;
  Rect bounds;              // empty for the menu and its item
  const char* caption;      // UTF-8; nullptr where the component shows none
  const FontSpec* font;     // nullptr: the window font
  TextAlignment alignment;  // Left or Right
  int maxLength;            // entry fields only; 0 elsewhere
  int tabOrder;             // -1: takes no focus
  bool pointingHand;        // the pointing-hand cursor over the control
};

inline constexpr int NoTabStop = -1;
inline constexpr int EntryMaxLength = 11;

using enum ComponentId;
using enum ComponentKind;
constexpr auto L = TextAlignment::Left;
constexpr auto R = TextAlignment::Right;

// Creation order: later rows are created later and cover earlier ones where
// they overlap, so a result label that grows to the left hides part of its
// row's "=", and the entry fields and buttons lie above every label.
// clang-format off
inline constexpr std::array<ComponentRow, 14> Components{{
  // id        kind       Left Top  W    H    caption             font         align MaxLength       TabOrder   hand
  {Label2,     Label,     {157, 20,  13,  24}, "=",                &SignFont,   L,    0,              NoTabStop, false},
  {Label3,     Label,     {157, 87,  13,  24}, "=",                &SignFont,   L,    0,              NoTabStop, false},
  {Label4,     Label,     {139, 86,  12,  24}, "F",                &UnitFont,   L,    0,              NoTabStop, false},
  {Label5,     Label,     {266, 19,  12,  24}, "?",                &ResultFont, R,    0,              NoTabStop, false},
  {Label6,     Label,     {266, 86,  12,  24}, "?",                &ResultFont, R,    0,              NoTabStop, false},
  {Label7,     Label,     {286, 19,  12,  24}, "F",                &UnitFont,   L,    0,              NoTabStop, false},
  {Image1,     Picture,   {136, 19,  16,  22}, nullptr,            nullptr,     L,    0,              NoTabStop, false},
  {Image2,     Picture,   {282, 86,  16,  22}, nullptr,            nullptr,     L,    0,              NoTabStop, false},
  {Memo1,      Memo,      { 14, 16, 118,  28}, "",                 &EntryFont,  R,    EntryMaxLength, 0,         false},
  {Memo2,      Memo,      { 14, 83, 118,  28}, "",                 &EntryFont,  R,    EntryMaxLength, 1,         false},
  {Button1,    Button,    {311, 18,  91,  25}, "Euros --> Francs", nullptr,     L,    0,              2,         true },
  {Button2,    Button,    {311, 86,  91,  25}, "Francs --> Euros", nullptr,     L,    0,              3,         true },
  {PopupMenu1, PopupMenu, {  0,  0,   0,   0}, nullptr,            nullptr,     L,    0,              NoTabStop, false},
  // The "&" gives "Aide" its access key A, shown underlined in the menu.
  {Aide1,      MenuItem,  {  0,  0,   0,   0}, "&Aide",            nullptr,     L,    0,              NoTabStop, false},
}};
// clang-format on

// A menu item's shortcut, its `ShortCut`: the key, by the key code the
// window's handlers see, and the Shift, Ctrl and Alt keys held with it. A
// key press matches it only with exactly these held, no more, no fewer.
struct ShortCut {
  int keyCode;
  bool shift;
  bool ctrl;
  bool alt;
};

struct MenuItemShortCut {
  ComponentId item;
  ShortCut shortCut;
};

// F1 and the function keys after it: 112 onwards.
inline constexpr int F1KeyCode = 112;

// The items of the window's menus that have a shortcut, in the order they
// are searched.
// clang-format off
inline constexpr std::array<MenuItemShortCut, 1> MenuShortCuts{{
  // item  key code    shift  ctrl   alt
  {Aide1, {F1KeyCode,  false, false, false}},
}};
// clang-format on

// Aide1's shortcut as shown right of its caption: F1 without modifier keys.
inline constexpr char AideShortcut[] = "F1";

// Whether `text` names `shortCut`, for a function key from F1 to F9 held
// alone: the text shown beside an item is the key its shortcut matches.
constexpr bool NamesShortCut(std::string_view text, ShortCut shortCut) {
  const int number = shortCut.keyCode - F1KeyCode + 1;
  const bool alone = !shortCut.shift && !shortCut.ctrl && !shortCut.alt;
  return alone && number >= 1 && number <= 9 && text.size() == 2 && text[0] == 'F' &&
         text[1] == static_cast<char>('0' + number);
}
static_assert(MenuShortCuts[0].item == Aide1 &&
                  NamesShortCut(AideShortcut, MenuShortCuts[0].shortCut),
              "the text shown beside Aide1 names its shortcut");

// The row of a component; every id has one.
constexpr const ComponentRow& RowOf(ComponentId id) {
  for (const ComponentRow& row : Components)
    if (row.id == id) return row;
  return Components[0];  // unreachable: the table holds every id
}

}  // namespace FormLayout
