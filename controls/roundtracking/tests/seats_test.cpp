// The seat markers, the table of seven seats and the seat win/lose display.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "formstest.h"
#include "forms/hostwindow.h"
#include "testsupport.h"
#include "zorvanth/PlayerWinLose.h"
#include "zorvanth_test_support.h"

namespace {

using namespace zorvanth;
using forms::testing::Child;
using rt::testing::ErrorOf;
using zorvanth_test::Round;
using zorvanth_test::SeatRound;
using B = WinLoseButtonPossibilities;
using O = MelvoHandOutcomePossibilities;
using S = WinLoseSeatPossibilities;

// Each test gets its own HostWindow, which owns the controls placed on it.
struct Seats : ::testing::Test {
  forms::HostWindow host;

  // Places a display and reads an empty property bag. The tests below expect the state left after
  // that read, such as TrackRounds 10.
  PlayerWinLoseDisplay* Display() {
    auto* d = host.Place<PlayerWinLoseDisplay>("display", 0, 0);
    d->ReadProperties(forms::PropertyBag());
    return d;
  }
  // Reads the caption of the display's child label with this name.
  static std::string Text(const PlayerWinLoseDisplay& d, const char* label) {
    return Child<forms::Label>(d, label).Caption();
  }
};

// HalvexGoodies is a hidden singleton holding the pictures. A marker copies the picture for plus,
// minus or unknown. Any other type value, such as 7, is stored, but the previous picture stays.
TEST_F(Seats, AMarkerShowsThePictureOfItsType) {
  auto* marker = host.Place<PlayerWinLoseButton>("marker", 0, 0);
  HalvexGoodies& goodies = HalvexGoodies::Instance();
  EXPECT_EQ(goodies.Caption(), "Halvex GUI Goodies");
  EXPECT_FALSE(goodies.isVisible());
  EXPECT_EQ(goodies.imagePlusButton().Picture().size(), QSize(25, 20));
  marker->ButtonType(B::aPlusWinLoseButton);
  EXPECT_EQ(marker->Picture().toImage(), goodies.imagePlusButton().Picture().toImage());
  marker->ButtonType(B::aMinusWinLoseButton);
  EXPECT_EQ(marker->Picture().toImage(), goodies.imageMinusButton().Picture().toImage());
  marker->ButtonType(static_cast<B>(7));  // kept; the picture stays
  EXPECT_EQ(static_cast<int>(marker->ButtonType()), 7);
  EXPECT_EQ(marker->Picture().toImage(), goodies.imageMinusButton().Picture().toImage());
  marker->ButtonType(B::anUnknownWinLoseButton);
  EXPECT_EQ(marker->Picture().toImage(), goodies.imageEmptyPlayerButton().Picture().toImage());

  marker->ButtonType(B::aPlusWinLoseButton);
  forms::PropertyBag bag;
  marker->WriteProperties(bag);
  // The plus type is written as 1 under "ButtonType", and reading the bag back into a new marker
  // restores plus.
  EXPECT_EQ(bag.ReadProperty("ButtonType").ToLong(), 1);
  auto* again = host.Place<PlayerWinLoseButton>("again", 0, 0);
  again->ReadProperties(bag);
  EXPECT_EQ(again->ButtonType(), B::aPlusWinLoseButton);

  // The host is shown before clicking, and one click raises WasClicked once.
  QSignalSpy clicked(marker, &PlayerWinLoseButton::WasClicked);
  host.show();
  QTest::mouseClick(marker, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
}

// Clicks on seat 3 cycle plus, minus, empty, plus. After them the seat value is 1.
TEST_F(Seats, AClickedSeatStepsPlusMinusEmptyAndKeepsItsValueThroughAReset) {
  auto* seats = host.Place<PlayerWinLoseSeats>("seats", 0, 0);
  host.show();
  const B expected[] = {B::aPlusWinLoseButton, B::aMinusWinLoseButton, B::anUnknownWinLoseButton,
                        B::aPlusWinLoseButton};
  for (B b : expected) {
    QTest::mouseClick(&seats->Marker(3), Qt::LeftButton);
    EXPECT_EQ(seats->ButtonType(S::WinLoseSeat3), b);
  }
  EXPECT_EQ(seats->PlayerSeatValue(S::WinLoseSeat3), 1);
  seats->ResetYourSelf();
  EXPECT_EQ(seats->ButtonType(S::WinLoseSeat3), B::anUnknownWinLoseButton);
  // Reset cleared the marker but kept value 1, and the click steps from that value, so it gives
  // minus rather than plus.
  QTest::mouseClick(&seats->Marker(3), Qt::LeftButton);
  EXPECT_EQ(seats->ButtonType(S::WinLoseSeat3), B::aMinusWinLoseButton);

  // A value set to 3 or more steps to 1.
  seats->PlayerSeatValue(S::WinLoseSeat5, 4);
  QTest::mouseClick(&seats->Marker(5), Qt::LeftButton);
  EXPECT_EQ(seats->PlayerSeatValue(S::WinLoseSeat5), 1);

  // An out-of-range seat raises 340 when reading the type, but 9 for the value getter and setter.
  EXPECT_EQ(ErrorOf([&] { seats->ButtonType(S::WinLoseSeat8); }), 340);
  EXPECT_EQ(ErrorOf([&] { seats->PlayerSeatValue(S::noWinLoseSeat); }), 9);
  EXPECT_EQ(ErrorOf([&] { seats->PlayerSeatValue(S::WinLoseSeat8, 1); }), 9);
}

// Seats 2 and 4 won and seat 6 lost, so the markers are plus, plus, minus and the others are
// empty. The net of +1 shows as "Bias:01P".
TEST_F(Seats, ARoundMarksTheSeatsAndMovesTheBias) {
  auto* d = Display();
  d->HereIsAMelvoInformationBlock(
      SeatRound(5, 18, {{2, O::PlayerHandWon}, {4, O::PlayerHandWonByBreak}, {6, O::PlayerHandLost}}));
  const B after[] = {B::anUnknownWinLoseButton, B::aPlusWinLoseButton, B::anUnknownWinLoseButton,
                     B::aPlusWinLoseButton,    B::anUnknownWinLoseButton, B::aMinusWinLoseButton,
                     B::anUnknownWinLoseButton};
  for (int seat = 1; seat <= 7; ++seat) EXPECT_EQ(d->Seats().ButtonType(static_cast<S>(seat)), after[seat - 1]);
  EXPECT_EQ(Text(*d, "labelBias"), "Bias:01P");

  // Three wins and three losses leave the bias; pushes and blackjacks change no marker;
  // seats 8 to 10 are not read.
  d->HereIsAMelvoInformationBlock(SeatRound(5, 18,
                                            {{1, O::PlayerHandWon}, {3, O::PlayerHandWon}, {5, O::PlayerHandWon},
                                             {2, O::PlayerHandLost}, {4, O::PlayerHandLost}, {6, O::PlayerHandLost}}));
  // The bias carries over rounds: a net of 0 leaves it at 01P.
  EXPECT_EQ(Text(*d, "labelBias"), "Bias:01P");
  d->HereIsAMelvoInformationBlock(SeatRound(
      5, 18, {{1, O::PlayerHandPushes}, {2, O::PlayerHasBlackjack}, {8, O::PlayerHandLost}, {9, O::PlayerHandLost}}));
  // Seats 1 and 2 keep their markers from the previous round, since a push or a blackjack does not
  // change a marker.
  EXPECT_EQ(d->Seats().ButtonType(S::WinLoseSeat1), B::aPlusWinLoseButton);
  EXPECT_EQ(d->Seats().ButtonType(S::WinLoseSeat2), B::aMinusWinLoseButton);
  EXPECT_EQ(Text(*d, "labelBias"), "Bias:01P");
  for (int i = 0; i < 3; ++i) d->HereIsAMelvoInformationBlock(SeatRound(5, 18, {{7, O::PlayerHandLost}}));
  // Three losses at seat 7 move the bias from +1 to -2, which is shown as "02D". Six rounds have
  // now been counted: 1 + 1 + 1 + 3.
  EXPECT_EQ(Text(*d, "labelBias"), "Bias:02D");
  EXPECT_EQ(Text(*d, "labelRoundsCounted"), "Round:06");
}

TEST_F(Seats, TheCounterLabelsAfterAReset) {
  auto* d = Display();
  EXPECT_EQ(Text(*d, "labelUPcardData"), "UP:00");
  EXPECT_EQ(Text(*d, "labelRoundsCounted"), "Round:00");
  EXPECT_EQ(Text(*d, "labelBreakCount"), "BRK:00");
  EXPECT_EQ(Text(*d, "labelBias"), "Bias:00");
  // Upcard 10 counts as high and 22 as a break, so all three counters become 01.
  d->HereIsAMelvoInformationBlock(Round(10, 22));
  EXPECT_EQ(Text(*d, "labelUPcardData"), "UP:01");
  EXPECT_EQ(Text(*d, "labelRoundsCounted"), "Round:01");
  EXPECT_EQ(Text(*d, "labelBreakCount"), "BRK:01");
  // Upcard 9 and total 21 count for neither, so UP and BRK stay at 01.
  d->HereIsAMelvoInformationBlock(Round(9, 21));
  EXPECT_EQ(Text(*d, "labelUPcardData"), "UP:01");
  EXPECT_EQ(Text(*d, "labelBreakCount"), "BRK:01");
  // Adds 121 rounds for 123 in all. The label pads to two digits but shows three when needed.
  for (int i = 2; i < 123; ++i) d->HereIsAMelvoInformationBlock(Round(2, 17));
  EXPECT_EQ(Text(*d, "labelRoundsCounted"), "Round:123");

  d->Seats().ButtonType(S::WinLoseSeat4, B::aPlusWinLoseButton);
  d->Seats().PlayerSeatValue(S::WinLoseSeat4, 2);
  // Reset clears the labels and markers but keeps the seat value and the round list. A null block
  // raises 91.
  d->ResetYourSelf();
  EXPECT_EQ(Text(*d, "labelRoundsCounted"), "Round:00");
  EXPECT_EQ(Text(*d, "labelBias"), "Bias:00");
  EXPECT_EQ(d->Seats().ButtonType(S::WinLoseSeat4), B::anUnknownWinLoseButton);
  EXPECT_EQ(d->Seats().PlayerSeatValue(S::WinLoseSeat4), 2);
  EXPECT_EQ(d->NumberOfRounds(), 123);  // the round list is never emptied
  EXPECT_EQ(ErrorOf([&] { d->HereIsAMelvoInformationBlock(nullptr); }), 91);
}

// An empty tally floods the bar to 0. The blackjack weighs as 22, so 21 and 22 average 21.5. The
// unknown hand and the out-of-range value 24 are left out of the average.
TEST_F(Seats, TheHandTallyWeighsABlackjack22) {
  auto* d = Display();
  d->DisplayEndingTotalBar();
  EXPECT_EQ(d->Bar().FloodPercent(), 0);
  using H = PlayerHandTotalPossibilities;
  for (H h : {H::aPlayerHandOf21, H::aPlayerHandBlackjack, H::anUnknownPlayerHandTotal, static_cast<H>(24)})
    d->aHandOfHappened(h);
  EXPECT_FLOAT_EQ(d->Average(), 21.5f);
  d->DisplayEndingTotalBar();
  EXPECT_EQ(d->Bar().FloodPercent(), 75);
  d->aHandOfHappened(H::aPlayerHandBreakOccured);
  // A break is tallied at 23 and the blackjack at 22. Asking for 24 raises 9.
  EXPECT_EQ(d->HandOccurances(23), 1);
  EXPECT_EQ(d->HandOccuranceValue(22), 1);
  EXPECT_EQ(d->HandOccurances(19), 0);
  EXPECT_EQ(ErrorOf([&] { d->HandOccurances(24); }), 9);
  d->ResetYourSelf();
  EXPECT_EQ(d->HandOccurances(21), 1);  // the tally outlives a reset
}

// The combo starts hidden at index 1, which gives 10 tracked rounds. Each click on the rounds
// label toggles it. Index 4 gives 40, and the rounds label stays "Round:00".
TEST_F(Seats, TheRoundsLabelTogglesTheTrackRoundsChoiceWhichChangesNothingShown) {
  auto* d = Display();
  auto& combo = Child<forms::ComboBox>(*d, "comboTrackRounds");
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_EQ(d->TrackRounds(), 10);
  EXPECT_TRUE(combo.isHidden());
  host.show();
  auto& rounds = Child<forms::Label>(*d, "labelRoundsCounted");
  QTest::mouseClick(&rounds, Qt::LeftButton);
  EXPECT_FALSE(combo.isHidden());
  combo.ListIndex(4);
  EXPECT_EQ(d->TrackRounds(), 40);
  EXPECT_EQ(Text(*d, "labelRoundsCounted"), "Round:00");
  QTest::mouseClick(&rounds, Qt::LeftButton);
  EXPECT_TRUE(combo.isHidden());

  // A click on the bar raises PanelWasClicked once.
  QSignalSpy panel(d, &PlayerWinLoseDisplay::PanelWasClicked);
  QTest::mouseClick(&d->Bar(), Qt::LeftButton);
  EXPECT_EQ(panel.count(), 1);
}

}  // namespace
