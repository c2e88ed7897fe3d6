#include <gtest/gtest.h>

#include "ulvarine/aDiscardTrayOfCards.h"
#include "ulvarine/aShoeOfCards.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::Card;
using ulvarine::testing::Numbered;
using ulvarine::testing::Raws;
using V = std::vector<int16_t>;

namespace {

TEST(DiscardTray, CardsGoToTheBottom) {
  aDiscardTrayOfCards tray;
  EXPECT_EQ(tray.NumberOfCards(), 0);
  EXPECT_EQ(tray.Item(1), nullptr);
  auto a = Card(101), b = Card(202), c = Card(303);
  for (const auto& card : {a, b, c}) tray.HereIsACard(card);
  EXPECT_EQ(tray.Item(1), a);
  EXPECT_EQ(tray.Item(3), c);
}

// The tray hands over its own collection, by its own member or as a card collection,
// and starts a new one: cards discarded later stay in the tray.
TEST(DiscardTray, GiveMeYourBunchOfCardsHandsTheCollectionOver) {
  for (bool throughInterface : {false, true}) {
    auto tray = std::make_shared<aDiscardTrayOfCards>();
    tray->HereAreSomeCards(Numbered(20));
    std::shared_ptr<aBunchOfCards> bunch = tray;
    auto handed = throughInterface ? bunch->GiveMeYourBunchOfCards() : tray->GiveMeYourBunchOfCards();
    EXPECT_EQ(handed->NumberOfCards(), 20);
    EXPECT_EQ(handed->Item(1)->RawValue(), 1);
    EXPECT_EQ(handed->Item(20)->RawValue(), 20);
    EXPECT_EQ(tray->NumberOfCards(), 0);
    tray->HereIsACard(Card(101));
    EXPECT_EQ(handed->NumberOfCards(), 20);
  }
}

TEST(DiscardTray, AssumeTheseCardsSharesTheCallersCollection) {
  aDiscardTrayOfCards tray;
  tray.HereIsACard(Card(999));
  auto mine = Numbered(5);
  tray.AssumeTheseCards(mine);
  EXPECT_EQ(tray.NumberOfCards(), 5);
  auto added = Card(101);
  tray.HereIsACard(added);
  EXPECT_EQ(mine->NumberOfCards(), 6);
  EXPECT_EQ(mine->Item(6), added);
  // The get hands out a collection over the same cards.
  auto view = tray.AssumeTheseCards();
  view->Remove(1);
  EXPECT_EQ(tray.NumberOfCards(), 5);
  EXPECT_EQ(mine->NumberOfCards(), 5);
}

// Every member reached as a card collection works on the tray's cards; a card handed in
// that way is kept.
TEST(DiscardTray, CollectionInterfaceReachesTheTray) {
  auto tray = std::make_shared<aDiscardTrayOfCards>();
  std::shared_ptr<aBunchOfCards> bunch = tray;
  bunch->HereIsACard(Card(101));
  bunch->HereAreSomeCards(Bunch({102, 103, 104}));
  bunch->InsertCardAt(Card(100), 1);
  EXPECT_EQ(Raws(*tray), (V{100, 101, 102, 103, 104}));
  EXPECT_EQ(bunch->NumberOfCards(), tray->NumberOfCards());
  EXPECT_TRUE(bunch->ThereAreCardsLeft());
  EXPECT_TRUE(bunch->ThereAreAtLeastCardsLeft(5));
  EXPECT_EQ(bunch->SnatchTheTopCard()->RawValue(), 100);
  bunch->MoveCard(1, 4);
  EXPECT_EQ(Raws(*bunch), (V{102, 103, 101, 104}));
  bunch->Remove(4);
  bunch->SwapCardHalves(1);
  EXPECT_EQ(Raws(*tray), (V{103, 101, 102}));
  bunch->SortYourself(SortOrderPossibilities::SortYourCardsDescendingly);
  EXPECT_EQ(Raws(*tray), (V{101, 102, 103}));
  bunch->StackThisBunchOfCardsToOurCards(Bunch({201}));
  EXPECT_EQ(bunch->NewEnum().size(), 4u);
  EXPECT_EQ(Raws(*bunch->TakeCardsOffTheTop(2)), (V{201, 101}));
  bunch->CutTheCards(1);
  EXPECT_EQ(Raws(*tray), (V{103, 102}));
}

// The round's cards go from the tray back into a shoe for the next shuffle.
TEST(DiscardTray, DiscardsGoBackIntoTheShoe) {
  aShoeOfCards shoe;
  shoe.MakeAShoe(1, BoxCardOrderPossibilities::AK_AK_KA_KA);
  aDiscardTrayOfCards tray;
  tray.AppendThisBunchOfCardsToOurCards(shoe.TakeCardsOffTheTop(10));
  EXPECT_EQ(tray.NumberOfCards(), 10);
  shoe.HereAreSomeCards(tray.GiveMeYourBunchOfCards());
  EXPECT_EQ(shoe.NumberOfCards(), 52);
  EXPECT_EQ(shoe.LastCard()->RawValue(), 110);
  EXPECT_EQ(tray.NumberOfCards(), 0);
}

}  // namespace
