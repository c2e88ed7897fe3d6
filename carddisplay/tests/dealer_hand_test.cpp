// The dealer's hand: dealing into the row with its slides, the hole-card check with its
// waits and verdicts, erasing, the embedded reader's settings and the saved position.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "rt/msgbox.h"
#include "screenshot.h"
#include "tessivar/DealerDisplayCards.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

// Each test gets its own temporary start folder with WriteFaces run for Stuff/Cards.Bmp, a host
// window, and one dealer display that has read an empty property bag and built its card objects.
struct DealerOnAHost : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  DealerDisplayCards* dealer;

  DealerOnAHost() {
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    dealer = host.Place<DealerDisplayCards>("DealerDisplayCards1", 0, 0);
    dealer->ReadProperties(forms::PropertyBag());
    dealer->SetupCardObjects();
    // Setting up may log waits, so the log is cleared here and each test sees only the pauses its
    // own calls make.
    rt::ClearWaitLog();
  }
  // Looks up element i of the DealerCard control array; the tests use slots 1 to 12, with slot 1
  // at the right end of the row.
  aPlayingCard& Slot(int i) const { return forms::testing::Element<aPlayingCard>(*dealer, "DealerCard", i); }
  // Reports which face the slot's picPictureCard box is drawing, for comparison with Face(n).
  Shown Showing(int i) const { return ShownByBox(Slot(i), "picPictureCard"); }
  // Raw values run 102, 103 and so on, and return to 102 after 113, because of i % 12. Each call
  // starts again at i = 0, so Deal(5) followed by Deal(1) sends 102 to 106 and then 102 again.
  void Deal(int cards) {
    for (int i = 0; i < cards; ++i) dealer->HereIsADealerCard(MakeCard(static_cast<int16_t>(102 + i % 12)));
  }
  // The ace (or ten) up and the hole card face down.
  void UpAndHole(int16_t up, int16_t hole) {
    // The second MakeCard argument is the card's type. Type 1 is drawn face up and type 2 face
    // down, as FaceDownAndFaceUpByTheCardsType checks.
    dealer->HereIsADealerCard(MakeCard(up, 1));
    dealer->HereIsADealerCard(MakeCard(hole, 2));
    // Clearing the log here means the hole-card check's waits are compared from an empty log.
    rt::ClearWaitLog();
  }
};

// These are the PauseAndYield waits, in seconds, of every hole-card check that reaches a verdict:
// 1 + 0.5 + 0.5 + 1 + 0.5 + 1.5 = 5 s. A blackjack appends one more wait of 1 s.
const std::vector<double> kHoleCardWaits{1, 0.5, 0.5, 1, 0.5, 1.5};

}  // namespace

TEST_F(DealerOnAHost, TheRowSlidesBeforeTheSixthAndTheNinthCardOnly) {
  // The designed lefts in pixels, slot 1 rightmost; slots 9 to 12 each 72 further left.
  const int home[13] = {0, 498, 421, 349, 277, 205, 128, 128, 51, -21, -93, -165, -237};
  // Before any deal, each slot sits at its design left and at the common top of 38.
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(Slot(i).x(), home[i]) << i;
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(Slot(i).y(), 38) << i;

  // Five cards fit without sliding the row, so no wait is logged.
  Deal(5);
  EXPECT_TRUE(rt::WaitLog().empty());
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(Slot(i).isVisibleTo(dealer)) << i;
    EXPECT_EQ(Slot(i).x(), home[i]) << i;
  }
  EXPECT_FALSE(Slot(6).isVisibleTo(dealer));
  // Raw 102 shows Face(2) and raw 106 shows Face(6).
  EXPECT_EQ(Showing(1), Face(2));
  EXPECT_EQ(Showing(5), Face(6));

  // The sixth card slides slots 1 to 6 right by 72 pixels, and the slide logs two 1-second Pause
  // waits. Slot 6 then sits at 128 + 72 = 200, while slot 7 stays at its home of 128.
  Deal(1);
  EXPECT_EQ(Seconds(rt::WaitLog(), "Pause"), (std::vector<double>{1, 1}));
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Slot(i).x(), home[i] + 72) << i;
  EXPECT_EQ(Slot(6).x(), Slot(7).x() + 72);

  rt::ClearWaitLog();
  // The seventh and eighth cards land at home and cause no slide.
  Deal(2);
  EXPECT_TRUE(rt::WaitLog().empty());
  EXPECT_EQ(Slot(7).x(), home[7]);
  EXPECT_EQ(Slot(8).x(), home[8]);

  // The ninth card slides the row again. Slots 1 to 6 are now 144 from home (slot 1 at 642), and
  // slots 7 to 9 are 72 from home (slot 9 at -21 + 72 = 51).
  Deal(1);
  EXPECT_EQ(Seconds(rt::WaitLog(), "Pause"), (std::vector<double>{1, 1}));
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Slot(i).x(), home[i] + 144) << i;
  for (int i = 7; i <= 9; ++i) EXPECT_EQ(Slot(i).x(), home[i] + 72) << i;
  EXPECT_EQ(dealer->NumberOfDealerCards(), 9);
}

TEST_F(DealerOnAHost, FastPickupSlidesAndErasesWithoutPauses) {
  // With fast pickup, neither the slide on the sixth card nor the erase logs any wait.
  dealer->FastCardPickup(true);
  Deal(6);
  dealer->EraseYourCards();
  EXPECT_TRUE(rt::WaitLog().empty());
  EXPECT_EQ(dealer->NumberOfDealerCards(), 0);
}

TEST_F(DealerOnAHost, ErasingBringsSlotOneHomeAfterASlide) {
  Deal(6);
  rt::ClearWaitLog();
  dealer->EraseYourCards();
  // Erasing pauses 0.333 s once per card. Slot 1, which had slid to 570, returns to 498.
  EXPECT_EQ(Seconds(rt::WaitLog(), "Pause"), std::vector<double>(6, 0.333));
  EXPECT_EQ(dealer->NumberOfDealerCards(), 0);
  EXPECT_EQ(Slot(1).x(), 498);
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(Slot(i).isVisibleTo(dealer)) << i;
  // Nothing to erase: nothing happens.
  rt::ClearWaitLog();
  dealer->EraseYourCards();
  EXPECT_TRUE(rt::WaitLog().empty());
}

TEST_F(DealerOnAHost, ErasingAHandOfMoreCardsThanSlotsPassesOverTheMissingOnes) {
  // A bunch hands in more cards than there are slots; the ones beyond slot 12 have no
  // slot and no home place, and only their pause and their removal run.
  auto bunch = std::make_shared<ulvarine::BunchOfCards>();
  for (int i = 0; i < 60; ++i) bunch->HereIsACard(MakeCard(static_cast<int16_t>(102 + i % 12)));
  dealer->HereIsABunchOfDealerCards(bunch);
  // All 60 cards are kept, even though only 12 slots exist to draw them.
  ASSERT_EQ(dealer->NumberOfDealerCards(), 60);
  rt::ClearWaitLog();
  dealer->EraseYourCards();
  EXPECT_EQ(dealer->NumberOfDealerCards(), 0);
  EXPECT_EQ(Seconds(rt::WaitLog(), "Pause"), std::vector<double>(60, 0.333));
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(Slot(i).isVisibleTo(dealer)) << i;
  EXPECT_EQ(Slot(1).x(), 498);
}

TEST_F(DealerOnAHost, FaceDownAndFaceUpByTheCardsType) {
  // The up card 110 (type 1) shows Face(10). The hole card 301 (type 2) shows the face-down
  // picture until TurnUpYourCards draws it as Face(29).
  UpAndHole(110, 301);
  EXPECT_EQ(Showing(1), Face(10));
  EXPECT_EQ(Showing(2), Face(28));  // the face-down picture
  dealer->TurnUpYourCards();
  EXPECT_EQ(Showing(2), Face(29));
}

TEST_F(DealerOnAHost, ATenUpWithAnAceInTheHoleIsBlackjack) {
  // The up card is 413 and the hole card 201. The spies are attached after dealing, so they count
  // only the check's verdict.
  UpAndHole(413, 201);
  QSignalSpy has(dealer, &DealerDisplayCards::theDealerHasBlackjack);
  QSignalSpy hasNot(dealer, &DealerDisplayCards::theDealerDoesNotHaveBlackjack);
  struct Seen {
    QPoint hole;
    CardReaderLightPossibilities red;
  };
  std::vector<Seen> seen;
  {
    // The hook runs once per pump, which is seven times for the waits plus once for the redraw of
    // the turned card. It records where the hole card is and whether the red light is lit. Scoping
    // the hook inside the braces stops later pumps from adding entries.
    PumpHook hook([&] { seen.push_back({Slot(2).pos(), dealer->RedLightIs()}); });
    dealer->CheckYourHoleCard();
  }
  std::vector<double> waits = kHoleCardWaits;
  waits.push_back(1);  // before the blackjack is shown
  EXPECT_EQ(Seconds(rt::WaitLog(), "PauseAndYield"), waits);
  ASSERT_EQ(seen.size(), 8u);  // the seven waits and the redraw of the turned card
  // The hole card enters at the reader's corner, slides to its centre, and comes home.
  EXPECT_EQ(seen[0].hole, QPoint(375 + 38 - 3, 34 - 3));
  EXPECT_EQ(seen[1].hole, QPoint(375 + 38 - 19, 34 - 17));
  EXPECT_EQ(seen[4].red, CardReaderLightPossibilities::CardReaderRedLightIsOn);  // during the reading
  // By the seventh pump the card is back at slot 2's design place, (421, 38).
  EXPECT_EQ(seen[6].hole, QPoint(421, 38));
  EXPECT_EQ(Slot(2).pos(), QPoint(421, 38));
  EXPECT_EQ(dealer->RedLightIs(), CardReaderLightPossibilities::CardReaderRedLightIsOff);  // reset after
  EXPECT_EQ(has.count(), 1);
  EXPECT_EQ(hasNot.count(), 0);
  EXPECT_TRUE(dealer->BlackjackFlag());
  EXPECT_EQ(Showing(2), Face(15));  // turned face up
}

TEST_F(DealerOnAHost, AnAceUpWithANineInTheHoleIsNot) {
  // Ace 301 up and nine 109 in the hole. The fifth pump finds the green light lit, a single
  // theDealerDoesNotHaveBlackjack is raised, and the hole card is not turned.
  UpAndHole(301, 109);
  QSignalSpy has(dealer, &DealerDisplayCards::theDealerHasBlackjack);
  QSignalSpy hasNot(dealer, &DealerDisplayCards::theDealerDoesNotHaveBlackjack);
  std::vector<CardReaderLightPossibilities> green;
  {
    PumpHook hook([&] { green.push_back(dealer->GreenLightIs()); });
    dealer->CheckYourHoleCard();
  }
  EXPECT_EQ(Seconds(rt::WaitLog(), "PauseAndYield"), kHoleCardWaits);
  EXPECT_EQ(green[4], CardReaderLightPossibilities::CardReaderGreenLightIsOn);
  EXPECT_EQ(has.count(), 0);
  EXPECT_EQ(hasNot.count(), 1);
  EXPECT_FALSE(dealer->BlackjackFlag());
  EXPECT_EQ(Showing(2), Face(28));  // stays face down
  // An ace up with a ten is blackjack too.
  dealer->EraseYourCards();
  UpAndHole(101, 212);
  dealer->CheckYourHoleCard();
  EXPECT_TRUE(dealer->BlackjackFlag());
  EXPECT_EQ(has.count(), 1);
}

TEST_F(DealerOnAHost, AHostCallDuringTheReadingLeavesTheHandIntact) {
  UpAndHole(110, 401);
  auto up = dealer->IndividualCard(1), hole = dealer->IndividualCard(2);
  int calls = 0;
  QSignalSpy has(dealer, &DealerDisplayCards::theDealerHasBlackjack);
  {
    // A host handler reaches the display while the hole card is under the reader.
    PumpHook hook([&] {
      // On the second pump, while the card is under the reader, the host calls two members of the
      // display in the middle of the check. The check still ends with its own verdict, with both
      // card objects unchanged and the hole card back at home.
      if (++calls == 2) {
        dealer->DisplayTheUpCard();
        dealer->DealerHasNoBlackjack();
      }
    });
    dealer->CheckYourHoleCard();
  }
  EXPECT_EQ(has.count(), 1);
  EXPECT_EQ(dealer->NumberOfDealerCards(), 2);
  EXPECT_EQ(dealer->IndividualCard(1), up);
  EXPECT_EQ(dealer->IndividualCard(2), hole);
  EXPECT_EQ(Slot(2).pos(), QPoint(421, 38));
}

TEST_F(DealerOnAHost, AnUpCardOfSevenShowsTheBoxAndRaises100102) {
  // The scripted service records each message box instead of showing it.
  auto boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::InstallMessageBoxes(boxes);
  UpAndHole(207, 110);
  // The green light is lit beforehand so the test can show the failed check leaves it as it was.
  dealer->TurnGreenLightOn();
  // The error starts out with number 0, so if nothing is thrown the Number check fails.
  rt::RuntimeError error(0, "", "");
  try {
    dealer->CheckYourHoleCard();
  } catch (const rt::RuntimeError& e) {
    error = e;
  }
  EXPECT_EQ(error.Number(), 100102);
  EXPECT_EQ(error.Description(), "when Checking the Holecard, Upcard was found to be:  7");
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "Holecard Check Upcard Error");
  EXPECT_EQ(boxes->Shown()[0].buttons, rt::MsgButtons::OKOnly);
  // The hole card stays at the reader's centre and the lights as they were.
  EXPECT_EQ(Slot(2).pos(), QPoint(375 + 38 - 19, 34 - 17));
  EXPECT_EQ(dealer->GreenLightIs(), CardReaderLightPossibilities::CardReaderGreenLightIsOn);
  // The check stops after its first two waits (1 and 0.5), with the hole card still at the
  // reader's centre.
  EXPECT_EQ(Seconds(rt::WaitLog(), "PauseAndYield"), (std::vector<double>{1, 0.5}));
}

TEST_F(DealerOnAHost, FastPickupDoesNotShortenTheHoleCardCheck) {
  // Fast pickup shortens slides and erasing only; the hole-card check still logs all six waits.
  dealer->FastCardPickup(true);
  UpAndHole(301, 305);
  dealer->CheckYourHoleCard();
  EXPECT_EQ(Seconds(rt::WaitLog(), "PauseAndYield"), kHoleCardWaits);
}

TEST_F(DealerOnAHost, TheReadersStatusVisibilityAndSettings) {
  struct Case {
    CardReaderStatusPossibilities status;
    bool visible;
  };
  // Invisible is listed twice so that going back from TurnedOff to Invisible is checked as well.
  // TurnedOff keeps the reader visible.
  for (Case c : {Case{CardReaderStatusPossibilities::CardReaderInvisible, false},
                 Case{CardReaderStatusPossibilities::CardReaderTurnedOff, true},
                 Case{CardReaderStatusPossibilities::CardReaderInvisible, false},
                 Case{CardReaderStatusPossibilities::CardReaderVisible, true}}) {
    dealer->CardReaderStatus(c.status);
    EXPECT_EQ(dealer->CardReaderStatus(), c.status);
    EXPECT_EQ(dealer->CardReaderVisibility(), c.visible);
  }
  dealer->CardReaderBorder(false);
  EXPECT_FALSE(dealer->CardReaderBorder());
  dealer->CardReaderBorderColor(0x00FF0000u);
  EXPECT_EQ(dealer->CardReaderBorderColor(), 0x00FF0000u);
  dealer->CardReaderActivateButtonEnabled(false);
  EXPECT_FALSE(dealer->CardReaderActivateButtonEnabled());
  dealer->ToggleRedLight();
  EXPECT_EQ(dealer->RedLightIs(), CardReaderLightPossibilities::CardReaderRedLightIsOff);  // it was lit at load
}

// The reader loads at (375, 0). A position that is unchanged from its default is not written to
// the bag.
TEST_F(DealerOnAHost, TheReadersPositionIsSaved) {
  EXPECT_EQ(dealer->CardReaderLeft(), 375);
  EXPECT_EQ(dealer->CardReaderTop(), 0);
  forms::PropertyBag unchanged;
  dealer->WriteProperties(unchanged);
  EXPECT_FALSE(unchanged.Contains("CardReaderLeft"));

  QSignalSpy changed(dealer, &DealerDisplayCards::PropertyChanged);
  dealer->CardReaderLeft(200);
  dealer->CardReaderTop(12);
  // Each setter raises PropertyChanged once, in the order the setters are called.
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed[0][0].toString(), "CardReaderLeft");
  EXPECT_EQ(changed[1][0].toString(), "CardReaderTop");
  forms::PropertyBag bag;
  dealer->WriteProperties(bag);
  // A second display, placed 2500 further down, reads the saved bag and moves its CardReader child
  // to the saved place.
  auto* again = host.Place<DealerDisplayCards>("DealerDisplayCards2", 0, 2500);
  again->ReadProperties(bag);
  EXPECT_EQ(again->CardReaderLeft(), 200);
  EXPECT_EQ(again->CardReaderTop(), 12);
  EXPECT_EQ(forms::testing::Child<CardReader>(*again, "CardReader").pos(), QPoint(200, 12));
}

TEST_F(DealerOnAHost, ReplacingACardOfTheHand) {
  UpAndHole(110, 305);
  auto newHole = MakeCard(409, 1);
  // Setting the card in slot 2 replaces it in the hand and redraws the slot. 409 of type 1 shows
  // Face(51), and the hand still counts two cards.
  dealer->IndividualCard(2, newHole);
  EXPECT_EQ(dealer->IndividualCard(2), newHole);
  EXPECT_EQ(dealer->NumberOfDealerCards(), 2);
  EXPECT_EQ(Showing(2), Face(51));
  dealer->HereIsCard(1, MakeCard(101, 1));
  EXPECT_EQ(Showing(1), Face(1));
  // On a two-card hand, slot 9 raises SubscriptOutOfRange.
  EXPECT_EQ(ErrorOf([&] { dealer->HereIsCard(9, MakeCard(101)); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(dealer->IndividualCardKey("1"), nullptr);
  // Cards handed over in a bunch are not drawn.
  auto bunch = std::make_shared<ulvarine::BunchOfCards>();
  bunch->HereIsACard(MakeCard(102));
  // The bunch's card moves into the hand, which leaves the bunch with 0 cards and the hand with 3,
  // but slot 3 is not drawn.
  dealer->HereIsABunchOfDealerCards(bunch);
  EXPECT_EQ(dealer->NumberOfDealerCards(), 3);
  EXPECT_EQ(bunch->NumberOfCards(), 0);
  EXPECT_FALSE(Slot(3).isVisibleTo(dealer));
}

TEST_F(DealerOnAHost, WithoutSetUpTheTurnUpFailsAtTheFirstMissingSlot) {
  // This display never ran SetupCardObjects, so turning its cards up stops at the first slot the
  // control array lacks. A second call to SetupCardObjects succeeds too.
  auto* bare = host.Place<DealerDisplayCards>("DealerDisplayCards3", 0, 2500);
  EXPECT_EQ(ErrorOf([&] { bare->TurnUpYourCards(); }), forms::kControlArrayElementMissing);
  bare->SetupCardObjects();
  bare->SetupCardObjects();  // existing slots are no error
  EXPECT_EQ(ErrorOf([&] { bare->TurnUpYourCards(); }), 0);
}
