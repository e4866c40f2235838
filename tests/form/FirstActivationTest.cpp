/*
 * Checks a first-use flag kept per object, and a change to the global decimal separator.
 */
#include "form/FirstActivation.h"

#include <gtest/gtest.h>

#include "core/AmountText.h"
#include "tests/SeparatorsGuard.h"

namespace {

TEST(FirstActivationTest, IsFirstOnceOnly) {
  FirstActivation activation;
  EXPECT_TRUE(activation.IsFirst());
  EXPECT_FALSE(activation.IsFirst());
  EXPECT_FALSE(activation.IsFirst());
}

TEST(FirstActivationTest, MakesTheFullStopTheDecimalSeparatorAndLeavesGrouping) {
  // Starting from ',' shows that the '.' found afterwards comes from the call.
  const SeparatorsGuard locale(',', ' ');
  ForceFullStopDecimalSeparator();
  EXPECT_EQ(DecimalSeparator, '.');
  EXPECT_EQ(ThousandSeparator, ' ');
}

}  // namespace
