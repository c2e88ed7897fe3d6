// The player's hand: dealing into the diagonal slots, the double-down card turned after
// its delay, erasing one card or all, the home positions in the control's own units.
#include <gtest/gtest.h>

#include "tessivar/PlayerDisplayCards.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

// The fixture places the hand, loads it and sets up its card slots in that order, then clears the
// wait log so each test sees only its own waits.
struct PlayerOnAHost : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  PlayerDisplayCards* player;

  PlayerOnAHost() {
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    player = host.Place<PlayerDisplayCards>("PlayerDisplayCards1", 0, 0);
    player->ReadProperties(forms::PropertyBag());
    player->SetupCardObjects();
    rt::ClearWaitLog();
  }
  // Slots are elements 1 to 8 of the hand's PlayerCard array.
  aPlayingCard& Slot(int i) const { return forms::testing::Element<aPlayingCard>(*player, "PlayerCard", i); }
  Shown Showing(int i) const { return ShownByBox(Slot(i), "picPictureCard"); }
};

}  // namespace

TEST_F(PlayerOnAHost, TheControlsScaleAndTheSlotsHomesInWholeUnits) {
  EXPECT_EQ(player->size(), QSize(177, 263));
  EXPECT_EQ(player->ScaleMode(), forms::ScaleUnits::User);
  // 177 pixels over 16.116304 units and 263 over 15 make a unit about 10.98 pixels wide and 17.53
  // high, so slot 8's home of 9, 3 would be about 99, 53 pixels.
  EXPECT_FLOAT_EQ(player->ScaleWidth(), 16.116304f);
  EXPECT_FLOAT_EQ(player->ScaleHeight(), 15);
  // Designed in twips, recorded in whole units: slot 1 stands at 8, 160 pixels.
  EXPECT_EQ(Slot(1).pos(), QPoint(8, 160));
  EXPECT_EQ(Slot(8).pos(), QPoint(99, 48));
  // Row 0 is unused so the table is indexed by slot number.
  const int16_t homes[9][2] = {{0, 0}, {1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}, {7, 5}, {8, 4}, {9, 3}};
  for (int16_t i = 1; i <= 8; ++i) {
    EXPECT_EQ(player->HomeLeft(i), homes[i][0]) << i;
    EXPECT_EQ(player->HomeTop(i), homes[i][1]) << i;
  }
  // Slots 0, 9 and -1 have no home and fail with SubscriptOutOfRange.
  for (int16_t i : {0, 9, -1}) {
    EXPECT_EQ(ErrorOf([&] { player->HomeLeft(i); }), rt::err::SubscriptOutOfRange) << i;
    EXPECT_EQ(ErrorOf([&] { player->HomeTop(i); }), rt::err::SubscriptOutOfRange) << i;
  }
}

TEST_F(PlayerOnAHost, ThreeCardsGoToSlotsOneToThree) {
  for (int16_t raw : {101, 212, 305}) player->HereIsAPlayerCard(MakeCard(raw));
  EXPECT_EQ(player->NumberOfPlayerCards(), 3);
  const Shown shown[4] = {{}, Face(1), Face(26), Face(33)};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(Slot(i).isVisibleTo(player)) << i;
    EXPECT_EQ(Showing(i), shown[i]) << i;
  }
  EXPECT_FALSE(Slot(4).isVisibleTo(player));
  // Without a double-down card, dealing records no waits.
  EXPECT_TRUE(rt::WaitLog().empty());
}

TEST_F(PlayerOnAHost, ADoubleDownCardIsTurnedAfterHalfASecond) {
  player->HereIsAPlayerCard(MakeCard(110));
  player->HereIsAPlayerCard(MakeCard(201));
  // Card type 3 is the doubled card: it alone waits the half-second DelayTimer delay and is turned
  // sideways, its slot becoming 90 by 64.
  player->HereIsAPlayerCard(MakeCard(309, 3));
  ASSERT_EQ(rt::WaitLog().size(), 1u);
  EXPECT_EQ(rt::WaitLog()[0], (rt::WaitRecord{"DelayTimer", "Delay", 0.5}));
  EXPECT_TRUE(Slot(3).CardHasBeenTurnedSideways());
  EXPECT_EQ(Slot(3).size(), QSize(90, 64));
  EXPECT_FALSE(Slot(2).CardHasBeenTurnedSideways());
}

TEST_F(PlayerOnAHost, ErasingMovesEachCardHomeAndPausesUnlessFastPickup) {
  player->HereIsAPlayerCard(MakeCard(101));
  player->HereIsAPlayerCard(MakeCard(309, 3));
  rt::ClearWaitLog();
  player->EraseYourCards();
  // Each of the two cards sent home pauses 0.333 seconds.
  EXPECT_EQ(Seconds(rt::WaitLog(), "Pause"), (std::vector<double>{0.333, 0.333}));
  EXPECT_EQ(player->NumberOfPlayerCards(), 0);
  // Home in whole units of the scale: 1, 9 is 11, 158 pixels.
  EXPECT_EQ(Slot(1).pos(), QPoint(11, 158));
  EXPECT_FALSE(Slot(1).isVisibleTo(player));
  EXPECT_FALSE(Slot(2).isVisibleTo(player));
  EXPECT_FALSE(Slot(2).CardHasBeenTurnedSideways());  // straightened first

  player->FastCardPickup(true);
  EXPECT_TRUE(player->FastCardPickup());
  player->HereIsAPlayerCard(MakeCard(101));
  // With FastCardPickup set, moving the card to 40, 40 first shows that erasing hides it where it
  // stands instead of sending it home, and records no pause.
  Slot(1).Extender().Move(40, 40, Slot(1).Extender().Width(), Slot(1).Extender().Height());
  const QPoint standing = Slot(1).pos();
  rt::ClearWaitLog();
  player->EraseYourCards();
  EXPECT_TRUE(rt::WaitLog().empty());
  EXPECT_EQ(Slot(1).pos(), standing);  // vanishes where it stands
  EXPECT_FALSE(Slot(1).isVisibleTo(player));

  rt::ClearWaitLog();
  player->EraseYourCards();  // an empty hand: nothing
  EXPECT_TRUE(rt::WaitLog().empty());
}

TEST_F(PlayerOnAHost, EraseTopCardTakesTheLastCardOutOfTheHand) {
  auto a = MakeCard(101), b = MakeCard(202), c = MakeCard(303);
  for (auto& card : {a, b, c}) player->HereIsAPlayerCard(card);
  // EraseTopCard removes only the last card, leaving the first two cards and their slots as they
  // were.
  player->EraseTopCard();
  EXPECT_EQ(player->NumberOfPlayerCards(), 2);
  EXPECT_EQ(player->IndividualCard(1), a);
  EXPECT_EQ(player->IndividualCard(2), b);
  EXPECT_FALSE(Slot(3).isVisibleTo(player));
  EXPECT_TRUE(Slot(2).isVisibleTo(player));
  // The next card goes back to slot 3, and hand and slots agree.
  player->HereIsAPlayerCard(MakeCard(404));
  EXPECT_EQ(Showing(3), Face(46));
  EXPECT_EQ(Showing(1), Face(1));
  player->EraseTopCard();
  player->EraseTopCard();
  player->EraseTopCard();
  EXPECT_EQ(player->NumberOfPlayerCards(), 0);
  player->EraseTopCard();  // nothing left: the missing slot 0 ends it quietly
  EXPECT_EQ(player->NumberOfPlayerCards(), 0);
}

TEST_F(PlayerOnAHost, ANinthCardHasNoSlot) {
  auto bunch = std::make_shared<ulvarine::BunchOfCards>();
  for (int16_t i = 1; i <= 8; ++i) bunch->HereIsACard(MakeCard(static_cast<int16_t>(100 + i)));
  // Eight cards handed in as a bunch join the hand, but no slot is drawn.
  player->HereIsABunchOfPlayerCards(bunch);
  EXPECT_EQ(player->NumberOfPlayerCards(), 8);
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(Slot(i).isVisibleTo(player)) << i;  // not drawn
  // Drawing the last position shows only slot 8.
  player->DisplayThisCard(player->IndividualCard(8));
  EXPECT_TRUE(Slot(8).isVisibleTo(player));
  EXPECT_FALSE(Slot(7).isVisibleTo(player));
  // A ninth card fails with kControlArrayElementMissing, since the array has no slot 9.
  EXPECT_EQ(ErrorOf([&] { player->HereIsAPlayerCard(MakeCard(109)); }), forms::kControlArrayElementMissing);
}

TEST_F(PlayerOnAHost, ReplacingACardRedrawsItsSlot) {
  player->HereIsAPlayerCard(MakeCard(101));
  player->HereIsAPlayerCard(MakeCard(202));
  auto ten = MakeCard(110);
  // HereIsCard and the IndividualCard setter replace a card in place and redraw its slot, leaving
  // the count at 2.
  player->HereIsCard(2, ten);
  EXPECT_EQ(player->IndividualCard(2), ten);
  EXPECT_EQ(Showing(2), Face(10));
  player->IndividualCard(1, MakeCard(413));
  EXPECT_EQ(Showing(1), Face(55));
  EXPECT_EQ(player->NumberOfPlayerCards(), 2);
  // Position 9 is out of range, and a null card fails with ObjectNotSet.
  EXPECT_EQ(ErrorOf([&] { player->HereIsCard(9, MakeCard(101)); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { player->HereIsCard(1, nullptr); }), rt::err::ObjectNotSet);
  // A card set under a key is not read back by that key.
  player->IndividualCardKey("x", ten);
  EXPECT_EQ(player->IndividualCardKey("x"), nullptr);
}

TEST_F(PlayerOnAHost, TheFlagsAreKeptAndNothingIsSaved) {
  player->FastCardDeal(true);
  EXPECT_TRUE(player->FastCardDeal());
  forms::PropertyBag bag;
  player->WriteProperties(bag);
  // FastCardDeal is held only in memory, and WriteProperties leaves it out.
  EXPECT_FALSE(bag.Contains("FastCardDeal"));
  player->Terminate();
  EXPECT_EQ(player->NumberOfPlayerCards(), 0);  // the hand went with it
  EXPECT_THROW(Slot(1), std::runtime_error);    // and so did the slots
}
