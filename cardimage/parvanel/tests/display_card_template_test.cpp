/*
 * Checks that DisplayCardTemplate fields start at 0 and keep what their setters store. BumpXCord
 * and BumpYCord add to a coordinate, but raise overflow 6 and leave it unchanged when the sum
 * leaves the 16-bit range.
 */
#include <gtest/gtest.h>

#include "parvanel/DisplayCardTemplate.h"
#include "testsupport.h"

using parvanel::DisplayCardTemplate;
using rt::testing::ErrorOf;

TEST(DisplayCardTemplate, StartsAtZeroAndKeepsWhatIsLet) {
  DisplayCardTemplate t;
  EXPECT_EQ(t.ValueOfCard(), 0);
  EXPECT_EQ(t.TypeOfCard(), 0);
  EXPECT_EQ(t.CardNumber(), 0);
  EXPECT_EQ(t.XCord(), 0);
  EXPECT_EQ(t.YCord(), 0);
  t.ValueOfCard(12);
  t.TypeOfCard(3);
  t.CardNumber(-4);
  t.XCord(100);
  t.YCord(-200);
  EXPECT_EQ(t.ValueOfCard(), 12);
  EXPECT_EQ(t.TypeOfCard(), 3);
  EXPECT_EQ(t.CardNumber(), -4);
  t.BumpXCord(5);
  t.BumpYCord(-5);
  EXPECT_EQ(t.XCord(), 105);
  EXPECT_EQ(t.YCord(), -205);
}

TEST(DisplayCardTemplate, ABumpBeyondSixteenBitsOverflowsAndKeepsTheCoordinate) {
  DisplayCardTemplate t;
  t.XCord(32765);
  // 32765 + 5 = 32770, past 32767.
  EXPECT_EQ(ErrorOf([&] { t.BumpXCord(5); }), 6);
  EXPECT_EQ(t.XCord(), 32765);
  t.YCord(-32768);
  EXPECT_EQ(ErrorOf([&] { t.BumpYCord(-1); }), 6);
  EXPECT_EQ(t.YCord(), -32768);
}
