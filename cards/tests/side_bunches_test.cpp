/*
 * Runs the same tests over the baccarat player, baccarat banker and blackjack dealer card bunches.
 * It checks their bounds errors, that their other operations match BunchOfCards result for result,
 * and how they hand over, share and shuffle their cards. The SideBunchFile suite writes and reads
 * fixed 132-byte records in the shared card file through the SharedCardFileTest fixture. It covers
 * the load limit, empty and cut records, and a round trip from save to load.
 */
#include <gtest/gtest.h>

#include "rt/array.h"
#include "ulvarine/BaccaratAndDealerCards.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::Card;
using ulvarine::testing::CollectionOperations;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Holding;
using ulvarine::testing::Raws;
using ulvarine::testing::RawsOf;
using ulvarine::testing::SharedCardFileTest;
using V = std::vector<int16_t>;

namespace {

template <class B>
class SideBunch : public ::testing::Test {};
using SideBunches = ::testing::Types<aBunchOfBACPlayerCards, aBunchOfBACBankerCards, aBunchOfBJDealerCards>;
// Every typed test below runs once for each of the three bunch types.
TYPED_TEST_SUITE(SideBunch, SideBunches);

TYPED_TEST(SideBunch, ItemAndRemoveRaise9ForAnyPlaceTheListDoesNotHold) {
  TypeParam empty;
  EXPECT_EQ(ErrorOf([&] { empty.Item(1); }), 9);
  EXPECT_EQ(ErrorOf([&] { empty.Remove(0); }), 9);

  auto two = Holding<TypeParam>({101, 102});
  // Remove accepts only places 1 to the count. 0, -1 and one past the end all raise 9 and leave
  // both cards in place.
  for (int32_t bad : {0, -1, 3}) EXPECT_EQ(ErrorOf([&] { two->Remove(bad); }), 9) << bad;
  for (int16_t bad : {0, 3}) EXPECT_EQ(ErrorOf([&] { two->Item(bad); }), 9) << bad;
  EXPECT_EQ(RawsOf(two->NewEnum()), (V{101, 102}));
  two->Remove(1);
  EXPECT_EQ(two->Item(1)->RawValue(), 102);
  // The same guards reach SnatchTheTopCard when the bunch is the stack.
  EXPECT_EQ(Bunch({})->SnatchTheTopCard(two)->RawValue(), 102);
  EXPECT_EQ(ErrorOf([&] { Bunch({})->SnatchTheTopCard(two); }), 9);
}

TYPED_TEST(SideBunch, OtherwiseRunsAsTheCardCollection) {
  const V start = {105, 302, 111, 407, 201};
  auto onSide = CollectionOperations<TypeParam>();
  auto onBunch = CollectionOperations<BunchOfCards>();
  for (size_t i = 0; i < onSide.size(); ++i) {
    auto side = Holding<TypeParam>(start);
    auto bunch = Bunch(start);
    // Each operation runs on fresh copies of the same five cards. Both its return value and the
    // cards left afterwards must match the plain collection's.
    EXPECT_EQ(onSide[i].second(*side), onBunch[i].second(*bunch)) << onSide[i].first;
    EXPECT_EQ(RawsOf(side->NewEnum()), Raws(*bunch)) << onSide[i].first;
  }
}

TYPED_TEST(SideBunch, HandsOverAllItsCardsInOrder) {
  auto side = Holding<TypeParam>({101, 102, 103});
  auto out = side->GiveMeYourBunchOfCards();
  EXPECT_EQ(Raws(*out), (V{101, 102, 103}));
  EXPECT_EQ(side->NumberOfCards(), 0);

  auto three = Holding<TypeParam>({101, 102, 103});
  // Asking for more cards than are held gives all three without an error.
  EXPECT_EQ(Raws(*three->TakeCardsOffTheTop(5)), (V{101, 102, 103}));
  EXPECT_FALSE(three->ThereAreCardsLeft());
}

TYPED_TEST(SideBunch, SharesCollectionsAndPlugsAfterAPlace) {
  auto side = Holding<TypeParam>({101, 102, 103});
  auto giver = Bunch({201, 202});
  // Plugging after place 2 inserts the giver's cards there in order, and the giver still counts
  // its two.
  side->PlugTheseCardsAt(giver, 2);
  EXPECT_EQ(RawsOf(side->NewEnum()), (V{101, 102, 201, 202, 103}));
  EXPECT_EQ(giver->NumberOfCards(), 2);

  auto mine = Bunch({301});
  // After AssumeTheseCards, the bunch and mine are one collection, so a card added through either
  // one counts in both.
  side->AssumeTheseCards(mine);
  side->HereIsACard(Card(302));
  EXPECT_EQ(Raws(*mine), (V{301, 302}));
  side->AssumeTheseCards()->HereIsACard(Card(303));
  EXPECT_EQ(side->NumberOfCards(), 3);
}

TYPED_TEST(SideBunch, TheSeedDoesNotChangeTheDraws) {
  auto script = rt::testing::ScriptDraws("ulvarine", {3, 3, 1});
  auto side = Holding<TypeParam>({101, 102, 103});
  side->RandomlyOrderYourCardsUsingThisSeed(5);
  // As the collection: each drawn card goes on top.
  EXPECT_EQ(RawsOf(side->NewEnum()), (V{102, 103, 101}));
  // The seed 5 never reaches the random source; only the scripted draws 3, 3, 1 decide the order.
  for (const auto& call : script->Calls()) EXPECT_NE(call.kind, rt::ScriptedRandomSource::Call::SeedCall);
  EXPECT_EQ(script->Remaining(), 0u);
}

template <class B>
class SideBunchFile : public SharedCardFileTest {};
TYPED_TEST_SUITE(SideBunchFile, SideBunches);

TYPED_TEST(SideBunchFile, LoadingKeepsEmptyRecordsAndStopsAt416) {
  V raws;
  // Every fifth record holds raw value 0, an empty card slot that must still be loaded.
  for (int i = 1; i <= 500; ++i) raws.push_back(static_cast<int16_t>(i % 5 == 0 ? 0 : i));
  this->WriteRecords("many.bin", raws);
  this->Open("many.bin");
  TypeParam side;
  side.LoadYourSelf();
  // Of the 500 records, only the first 416 are loaded.
  ASSERT_EQ(side.NumberOfCards(), 416);
  EXPECT_EQ(side.Item(5)->RawValue(), 0);
  EXPECT_EQ(side.Item(416)->RawValue(), 416);
  // The file position is counted from 1, so after 416 records of 132 bytes it stands at 1 + 416 ×
  // 132.
  EXPECT_EQ(SharedCardFilePosition(), 1 + 416 * 132);
}

TYPED_TEST(SideBunchFile, ACutRecordEndsTheLoad) {
  this->WriteRecords("cut.bin", {101, 0});
  // Adds 131 bytes, one short of a full record, which the load must ignore.
  this->start.WriteFile("cut.bin", this->start.ReadFile("cut.bin") + std::string(131, '\x01'));
  this->Open("cut.bin");
  TypeParam side;
  side.LoadYourSelf();
  EXPECT_EQ(RawsOf(side.NewEnum()), (V{101, 0}));
}

TYPED_TEST(SideBunchFile, SavingThenLoadingGivesTheSameCards) {
  this->Open("side.bin");
  auto side = Holding<TypeParam>({101, 0, 313});
  // Sets previous-shoe data on the third card so the round trip covers more than the raw value.
  side->Item(3)->CardInPreviousShoe(2, 4);
  side->SaveYourSelf();
  // Three cards give three records of 132 bytes each.
  EXPECT_EQ(SharedCardFileLength(), 3 * 132);
  SharedCardFileSeek(1);
  TypeParam again;
  again.LoadYourSelf();
  ASSERT_EQ(again.NumberOfCards(), 3);
  for (int16_t i = 1; i <= 3; ++i) EXPECT_EQ(again.Item(i)->Data(), side->Item(i)->Data());
}

}  // namespace
