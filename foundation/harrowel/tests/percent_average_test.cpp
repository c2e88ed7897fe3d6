/*
 * Tests the four percent counters through one typed suite, and the integer and single averages:
 * how text is cut into pieces, which figures are computed and which stay 0, and where the 16-bit
 * and single ranges raise error 6. Averages keep their items as text or numbers, so a piece that
 * is no number raises 13 only when a figure is computed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "harrowel/Averages.h"
#include "harrowel/IntegerData.h"
#include "harrowel/PercentData.h"
#include "rt/error.h"
#include "testsupport.h"

using namespace harrowel;

namespace {

using rt::testing::ErrorOf;

template <class T>
class PercentCounters : public ::testing::Test {};
using CounterTypes = ::testing::Types<IntegerPercent, LongPercentData, SinglePercentData, DoublePercentData>;
TYPED_TEST_SUITE(PercentCounters, CounterTypes);

// A counter divides its occurrences by its samples: 1 occurrence in 3 samples gives a raw 1/3,
// Percent gives 100 times that, and the display rounds to "33%"; zero shows no digits, only "%".
TYPED_TEST(PercentCounters, RatioPercentageAndText) {
  TypeParam none;
  EXPECT_EQ(none.RawPercent(), 0.0f);
  EXPECT_EQ(none.Percent(), 0.0f);
  EXPECT_EQ(none.PercentDisplay(), "%");

  TypeParam third;
  for (int i = 0; i < 3; ++i) third.AnotherSampleOccured();
  third.Occured();
  EXPECT_FLOAT_EQ(third.RawPercent(), 1.0f / 3.0f);
  EXPECT_NEAR(third.Percent(), 33.33333f, 1e-4f);
  EXPECT_EQ(third.PercentDisplay(), "33%");

  // With no samples the occurrences are divided by 1.
  TypeParam noSamples;
  noSamples.Occured();
  noSamples.Occured();
  EXPECT_EQ(noSamples.RawPercent(), 2.0f);
  EXPECT_EQ(noSamples.PercentDisplay(), "200%");

  // Assigning Default counts one occurrence, whatever is assigned.
  TypeParam assigned;
  assigned.Default(99);
  EXPECT_EQ(assigned.Default(), 1);
}

// 32 / 125 is 25.6% and shows 26; 1 / 8 is 12.5% and shows 13, not the even 12; 1 / 300 is 0.33%
// and shows only "%".
TEST(PercentCounters, DisplayRoundsHalvesAwayFromZero) {
  struct Case {
    int occurrences, samples;
    const char* text;
  } cases[] = {{32, 125, "26%"}, {1, 8, "13%"}, {3, 8, "38%"}, {1, 1, "100%"}, {1, 100, "1%"}, {1, 300, "%"}};
  for (auto c : cases) {
    IntegerPercent p;
    for (int i = 0; i < c.occurrences; ++i) p.Occured();
    for (int i = 0; i < c.samples; ++i) p.AnotherSampleOccured();
    EXPECT_EQ(p.PercentDisplay(), c.text) << c.occurrences << "/" << c.samples;
  }
}

// 32767 occurrences fill the 16-bit count; one more, or a Default assignment, which also counts
// one, raises 6 and leaves 32767.
TEST(PercentCounters, IntegerCountPastItsRangeOverflows) {
  IntegerPercent p;
  for (int i = 0; i < 32767; ++i) p.Occured();
  EXPECT_EQ(ErrorOf([&] { p.Occured(); }), 6);
  EXPECT_EQ(ErrorOf([&] { p.Default(0); }), 6);
  EXPECT_EQ(p.Default(), 32767);
}

// Pieces are trimmed and joined with ", ". DataLowest gives 0 because the lowest starts at 0 and
// only smaller items replace it, and the median, mean, mode and weighted figures stay 0.
TEST(IntegerAverage, SeriesFromCommaSeparatedText) {
  IntegerAverage a;
  a.HereIsAStringOfNumbers("5, 7,9");
  EXPECT_EQ(a.GiveMeYourNumbers(), "5, 7, 9");
  EXPECT_EQ(a.DataAverage(), 7.0f);
  EXPECT_EQ(a.Average(), 7.0f);
  EXPECT_EQ(a.DataHighest(), 9);
  EXPECT_EQ(a.DataLowest(), 0);
  EXPECT_EQ(a.DataMedian(), 0);
  EXPECT_EQ(a.DataMean(), 0);
  EXPECT_EQ(a.DataMode(), 0);
  EXPECT_EQ(a.WeightedMean(), 0);
  EXPECT_EQ(a.WeightedMode(), 0);

  // IncludeThisStringOfNumbers appends to the series, while HereIsAStringOfNumbers replaces it.
  a.IncludeThisStringOfNumbers("3");
  EXPECT_EQ(a.GiveMeYourNumbers(), "5, 7, 9, 3");
  a.HereIsAStringOfNumbers("3");
  EXPECT_EQ(a.GiveMeYourNumbers(), "3");
}

// The comma search starts at the second character, so a leading comma stays in the first piece; a
// trailing comma adds nothing, and "5,,7" keeps an empty middle piece. Empty text gives no pieces,
// and blank text gives one empty piece, which prints the same.
TEST(IntegerAverage, HowTextIsCutIntoPieces) {
  struct Case {
    const char* text;
    const char* pieces;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"  12  ", "12"},
      {"5,", "5"},
      {"5,,7", "5, , 7"},
      {" 5 , 7 ,", "5, 7"},
      {",5", ",5"},  // a comma in the first position separates nothing
      {",", ","},
      {"1,2,3,4", "1, 2, 3, 4"},
  };
  for (auto c : cases) {
    IntegerAverage a;
    a.HereIsAStringOfNumbers(c.text);
    EXPECT_EQ(a.GiveMeYourNumbers(), c.pieces) << '"' << c.text << '"';
  }
}

// Empty pieces, ",5" and "x" are kept as text and raise 13 once a figure converts them.
TEST(IntegerAverage, PiecesThatAreNoNumbers) {
  IntegerAverage a;
  a.HereIsAStringOfNumbers("5,,7");
  EXPECT_EQ(ErrorOf([&] { a.DataAverage(); }), 13);
  EXPECT_EQ(ErrorOf([&] { a.DataHighest(); }), 13);
  EXPECT_EQ(ErrorOf([&] { a.DataLowest(); }), 13);
  a.HereIsAStringOfNumbers(",5");
  EXPECT_EQ(ErrorOf([&] { a.DataAverage(); }), 13);
  a.HereIsAStringOfNumbers("5, x");
  EXPECT_EQ(ErrorOf([&] { a.DataHighest(); }), 13);
}

TEST(IntegerAverage, FiguresOfNumbersAndTexts) {
  IntegerAverage a;
  // AddNumericData does not add to the series, while AddAPieceOfData does; with -4 as the only
  // item, the highest stays at its start of 0.
  a.AddNumericData(0);
  a.AddNumericData(-4);
  EXPECT_EQ(a.GiveMeYourNumbers(), "");
  a.AddAPieceOfData(-4);
  EXPECT_EQ(a.DataLowest(), -4);
  EXPECT_EQ(a.DataHighest(), 0);

  IntegerAverage b;
  b.AddAPieceOfData(2);
  b.AddAPieceOfData(3);
  EXPECT_EQ(b.GiveMeYourNumbers(), "2, 3");
  EXPECT_EQ(b.DataAverage(), 2.5f);

  // The average floors each item; highest and lowest round halves to even.
  IntegerAverage c;
  c.HereIsAStringOfNumbers("2.7, -2.5");
  EXPECT_EQ(c.DataAverage(), -0.5f);  // (2 + -3) / 2
  EXPECT_EQ(c.DataHighest(), 3);
  EXPECT_EQ(c.DataLowest(), -2);

  IntegerAverage empty;
  EXPECT_EQ(empty.DataAverage(), 0.0f);
  EXPECT_EQ(empty.DataHighest(), 0);
  EXPECT_EQ(empty.DataLowest(), 0);
  EXPECT_EQ(empty.GiveMeYourNumbers(), "");
}

TEST(IntegerAverage, SixteenBitLimits) {
  IntegerAverage a;
  // 30000 + 30000 overflows the 16-bit sum, while the highest needs no sum.
  a.AddAPieceOfData(30000);
  a.AddAPieceOfData(30000);
  EXPECT_EQ(ErrorOf([&] { a.DataAverage(); }), 6);
  EXPECT_EQ(a.DataHighest(), 30000);

  IntegerAverage b;
  b.HereIsAStringOfNumbers("40000");
  // 40000 has no 16-bit value, so DataHighest raises 6; DataLowest never converts it, since 40000
  // is not below 0.
  EXPECT_EQ(ErrorOf([&] { b.DataHighest(); }), 6);
  EXPECT_EQ(ErrorOf([&] { b.DataLowest(); }), 0);

  // A comma beyond position 32767, or a last piece longer than that, is an overflow;
  // the series keeps what it had.
  IntegerAverage c;
  c.HereIsAStringOfNumbers("1, 2");
  // Built with append: g++ 12 warns falsely of operator+ on such a temporary when optimising.
  EXPECT_EQ(ErrorOf([&] { c.HereIsAStringOfNumbers(std::string(32767, ' ').append(",4")); }), 6);
  // This last piece is 32768 characters long.
  EXPECT_EQ(ErrorOf([&] { c.IncludeThisStringOfNumbers("9," + std::string(32768, ' ')); }), 6);
  EXPECT_EQ(c.GiveMeYourNumbers(), "1, 2");
  // Here the comma sits at 32767, so it is taken and gives an empty piece followed by 4.
  EXPECT_EQ(ErrorOf([&] { c.IncludeThisStringOfNumbers(std::string(32766, ' ').append(",4")); }), 0);
  EXPECT_EQ(c.GiveMeYourNumbers(), "1, 2, , 4");
}

TEST(SingleAverage, Figures) {
  SingleAverage a;
  // The average (1.5 + 2.25) / 2 is 1.875, and the lowest stays at 0 until -0.75 joins; then (1.5
  // + 2.25 - 0.75) / 3 = 1.0.
  a.AddAPieceOfData(1.5f);
  a.AddAPieceOfData(2.25f);
  EXPECT_EQ(a.DataHighest(), 2.25f);
  EXPECT_EQ(a.DataLowest(), 0.0f);
  EXPECT_EQ(a.DataAverage(), 1.875f);
  EXPECT_EQ(a.GiveMeYourNumbers(), "1.5, 2.25");
  a.AddNumericData(-1.0f);
  EXPECT_EQ(a.GiveMeYourNumbers(), "1.5, 2.25");
  a.IncludeThisStringOfNumbers("-0.75");
  EXPECT_EQ(a.DataLowest(), -0.75f);
  EXPECT_EQ(a.DataAverage(), 1.0f);
  EXPECT_EQ(a.DataMedian(), 0.0f);

  SingleAverage big;
  big.HereIsAStringOfNumbers("3e38, 3e38");
  EXPECT_EQ(ErrorOf([&] { big.DataAverage(); }), 6);  // the single sum overflows
  // 1e39 has no single value, so DataHighest raises 6.
  big.HereIsAStringOfNumbers("1e39");
  EXPECT_EQ(ErrorOf([&] { big.DataHighest(); }), 6);
}

TEST(InterfaceStack, MembersDoNothing) {
  InterfaceStack s;
  s.Push();
  s.PushAndSet(rt::Variant(int16_t{5}));
  s.Snag();
  s.Pop();
  s.Drop();
  // The shared stacks were not touched.
  IntegerData d;
  EXPECT_NE(ErrorOf([&] { d.Pop(); }), 0);
}

}  // namespace
