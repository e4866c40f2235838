// Which controls and which conversion make each row: a row bound to the
// other row's result, button or conversion would show francs as euros, or
// announce an amount in the wrong currency.

#include "form/FormRows.h"

#include <gtest/gtest.h>

#include <string>

#include "layout/ComponentNames.h"
#include "tests/SeparatorsGuard.h"
#include "tests/core/FakeRow.h"

namespace {

using namespace FormLayout;

TEST(FormRowsTest, EachControlBelongsToItsRow) {
  const struct {
    ComponentId control;
    const FormRows::Row* row;
  } cases[] = {
      // clang-format off
      {Memo1,      &FormRows::Euros },
      {Label5,     &FormRows::Euros },
      {Button1,    &FormRows::Euros },
      {Memo2,      &FormRows::Francs},
      {Label6,     &FormRows::Francs},
      {Button2,    &FormRows::Francs},
      // The signs, units and pictures stand between the controls of a row
      // but belong to none; nor does the menu.
      {Label2,     nullptr          },
      {Label3,     nullptr          },
      {Label4,     nullptr          },
      {Label7,     nullptr          },
      {Image1,     nullptr          },
      {Image2,     nullptr          },
      {PopupMenu1, nullptr          },
      {Aide1,      nullptr          },
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(NameOf(c.control));
    EXPECT_EQ(FormRows::RowOfControl(c.control), c.row);
  }
}

// A row's controls are what their parts say: an entry field, a result label
// that keeps its right edge, a button, all on one line of the window.
TEST(FormRowsTest, ARowsControlsStandOnOneLineOfTheWindow) {
  for (const FormRows::Row& row : FormRows::Rows) {
    SCOPED_TRACE(NameOf(row.entry));
    const ComponentRow& entry = RowOf(row.entry);
    const ComponentRow& result = RowOf(row.result);
    const ComponentRow& button = RowOf(row.button);
    EXPECT_EQ(entry.kind, Memo);
    EXPECT_EQ(result.kind, Label);
    EXPECT_EQ(result.alignment, TextAlignment::Right);
    EXPECT_EQ(button.kind, Button);
    for (const ComponentRow* other : {&result, &button}) {
      EXPECT_LT(other->bounds.top, entry.bounds.Bottom()) << NameOf(other->id);
      EXPECT_GT(other->bounds.Bottom(), entry.bounds.top) << NameOf(other->id);
    }
  }
}

// The conversion converts from the entry's currency, and the result is read
// out in the other one.
TEST(FormRowsTest, ARowConvertsIntoTheUnitItsResultIsReadIn) {
  const SeparatorsGuard separators('.', ',');
  const struct {
    const FormRows::Row* row;
    const char* entry;
    const char* result;
    const char* unit;
  } cases[] = {
      // clang-format off
      {&FormRows::Euros,  "100", "655.96", "francs"},
      {&FormRows::Francs, "100", "15.24",  "euros" },
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(NameOf(c.row->entry));
    FakeRow fake(c.entry);
    c.row->conversion(fake, fake.Sink());
    EXPECT_EQ(fake.Caption(), c.result);
    EXPECT_STREQ(c.row->resultUnit, c.unit);
  }
}

}  // namespace
