/*
 * Checks aHandOfCards and BlackjackHandCards, hands that keep their cards in a held collection,
 * which can be shared with the caller and handed back. The sort and display settings and the total
 * of the plain hand are stored but not applied to the cards. The blackjack hand answers its totals
 * and outcomes from a summary that adding cards does not change; a reset starts a new empty
 * collection. Errors from the held collection, 9 for a position out of range and 91 when there is
 * no collection, reach the caller unchanged.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ulvarine/BlackjackHandCards.h"
#include "ulvarine/aHandOfCards.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::Card;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Raws;
using ulvarine::testing::RawsOf;
using V = std::vector<int16_t>;

namespace {

// ---- the hand of cards

TEST(HandOfCards, NewHandHoldsNothingAndStoresItsSettingsWithoutApplyingThem) {
  aHandOfCards hand;
  EXPECT_EQ(hand.NumberOfCards(), 0);
  EXPECT_EQ(hand.HandTotal(), 0);
  EXPECT_EQ(hand.AllCardsAre(), HandCardDisplayTypePossibilities::HandCardsAreDisplayedFaceUP);
  EXPECT_EQ(hand.CardSortOrder(), HandCardSortOrderPossibilities::HandCardsAreNotSorted);
  EXPECT_EQ(hand.CardDisplayOrder(), HandCardSortOrderPossibilities::HandCardsAreNotSorted);

  hand.HereIsACard(Card(113));  // king of clubs
  hand.HereIsACard(Card(201));  // ace of hearts
  hand.CardSortOrder(HandCardSortOrderPossibilities::HandCardsAreSortedDescendingly);
  hand.CardDisplayOrder(HandCardSortOrderPossibilities::HandCardsAreSortedAscendingly);
  // A value outside the named set is stored as given and read back unchanged.
  hand.AllCardsAre(static_cast<HandCardDisplayTypePossibilities>(123456));  // any value is kept
  EXPECT_EQ(Raws(hand), (V{113, 201}));
  // Adding cards does not update HandTotal, and neither sort setting reorders the cards.
  EXPECT_EQ(hand.HandTotal(), 0);
  EXPECT_EQ(static_cast<int32_t>(hand.AllCardsAre()), 123456);
  EXPECT_EQ(hand.CardSortOrder(), HandCardSortOrderPossibilities::HandCardsAreSortedDescendingly);
  EXPECT_EQ(hand.CardDisplayOrder(), HandCardSortOrderPossibilities::HandCardsAreSortedAscendingly);
}

TEST(HandOfCards, SharesTheCollectionItIsGivenAndHandsThatVeryObjectBack) {
  aHandOfCards hand;
  hand.CardSortOrder(HandCardSortOrderPossibilities::HandCardsAreSortedAscendingly);
  auto mine = Bunch({101, 102});
  hand.AssumeTheseCards(mine);
  mine->HereIsACard(Card(103));
  hand.HereIsACard(Card(104));
  EXPECT_EQ(Raws(*mine), (V{101, 102, 103, 104}));
  EXPECT_EQ(hand.NumberOfCards(), 4);

  std::shared_ptr<aBunchOfCards> back = hand.GiveMeYourBunchOfCards();
  // The same object the caller handed in comes back, and the hand starts a new, separate
  // collection.
  EXPECT_EQ(back, mine);
  EXPECT_EQ(Raws(*back), (V{101, 102, 103, 104}));
  EXPECT_EQ(hand.NumberOfCards(), 0);
  hand.HereIsACard(Card(105));  // the hand's new collection is its own
  EXPECT_EQ(back->NumberOfCards(), 4);
  // Handing over the cards leaves the sort setting as it was.
  EXPECT_EQ(hand.CardSortOrder(), HandCardSortOrderPossibilities::HandCardsAreSortedAscendingly);
}

TEST(HandOfCards, TakingTheTopCardLeavesTheSecond) {
  aHandOfCards hand;
  hand.HereIsACard(Card(101));
  hand.HereIsACard(Card(102));
  auto top = hand.TakeCardsOffTheTop(1);
  EXPECT_EQ(Raws(*top), (V{101}));
  EXPECT_EQ(Raws(hand), (V{102}));
}

// Every member that takes cards in, through the card-collection interface: none drops them.
TEST(HandOfCards, AsACardCollectionItKeepsEveryCardHandedIn) {
  auto hand = std::make_shared<aHandOfCards>();
  std::shared_ptr<aBunchOfCards> asBunch = hand;
  asBunch->HereIsACard(Card(103));
  asBunch->HereAreSomeCards(Bunch({104, 105}));
  asBunch->StackThisBunchOfCardsToOurCards(Bunch({101, 102}));
  // Trace: 103; then 104 and 105 at the bottom; then 101 and 102 stacked on top; 106 inserted at
  // position 3 gives 101, 102, 106, 103, 104, 105; then 107 plugged in.
  asBunch->InsertCardAt(Card(106), 3);
  asBunch->PlugTheseCardsAt(Bunch({107}), 6);
  EXPECT_EQ(Raws(*hand), (V{101, 102, 106, 103, 104, 105, 107}));
  asBunch->StripYourself(CardStripSpecifics::Small);
  EXPECT_EQ(Raws(*hand), (V{107, 103, 104, 105, 101, 102, 106}));
  // Snatching removes the top card, so NewEnum below lists only the six that remain.
  EXPECT_EQ(asBunch->SnatchTheTopCard()->RawValue(), 107);
  EXPECT_EQ(RawsOf(asBunch->NewEnum()), (V{103, 104, 105, 101, 102, 106}));
}

TEST(HandOfCards, ErrorsOfTheHeldCollectionAndOfAMissingOneReachTheCaller) {
  aHandOfCards hand;
  hand.HereIsACard(Card(101));
  // With one card held, position 2 is out of range and the collection's 9 reaches the caller.
  EXPECT_EQ(ErrorOf([&] { hand.Item(2); }), 9);

  hand.AssumeTheseCards(nullptr);
  const std::vector<std::pair<const char*, std::function<void()>>> members = {
      {"NumberOfCards", [&] { hand.NumberOfCards(); }},
      {"HereIsACard", [&] { hand.HereIsACard(Card(101)); }},
      {"Item", [&] { hand.Item(1); }},
      {"CutTheCards", [&] { hand.CutTheCards(1); }},
      {"TakeCardsOffTheTop", [&] { hand.TakeCardsOffTheTop(1); }},
      {"AssumeTheseCards get", [&] { hand.AssumeTheseCards(); }},
      {"NewEnum", [&] { hand.NewEnum(); }},
  };
  // With no collection held, each listed member raises 91 instead of failing in some other way.
  for (const auto& [name, call] : members) EXPECT_EQ(ErrorOf(call), 91) << name;
  // Assuming a new collection makes the hand work again.
  hand.AssumeTheseCards(Bunch({102}));
  EXPECT_EQ(Raws(hand), (V{102}));
}

// ---- the blackjack hand

void ExpectAllZeroAnswers(const BlackjackHandCards& hand) {
  EXPECT_EQ(hand.HardTotal(), 0);
  EXPECT_EQ(hand.SoftTotal(), 0);
  EXPECT_FALSE(hand.HasABJ());
  EXPECT_FALSE(hand.IsANatural());
  EXPECT_FALSE(hand.HasPlayedOut());
  EXPECT_FALSE(hand.IsASoftHand());
  EXPECT_FALSE(hand.TheHandBroke());
  EXPECT_EQ(hand.theHandResult(), HandOutcomeResultPossibilities::ThisHandHasPushed);
}

TEST(BlackjackHand, AnswersFromItsSummaryNotFromItsCards) {
  BlackjackHandCards hand;
  ExpectAllZeroAnswers(hand);
  EXPECT_EQ(hand.NumberOfCards(), 0);
  hand.HereIsACard(Card(101));  // an ace and a king: still no totals
  hand.HereIsACard(Card(313));
  EXPECT_EQ(hand.NumberOfCards(), 2);
  // An Ace and a King are held, yet every answer is still the empty one, since the summary is not
  // worked out from the cards.
  ExpectAllZeroAnswers(hand);
}

TEST(BlackjackHand, EnumeratesItsCardsFromTheTop) {
  BlackjackHandCards hand;
  hand.AppendThisBunchOfCardsToOurCards(Bunch({101, 102, 103}));
  EXPECT_EQ(RawsOf(hand.NewEnum()), (V{101, 102, 103}));
  EXPECT_EQ(hand.Item(2)->RawValue(), 102);
}

TEST(BlackjackHand, ResetGivesANewEmptyCollectionAndLeavesTheOldOneItsCards) {
  BlackjackHandCards hand;
  hand.AppendThisBunchOfCardsToOurCards(Bunch({101, 102, 103}));
  auto view = hand.AssumeTheseCards();
  // The reset swaps in a new collection, so view keeps the three old cards and does not see the
  // card added afterwards.
  hand.ResetYourData();
  EXPECT_EQ(hand.NumberOfCards(), 0);
  ExpectAllZeroAnswers(hand);
  EXPECT_EQ(Raws(*view), (V{101, 102, 103}));
  hand.HereIsACard(Card(104));
  EXPECT_EQ(view->NumberOfCards(), 3);
}

TEST(BlackjackHand, TakesAGivenCollectionsCardsAndSharesThem) {
  BlackjackHandCards hand;
  auto mine = Bunch({101});
  hand.AssumeTheseCards(mine);
  hand.HereIsACard(Card(102));
  mine->HereIsACard(Card(103));
  // Cards added through the hand or through mine land in the same collection.
  EXPECT_EQ(Raws(*mine), (V{101, 102, 103}));
  EXPECT_EQ(RawsOf(hand.NewEnum()), (V{101, 102, 103}));
}

TEST(BlackjackHand, ForwardsTheCollectionsErrorsAndGuards) {
  BlackjackHandCards hand;
  // An empty collection answers nullptr for position 1 instead of raising 9.
  EXPECT_EQ(hand.Item(1), nullptr);  // an empty collection answers no card
  hand.HereIsACard(Card(101));
  hand.Remove(0);  // below 1: ignored
  EXPECT_EQ(hand.NumberOfCards(), 1);
  EXPECT_EQ(ErrorOf([&] { hand.Item(2); }), 9);
  EXPECT_EQ(ErrorOf([&] { hand.Remove(2); }), 9);
  // A null collection to append is refused with 91.
  EXPECT_EQ(ErrorOf([&] { hand.AppendThisBunchOfCardsToOurCards(nullptr); }), 91);
}

}  // namespace
