/*
 * Checks that clearing a row empties its entry before it shows "?", using a fake row that records
 * the calls.
 */
#include "form/RowClearing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/FakeRow.h"

namespace {

TEST(ClearRowTest, EmptiesTheEntryThenShowsNoResult) {
  FakeRow row("100.00", "655.96");
  ClearRow(row);
  EXPECT_EQ(row.Entry(), "");
  EXPECT_EQ(row.Caption(), "?");
  EXPECT_EQ(row.Calls(), (std::vector<std::string>{"SetEntryText ", "SetResultCaption ?"}));
}

}  // namespace
