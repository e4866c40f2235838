// A control's name finds it again: the page's element ids and the window
// tests' control names all come from these names, so two controls with one
// name, or a name that finds another control, would mix them up.

#include "layout/ComponentNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

using FormLayout::ComponentNamed;
using FormLayout::Components;
using FormLayout::NameOf;

TEST(ComponentNamesTest, EveryNameFindsItsOwnControl) {
  std::set<std::string> names;
  for (const FormLayout::ComponentRow& row : Components) {
    const std::string name = NameOf(row.id);
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(names.insert(name).second) << name << " names two controls";
    EXPECT_EQ(ComponentNamed(name), row.id) << name;
  }
}

TEST(ComponentNamesTest, OtherNamesFindNone) {
  for (const char* name : {"Memo3", "memo1", "Memo1 ", "", "Surface", "Form1"})
    EXPECT_EQ(ComponentNamed(name), std::nullopt) << '"' << name << '"';
}

}  // namespace
