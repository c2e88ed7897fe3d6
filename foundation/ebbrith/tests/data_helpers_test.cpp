/*
 * Checks the data helpers against fixed rows: card rank texts and their reverse, string rotation,
 * swaps and moves, toggles, exclusive choices, wrapped decrements, range texts, trimming and array
 * size tests. Failing calls are checked by the error number that ErrorOf reports.
 */
#include <gtest/gtest.h>

#include "ebbrith/CommonSUBs.h"
#include "ebbrith/DataManipulationSUBS.h"
#include "rt/error.h"
#include "testsupport.h"

using ebbrith::DataManipulationSUBS;

namespace {

using rt::testing::ErrorOf;

TEST(DataManipulationSUBS, RankTexts) {
  DataManipulationSUBS d;
  // The rows show that 113 and 407 read like 13 and 7, while 100, 14, 0 and negative values all
  // give "?".
  struct Case {
    int16_t value;
    const char* shortText;
    const char* fullText;
  } cases[] = {{1, "A", "Ace"},   {2, "2", "2"},      {9, "9", "9"},      {10, "T", "10"}, {11, "J", "Jack"},
               {12, "Q", "Queen"}, {13, "K", "King"}, {113, "K", "King"}, {100, "?", "?"}, {-1, "?", "?"},
               {-113, "?", "?"},   {14, "?", "?"},    {0, "?", "?"},      {407, "7", "7"}};
  for (auto c : cases) {
    EXPECT_EQ(d.CardValueToString(c.value), c.shortText) << c.value;
    EXPECT_EQ(d.CardValueToFullString(c.value), c.fullText) << c.value;
  }
  // Only exact upper-case single characters convert back, and J, Q and K all count 10. The texts
  // "10", lower case, a leading space and an empty text all give 0.
  struct Back {
    const char* text;
    int16_t value;
  } backs[] = {{"0", 0}, {"?", 0}, {"A", 1}, {"7", 7}, {"T", 10}, {"J", 10}, {"Q", 10}, {"K", 10},
               {"10", 0}, {"a", 0}, {" A", 0}, {"", 0}};
  for (auto b : backs) EXPECT_EQ(d.CardStringToValue(b.text), b.value) << b.text;
}

TEST(DataManipulationSUBS, RotationsSwapsAndToggles) {
  DataManipulationSUBS d;
  EXPECT_EQ(d.RotateString("ABCD"), "BCDA");
  EXPECT_EQ(d.RotateString("ABCD", ebbrith::StringRotation::RotateRight), "DABC");
  // A count of 0 gives an empty text, not the input unchanged.
  EXPECT_EQ(d.RotateString("ABCD", int16_t{0}), "");
  EXPECT_EQ(d.RotateString("X"), "X");
  EXPECT_EQ(d.RotateString("X", ebbrith::StringRotation::RotateRight), "X");
  EXPECT_EQ(ErrorOf([&] { d.RotateString(""); }), 5);

  int32_t l1 = 100000, l2 = -7;
  d.SWAPLong(l1, l2);
  EXPECT_EQ(l1, -7);
  EXPECT_EQ(l2, 100000);
  int16_t a = 3, b = 9;
  d.SwapFromHighestToLowest(a, b);
  EXPECT_EQ(a, 9);
  d.SwapFromLowestToHighest(a, b);
  EXPECT_EQ(a, 3);
  ebbrith::CommonSUBs::SWAPInt(a, b);
  // Packs both values into one number so one check covers them: after the swap a is 9 and b is 3,
  // which gives 93.
  EXPECT_EQ(a * 10 + b, 93);
  int16_t m = 7, to = 0;
  d.IntegerMove(m, to);
  // The result 7 means m became 0 and to became 7, so the move empties its source.
  EXPECT_EQ(m * 10 + to, 7);

  int16_t t = -32768;
  // Negating -32768 does not fit in 16 bits, so the call raises and t keeps its value.
  EXPECT_EQ(ErrorOf([&] { d.iToggle(t); }), 6);
  EXPECT_EQ(t, -32768);
  int16_t z = 0;
  EXPECT_EQ(d.iToggle(z), 0);
  bool sw = true;
  EXPECT_FALSE(d.ToggleSwitch(sw));
  EXPECT_FALSE(sw);
  EXPECT_EQ(d.BooleanValue(true), 1);
}

TEST(DataManipulationSUBS, ChoicesAndExclusiveTests) {
  DataManipulationSUBS d;
  // The rows treat a negative argument like zero: (5, -3) counts as only one nonzero value, and
  // (-1, 4) names the second.
  EXPECT_TRUE(d.OneORtheOtherIntegerIsNotZero(5, -3));
  EXPECT_FALSE(d.OneORtheOtherIntegerIsNotZero(2, 3));
  EXPECT_FALSE(d.OneORtheOtherIntegerIsNotZero(0, 0));
  EXPECT_EQ(d.WhichOneORtheOtherIntegerIsNotZero(0, 4), 2);
  EXPECT_EQ(d.WhichOneORtheOtherIntegerIsNotZero(4, 0), 1);
  EXPECT_EQ(d.WhichOneORtheOtherIntegerIsNotZero(4, 4), 0);
  EXPECT_EQ(d.WhichOneORtheOtherIntegerIsNotZero(-1, 4), 2);
  EXPECT_EQ(d.TheOtherInteger(5, 5, 9), 9);
  EXPECT_EQ(d.TheOtherInteger(9, 5, 9), 5);
  // A value that matches neither choice comes back as given.
  EXPECT_EQ(d.TheOtherInteger(7, 5, 9), 7);
  EXPECT_EQ(d.TheOtherInteger(5, 5, 5), 5);
  EXPECT_EQ(d.TheOtherLong(100000, 100000, 3), 3);
}

TEST(DataManipulationSUBS, CountsAndTexts) {
  DataManipulationSUBS d;
  int16_t v = 1;
  // From 1 the decrement wraps to the limit, so 1 becomes 13.
  EXPECT_EQ(d.retDecrementToLimit(v, rt::Variant(int16_t{13})), 13);
  EXPECT_EQ(v, 13);
  v = 5;
  EXPECT_EQ(d.retDecrementToLimit(v, rt::Variant(int16_t{13})), 4);
  v = 1;
  EXPECT_EQ(ErrorOf([&] { d.retDecrementToLimit(v, rt::Variant("many")); }), 13);
  EXPECT_EQ(v, 1);
  // The fractional limit rounds half to even, so 2.5 becomes 2 and v wraps from 1 to 2.
  EXPECT_EQ(d.retDecrementToLimit(v, rt::Variant(2.5)), 2);
  v = -32768;
  EXPECT_EQ(ErrorOf([&] { d.retDecrement(v); }), 6);
  EXPECT_EQ(ErrorOf([&] { d.ZeroBased(-32768); }), 6);
  EXPECT_EQ(d.ZeroBased(5), 4);
  EXPECT_TRUE(d.ZeroBaseCompare(1, rt::Variant(int16_t{0})));
  EXPECT_TRUE(d.ZeroBaseCompare(1, rt::Variant()));
  EXPECT_TRUE(d.ZeroBaseCompare(3, rt::Variant(2.0)));
  EXPECT_FALSE(d.ZeroBaseCompare(3, rt::Variant(int16_t{3})));

  EXPECT_EQ(d.Val2ValPercent(10, 5), "10-14 %");
  // The range runs from start to start plus width minus 1, and a bound of 0 prints as nothing.
  // Start 0 with width 10 ends at 9 and shows "-9 %". Width 0 after 1 ends at 0 and leaves "1- %".
  EXPECT_EQ(d.Val2ValPercent(0, 10), "-9 %");
  EXPECT_EQ(d.Val2ValPercent(1, 0), "1- %");
  EXPECT_EQ(d.Val2ValPercent(95, 10), "95-104 %");
  EXPECT_EQ(ErrorOf([&] { d.Val2ValPercent(32767, 1); }), 6);
  EXPECT_EQ(d.TrimInteger(7), "7");
  EXPECT_EQ(d.TrimInteger(-32768), "-32768");
  EXPECT_EQ(d.TrimLong(-100000), "-100000");
  // Only spaces are trimmed: the trailing space goes, but the tab before it stays.
  EXPECT_EQ(d.Trimit("  two words \t "), "two words \t");
  EXPECT_EQ(d.Ascii(""), 0);
  EXPECT_EQ(d.Ascii("AB"), 65);
  EXPECT_EQ(d.AppendCRandLF("x"), "x\r\n");
  EXPECT_EQ(d.AscAminus1(), 64);
  EXPECT_EQ(d.Asc1minus1(), 48);
}

TEST(DataManipulationSUBS, ArrayBounds) {
  DataManipulationSUBS d;
  rt::Array<int16_t> cards(1, 52);
  EXPECT_TRUE(d.SizeOfIntArrayIs(cards, 52));
  EXPECT_FALSE(d.SizeOfIntArrayIs(cards, 51));
  // The bounds may be given in either order.
  EXPECT_TRUE(d.SizeOfIntArrayIsBetween(cards, 60, 1));
  EXPECT_FALSE(d.SizeOfIntArrayIsBetween(cards, 2, 60));
  rt::Array<int16_t> zero(0, 10);
  // The bounds 0 to 10 hold 11 elements, so the size is not 10.
  EXPECT_FALSE(d.SizeOfIntArrayIs(zero, 10));
  rt::Array<int16_t> none;
  EXPECT_EQ(ErrorOf([&] { d.SizeOfIntArrayIs(none, 1); }), 9);
  rt::Array<int16_t> wide(1, 40000);
  // A count of 40000 elements does not fit in a 16-bit count.
  EXPECT_EQ(ErrorOf([&] { d.SizeOfIntArrayIsBetween(wide, 0, 100); }), 6);
}

}  // namespace
