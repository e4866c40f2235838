// The window opens with the focus in the empty euros field, the first stop
// of the tab order, with the caret at its start.

#include "layout/StartingFocus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace FormLayout;

TEST(StartingFocusTest, IsTheEmptyEurosFieldFirstInTheTabOrder) {
  static_assert(StartingFocus() == Memo1);
  const ComponentRow& row = RowOf(StartingFocus());
  EXPECT_EQ(row.tabOrder, 0);
  EXPECT_EQ(row.kind, Memo);
  // Empty, so the caret at its start is the caret at its end.
  EXPECT_EQ(std::string(row.caption), "");
}

}  // namespace
