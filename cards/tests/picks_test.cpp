/*
 * Checks that picks and hands answer each collection request exactly as a plain bunch of cards
 * does. It then pins what only a pick does: stacking through the base interface, handing its list
 * over once, sharing a collection it takes, and adding a blank card on each drop. The last test
 * shows that a pair of picks stores the very pointers it is given, null included.
 */
#include <gtest/gtest.h>

#include "ulvarine/aHandOfCards.h"
#include "ulvarine/aPickOfCards.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::Card;
using ulvarine::testing::CollectionOperations;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Holding;
using ulvarine::testing::Raws;
using ulvarine::testing::RawsOf;
using V = std::vector<int16_t>;

namespace {

// Picks and hands hand every collection request to the collection they hold.
template <class B>
class ForwardingContainer : public ::testing::Test {};
using ForwardingContainers = ::testing::Types<aPickOfCards, aHandOfCards>;
// Every typed test below runs once for aPickOfCards and once for aHandOfCards.
TYPED_TEST_SUITE(ForwardingContainer, ForwardingContainers);

// Each operation gets a fresh holder and a fresh bunch built from the same five cards, so one
// operation cannot change the next one's result. The returned value and the card order left behind
// must both match.
TYPED_TEST(ForwardingContainer, RunsEveryOperationAsItsCollection) {
  const V start = {105, 302, 111, 407, 201};
  auto onHolder = CollectionOperations<TypeParam>();
  auto onBunch = CollectionOperations<BunchOfCards>();
  for (size_t i = 0; i < onHolder.size(); ++i) {
    auto holder = Holding<TypeParam>(start);
    auto bunch = Bunch(start);
    EXPECT_EQ(onHolder[i].second(*holder), onBunch[i].second(*bunch)) << onHolder[i].first;
    EXPECT_EQ(Raws(*holder), Raws(*bunch)) << onHolder[i].first;
  }
}

TYPED_TEST(ForwardingContainer, AnswersAndFailsAsItsCollection) {
  TypeParam empty;
  EXPECT_EQ(empty.NumberOfCards(), 0);
  EXPECT_FALSE(empty.ThereAreCardsLeft());
  // An empty holder answers Item(3) with null instead of raising, while the two-card holder below
  // raises 9 for the same index.
  EXPECT_EQ(empty.Item(3), nullptr);
  EXPECT_EQ(ErrorOf([&] { empty.SnatchTheTopCard(); }), 9);

  auto holder = Holding<TypeParam>({101, 102});
  EXPECT_EQ(ErrorOf([&] { holder->Item(3); }), 9);
  // The failed plug and the null append must leave the holder unchanged, which the last check
  // confirms.
  EXPECT_EQ(ErrorOf([&] { holder->PlugTheseCardsAt(Bunch({201}), 3); }), 9);
  EXPECT_EQ(ErrorOf([&] { holder->AppendThisBunchOfCardsToOurCards(nullptr); }), 91);
  EXPECT_EQ(Raws(*holder), (V{101, 102}));
}

TEST(PickOfCards, StacksAndAppendsThroughTheCollectionInterface) {
  auto pick = Holding<aPickOfCards>({103});
  std::shared_ptr<aBunchOfCards> asBunch = pick;
  auto giver = Bunch({101, 102});
  // Stacking puts the giver's cards above the pick's own and takes them from the giver, so the
  // giver ends with none.
  asBunch->StackThisBunchOfCardsToOurCards(giver);
  asBunch->HereAreSomeCards(Bunch({104}));
  pick->AppendThisBunchOfCardsToOurCards(Bunch({105}));
  EXPECT_EQ(giver->NumberOfCards(), 0);
  EXPECT_EQ(RawsOf(pick->NewEnum()), (V{101, 102, 103, 104, 105}));
  // Snatching takes card 1, the top of the order checked just above.
  EXPECT_EQ(asBunch->SnatchTheTopCard()->RawValue(), 101);
  EXPECT_EQ(pick->NumberOfCards(), 4);
}

TEST(PickOfCards, HandsItsListOverOnce) {
  auto pick = Holding<aPickOfCards>({101, 102, 103});
  // The list leaves the pick, so a second request gets an empty list.
  auto list = pick->GiveMeYourCardCollection();
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->Item(1)->RawValue(), 101);
  EXPECT_EQ(pick->NumberOfCards(), 0);
  EXPECT_EQ(pick->GiveMeYourCardCollection()->Count(), 0);
}

TEST(PickOfCards, TakingAGivenCollectionSharesItsCards) {
  auto pick = std::make_shared<aPickOfCards>();
  auto mine = Bunch({101});
  // The pick keeps the given bunch's own collection, so a card added through either one appears in
  // both.
  pick->AssumeTheseCards(mine);
  mine->HereIsACard(Card(102));
  pick->HereIsACard(Card(103));
  EXPECT_EQ(Raws(*pick), (V{101, 102, 103}));
  EXPECT_EQ(Raws(*mine), (V{101, 102, 103}));
}

TEST(PickOfCards, ADropAddsOneBlankCardAndShowsTheWholePick) {
  auto pick = Holding<aPickOfCards>({101, 102, 103});
  // The drop appends a blank card with CardInDeck 1 and returns a view on the pick's own list, not
  // a copy of it.
  auto drop = pick->GiveMeNextDropOfCards();
  ASSERT_EQ(pick->NumberOfCards(), 4);
  EXPECT_EQ(pick->Item(4)->RawValue(), 0);
  EXPECT_EQ(pick->Item(4)->CardInDeck(), 1);
  EXPECT_EQ(Raws(*drop), (V{101, 102, 103, 0}));
  pick->HereIsACard(Card(104));  // the drop works on the pick's own list
  EXPECT_EQ(drop->NumberOfCards(), 5);
  // A second drop appends another blank card after the three cards, the first blank and card 104,
  // so it lands at slot 6.
  EXPECT_EQ(pick->GiveMeNextDropOfCards()->Item(6)->CardInDeck(), 1);
}

TEST(PairOfPicks, HoldsTheVeryPicksHandedIn) {
  aPairOfPicks pair;
  ASSERT_NE(pair.LeftPick(), nullptr);
  ASSERT_NE(pair.RightPick(), nullptr);
  // A fresh pair starts with two distinct, empty picks.
  EXPECT_NE(pair.LeftPick(), pair.RightPick());
  EXPECT_EQ(pair.LeftPick()->NumberOfCards(), 0);
  EXPECT_EQ(pair.RightPick()->NumberOfCards(), 0);

  auto a = std::make_shared<aPickOfCards>();
  auto b = std::make_shared<aPickOfCards>();
  pair.HereAreTwoPicks(a, b);
  EXPECT_EQ(pair.LeftPick(), a);
  EXPECT_EQ(pair.RightPick(), b);
  a->HereIsACard(Card(101));
  EXPECT_EQ(pair.LeftPick()->NumberOfCards(), 1);

  // The setters keep the pointer as given: one pick may sit on the right after being on the left,
  // and null is stored as is.
  pair.HereIsTheRightPick(a);
  pair.HereIsTheLeftPick(nullptr);
  EXPECT_EQ(pair.LeftPick(), nullptr);
  EXPECT_EQ(pair.RightPick(), a);
}

}  // namespace
