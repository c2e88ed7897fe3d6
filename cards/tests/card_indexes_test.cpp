/*
 * Tests for a list of 32-bit card index entries and for playingCards' card lists. Helpers build
 * index lists from plain ints and read them back, so every check compares ordinary vectors.
 * Positions are 1-based. Errors come back as numbers through ErrorOf, and several checks confirm
 * that a refused call leaves the list as it was, or, for a cut, as far as it had got.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ulvarine/aBunchOfCardIndexes.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Card;
using ulvarine::testing::ErrorOf;

namespace {

// Casts each int straight to the enum and appends it in order, so values with no named enumerator
// are stored too.
aBunchOfCardIndexes Indexes(const std::vector<int32_t>& values) {
  aBunchOfCardIndexes list;
  for (int32_t v : values) list.HereIsACardIndex(static_cast<CardIndexPossibilities>(v));
  return list;
}

// Enumeration follows list order, so a list compares directly with a vector.
std::vector<int32_t> Values(const aBunchOfCardIndexes& list) {
  std::vector<int32_t> out;
  for (auto v : list.NewEnum()) out.push_back(static_cast<int32_t>(v));
  return out;
}

std::vector<int32_t> OneTo(int n) {
  std::vector<int32_t> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

// In the table, movedUnder equals min(point, n - point + 1) for points 1..n, and 0 otherwise. For
// example, n 52 with point 27 gives 26, and point 40 gives 13, leaving 14..52 then 1..13. A point
// of 0, a point past n, a negative point or an empty list leaves the order unchanged.
TEST(CardIndexes, CutsLikeTheCards) {
  struct Case {
    int n;
    int16_t point;
    int movedUnder;  // the top entries that end under the rest
  } cases[] = {{5, 2, 2},   {5, 3, 3},   {5, 5, 1},   {5, 0, 0},   {5, 6, 0},   {5, -3, 0},
               {52, 10, 10}, {52, 26, 26}, {52, 27, 26}, {52, 40, 13}, {52, 52, 1}, {51, 26, 26},
               {51, 27, 25}, {7, 4, 4},   {7, 5, 3},   {1, 1, 1},   {0, 1, 0}};
  for (const auto& c : cases) {
    aBunchOfCardIndexes list = Indexes(OneTo(c.n));
    list.CutTheCardIndexes(c.point);
    std::vector<int32_t> expected;
    // The expected order is the untouched tail, then the moved top entries.
    for (int i = c.movedUnder + 1; i <= c.n; ++i) expected.push_back(i);
    for (int i = 1; i <= c.movedUnder; ++i) expected.push_back(i);
    EXPECT_EQ(Values(list), expected) << "n=" << c.n << " p=" << c.point;
  }
}

// The cut moves one entry at a time. Entry 1 has already gone under when 40000, too wide for 16
// bits, stops it with error 6, so the partial result stays.
TEST(CardIndexes, ACutStopsAtAnEntryTooWideFor16Bits) {
  aBunchOfCardIndexes list = Indexes({1, 40000, 3, 4, 5});
  EXPECT_EQ(ErrorOf([&] { list.CutTheCardIndexes(2); }), 6);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{40000, 3, 4, 5, 1}));
}

// The giver ends empty but usable. Afterwards the two lists are independent: adding to the giver
// leaves the taken list at 3.
TEST(CardIndexes, HandOverEmptiesTheGiver) {
  aBunchOfCardIndexes list = Indexes({1, 2, 3});
  auto taken = list.GiveMeYourBunchOfCardIndexes();
  EXPECT_EQ(Values(*taken), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(list.NumberOfCardIndexes(), 0);
  list.HereIsACardIndex(CardIndexPossibilities::CardIndex624);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{624}));
  EXPECT_EQ(taken->NumberOfCardIndexes(), 3);
}

// Item with a value sets an entry, Item without one reads it, and Remove shifts later entries
// down. Positions 0, 4 (past a count of 3) and -1 raise 9 on all three calls and change nothing.
TEST(CardIndexes, ItemsByPosition) {
  aBunchOfCardIndexes list = Indexes({7, 8, 9});
  list.Item(2, CardIndexPossibilities::CardIndex52);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{7, 52, 9}));
  EXPECT_EQ(list.Item(3), static_cast<CardIndexPossibilities>(9));
  list.Remove(1);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{52, 9}));
  list.HereIsACardIndex(static_cast<CardIndexPossibilities>(-70000));  // any 32-bit value
  EXPECT_EQ(list.Item(3), static_cast<CardIndexPossibilities>(-70000));
  for (int16_t bad : {0, 4, -1}) {
    EXPECT_EQ(ErrorOf([&] { list.Item(bad); }), 9) << bad;
    EXPECT_EQ(ErrorOf([&] { list.Item(bad, CardIndexPossibilities::CardIndex1); }), 9) << bad;
    EXPECT_EQ(ErrorOf([&] { list.Remove(bad); }), 9) << bad;
  }
  EXPECT_EQ(Values(list), (std::vector<int32_t>{52, 9, -70000}));
}

std::vector<int16_t> Raws(const CardCollection& list) {
  std::vector<int16_t> out;
  for (const auto& c : list) out.push_back(c->RawValue());
  return out;
}

std::shared_ptr<CardCollection> CardList(const std::vector<int16_t>& raws) {
  auto list = std::make_shared<CardCollection>();
  for (int16_t r : raws) list->Add(Card(r));
  return list;
}

// Each call appends that many new cards with raw value 0 to one held list and returns that list.
// Numbering restarts at 1 on every call, so 3 then 2 gives 1, 2, 3, 1, 2, and 0 adds nothing.
TEST(PlayingCards, CollectSomeCardsNumbersNewCardsAndReturnsTheListItself) {
  playingCards cards;
  auto list = cards.CollectSomeCards(3);
  auto again = cards.LookAtTheCards(2);
  EXPECT_EQ(list, again);
  ASSERT_EQ(list->Count(), 5);
  std::vector<int16_t> numbers;
  for (const auto& c : *list) {
    numbers.push_back(c->CardInDeck());
    EXPECT_EQ(c->RawValue(), 0);
  }
  EXPECT_EQ(numbers, (std::vector<int16_t>{1, 2, 3, 1, 2}));
  EXPECT_EQ(cards.CollectSomeCards(0)->Count(), 5);
}

// The deck's cards move in order after the card already held, and the deck is left empty. A null
// deck raises 91.
TEST(PlayingCards, AppendingMovesEveryCardInOrder) {
  playingCards cards;
  cards.HereAreSomeCards(CardList({101}));
  auto deck = std::make_shared<CardCollection>();
  std::vector<int16_t> raws;
  for (int16_t i = 1; i <= 52; ++i) {
    deck->Add(Card(static_cast<int16_t>(200 + i)));
    raws.push_back(static_cast<int16_t>(200 + i));
  }
  auto first = deck->Item(1);
  cards.AppendThisDeckToTheShoe(deck);
  EXPECT_EQ(deck->Count(), 0);
  auto all = cards.TakeCardsOffTheTop(53);
  raws.insert(raws.begin(), 101);
  EXPECT_EQ(Raws(*all), raws);
  EXPECT_EQ(all->Item(2), first);  // moved, not copied
  EXPECT_EQ(ErrorOf([&] { cards.AppendThisDeckToTheShoe(nullptr); }), 91);
}

// A count of 0 or below returns an empty list without raising.
TEST(PlayingCards, TakingOffTheTop) {
  playingCards cards;
  cards.HereAreSomeCards(CardList({1, 2, 3, 4, 5}));
  EXPECT_EQ(Raws(*cards.TakeCardsOffTheTop(3)), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(cards.TakeCardsOffTheTop(0)->Count(), 0);
  EXPECT_EQ(cards.TakeCardsOffTheTop(-2)->Count(), 0);
  // Asking for more than the list holds is refused before a card moves.
  EXPECT_EQ(ErrorOf([&] { cards.TakeCardsOffTheTop(3); }), 9);
  EXPECT_EQ(Raws(*cards.TakeCardsOffTheTop(2)), (std::vector<int16_t>{4, 5}));
  EXPECT_EQ(ErrorOf([&] { cards.TakeCardsOffTheTop(1); }), 9);
}

}  // namespace
