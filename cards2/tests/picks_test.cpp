/*
 * Tests the pick classes, which pass their card work on to a bunch they hold. The first kind is
 * checked for cutting, moving, sorting, inserting, taking, stacking and shuffling, for its refusal
 * of GiveMeTheseCards, and for its drops; pairs of picks are checked as well. The second kind adds
 * drops taken from the bottom, riffling off the bottom card, and a pick size whose setting empties
 * the pick. The last test checks that GamingCards2 sends each place to its shoe, table or discard
 * container, and that a place it does not know gives nothing.
 */
#include <gtest/gtest.h>

#include "rt/msgbox.h"
#include "sandrevel_test_support.h"

using namespace sandrevel;
using namespace sandrevel::testing;

namespace {

// Builds a pick with cards of these raw values, top first.
std::shared_ptr<aPickOfCards> Pick(const V& raws) {
  auto p = std::make_shared<aPickOfCards>();
  for (int16_t r : raws) p->HereIsACard(Card(r));
  return p;
}

TEST(Pick, PassesEveryMemberToItsBunch) {
  auto pick = Pick({1, 2, 3, 4, 5});
  // Cutting two sends 1 and 2 from the top to the bottom.
  pick->CutTheCards(2);
  EXPECT_EQ(Raws(*pick), (V{3, 4, 5, 1, 2}));
  pick->MoveCard(1, 3);
  EXPECT_EQ(Raws(*pick), (V{4, 3, 5, 1, 2}));
  pick->SortYourself(SortOrderPossibilities::SortYourCardsDescendingly);
  EXPECT_EQ(Raws(*pick), (V{1, 2, 3, 4, 5}));
  // Inserting after place 5, the last card, puts 9 at the bottom; inserting at place 1 puts 8 on
  // top.
  pick->InsertCardAfter(Card(9), 5);
  pick->InsertCardAt(Card(8), 1);
  EXPECT_EQ(Raws(*pick), (V{8, 1, 2, 3, 4, 5, 9}));
  // The top card is taken out of the pick as well as returned.
  EXPECT_EQ(pick->SnatchTheTopCard()->RawValue(), 8);
  auto top = pick->TakeCardsOffTheTop(2);  // a collection, never a pick
  EXPECT_EQ(Raws(*top), (V{1, 2}));
  EXPECT_EQ(dynamic_cast<aPickOfCards*>(top.get()), nullptr);
  EXPECT_EQ(ErrorOf([&] { pick->Item(9); }), 9);  // the bunch's errors reach the caller
  auto giver = Bunch2({24, 25});
  // The giver's cards go on top of 3 4 5 9, and the giver is left empty.
  pick->StackThisBunchOfCardsToOurCards(giver);
  EXPECT_EQ(Raws(*pick), (V{24, 25, 3, 4, 5, 9}));
  EXPECT_EQ(giver->NumberOfCards(), 0);
  ScriptDraws("sandrevel", {6, 6, 6, 6, 6, 6});
  pick->RandomlyOrderYourCards();
  // Six cards, each moved bottom to top six times, come back to the order they started in.
  EXPECT_EQ(Raws(*pick), (V{24, 25, 3, 4, 5, 9}));  // the bottom card to the top six times
}

TEST(Pick, GiveMeTheseCardsShowsItsBoxOnceAndGivesNothing) {
  auto boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::InstallMessageBoxes(boxes);
  auto pick = Pick({1, 2, 3});
  // The call goes through the base pointer, and the pick's own box is shown once.
  std::shared_ptr<aBunchOfCards2> asBunch = pick;
  EXPECT_EQ(asBunch->GiveMeTheseCards(2, 1), nullptr);
  EXPECT_EQ(Raws(*pick), (V{1, 2, 3}));
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "GiveMeTheseCards invalid in this context");
  EXPECT_EQ(boxes->Shown()[0].title, "Sandrevel");
  EXPECT_EQ(boxes->Shown()[0].Style(), 0);  // OK only, no icon
}

TEST(Pick, NextDropAddsABlankCard) {
  auto pick = Pick({});
  // On an empty pick, the drop adds one blank card whose CardInDeck is 1.
  auto drop = pick->GiveMeNextDropOfCards();
  ASSERT_EQ(pick->NumberOfCards(), 1);
  EXPECT_EQ(pick->Item(1)->CardInDeck(), 1);
  // The drop's first card is the same object as the pick's, not a copy.
  EXPECT_EQ(drop->Item(1), pick->Item(1));  // the drop works on the pick's own cards
}

TEST(Pick, HandsOverItsListAndPairsKeepThePicksGiven) {
  auto pick = Pick({1, 2, 3});
  // Handing over the list empties the pick.
  auto list = pick->GiveMeYourCardCollection();
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(pick->NumberOfCards(), 0);

  aPairOfPicks pair;
  // A new pair starts with two distinct empty picks.
  ASSERT_NE(pair.LeftPick(), nullptr);
  EXPECT_NE(pair.LeftPick(), pair.RightPick());
  EXPECT_EQ(pair.LeftPick()->NumberOfCards(), 0);
  auto left = Pick({1});
  auto right = Pick({2});
  // The pair keeps the very picks it is given, not copies.
  pair.HereAreTwoPicks(left, right);
  EXPECT_EQ(pair.LeftPick(), left);
  EXPECT_EQ(pair.RightPick(), right);
  // Only the right pick is replaced, so both sides can hold the same pick.
  pair.HereIsTheRightPick(left);
  EXPECT_EQ(pair.RightPick(), left);
}

// ---------------------------------------------------------------- pick with drops

std::shared_ptr<aPickOfCards2> Pick2(const V& raws) {
  auto p = std::make_shared<aPickOfCards2>();
  for (int16_t r : raws) p->HereIsACard(Card(r));
  return p;
}

// A drop of n takes the bottom n cards in their order; 0 or a negative n takes nothing without
// error, and an n above the count raises 9 and leaves the pick whole.
TEST(PickWithDrops, NextDropTakesTheBottomCards) {
  struct Case {
    V start;
    int16_t drop;
    V dropped, left;
    int32_t error = 0;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5}, 2, {4, 5}, {1, 2, 3}},
      {{1, 2, 3, 4, 5}, 5, {1, 2, 3, 4, 5}, {}},
      {{1, 2, 3, 4, 5}, 1, {5}, {1, 2, 3, 4}},
      {{1, 2, 3, 4, 5}, 0, {}, {1, 2, 3, 4, 5}},
      {{1, 2, 3, 4, 5}, -2, {}, {1, 2, 3, 4, 5}},
      {{1, 2, 3, 4, 5}, 6, {}, {1, 2, 3, 4, 5}, 9},
      // An empty pick has no card to drop: refused as a drop too large, not empty places.
      {{}, 1, {}, {}, 9},
      {{}, 0, {}, {}},
  };
  for (const auto& c : cases) {
    auto pick = Pick2(c.start);
    auto cards = pick->NewEnum();
    std::shared_ptr<aBunchOfCards2> drop;
    // The case's drop size is streamed so a failure shows which size it came from.
    EXPECT_EQ(ErrorOf([&] { drop = pick->NextDropOfCards(c.drop); }), c.error) << c.drop;
    if (c.error == 0) {
      EXPECT_EQ(Raws(*drop), c.dropped) << c.drop;
    }
    EXPECT_EQ(Raws(*pick), c.left) << c.drop;
  }
  auto pick = Pick2({1, 2, 3});
  auto bottom = pick->Item(3);
  // The dropped card is the same object that was the pick's bottom card.
  EXPECT_EQ(pick->NextDropOfCards(1)->Item(1), bottom);
}

TEST(PickWithDrops, RiffleOffTheBottomCard) {
  auto pick = Pick2({1, 2, 3});
  // Riffling takes the bottom card out and returns it; an empty pick returns nullptr and stays
  // empty.
  EXPECT_EQ(pick->RiffleOffTheBottomCard()->RawValue(), 3);
  EXPECT_EQ(Raws(*pick), (V{1, 2}));
  auto empty = Pick2({});
  EXPECT_EQ(empty->RiffleOffTheBottomCard(), nullptr);
  EXPECT_EQ(empty->NumberOfCards(), 0);
}

TEST(PickWithDrops, SettingThePickSizeStartsAnEmptyPick) {
  auto pick = Pick2(Numbers(1, 10));
  // A new pick starts with noPickCards, whatever cards were added.
  EXPECT_EQ(pick->PickSize(), PickSizePossibilities::noPickCards);
  // Setting any size, even the one already set, throws away every card held.
  pick->PickSize(PickSizePossibilities::HalfDeckPick);
  EXPECT_EQ(pick->NumberOfCards(), 0);
  EXPECT_EQ(pick->PickSize(), PickSizePossibilities::HalfDeckPick);
  pick->HereIsACard(Card(1));
  pick->PickSize(PickSizePossibilities::HalfDeckPick);  // the same size still empties it
  EXPECT_FALSE(pick->ThereAreCardsLeft());
  EXPECT_EQ(pick->GiveMeYourCards()->NumberOfCards(), 0);
}

TEST(PickWithDrops, PassesOnToItsBunch) {
  auto pick = Pick2({1, 2});
  // A first-library bunch can be added; its cards go below the pick's own.
  pick->HereAreSomeCards(Bunch1({3, 4}));
  EXPECT_EQ(Raws(*pick), (V{1, 2, 3, 4}));
  EXPECT_EQ(pick->Item(2)->RawValue(), 2);
  EXPECT_TRUE(pick->ThereAreAtLeastCardsLeft(4));
  EXPECT_FALSE(pick->ThereAreAtLeastCardsLeft(5));
  auto cards = pick->NewEnum();
  auto given = pick->GiveMeYourCards();
  // The bunch handed over enumerates as the pick's held cards did, and the pick is left empty.
  EXPECT_EQ(given->NewEnum(), cards);
  EXPECT_EQ(pick->NumberOfCards(), 0);
}

// ---------------------------------------------------------------- triple

TEST(Triple, EachPlaceGoesToItsContainer) {
  GamingCards2 places;
  // Places 0, 1, 2 and 5 all count 0 on a new object, and place 3 takes nothing.
  for (int32_t place : {0, 1, 2, 5})
    EXPECT_EQ(places.NumberOfCards(static_cast<WhereToPlaceTheCards>(place)), 0) << place;
  EXPECT_EQ(places.TakeCardsOffTheTop(static_cast<WhereToPlaceTheCards>(3), 2), nullptr);

  places.PutTheseCards(WhereToPlaceTheCards::InTheShoe, Bunch1({1, 2, 3, 4, 5}));
  // InTheShoe and Fromtheshoe name the same container.
  EXPECT_EQ(places.NumberOfCards(WhereToPlaceTheCards::Fromtheshoe), 5);
  EXPECT_EQ(places.NumberOfCards(WhereToPlaceTheCards::OnTheTable), 0);
  EXPECT_EQ(places.NumberOfCards(WhereToPlaceTheCards::InTheDiscardTray), 0);

  places.CutTheCards(WhereToPlaceTheCards::InTheShoe, 2);
  places.StripCardsIn(WhereToPlaceTheCards::InTheShoe, CardStripSpecifics::ReverseTheCards);
  // After the cut the shoe is 3 4 5 1 2; reversed, it becomes 2 1 5 4 3, and the top two are 2 and
  // 1.
  auto taken = places.TakeCardsOffTheTop(WhereToPlaceTheCards::Fromtheshoe, 2);
  EXPECT_EQ(Raws(taken->NewEnum()), (V{2, 1}));  // 3 4 5 1 2 reversed
  places.PutTheseCards(WhereToPlaceTheCards::InTheDiscardTray, taken);
  // Plugging 9 at place 1 of the discards 2 1 puts it after the first card, giving 2 9 1.
  places.PlugTheseCardsAt(Bunch2({9}), WhereToPlaceTheCards::FromTheDiscardTray, 1);
  EXPECT_EQ(Raws(places.GiveMeTheDisCards()->NewEnum()), (V{2, 9, 1}));
  // The shoe keeps the three cards left below the two taken.
  EXPECT_EQ(Raws(places.GiveMeTheShoeCards()->NewEnum()), (V{5, 4, 3}));

  // AssumeTheseCards is the table cards', whatever place the others name.
  places.AssumeTheseCards(Bunch1({7}));
  EXPECT_EQ(places.NumberOfCards(WhereToPlaceTheCards::OnTheTable), 1);
  EXPECT_EQ(places.GiveMeTheTableCards()->NumberOfCards(), 1);
  EXPECT_EQ(Raws(places.AssumeTheseCards()->NewEnum()), (V{7}));
  places.PutTheseCards(static_cast<WhereToPlaceTheCards>(7), Bunch1({1}));  // no place: nothing
  EXPECT_EQ(places.NumberOfCards(WhereToPlaceTheCards::OnTheTable), 1);
}

}  // namespace
