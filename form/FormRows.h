#pragma once
// The window's two rows, on every window: which entry field, result label,
// button and conversion make a row, and in which currency its result is.
// The euros row takes euros in Memo1 and shows francs in Label5 (Button1,
// ConversionEurosFrancs); the francs row takes francs in Memo2 and shows
// euros in Label6 (Button2, ConversionFrancsEuros). Each window binds its
// controls to a row through these ids; the page numbers the rows by their
// place in `Rows`.
//   RowOfControl(ComponentId::Label6)  -> &FormRows::Francs
//   RowOfControl(ComponentId::Label2)  -> nullptr (the "=" belongs to none)
//   FormRows::Euros.resultUnit         -> "francs", as a result is read out

#include <array>

#include "form/AccessibleNames.h"
#include "form/AnnouncedConversion.h"
#include "layout/FormLayout.h"

namespace FormRows {

struct Row {
  FormLayout::ComponentId entry;
  FormLayout::ComponentId result;
  FormLayout::ComponentId button;
  RowConversion conversion;
  // The result's currency as its amount is read out (plural, UTF-8).
  const char* resultUnit;
};

using enum FormLayout::ComponentId;

// clang-format off
inline constexpr std::array<Row, 2> Rows{{
  // entry  result  button   conversion             result's unit
  {Memo1,   Label5, Button1, ConversionEurosFrancs, AccessibleNames::FrancSign},
  {Memo2,   Label6, Button2, ConversionFrancsEuros, AccessibleNames::EuroSign },
}};
// clang-format on

inline constexpr const Row& Euros = Rows[0];
inline constexpr const Row& Francs = Rows[1];

// The row whose entry field, result label or button `id` is; nullptr for a
// control of no row.
constexpr const Row* RowOfControl(FormLayout::ComponentId id) {
  for (const Row& row : Rows)
    if (id == row.entry || id == row.result || id == row.button) return &row;
  return nullptr;
}

}  // namespace FormRows
