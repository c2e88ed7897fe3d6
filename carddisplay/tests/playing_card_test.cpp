// The playing-card control: what it draws through its engine, the picture clip it finds or
// is handed, the quarter turn, and the held card's turn in run mode.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <memory>

#include "forms/services.h"
#include "forms/units.h"
#include "rt/msgbox.h"
#include "rt/pump.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

// Builds a held card from a raw value and a card type, 1 unless given; the tests read the raw
// value's hundreds as the suit and the rest as the value, so 203 is suit 2, value 3.
std::shared_ptr<ulvarine::playCard> Card(int16_t raw, int16_t type = 1) {
  auto c = std::make_shared<ulvarine::playCard>();
  c->RawValue(raw);
  c->CardType(type);
  return c;
}

// Restores rt's event pump (the test main's Qt pump) when it goes.
struct PumpGuard {
  // Runs when the test that replaced the pump ends, so a handler that captured that test's locals
  // is not left installed for later tests.
  ~PumpGuard() { forms::InstallQtServices(); }
};

}  // namespace

// InitProperties alone gives value 1 and a 64 by 90 control but leaves the box empty; only the
// redisplay, in the fixture's run-mode host, finds the shared clip and draws cell 1.
TEST_F(PlayingCardOnAHost, ANewCardHoldsTheAceOfClubsAndShowsNothingYet) {
  card->InitProperties();
  EXPECT_EQ(card->Value(), 1);
  EXPECT_EQ(card->size(), QSize(64, 90));
  EXPECT_TRUE(Box(0).Picture().Empty());
  card->ReDisplayCardImage();  // run mode: the shared clip is found
  EXPECT_EQ(Showing(), Face(1));
}

TEST_F(PlayingCardOnAHost, AHeldCardIsDrawnFromItsRawValue) {
  card->FindAPictureClip();
  struct Case {
    int16_t raw;
    int cell;
  };
  // The cases fit cell = 14 × (suit − 1) + value: 203 gives 14 + 3 = 17, 413 gives 42 + 13 = 55
  // and 312 gives 28 + 12 = 40.
  for (Case c : {Case{203, 17}, Case{413, 55}, Case{312, 40}, Case{101, 1}}) {
    card->HereIsACard(Card(c.raw));
    EXPECT_EQ(Showing(), Face(c.cell)) << c.raw;
  }
  card->DrawThisCard();  // no argument: nothing
  EXPECT_EQ(Showing(), Face(1));
  // A raw value passed in a variant draws like a held card: 111 is suit 1, value 11, so cell 11.
  card->DrawThisCard(rt::Variant(int16_t{111}));
  EXPECT_EQ(Showing(), Face(11));
  // Value 9 of suit 2 draws cell 14 + 9 = 23; MakeThisCard then changes the card without drawing,
  // so cell 23 stays.
  card->MakeAndDrawThisCard(9, 2);
  EXPECT_EQ(Showing(), Face(23));
  card->MakeThisCard(2, 2);
  EXPECT_EQ(Showing(), Face(23));
  // Suit 5 has no row among the clip's four, and the call raises 381 to the caller.
  EXPECT_EQ(ErrorOf([&] { card->MakeAndDrawThisCard(1, 5); }), 381);
}

TEST_F(PlayingCardOnAHost, DisplayCardOnlyBeeps) {
  card->FindAPictureClip();
  card->HereIsACard(Card(305));
  QRect before = Box(0).geometry();
  int64_t beeps = rt::BeepCount();
  // DisplayCard takes a position but only beeps once: raw 305 stays drawn at cell 28 + 5 = 33, and
  // the box keeps its geometry.
  card->DisplayCard(10, 10);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_EQ(Showing(), Face(33));
  EXPECT_EQ(Box(0).geometry(), before);
}

TEST_F(PlayingCardOnAHost, TheBacksFollowCardBack) {
  card->HereIsACard(Card(107));
  QSignalSpy changed(card, &aPlayingCard::PropertyChanged);
  card->CardBack(3);
  EXPECT_EQ(Showing(), (Shown{}));  // no clip yet, no picture; the back changes nothing
  // A value of 0 draws a back, the one CardBack picks: with back 3 it is cell 14.
  card->Value(0);
  EXPECT_EQ(Showing(), Face(14));
  EXPECT_EQ(card->CardBack(), 3);
  // TheCardBacksShouldBe changes the back without redrawing; only the next Value(0) shows the new
  // back.
  card->TheCardBacksShouldBe(1);
  EXPECT_EQ(Showing(), Face(14));
  card->Value(0);
  EXPECT_EQ(Showing(), Face(42));
  // Face down and face up redraw at once, and face up returns to the cell that value 0 drew.
  card->DisplayFaceDown();
  EXPECT_EQ(Showing(), Face(28));
  card->DisplayFaceUp();
  EXPECT_EQ(Showing(), Face(42));
  // CardBack and Value each announce their own property name, in the order they were set.
  ASSERT_GE(changed.count(), 3);
  EXPECT_EQ(changed.at(0).at(0).toString(), "CardBack");
  EXPECT_EQ(changed.at(1).at(0).toString(), "Value");
}

TEST_F(PlayingCardOnAHost, SuitAndValueLetsBeforeAnyCardDrawWithoutFailing) {
  // Without a held card there is no card to lay out: the draw stands and nothing fails.
  card->Suit(2);
  card->Value(12);
  // Suit 2 and value 12 give cell 14 + 12 = 26 even with no card held.
  EXPECT_EQ(Showing(), Face(26));
  EXPECT_EQ(card->Suit(), 2);
  // OrvaneCardSuit reads back the same suit as Suit.
  EXPECT_EQ(card->OrvaneCardSuit(), 2);
  card->ReDisplayCardImage(rt::Variant(int16_t{28}));
  EXPECT_EQ(Showing(), Face(0));
}

TEST_F(PlayingCardOnAHost, TwoSidewaysTurnsGiveTheCardBack) {
  BuiltFaces faces;  // real faces, so the turn has something to turn
  card->FindAPictureClip();
  card->HereIsACard(Card(412));
  // Later checks compare against this upright picture; its width of 64 matches the control's
  // upright width.
  rt::Image upright = Box(0).Picture();
  ASSERT_EQ(upright.width, 64);

  // A quarter turn swaps width and height of both the control and the box.
  card->TurnTheCardSideWays();
  EXPECT_TRUE(card->CardHasBeenTurnedSideways());
  EXPECT_EQ(card->size(), QSize(90, 64));
  EXPECT_EQ(Box(0).size(), QSize(90, 64));
  // The scratch box keeps the upright card; the card's top edge is now its left edge.
  EXPECT_EQ(Box(1).Picture(), upright);
  // Turned point (x, y) comes from upright point (63 − y, x): (0, 0) from (63, 0), and (89, 63)
  // from (0, 89).
  EXPECT_EQ(Box(0).Point(0, 0), Box(1).Point(63, 0));
  EXPECT_EQ(Box(0).Point(89, 63), Box(1).Point(0, 89));

  // The second turn restores the upright picture and size.
  card->TurnTheCardSideWays();
  EXPECT_FALSE(card->CardHasBeenTurnedSideways());
  EXPECT_EQ(card->size(), QSize(64, 90));
  EXPECT_EQ(Box(0).Picture(), upright);
  // Point reports an OLE colour, so each sampled upright pixel goes through ToOleColor before
  // comparing; the grid samples every 5th column of every 7th row.
  for (int y = 0; y < 90; y += 7)
    for (int x = 0; x < 64; x += 5) ASSERT_EQ(Box(0).Point(x, y), static_cast<int32_t>(forms::ToOleColor(QColor(upright.At(x, y))))) << x << "," << y;

  // StraightenYourCard on an upright card changes nothing; on a turned one it brings the card and
  // picture back upright.
  QSize before = card->size();
  card->StraightenYourCard();
  EXPECT_EQ(card->size(), before);
  card->TurnTheCardSideWays();
  card->StraightenYourCard();
  EXPECT_FALSE(card->CardHasBeenTurnedSideways());
  EXPECT_EQ(Box(0).Picture(), upright);
}

TEST_F(PlayingCardOnAHost, ADoubleDownCardIsDrawnTurnedWhileTheFlagStaysDown) {
  BuiltFaces faces;
  card->FindAPictureClip();
  auto doubled = Card(309, 3);
  card->HereIsACard(doubled);
  // Type 3 is drawn turned inside the box while the control keeps its upright size and the turned
  // flag stays false; the card itself is marked face up turned.
  card->ReDisplayCardImage();
  EXPECT_EQ(doubled->CardVisibility(), ulvarine::CardVisibilityPossibilities::CardIsFaceUPTurned);
  EXPECT_EQ(Box(0).size(), QSize(90, 64));
  EXPECT_FALSE(card->CardHasBeenTurnedSideways());
  EXPECT_EQ(card->size(), QSize(64, 90));

  // For type 2, handing the card in marks it as not existing, and only the redisplay marks it face
  // down.
  auto plain = Card(309, 2);
  card->HereIsACard(plain);
  EXPECT_EQ(plain->CardVisibility(), ulvarine::CardVisibilityPossibilities::CardDoesntExist);
  card->ReDisplayCardImage();
  EXPECT_EQ(plain->CardVisibility(), ulvarine::CardVisibilityPossibilities::CardIsFaceDownNormally);
}

TEST_F(PlayingCardOnAHost, AtDesignTimeNoClipIsFoundAndNoCardIsLaidOut) {
  // With the host out of user mode the redisplay looks for no clip, so nothing is drawn and the
  // card's visibility stays as it was handed in.
  host.UserMode(false);
  auto doubled = Card(309, 3);
  card->HereIsACard(doubled);
  card->ReDisplayCardImage();
  EXPECT_TRUE(Box(0).Picture().Empty());
  EXPECT_EQ(doubled->CardVisibility(), ulvarine::CardVisibilityPossibilities::CardDoesntExist);
}

TEST_F(PlayingCardOnAHost, AHostClipIsKeptAndTheSharedOneIsNotLookedFor) {
  auto own = std::make_shared<forms::PictureClip>();
  // Handing a clip in loads the faces into it as 4 rows of 14, and the card then draws through it
  // without looking for the shared one.
  card->HereIsAPictureClip(own);
  EXPECT_EQ(own->Rows(), 4);
  EXPECT_EQ(own->Cols(), 14);
  card->Suit(1);
  card->Value(6);  // no shared clip: the host's clip draws
  EXPECT_EQ(Showing(), Face(6));
  EXPECT_EQ(own->ClipWidth(), 62);
}

TEST_F(PlayingCardOnAHost, APictureClipIsNeededOnlyWhenFiredUp) {
  QSignalSpy needed(card, &aPlayingCard::APictureClipIsNeeded);
  // Firing up raises the clip request signal exactly once.
  card->FireYourselfUp();
  EXPECT_EQ(needed.count(), 1);
}

TEST_F(PlayingCardOnAHost, MissingFacesReachTheCaller) {
  // Without the faces file both ways of getting a clip raise 53; a file that is there but holds no
  // picture raises 481 only when a draw needs it.
  std::filesystem::remove(folder.Path() / "Stuff/Cards.Bmp");
  EXPECT_EQ(ErrorOf([&] { card->FindAPictureClip(); }), 53);
  EXPECT_EQ(ErrorOf([&] { card->HereIsAPictureClip(std::make_shared<forms::PictureClip>()); }), 53);
  folder.WriteFile("Stuff/Cards.Bmp", "no picture");
  EXPECT_EQ(ErrorOf([&] { card->Value(3); }), 481);
}

TEST_F(PlayingCardOnAHost, EveryFindReadsTheFileAgainForAllCards) {
  // A second card shares the faces: after the file is rewritten and the other card finds again,
  // this card's redraw shows the new faces, so one shared clip is reloaded by each find.
  auto* other = host.Place<aPlayingCard>("PlayingCard2", 1200, 0);
  other->ReadProperties(forms::PropertyBag());
  card->MakeAndDrawThisCard(4, 1);
  card->FindAPictureClip();
  card->ReDisplayCardImage();
  EXPECT_EQ(Showing(), Face(4));
  WriteFaces(folder, "Stuff/Cards.Bmp", 2);
  other->FindAPictureClip();
  card->ReDisplayCardImage();
  EXPECT_EQ(Showing(), (Shown{2, 4}));
}

TEST_F(PlayingCardOnAHost, ResetGivesTheCardItsSizeAndHidesIt) {
  host.show();
  card->FindAPictureClip();
  // ResetThisCard undoes the turn: box and control are back to 64 by 90, and the card is hidden.
  card->TurnTheCardSideWays();
  card->ResetThisCard();
  EXPECT_FALSE(card->Extender().Visible());
  EXPECT_EQ(Box(0).size(), QSize(64, 90));
  EXPECT_EQ(card->size(), QSize(64, 90));
}

TEST_F(PlayingCardOnAHost, MovesAndTheBoxesBackColour) {
  card->FindAPictureClip();
  // Move places the box; RepositionCard and HereIsYourData leave it where Move put it.
  card->Move(5, 7);
  EXPECT_EQ(Box(0).pos(), QPoint(5, 7));
  card->RepositionCard(3, 3);
  EXPECT_EQ(Box(0).pos(), QPoint(5, 7));
  card->HereIsYourData(1, 2, 3, 4, 5);
  EXPECT_EQ(Box(0).pos(), QPoint(5, 7));
  // BackColor keeps the value as set, and Enabled passes on to the box.
  card->BackColor(0x000000FFu);
  EXPECT_EQ(card->BackColor(), 0x000000FFu);
  card->Enabled(false);
  EXPECT_FALSE(card->Enabled());
  EXPECT_FALSE(Box(0).Enabled());
  card->CreateDisplayCardValue(13);
  EXPECT_EQ(card->Value(), 2);
}

TEST_F(PlayingCardOnAHost, MembersOnTheBoxNeedTheEngineToHaveIt) {
  // No clip has been found here, so the engine has no box and both members raise 91.
  EXPECT_EQ(ErrorOf([&] { card->Move(1, 1); }), 91);
  EXPECT_EQ(ErrorOf([&] { card->Enabled(true); }), 91);
}

TEST_F(PlayingCardOnAHost, AHandlerRunByThePumpMayCallTheCardAgain) {
  PumpGuard guard;
  card->FindAPictureClip();
  card->HereIsACard(Card(110));
  int calls = 0;
  // The pump runs during the draw; its first call draws value 3 of suit 4 from inside that draw,
  // and the box ends on that card, 42 + 3 = 45, not on the held 110.
  rt::SetEventPump([&] {
    if (++calls == 1) card->MakeAndDrawThisCard(3, 4);  // re-enters the engine mid-draw
  });
  card->ReDisplayCardImage();
  EXPECT_GT(calls, 1);
  EXPECT_EQ(Showing(), Face(45));
}

TEST(PlayingCardLoad, TheScratchBoxComesWithTheSavedState) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  auto* card = host.Place<aPlayingCard>("PlayingCard1", 0, 0);
  card->InitProperties();
  EXPECT_EQ(ErrorOf([&] { card->TurnTheCardSideWays(); }), 340);  // no scratch box yet
  EXPECT_THROW(forms::testing::Element<forms::PictureBox>(*card, "picPictureCard", 1), std::runtime_error);
  // ReadProperties, even from an empty bag, creates the scratch box hidden, and WriteProperties
  // then writes nothing.
  card->ReadProperties(forms::PropertyBag());
  auto& scratch = forms::testing::Element<forms::PictureBox>(*card, "picPictureCard", 1);
  EXPECT_TRUE(scratch.isHidden());
  forms::PropertyBag bag;
  card->WriteProperties(bag);
  EXPECT_TRUE(bag.Empty());
}
