#pragma once
// What each component of the window is to assistive tools, on every window:
// its kind, and the accessible name and description it is given
// (form/AccessibleNames.h holds the texts). Each window maps a kind to its
// own toolkit's roles: Qt's accessibility roles, Windows' MSAA roles, the
// page's ARIA roles.
//   EntryField  an amount typed in: named by its currency, described by
//               what to type
//   Button      named by the words of its caption, described by what it does
//   Result      a row's result: named by its row, its caption is its value
//   UnitText    a unit shown as a letter ("F"): named by its currency
//   Picture     a unit shown as a picture (the euro sign): named likewise
//   PlainText   a sign read as it shows ("="): its caption is its name
//   Menu, MenuItem  the context menu and its "Aide", named by its caption
//
//   AccessibleControlOf(ComponentId::Label7).kind  -> UnitText, name "francs"
//   AccessibleControlOf(ComponentId::Label2).name  -> nullptr (reads "=")

#include <array>

#include "form/AccessibleNames.h"
#include "layout/FormLayout.h"

namespace AccessibleControls {

enum class Kind { EntryField, Button, Result, UnitText, Picture, PlainText, Menu, MenuItem };

struct Control {
  FormLayout::ComponentId id;
  Kind kind;
  const char* name;         // UTF-8; nullptr: the caption names it
  const char* description;  // UTF-8; nullptr: none
};

using enum FormLayout::ComponentId;
using enum Kind;
namespace Names = AccessibleNames;

// One row for each component, in the layout table's order. Label7 is the
// "F" after the euros row's result, Label4 the one before the francs row's
// "=".
// clang-format off
inline constexpr std::array<Control, FormLayout::Components.size()> Controls{{
  // id        kind        name                    description
  {Label2,     PlainText,  nullptr,                nullptr},
  {Label3,     PlainText,  nullptr,                nullptr},
  {Label4,     UnitText,   Names::FrancSign,       nullptr},
  {Label5,     Result,     Names::EurosRowResult,  nullptr},
  {Label6,     Result,     Names::FrancsRowResult, nullptr},
  {Label7,     UnitText,   Names::FrancSign,       nullptr},
  {Image1,     Picture,    Names::EuroSign,        nullptr},
  {Image2,     Picture,    Names::EuroSign,        nullptr},
  {Memo1,      EntryField, Names::EurosField,      Names::EurosFieldDescription},
  {Memo2,      EntryField, Names::FrancsField,     Names::FrancsFieldDescription},
  {Button1,    Button,     Names::EurosButton,     Names::EurosButtonDescription},
  {Button2,    Button,     Names::FrancsButton,    Names::FrancsButtonDescription},
  {PopupMenu1, Menu,       nullptr,                nullptr},
  {Aide1,      MenuItem,   nullptr,                nullptr},
}};
// clang-format on

// The row of `id`; every component has one.
constexpr const Control& AccessibleControlOf(FormLayout::ComponentId id) {
  for (const Control& control : Controls)
    if (control.id == id) return control;
  return Controls[0];  // unreachable: the table holds every component
}

}  // namespace AccessibleControls
