// What each component is to assistive tools. Every window maps these kinds
// to its roles, so a component left out, or a kind that does not match what
// the layout builds, would give one window a control that a screen reader
// cannot name or calls by the wrong role.

#include "form/AccessibleControls.h"

#include <gtest/gtest.h>

#include <string>

#include "form/FormRows.h"
#include "layout/ComponentNames.h"

namespace {

using AccessibleControls::AccessibleControlOf;
using AccessibleControls::Controls;
using AccessibleControls::Kind;
using FormLayout::ComponentKind;
using FormLayout::ComponentRow;
using FormLayout::Components;
using FormLayout::NameOf;

TEST(AccessibleControlsTest, EveryComponentHasOneRowInTheLayoutsOrder) {
  ASSERT_EQ(Controls.size(), Components.size());
  for (std::size_t index = 0; index < Components.size(); ++index) {
    SCOPED_TRACE(NameOf(Components[index].id));
    EXPECT_EQ(Controls[index].id, Components[index].id);
    EXPECT_EQ(&AccessibleControlOf(Components[index].id), &Controls[index]);
  }
}

// The kind must be one the layout's component can be: a field is a Memo, a
// picture a Picture, and the results, units and signs are labels.
TEST(AccessibleControlsTest, AKindFitsWhatTheLayoutBuilds) {
  const struct {
    Kind kind;
    ComponentKind built;
  } cases[] = {
      // clang-format off
      {Kind::EntryField, ComponentKind::Memo     },
      {Kind::Button,     ComponentKind::Button   },
      {Kind::Result,     ComponentKind::Label    },
      {Kind::UnitText,   ComponentKind::Label    },
      {Kind::PlainText,  ComponentKind::Label    },
      {Kind::Picture,    ComponentKind::Picture  },
      {Kind::Menu,       ComponentKind::PopupMenu},
      {Kind::MenuItem,   ComponentKind::MenuItem },
      // clang-format on
  };
  for (const ComponentRow& row : Components) {
    SCOPED_TRACE(NameOf(row.id));
    const Kind kind = AccessibleControlOf(row.id).kind;
    bool fits = false;
    for (const auto& c : cases) fits = fits || (c.kind == kind && c.built == row.kind);
    EXPECT_TRUE(fits);
  }
}

// A result is a row's result, named for the currency it is read in.
TEST(AccessibleControlsTest, TheResultsAreTheRowsResultsNamedForTheirUnit) {
  for (const ComponentRow& row : Components) {
    const FormRows::Row* formRow = FormRows::RowOfControl(row.id);
    const bool rowsResult = formRow != nullptr && formRow->result == row.id;
    SCOPED_TRACE(NameOf(row.id));
    EXPECT_EQ(AccessibleControlOf(row.id).kind == Kind::Result, rowsResult);
    if (rowsResult) {
      const std::string name = AccessibleControlOf(row.id).name;
      EXPECT_NE(name.find(formRow->resultUnit), std::string::npos) << name;
    }
  }
}

// What is acted on is named and described; what is read is named (or read
// by its caption) and needs no description.
TEST(AccessibleControlsTest, EachKindIsNamedAndDescribedAsItIsUsed) {
  const struct {
    Kind kind;
    bool named;
    bool described;
  } cases[] = {
      // clang-format off
      {Kind::EntryField, true,  true },
      {Kind::Button,     true,  true },
      {Kind::Result,     true,  false},
      {Kind::UnitText,   true,  false},
      {Kind::Picture,    true,  false},
      // The caption names these: "=", "Aide".
      {Kind::PlainText,  false, false},
      {Kind::Menu,       false, false},
      {Kind::MenuItem,   false, false},
      // clang-format on
  };
  for (const auto& control : Controls) {
    SCOPED_TRACE(NameOf(control.id));
    for (const auto& c : cases) {
      if (c.kind != control.kind) continue;
      EXPECT_EQ(control.name != nullptr, c.named);
      EXPECT_EQ(control.description != nullptr, c.described);
    }
  }
}

}  // namespace
