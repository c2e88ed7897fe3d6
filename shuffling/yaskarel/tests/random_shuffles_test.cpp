// The numbered shuffles on bunches of cards and on card-index lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "rt/state.h"
#include "yaskarel/RandomShuffles.h"
#include "yaskarel_test_support.h"

namespace yaskarel {
namespace {

using namespace yaskarel::testing;
using BunchPtr = RandomShuffles2::Bunch;
using List = RandomShuffles3::Indexes;

// Sorting a copy lets a block's contents be compared without regard to order.
V Sorted(V v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The procedures that move every item, by number, on both kinds.
BunchPtr OnBunch(int n, const BunchPtr& in) {
  RandomShuffles2 s;
  // 70 is not a procedure number: it stands for shuffle 7 called with a second argument. Every
  // unlisted number, 8 among them, falls to shuffle 8.
  switch (n) {
    case 1: return s.RandomShuffle1(in);
    case 2: return s.RandomShuffle2(in);
    case 3: return s.RandomShuffle3(in);
    case 4: return s.RandomShuffle4(in);
    case 5: return s.RandomShuffle5(in);
    case 7: return s.RandomShuffle7(in);
    case 70: return s.RandomShuffle7(in, rt::Variant(false));  // present: half-deck mode
    default: return s.RandomShuffle8(in);
  }
}
// Mirrors OnBunch case for case, so one number selects the same procedure on index lists.
List OnList(int n, const List& in) {
  RandomShuffles3 s;
  switch (n) {
    case 1: return s.RandomShuffle1(in);
    case 2: return s.RandomShuffle2(in);
    case 3: return s.RandomShuffle3(in);
    case 4: return s.RandomShuffle4(in);
    case 5: return s.RandomShuffle5(in);
    case 7: return s.RandomShuffle7(in);
    case 70: return s.RandomShuffle7(in, rt::Variant(false));
    default: return s.RandomShuffle8(in);
  }
}

// Shuffles 6, 9 and 10 are tested on their own below, since those procedures do not move every
// item of both kinds.
const int kMovingProcedures[] = {1, 2, 3, 4, 5, 7, 70, 8};

TEST(RandomShuffles, EveryCardOnceAndTheSameOrderOnBothKinds) {
  for (int n : kMovingProcedures) {
    // The sizes are a single card, one card past 13, and up to two full 52-card blocks.
    for (int count : {1, 14, 60, 104}) {
      if ((n == 7 || n == 70) && count <= 13) continue;  // no round: see SevenRifflesBlocksOfADeck
      rt::ResetProcessState();  // the same start for the riffles' drop table
      // n * 1000 + count gives each procedure and size its own seed, e.g. 7014 for shuffle 7 on 14
      // cards. The list run below resets and seeds the same way, so both runs see the same draws.
      Seed(static_cast<uint64_t>(n * 1000 + count));
      auto bunch = Bunch(Numbers(1, count));
      // Cards are recorded by address, so matching sets prove the cards were moved rather than
      // rebuilt.
      std::set<const ulvarine::playCard*> objects;
      for (const auto& c : bunch->NewEnum()) objects.insert(c.get());
      auto shuffled = OnBunch(n, bunch);
      ASSERT_EQ(shuffled->NumberOfCards(), count) << n << " " << count;
      std::set<const ulvarine::playCard*> after;
      for (const auto& c : shuffled->NewEnum()) after.insert(c.get());
      EXPECT_EQ(after, objects) << n << " " << count;  // the same card objects, none copied
      EXPECT_EQ(bunch->NumberOfCards(), 0) << n << " " << count;

      rt::ResetProcessState();
      Seed(static_cast<uint64_t>(n * 1000 + count));
      auto list = Indexes(Numbers(1, count));
      auto indexes = OnList(n, list);
      // The list was built from the same numbers 1 to count as the bunch's raw values. Equal
      // sequences therefore mean the same permutation.
      EXPECT_EQ(Raws(*indexes), Raws(*shuffled)) << n << " " << count;  // draw for draw
      EXPECT_EQ(list->NumberOfCardIndexes(), 0);
    }
  }
}

TEST(RandomShuffles, EmptyInputsGiveEmptyResultsWithoutDraws) {
  // Fed nothing, each procedure must return an empty result without drawing from the riffle
  // library's source or from ebbrith's pick sizes.
  for (int n : kMovingProcedures) {
    auto draws = Script("yaskarel", {});
    auto sizes = Script("ebbrith", {});
    EXPECT_EQ(OnBunch(n, Bunch({}))->NumberOfCards(), 0) << n;
    EXPECT_EQ(OnList(n, Indexes({}))->NumberOfCardIndexes(), 0) << n;
    EXPECT_TRUE(draws->Calls().empty()) << n;
    EXPECT_TRUE(sizes->Calls().empty()) << n;
  }
}

TEST(RandomShuffles, OneDrawsAnItemAtATime) {
  auto draws = Script("yaskarel", {1});
  RandomShuffles2 s;
  EXPECT_EQ(Raws(*s.RandomShuffle1(Bunch({7}))), (V{7}));
  EXPECT_EQ(draws->Calls(), (Calls{{Call::Between, 1, 1}}));
  // Each draw picks a position among the items still left. From 1 to 4, the draw 3 takes 3. Then 1
  // takes 1 from 1,2,4, then 2 takes 4 from 2,4, and 1 takes the last card, 2.
  draws = Script("yaskarel", {3, 1, 2, 1});
  EXPECT_EQ(Raws(*s.RandomShuffle1(Bunch({1, 2, 3, 4}))), (V{3, 1, 4, 2}));
}

TEST(RandomShuffles, TwoInsertsBeforeADrawnPosition) {
  auto draws = Script("yaskarel", {1, 1, 1, 1, 1, 2});
  RandomShuffles3 s;
  EXPECT_EQ(Raws(*s.RandomShuffle2(Indexes({1, 2, 3}))), (V{2, 3, 1}));
  // The exact ranges and their order are pinned, so a change in how draws are asked fails here
  // even when the result is still a permutation.
  EXPECT_EQ(draws->Calls(), (Calls{{Call::Between, 1, 3},
                                   {Call::Between, 1, 1},
                                   {Call::Between, 1, 2},
                                   {Call::Between, 1, 1},
                                   {Call::Between, 1, 1},
                                   {Call::Between, 1, 2}}));
}

TEST(RandomShuffles, ThreeReinsertsHalfAndDrawsTheRest) {
  Seed(7);
  auto scripted = rt::testing::ScriptDraws("yaskarel", V(17, 1));
  RandomShuffles2 s;
  auto input = Bunch(Numbers(1, 5));
  EXPECT_EQ(s.RandomShuffle3(input)->NumberOfCards(), 5);
  EXPECT_EQ(input->NumberOfCards(), 0);
  const auto& calls = scripted->Calls();
  ASSERT_EQ(calls.size(), 17u);  // 10 inserting into the working bunch, 4 re-inserting 2, 3 drawing 3
  // The re-insert phase starts with a draw over all 5 cards. The final phase starts at 1 to 3 and
  // ends at 1 to 1.
  EXPECT_EQ(calls[10], (Call{Call::Between, 1, 5}));
  EXPECT_EQ(calls[11], (Call{Call::Between, 1, 1}));
  EXPECT_EQ(calls[13], (Call{Call::Between, 1, 1}));
  EXPECT_EQ(calls[14], (Call{Call::Between, 1, 3}));
  EXPECT_EQ(calls[16], (Call{Call::Between, 1, 1}));
}

TEST(RandomShuffles, FourTakesTopAndBottomTwice) {
  RandomShuffles2 s2;
  RandomShuffles3 s3;
  // The expected orders are exact with no seed or script set, so both cases are checked as fixed
  // patterns.
  EXPECT_EQ(Raws(*s2.RandomShuffle4(Bunch({1, 2, 3, 4, 5}))), (V{1, 3, 5, 4, 2}));
  EXPECT_EQ(Raws(*s3.RandomShuffle4(Indexes({1, 2, 3, 4, 5, 6}))), (V{1, 4, 6, 3, 2, 5}));
}

TEST(RandomShuffles, FiveDrawsFromZonesOf26) {
  // There are two draws per card, 52 * 2 = 104. After the zone-2 draws, the window is 1 to 27,
  // narrowed to the cards left once fewer than 27 remain: call 42 asks for 1 to 10.
  auto draws = Script("yaskarel", V(104, 1));
  RandomShuffles2 s;
  s.RandomShuffle5(Bunch(Numbers(1, 52)));
  const auto& calls = draws->Calls();
  ASSERT_EQ(calls.size(), 104u);
  EXPECT_EQ(calls[0], (Call{Call::Between, 1, 27}));   // 52 left, zone 1
  EXPECT_EQ(calls[1], (Call{Call::Between, 26, 51}));  // 51 left, zone 2
  EXPECT_EQ(calls[2], (Call{Call::Between, 1, 27}));
  EXPECT_EQ(calls[13], (Call{Call::Between, 26, 39}));  // 39 left, zone 2
  for (size_t i = 14; i < 52; ++i)  // from 38 left on: the window 1..27 only
    EXPECT_EQ(calls[i], (Call{Call::Between, 1, static_cast<int32_t>(std::min<size_t>(27, 52 - i))})) << i;
  EXPECT_EQ(calls[52], (Call{Call::Between, 1, 27}));  // the second pass starts at zone 1
}

TEST(RandomShuffles, SixPutsHighCardsAtTheirPositions) {
  auto draws = Script("yaskarel", {});
  auto input = ulvarine::NewBunchOfCards();
  // 16 high cards for the 16 high positions of 36, then 20 low ones.
  for (int16_t i = 1; i <= 36; ++i) input->HereIsACard(Card(i, static_cast<int16_t>(i <= 16 ? 10 : 2)));
  RandomShuffles2 s;
  auto result = s.RandomShuffle6(input);
  ASSERT_EQ(result->NumberOfCards(), 36);
  for (int16_t i = 1; i <= 36; ++i) {
    // Twelve multiples of 3 plus positions 7, 13, 25 and 31 make the 16 high positions. They match
    // the 16 high cards, which is why no draw is expected.
    const bool high = i % 18 == 7 || i % 18 == 13 || i % 3 == 0;
    EXPECT_EQ(result->Item(i)->ActualValue(), high ? 10 : 2) << i;
  }
  EXPECT_EQ(Raws(*result).front(), 17);  // the first low card from the top
  EXPECT_EQ(Raws(*result)[2], 1);        // the first high card
  EXPECT_EQ(input->NumberOfCards(), 0);
  EXPECT_TRUE(draws->Calls().empty());

  // No high card at all: each high position takes a random card.
  draws = Script("yaskarel", {1});
  auto lows = ulvarine::NewBunchOfCards();
  for (int16_t i = 1; i <= 3; ++i) lows->HereIsACard(Card(i, 5));
  // Among positions 1 to 3, only 3 is high by the rule above, and exactly one draw is recorded.
  EXPECT_EQ(Raws(*s.RandomShuffle6(lows)), (V{1, 2, 3}));
  EXPECT_EQ(draws->Calls(), (Calls{{Call::Between, 1, 1}}));
}

TEST(RandomShuffles, SevenRifflesBlocksOfADeck) {
  RandomShuffles2 s;
  // 13 cards or fewer: no round, the cards stay.
  auto few = Bunch(Numbers(1, 13));
  // The result is empty and all 13 cards stay in the input, unlike the moving procedures, which
  // empty it.
  EXPECT_EQ(s.RandomShuffle7(few)->NumberOfCards(), 0);
  EXPECT_EQ(few->NumberOfCards(), 13);

  // 104 cards: two blocks of 52, each riffled on its own.
  Seed(3);
  auto result = s.RandomShuffle7(Bunch(Numbers(1, 104)));
  V raws = Raws(*result);
  // Each 52-card block keeps its own cards: the first 52 places hold exactly 1 to 52, but not in
  // order.
  EXPECT_EQ(Sorted(V(raws.begin(), raws.begin() + 52)), Numbers(1, 52));
  EXPECT_NE(V(raws.begin(), raws.begin() + 52), Numbers(1, 52));

  // Half-deck steps: round 2 riffles the first block's top 26 with cards 53 to 78, round 3
  // the rest of the first block with 79 to 104, round 4 the top 26 of round 2's riffle
  // alone; so the result is 26 of round 2's cards, round 3's 52, then 26 of round 2's.
  Seed(3);
  result = s.RandomShuffle7(Bunch(Numbers(1, 104)), rt::Variant());
  raws = Raws(*result);
  // The check is coarse. A round-2 place accepts any value up to 78, and a round-3 place accepts 1
  // to 52 or 79 to 104, because which first-block cards each round took depends on round 1's
  // riffle.
  for (size_t i = 0; i < 104; ++i) {
    const bool roundTwo = i < 26 || i >= 78;
    const int16_t r = raws[i];
    EXPECT_TRUE(roundTwo ? r <= 78 : (r <= 52 || r >= 79)) << i << " " << r;
  }
  EXPECT_EQ(Sorted(raws), Numbers(1, 104));
}

TEST(RandomShuffles, SixNineAndTenOfTheOtherKind) {
  RandomShuffles2 s2;
  RandomShuffles3 s3;
  auto list = Indexes({4, 5});
  // Shuffle 6 on indexes returns an empty list and leaves the input as it was. Shuffle 9 returns
  // null on both kinds, shuffle 10 raises 103, and a null input raises 91.
  auto six = s3.RandomShuffle6(list);
  ASSERT_NE(six, nullptr);
  EXPECT_EQ(six->NumberOfCardIndexes(), 0);
  EXPECT_EQ(Raws(*list), (V{4, 5}));
  EXPECT_EQ(s3.RandomShuffle9(list), nullptr);
  auto bunch = Bunch({1, 2});
  EXPECT_EQ(s2.RandomShuffle9(bunch), nullptr);
  EXPECT_EQ(bunch->NumberOfCards(), 2);
  EXPECT_EQ(ErrorOf([&] { s2.RandomShuffle10(bunch); }), 103);
  EXPECT_EQ(ErrorOf([&] { s3.RandomShuffle10(list); }), 103);
  EXPECT_EQ(s2.ComputeShuffleReps(), 1);
  EXPECT_EQ(s3.ComputeShuffleReps(), 1);
  EXPECT_EQ(ErrorOf([&] { s2.RandomShuffle1(nullptr); }), 91);
}

TEST(RandomShuffles, IndexesBeyond16BitsStayWhereTheyAre) {
  auto list = std::make_shared<sandrevel::SomeCardIndexes>();
  // 70000 does not fit in 16 bits: shuffle 2 raises 6, and the index stays in the list.
  list->HereIsACardIndex(static_cast<ulvarine::CardIndexPossibilities>(70000));
  Script("yaskarel", {1, 1});
  RandomShuffles3 s;
  EXPECT_EQ(ErrorOf([&] { s.RandomShuffle2(list); }), 6);
  EXPECT_EQ(list->NumberOfCardIndexes(), 1);
}

TEST(RandomShuffles, FlushTheShoeAndMoveInCardIndex) {
  RandomShuffles2 s;
  rt::Array<int16_t> shoe(1, 3), discards(1, 3);
  for (int i = 1; i <= 3; ++i) shoe(i) = static_cast<int16_t>(i * 10);
  // A count of 3 copies the shoe into discards and zeroes the shoe. 4 is past both arrays' upper
  // bound 3 and raises 9.
  s.FlushTheShoe(3, shoe, discards);
  EXPECT_EQ(V(discards.Data().begin(), discards.Data().end()), (V{10, 20, 30}));
  EXPECT_EQ(V(shoe.Data().begin(), shoe.Data().end()), (V{0, 0, 0}));
  EXPECT_EQ(ErrorOf([&] { s.FlushTheShoe(4, shoe, discards); }), 9);
  int16_t left = 7, right = 3;
  // The left index moves into the right one and the left is zeroed, so 7 and 3 become 0 and 7.
  s.MoveInCardIndex(left, right);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 7);
}

}  // namespace
}  // namespace yaskarel
