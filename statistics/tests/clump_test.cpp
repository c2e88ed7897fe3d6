/*
 * Tests the clump counting tables and the dealer card tallies. ClumpRowObject holds thirteen
 * 1-based cells. ClumpDataObject holds a settable number of such rows, and PercentYourData turns
 * cells 1 to 10 of each row into whole percentages of their sum. InsuranceCardStats and
 * BlackjackCardStats count reported dealer cards, and GiveMeYourData returns the counts as a value
 * that can be compared with ==.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "lumarick/ClumpAndDealerCards.h"
#include "testsupport.h"

using namespace lumarick;
using rt::testing::ErrorOf;

namespace {
// Reads cells 1 to 13 of row r into a vector, so a whole row can be checked in one EXPECT_EQ.
std::vector<int32_t> Row(const ClumpDataObject& c, int16_t r) {
  std::vector<int32_t> out;
  for (int16_t i = 1; i <= 13; ++i) out.push_back(c.ClumpDataCell(r, i));
  return out;
}
// Writes only as many cells as given, starting at cell 1, and leaves the rest of the row as it
// was.
void SetRow(ClumpDataObject& c, int16_t r, const std::vector<int32_t>& cells) {
  for (int16_t i = 1; i <= static_cast<int16_t>(cells.size()); ++i) c.ClumpDataCell(r, i, cells[static_cast<size_t>(i - 1)]);
}
}  // namespace

TEST(ClumpRow, ThirteenCells) {
  ClumpRowObject row;
  row.ClumpDataCell(13, 7);
  EXPECT_EQ(row.ClumpDataCell(13), 7);
  EXPECT_EQ(row.ClumpDataCell(1), 0);
  // A row cell outside 1 to 13 raises error 9, whether it is read or written.
  EXPECT_EQ(ErrorOf([&] { row.ClumpDataCell(0); }), 9);
  EXPECT_EQ(ErrorOf([&] { row.ClumpDataCell(14, 1); }), 9);
}

TEST(ClumpTable, PercentagesOfCellsOneToTen) {
  struct Case {
    std::vector<int32_t> before, after;
  } cases[] = {
      {{1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9}, {25, 25, 50, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9}},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0, 0}},
      {{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {33, 33, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {12, 88, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 12.5 -> 12
      {{3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {38, 62, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 37.5 -> 38
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5}},   // sum 0: unchanged
      {{-4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {-4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // sum below 0
      {{25, 25, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {25, 25, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // again
  };
  ClumpDataObject c;
  c.Rows(static_cast<int16_t>(std::size(cases)));
  for (size_t r = 0; r < std::size(cases); ++r) SetRow(c, static_cast<int16_t>(r + 1), cases[r].before);
  // Each case is its own row, so one call converts all eight. Worked: {1, 7} sums to 8, giving
  // 12.5 and 87.5, which become 12 and 88. {3, 5} gives 37.5 and 62.5, which become 38 and 62, so
  // halves go to the even neighbour. Cells 11 to 13 are neither changed nor counted in the sum.
  c.PercentYourData();
  for (size_t r = 0; r < std::size(cases); ++r) EXPECT_EQ(Row(c, static_cast<int16_t>(r + 1)), cases[r].after) << r;
}

// Unlike ClumpRowObject, the table raises nothing for a row or cell out of range: a read gives 0
// and a write is dropped.
TEST(ClumpTable, OutOfRangeCellsReadZeroAndTakeNothing) {
  ClumpDataObject c;
  EXPECT_EQ(c.Rows(), 0);
  EXPECT_EQ(c.ClumpDataCell(1, 1), 0);  // no rows yet
  c.ClumpDataCell(1, 1, 5);
  // The earlier write to (1, 1) had no row to land in. Rows(2) then makes rows 1 and 2.
  c.Rows(2);
  c.ClumpDataCell(2, 13, 4);
  c.ClumpDataCell(3, 1, 4);
  c.ClumpDataCell(1, 14, 4);
  c.ClumpDataCell(0, 1, 4);
  EXPECT_EQ(c.ClumpDataCell(2, 13), 4);
  EXPECT_EQ(c.ClumpDataCell(0, 1), 0);
  EXPECT_EQ(c.ClumpDataCell(1, 14), 0);
  EXPECT_EQ(c.ClumpDataCell(3, 1), 0);
  EXPECT_EQ(c.ClumpDataCell(-1, -1), 0);
}

TEST(ClumpTable, SettingRowsClearsEveryCount) {
  ClumpDataObject c;
  c.Rows(5);
  c.ClumpDataCell(5, 5, 5);
  // Setting the same count again still clears every cell, so rows must be sized before any counts
  // are stored.
  c.Rows(5);
  EXPECT_EQ(c.Rows(), 5);
  EXPECT_EQ(c.ClumpDataCell(5, 5), 0);
  // Below 1 the count is stored, no row is left, and 9 follows.
  EXPECT_EQ(ErrorOf([&] { c.Rows(0); }), 9);
  EXPECT_EQ(c.Rows(), 0);
  EXPECT_EQ(ErrorOf([&] { c.Rows(-3); }), 9);
  EXPECT_EQ(c.Rows(), -3);
  EXPECT_EQ(c.ClumpDataCell(1, 1), 0);
  c.PercentYourData();  // no rows: nothing to do
}

TEST(ClumpTable, AnOverflowingRowSumRaises6) {
  ClumpDataObject c;
  c.Rows(1);
  SetRow(c, 1, {INT32_MAX, 1});
  // INT32_MAX + 1 cannot be held as the row sum, so error 6 is raised.
  EXPECT_EQ(ErrorOf([&] { c.PercentYourData(); }), 6);
}

TEST(InsuranceCards, CountsDowncardsOneToTen) {
  InsuranceCardStats s;
  EXPECT_EQ(s.GiveMeYourData(), InsuranceDowncardData{});
  // Ten is counted under index 10 and ace under index 1.
  s.TheDealersDowncardWasA(InsuranceDowncardPossibilities::insDowncardTen);
  s.TheDealersDowncardWasA(InsuranceDowncardPossibilities::insDowncardTen);
  s.TheDealersDowncardWasA(InsuranceDowncardPossibilities::insDowncardAce);
  const auto d = s.GiveMeYourData();
  EXPECT_EQ(d.Downcard(10), 2);
  EXPECT_EQ(d.Downcard(1), 1);
  EXPECT_EQ(d.Downcard(5), 0);
  // Values 0 and 11 lie outside the ten downcards and raise error 9. The final check shows neither
  // changed any count.
  EXPECT_EQ(ErrorOf([&] { s.TheDealersDowncardWasA(static_cast<InsuranceDowncardPossibilities>(11)); }), 9);
  EXPECT_EQ(ErrorOf([&] { s.TheDealersDowncardWasA(static_cast<InsuranceDowncardPossibilities>(0)); }), 9);
  EXPECT_EQ(s.GiveMeYourData(), d);
}

TEST(BlackjackCards, CountsPairsInTheirOrder) {
  using V = BlackjackDealerCardPossibilities;
  BlackjackCardStats s;
  // DealerHand takes the first card and then the second, so ace-ten and ten-ace are counted apart.
  s.TheDealersCardsWere(V::BJDealerCardAce, V::BJDealerCardTen);
  s.TheDealersCardsWere(V::BJDealerCardAce, V::BJDealerCardTen);
  s.TheDealersCardsWere(V::BJDealerCardTen, V::BJDealerCardAce);
  const auto d = s.GiveMeYourData();
  EXPECT_EQ(d.DealerHand(1, 10), 2);
  EXPECT_EQ(d.DealerHand(10, 1), 1);
  EXPECT_EQ(d.DealerHand(1, 1), 0);
  EXPECT_EQ(ErrorOf([&] { s.TheDealersCardsWere(V::BJDealerCardAce, static_cast<V>(11)); }), 9);
  EXPECT_EQ(ErrorOf([&] { s.TheDealersCardsWere(static_cast<V>(0), V::BJDealerCardAce); }), 9);
  EXPECT_EQ(s.GiveMeYourData(), d);
}
