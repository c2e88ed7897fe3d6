// The numbered shuffles on card arrays, with scripted draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "olmarest/RandomShuffleObject.h"
#include "rt/msgbox.h"
#include "rt/random.h"
#include "testsupport.h"

namespace olmarest {
namespace {

using rt::testing::ErrorOf;
using V = std::vector<int16_t>;
using Call = rt::ScriptedRandomSource::Call;

// Installs a scripted source in the library's random slot and returns it, so a test can feed draws
// and read back each call made.
std::shared_ptr<rt::ScriptedRandomSource> Script(V draws) {
  return rt::testing::ScriptDraws("olmarest", std::move(draws));
}

// A 1-based array holding these numbers.
rt::Array<int16_t> Arr(const V& values) {
  rt::Array<int16_t> a(1, static_cast<int32_t>(values.size()));
  for (size_t i = 0; i < values.size(); ++i) a(static_cast<int32_t>(i + 1)) = values[i];
  return a;
}
V Values(const rt::Array<int16_t>& a) { return V(a.Data().begin(), a.Data().end()); }
V Range(int first, int last) {
  V out;
  for (int i = first; i <= last; ++i) out.push_back(static_cast<int16_t>(i));
  return out;
}
V Sorted(V v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(RandomShuffleObject, OneDealsEverySlotZerosToo) {
  RandomShuffleObject shuffles;
  auto draws = Script({3, 1, 1});
  auto shoe = Arr({0, 0, 0});
  auto discards = Arr({3, 0, 5});
  // Each draw picks from the slots not yet taken, and the range shrinks by one each time. 3 takes
  // 5 from 3,0,5; 1 takes 3 from 3,0; 1 takes 0. Zero slots are dealt just like cards.
  shuffles.RandomShuffle1(3, shoe, discards);
  EXPECT_EQ(Values(shoe), (V{5, 3, 0}));
  EXPECT_EQ(Values(discards), (V{0, 0, 0}));
  EXPECT_EQ(draws->Calls(), (std::vector<Call>{{Call::Between, 1, 3}, {Call::Between, 1, 2}, {Call::Between, 1, 1}}));

  Script({});
  // The script is empty and the shoe stays as it was.
  shuffles.RandomShuffle1(0, shoe, discards);  // nothing, no draw
  EXPECT_EQ(Values(shoe), (V{5, 3, 0}));
}

TEST(RandomShuffleObject, TwoBeepsPerEmptySlotAndPicksRandomSlots) {
  RandomShuffleObject shuffles;
  auto shoe = Arr(V(4, 0));
  auto discards = Arr({7, 8, 9, 6});
  // The slot draws gather 8, 6, 7 and 9; the second 2 finds its slot already taken. The deal then
  // takes the front of that list each time.
  auto draws = Script({2, 2, 4, 1, 3,   // slots 2, then 2 again (empty) and 4, 1, 3
                       1, 1, 1, 1});    // the deal takes the front each time
  const int64_t beeps = rt::BeepCount();
  shuffles.RandomShuffle2(4, shoe, discards);
  // No slot started empty, so there is no beep, even though one draw hit a taken slot.
  EXPECT_EQ(rt::BeepCount(), beeps);
  EXPECT_EQ(Values(shoe), (V{8, 6, 7, 9}));
  EXPECT_EQ(Values(discards), V(4, 0));
  EXPECT_EQ(draws->Remaining(), 0u);

  // Two empty slots: two beeps, and the picking stops once the two cards are taken.
  discards = Arr({0, 4, 0, 5});
  shoe = Arr({9, 9, 9, 9});
  // The picked cards are 5 then 4. The deal draws 2 of 2, giving 4, then 1 of 1, giving 5. Shoe
  // slots 3 and 4 keep their 9.
  draws = Script({1, 4, 3, 2,   // 1 is empty, 4, 3 is empty, 2: then no card is left
                  2, 1});
  shuffles.RandomShuffle2(4, shoe, discards);
  EXPECT_EQ(rt::BeepCount(), beeps + 2);
  EXPECT_EQ(Values(shoe), (V{4, 5, 9, 9}));
  EXPECT_EQ(Values(discards), V(4, 0));
  EXPECT_EQ(draws->Calls().size(), 6u);

  // No card at all: nothing is picked, nothing drawn.
  draws = Script({});
  shuffles.RandomShuffle2(4, shoe, discards);
  EXPECT_EQ(Values(shoe), (V{4, 5, 9, 9}));
  // Four more beeps, one per empty slot, with no draw made.
  EXPECT_EQ(rt::BeepCount(), beeps + 6);
}

TEST(RandomShuffleObject, ThreeKeepsTheFirstCardsInPickedOrder) {
  RandomShuffleObject shuffles;
  struct Case {
    std::optional<rt::Variant> limit;
    size_t inOrder;
  };
  // With no limit or a limit of 0, 27 of the 52 cards keep the picked order. A limit of 3 keeps 4,
  // and the text 60 keeps all 52.
  const Case cases[] = {{std::nullopt, 27}, {rt::Variant(int16_t{0}), 27}, {rt::Variant(int16_t{3}), 4},
                        {rt::Variant("60"), 52}};
  for (const auto& c : cases) {
    V picks = Range(1, 52);
    // Picking slots 52 down to 1 takes cards 152 down to 101. Every later deal draw is 1, which
    // takes the front, so the shoe order is the same in every case.
    std::reverse(picks.begin(), picks.end());  // slots 52, 51, ... 1
    V deal(52 - c.inOrder, 1);                 // the rest drawn: always the front
    V all = picks;
    all.insert(all.end(), deal.begin(), deal.end());
    auto draws = Script(all);
    auto shoe = Arr(V(52, 0));
    auto discards = Arr(Range(101, 152));
    shuffles.RandomShuffle3(52, shoe, discards, c.limit);
    V expected = Range(101, 152);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Values(shoe), expected);
    EXPECT_EQ(draws->Calls().size(), 52 + deal.size());
    // The last call is a deal draw of 1 from 1, unless all 52 cards kept their order; then it is
    // the last slot pick from 1 to 52.
    EXPECT_EQ(draws->Calls().back(), (Call{Call::Between, 1, static_cast<int32_t>(52 - c.inOrder == 0 ? 52 : 1)}))
        << c.inOrder;
  }
  // Fewer cards than slots: the picked cards, the limit half of them.
  auto draws = Script({2, 3});
  auto shoe = Arr({9, 9, 9});
  auto discards = Arr({0, 4, 6});
  // Slots 2 and 3 give 4 and 6 in two draws, and shoe slot 3 keeps its 9.
  shuffles.RandomShuffle3(3, shoe, discards);
  EXPECT_EQ(Values(shoe), (V{4, 6, 9}));
  EXPECT_EQ(draws->Calls().size(), 2u);  // limit 1: both cards from the front, no deal draw
  EXPECT_EQ(rt::BeepCount(), 0);
}

TEST(RandomShuffleObject, OneToThreeDealEveryCardOnce) {
  for (int n : {1, 2, 3}) {
    // A seeded source replaces the slot, so each shuffle runs on real draws. It must still deal
    // every card exactly once and empty the discards.
    rt::LibraryRandom("olmarest").Replace(std::make_shared<rt::RandomNumberSource>(static_cast<uint64_t>(n)));
    RandomShuffleObject shuffles;
    auto shoe = Arr(V(52, 0));
    auto discards = Arr(Range(1, 52));
    if (n == 1) shuffles.RandomShuffle1(52, shoe, discards);
    if (n == 2) shuffles.RandomShuffle2(52, shoe, discards);
    if (n == 3) shuffles.RandomShuffle3(52, shoe, discards);
    EXPECT_EQ(Sorted(Values(shoe)), Range(1, 52)) << n;
    // A shuffle that hands back the input order fails here.
    EXPECT_NE(Values(shoe), Range(1, 52)) << n;
    EXPECT_EQ(Values(discards), V(52, 0)) << n;
  }
}

TEST(RandomShuffleObject, FourPairsOutsideInAndDealsBackToFront) {
  RandomShuffleObject shuffles;
  auto shoe = Arr(V(6, 0));
  auto discards = Arr({1, 2, 3, 4, 5, 6});
  // Nothing is scripted, yet six cards give 5,2,3,6,4,1.
  shuffles.RandomShuffle4(6, shoe, discards);
  EXPECT_EQ(Values(shoe), (V{5, 2, 3, 6, 4, 1}));
  EXPECT_EQ(Values(discards), V(6, 0));

  shoe = Arr(V(5, 0));
  discards = Arr({1, 2, 3, 4, 5});
  // With five cards, the middle card 3 is never moved and shoe slot 5 stays 0.
  shuffles.RandomShuffle4(5, shoe, discards);
  EXPECT_EQ(Values(shoe), (V{2, 5, 4, 1, 0}));
  EXPECT_EQ(Values(discards), (V{0, 0, 3, 0, 0}));  // the middle card stays
}

TEST(RandomShuffleObject, FiveTransposesColumnsOf26) {
  RandomShuffleObject shuffles;
  auto shoe = Arr(V(52, 0));
  auto discards = Arr(Range(1, 52));
  // The cards are read as four rows of 13 and taken column by column: card k*13+j for j in 1..13
  // and k in 0..3.
  shuffles.RandomShuffle5(52, shoe, discards);
  V expected;
  for (int j = 1; j <= 13; ++j)
    for (int k = 0; k < 4; ++k) expected.push_back(static_cast<int16_t>(k * 13 + j));
  EXPECT_EQ(Values(shoe), expected);  // 1, 14, 27, 40, 2, 15, ...
  EXPECT_EQ(Values(discards), V(52, 0));

  shoe = Arr(V(60, -1));
  discards = Arr(Range(1, 60));
  // Only the first 52 of the 60 are shuffled. Shoe slots 53 to 60 keep -1, and discards 53 to 60
  // keep their cards.
  shuffles.RandomShuffle5(60, shoe, discards);
  EXPECT_EQ(V(shoe.Data().begin() + 52, shoe.Data().end()), V(8, -1));
  EXPECT_EQ(V(discards.Data().begin() + 52, discards.Data().end()), Range(53, 60));
  EXPECT_EQ(Sorted(V(shoe.Data().begin(), shoe.Data().begin() + 52)), Range(1, 52));
}

TEST(RandomShuffleObject, TheOthersDoNothingOrAreNotImplemented) {
  RandomShuffleObject shuffles;
  auto shoe = Arr({1, 2});
  auto discards = Arr({3, 4});
  // RandomShuffle6 raises 103 for two cards and nothing for zero. RandomShuffle9 raises 103 even
  // for zero. Shuffles 7 and 8 leave both arrays as they were.
  EXPECT_EQ(ErrorOf([&] { shuffles.RandomShuffle6(2, shoe, discards); }), 103);
  EXPECT_EQ(ErrorOf([&] { shuffles.RandomShuffle6(0, shoe, discards); }), 0);
  EXPECT_EQ(ErrorOf([&] { shuffles.RandomShuffle9(0, shoe, discards); }), 103);
  shuffles.RandomShuffle7(2, shoe, discards);
  shuffles.RandomShuffle8(2, shoe, discards);
  EXPECT_EQ(Values(shoe), (V{1, 2}));
  EXPECT_EQ(Values(discards), (V{3, 4}));
  EXPECT_EQ(shuffles.ComputeShuffleReps(), 1);
}

TEST(RandomShuffleObject, PositionsOutsideTheArraysRaise9) {
  RandomShuffleObject shuffles;
  auto shoe = Arr({0, 0});
  auto discards = Arr({1, 2, 3, 4});
  // Four discards into a two-slot shoe raise 9. The discards are zeroed before the shoe is
  // written, and the shoe still reads 0,0.
  EXPECT_EQ(ErrorOf([&] { shuffles.RandomShuffle4(4, shoe, discards); }), 9);
  EXPECT_EQ(Values(discards), V(4, 0));  // taken before the shoe ran out
  EXPECT_EQ(Values(shoe), (V{0, 0}));
  discards = Arr({1, 2});
  Script({1, 1, 1});
  // Three deals from arrays with two slots raise 9 after both discards have been taken.
  EXPECT_EQ(ErrorOf([&] { shuffles.RandomShuffle1(3, shoe, discards); }), 9);
  EXPECT_EQ(Values(discards), (V{0, 0}));
}

TEST(ShoeArrays, FlushAndMove) {
  RandomShuffleObject shuffles;
  auto shoe = Arr({1, 2, 3});
  auto discards = Arr({0, 0});
  // Each shoe slot is copied into discards and then zeroed. The third slot has no discard place,
  // so 9 is raised and that slot keeps 3.
  EXPECT_EQ(ErrorOf([&] { shuffles.FlushTheShoe(3, shoe, discards); }), 9);
  EXPECT_EQ(Values(discards), (V{1, 2}));
  EXPECT_EQ(Values(shoe), (V{0, 0, 3}));
  int16_t left = 7, right = 3;
  // Right takes left's value and left is zeroed, so 7 and 3 become 0 and 7.
  shuffles.MoveInCardIndex(left, right);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 7);
}

}  // namespace
}  // namespace olmarest
