// Riffles: picks dropped from their bottoms in alternation, stacks fed a pick at a time.
#include <gtest/gtest.h>

#include "library.h"
#include "yaskarel/CardRiffle2.h"
#include "yaskarel_test_support.h"

namespace yaskarel {
namespace {

using namespace yaskarel::testing;

std::shared_ptr<aPickOfCards2> Pick(const V& raws) {
  auto p = std::make_shared<aPickOfCards2>();
  for (int16_t r : raws) p->HereIsACard(Card(r));
  return p;
}

TEST(RiffleThesePicks, DropsAlternatelyFromTheBottoms) {
  // The drop sizes 3, 4, 2, 1, 4, 2, 2: the rounds of the empty right pick use up 4, 1 and 2.
  detail::ScriptHalfDeckDrops({3, 4, 2, 1, 4, 2, 2});
  auto sides = Script("yaskarel", {-1});
  CardRiffle2 riffle;
  auto left = Pick(Numbers(1, 10));
  auto right = Pick({});
  auto result = riffle.RiffleThesePicks(left, right);
  EXPECT_EQ(Raws(*result), (V{8, 9, 10, 6, 7, 2, 3, 4, 5, 1}));
  EXPECT_EQ(sides->Calls(), (Calls{{Call::Between, -1, 1}}));
  EXPECT_EQ(left->NumberOfCards(), 0);
  EXPECT_EQ(detail::NextHalfDeckDrop(), 3);  // the script was used up, the table untouched
}

TEST(RiffleThesePicks, ReadsTheLibrarysHalfDeckTable) {
  // Fresh table: 3, 4, 2, 1, 2, 2, 2, 1, 1, ...
  Script("yaskarel", {-1});
  CardRiffle2 riffle;
  auto result = riffle.RiffleThesePicks(Pick(Numbers(1, 10)), Pick({}));
  EXPECT_EQ(Raws(*result), (V{8, 9, 10, 6, 7, 4, 5, 2, 3, 1}));

  Script("yaskarel", {1});
  result = riffle.RiffleThesePicks(Pick({1, 2, 3}), Pick({11, 12}));  // 1 and 1 next
  EXPECT_EQ(Raws(*result), (V{12, 3, 11, 2, 1}));
}

TEST(RiffleThesePicks, SidesAndEdges) {
  // Two empty picks: one side draw, no drop size read.
  auto sides = Script("yaskarel", {1});
  CardRiffle2 riffle;
  EXPECT_EQ(riffle.RiffleThesePicks(Pick({}), Pick({}))->NumberOfCards(), 0);
  EXPECT_EQ(sides->Calls().size(), 1u);
  EXPECT_EQ(detail::Picks().HalfDeckPickValue(), 3);  // entry 0: nothing was read

  // A first side of 0 spends a drop size on no pick; the left one drops next.
  detail::ScriptHalfDeckDrops({5, 1, 9, 9});
  Script("yaskarel", {0});
  EXPECT_EQ(Raws(*riffle.RiffleThesePicks(Pick({1, 2}), Pick({11, 12}))), (V{2, 11, 12, 1}));

  // A drop larger than the pick drops all of it.
  detail::ScriptHalfDeckDrops({9});
  Script("yaskarel", {1});
  EXPECT_EQ(Raws(*riffle.RiffleThesePicks(Pick({}), Pick({11, 12}))), (V{11, 12}));

  EXPECT_EQ(ErrorOf([&] { riffle.RiffleThesePicks(nullptr, Pick({})); }), 91);
}

TEST(RiffleThesePicks, TheTableCarriesOverFromOneRiffleToTheNext) {
  Script("yaskarel", {-1, -1});
  CardRiffle2 first, second;
  EXPECT_EQ(Raws(*first.RiffleThesePicks(Pick({1, 2, 3}), Pick({}))), (V{1, 2, 3}));  // entry 0: 3
  EXPECT_EQ(Raws(*second.RiffleThesePicks(Pick({1, 2, 3, 4}), Pick({}))), (V{1, 2, 3, 4}));  // entry 1: 4
  EXPECT_EQ(detail::Picks().HalfDeckPickValue(), 2);  // entry 2
}

TEST(RiffleTheseCardsSthru, FeedsAPickFromEachStackAndRifflesThem) {
  auto sizes = Script("ebbrith", {2, -1, 1, 0});  // 13 - 2 = 11 left, 13 right
  auto sides = Script("yaskarel", {-1});
  CardRiffle2 riffle;
  riffle.RifflePickSize(PickSizePossibilities::QuarterDeckPick);
  auto left = Bunch(Numbers(1, 6));
  auto right = Bunch(Numbers(11, 16));
  auto result = riffle.RiffleTheseCardsSthru(left, right);
  EXPECT_EQ(Raws(*result), (V{4, 5, 6, 13, 14, 15, 16, 2, 3, 12, 1, 11}));
  EXPECT_EQ(left->NumberOfCards(), 0);
  EXPECT_EQ(right->NumberOfCards(), 0);
  EXPECT_EQ(sizes->Calls(), (Calls{{Call::UpTo, 2, 0}, {Call::Between, -1, 1}, {Call::UpTo, 2, 0}, {Call::Between, -1, 1}}));
  EXPECT_EQ(sides->Calls().size(), 1u);
}

TEST(RiffleTheseCardsSthru, PicksOfNoCardsTakeNoneAndTheLoopGoesOn) {
  // Round 1: -1 and -2, nothing moves (one side draw all the same); round 2: 2 and 1.
  Script("ebbrith", {1, -1, 2, -1, 2, 1, 1, 1});
  auto sides = Script("yaskarel", {1, -1});
  CardRiffle2 riffle;
  auto result = riffle.RiffleTheseCardsSthru(Bunch({1, 2, 3}), Bunch({11}));
  EXPECT_EQ(Raws(*result), (V{1, 2, 11, 3}));  // the left stack's rest comes last
  EXPECT_EQ(sides->Calls().size(), 2u);
}

TEST(RiffleTheseCardsSthru, AnEmptyStackGivesTheOtherWithoutDraws) {
  auto sizes = Script("ebbrith", {});
  auto sides = Script("yaskarel", {});
  CardRiffle2 riffle;
  auto left = Bunch({});
  auto right = Bunch({1, 2, 3});
  EXPECT_EQ(Raws(*riffle.RiffleTheseCardsSthru(left, right)), (V{1, 2, 3}));
  EXPECT_EQ(right->NumberOfCards(), 0);
  EXPECT_EQ(Raws(*riffle.RiffleTheseCardsSthru(Bunch({4, 5}), Bunch({}))), (V{4, 5}));
  EXPECT_TRUE(sizes->Calls().empty());
  EXPECT_TRUE(sides->Calls().empty());
}

TEST(RiffleTheseCardsSthru, APickSizeThatCanTakeNoCardIsRefused) {
  for (int32_t size : {-2, -3, -100}) {
    auto sizes = Script("ebbrith", {});
    CardRiffle2 riffle;
    riffle.RifflePickSize(static_cast<PickSizePossibilities>(size));
    auto left = Bunch({1, 2});
    auto right = Bunch({3});
    EXPECT_EQ(ErrorOf([&] { riffle.RiffleTheseCardsSthru(left, right); }), 5) << size;
    EXPECT_EQ(Raws(*left), (V{1, 2}));
    EXPECT_EQ(Raws(*right), (V{3}));
    EXPECT_TRUE(sizes->Calls().empty());
  }
  // -1 can still reach a card; a size beyond 16 bits overflows in the draw.
  Script("ebbrith", {2, 1, 2, 1});
  Script("yaskarel", {-1});
  CardRiffle2 riffle;
  riffle.RifflePickSize(static_cast<PickSizePossibilities>(-1));
  EXPECT_EQ(riffle.RiffleTheseCardsSthru(Bunch({1}), Bunch({2}))->NumberOfCards(), 2);
  riffle.RifflePickSize(static_cast<PickSizePossibilities>(40000));
  EXPECT_EQ(ErrorOf([&] { riffle.RiffleTheseCardsSthru(Bunch({1}), Bunch({2})); }), 6);
}

TEST(CardRiffle2, PropertiesAndTheRifflesNotModelled) {
  CardRiffle2 riffle;
  EXPECT_EQ(riffle.IntertwinePossibilities(), AllowableIntertwines::Perfect);
  EXPECT_EQ(static_cast<int32_t>(riffle.PickShouldBe()), 0);
  EXPECT_EQ(riffle.RifflePickSize(), PickSizePossibilities::noPickCards);
  riffle.IntertwinePossibilities(AllowableIntertwines::Loose);
  riffle.PickShouldBe(WhichPickToChoose::FromTheLeft);
  riffle.RifflePickSize(PickSizePossibilities::FullDeckPick);
  EXPECT_EQ(riffle.IntertwinePossibilities(), AllowableIntertwines::Loose);
  EXPECT_EQ(riffle.PickShouldBe(), WhichPickToChoose::FromTheLeft);
  EXPECT_EQ(riffle.RifflePickSize(), PickSizePossibilities::FullDeckPick);

  auto stack = std::make_shared<ulvarine::CardCollection>();
  stack->Add(Card(1));
  EXPECT_EQ(riffle.VShuffleTheseCards(stack, 4), nullptr);
  EXPECT_EQ(stack->Count(), 1);
  rt::Array<std::shared_ptr<ulvarine::CardCollection>> tiers(0, 3);
  tiers(0) = stack;
  EXPECT_EQ(riffle.VRiffleTheseCards(tiers, 0.5f), nullptr);
  EXPECT_EQ(stack->Count(), 1);
  rt::Array<std::shared_ptr<ulvarine::CardCollection>> none;
  EXPECT_EQ(ErrorOf([&] { riffle.VRiffleTheseCards(none, 0.5f); }), 9);
}

}  // namespace
}  // namespace yaskarel
