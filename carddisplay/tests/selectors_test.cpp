// The suit and option selectors driven as a user and a host drive them: the cut card's
// seat label, the dealer-card options' lets and events, and the suit buttons' presses.
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "forms/hostwindow.h"
#include "formstest.h"
#include "rt/msgbox.h"
#include "tessivar/SuitSelectors.h"
#include "testsupport.h"

namespace {

using namespace tessivar;
using forms::testing::Child;
using forms::testing::Element;

// Every fixture gets a 600 x 400 host; only tests that click call Show.
struct OnAHost : ::testing::Test {
  forms::HostWindow host;
  OnAHost() { host.resize(600, 400); }
  void Show() {
    host.show();
    // A mouse click reaches a control only once the window is exposed. A failed ASSERT here
    // returns only from Show, not from the test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }
};

using ShuffleCardTest = OnAHost;

TEST_F(ShuffleCardTest, ShowsASeatAboveZeroAndKeepsItForZero) {
  auto* card = host.Place<ShuffleCard>("ShuffleCard1", 0, 0);
  auto& label = Child<forms::Label>(*card, "ShuffleCardPlayer");
  // The seat label starts hidden.
  EXPECT_FALSE(label.isVisibleTo(card));
  card->LabelTheShuffleCardAs(ShuffleCardPlayerPossibilities::CutCardToSeat3);
  EXPECT_EQ(label.Caption(), "3");
  EXPECT_TRUE(label.isVisibleTo(card));
  // Neither NoSeat nor -4 changes anything: the label keeps "3".
  card->LabelTheShuffleCardAs(ShuffleCardPlayerPossibilities::CutCardToNoSeat);
  card->LabelTheShuffleCardAs(static_cast<ShuffleCardPlayerPossibilities>(-4));
  EXPECT_EQ(label.Caption(), "3");
  // A two-digit seat is shown in full.
  card->LabelTheShuffleCardAs(ShuffleCardPlayerPossibilities::CutCardToSeat10);
  EXPECT_EQ(label.Caption(), "10");
}

struct DealerCardOptionsTest : OnAHost {
  DealerCardOptions* options = host.Place<DealerCardOptions>("DealerCardOptions1", 0, 0);
  // Each signal's values are recorded in order, converted to int, so vectors can be compared.
  std::vector<int> tracks, switches, visibly;
  DealerCardOptionsTest() {
    QObject::connect(options, &DealerCardOptions::DealerTrackChanged,
                     [this](TrackDealerPossibilities v) { tracks.push_back(static_cast<int>(v)); });
    QObject::connect(options, &DealerCardOptions::HolecardSwitchChanged,
                     [this](HolecardSwitchPossibilities v) { switches.push_back(static_cast<int>(v)); });
    QObject::connect(options, &DealerCardOptions::SwitchVisibilityChanged,
                     [this](bool v) { visibly.push_back(v ? 1 : 0); });
  }
  // The hole-card switch buttons are the elements of optHolecardSwitch, indexed by the switch
  // value.
  forms::OptionButton& Switch(int i) { return Element<forms::OptionButton>(*options, "optHolecardSwitch", i); }
};

TEST_F(DealerCardOptionsTest, SwitchHolecardTakesZeroToFourOnly) {
  // Neither 5 nor -1 is taken: the switch stays at neverSwitchHoleCards and nothing is reported.
  for (int bad : {5, -1}) {
    options->SwitchHolecard(static_cast<HolecardSwitchPossibilities>(bad));
    EXPECT_EQ(options->SwitchHolecard(), HolecardSwitchPossibilities::neverSwitchHoleCards) << bad;
  }
  EXPECT_TRUE(switches.empty());
  // Setting the switch selects button 2 and sets its caption.
  options->SwitchHolecard(HolecardSwitchPossibilities::SwitchHoleCardsExpectA910);
  EXPECT_EQ(options->SwitchHolecard(), HolecardSwitchPossibilities::SwitchHoleCardsExpectA910);
  EXPECT_TRUE(Switch(2).Value());
  EXPECT_EQ(Switch(2).Caption(), "Expect a 9/10");
  // The selected button reports like a click.
  EXPECT_EQ(switches, std::vector<int>{2});
}

TEST_F(DealerCardOptionsTest, UserClicksReportTheirIndexes) {
  Show();
  // Clicking element 3 of the dealer-track array reports track 3.
  QTest::mouseClick(&Element<forms::OptionButton>(*options, "optDealerTrack", 3), Qt::LeftButton);
  // Clicking button 4 reports 4 and sets SwitchHolecard to SwitchHoleCardsSeeA456.
  QTest::mouseClick(&Switch(4), Qt::LeftButton);
  QTest::mouseClick(&Child<forms::CheckBox>(*options, "chkVisibleSwitch"), Qt::LeftButton);
  EXPECT_EQ(tracks, std::vector<int>{3});
  EXPECT_EQ(switches, std::vector<int>{4});
  EXPECT_EQ(options->SwitchHolecard(), HolecardSwitchPossibilities::SwitchHoleCardsSeeA456);
  EXPECT_EQ(visibly, std::vector<int>{1});
  EXPECT_TRUE(options->SwitchHolecardVisibly());
  // Clearing the flag through the member reports 0 too, just as a click would.
  options->SwitchHolecardVisibly(false);
  EXPECT_FALSE(options->SwitchHolecardVisibly());
  EXPECT_EQ(visibly, (std::vector<int>{1, 0}));
}

struct CardSuitSelectorTest : OnAHost {
  CardSuitSelector* selector = host.Place<CardSuitSelector>("CardSuitSelector1", 0, 0);
  std::vector<int> raised;
  CardSuitSelectorTest() {
    QObject::connect(selector, &CardSuitSelector::SuitSelectionChanged,
                     [this](SuitWasSelectedPossibilities v) { raised.push_back(static_cast<int>(v)); });
  }
  // Suit buttons are indexed by the suit number: 0, 10, 20, 30 and 40.
  forms::RibbonButton& Button(int i) { return Element<forms::RibbonButton>(*selector, "buttonSuitSelector", i); }
};

TEST_F(CardSuitSelectorTest, PressingASuitRaisesItAndRaisingTheButtonRaisesNothing) {
  Show();
  // The first click presses button 40 and reports 40.
  QTest::mouseClick(&Button(40), Qt::LeftButton);
  EXPECT_EQ(raised, std::vector<int>{40});
  QTest::mouseClick(&Button(40), Qt::LeftButton);  // the button comes up
  EXPECT_EQ(raised, std::vector<int>{40});
}

// Button 0 raises no suit event; the only effect is one beep, counted by BeepCount.
TEST_F(CardSuitSelectorTest, TheWideButtonBeeps) {
  Show();
  int64_t beeps = rt::BeepCount();
  QTest::mouseClick(&Button(0), Qt::LeftButton);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_TRUE(raised.empty());
}

TEST_F(CardSuitSelectorTest, ForcedSelectionRaisesASuitAndBeepsForAnythingElse) {
  int64_t beeps = rt::BeepCount();
  // Suit 25 has no button, so it beeps once and raises nothing.
  selector->ForceButtonSelection(static_cast<SuitWasSelectedPossibilities>(25));
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_TRUE(raised.empty());
  // Spades reports 30 without another beep.
  selector->ForceButtonSelection(SuitWasSelectedPossibilities::SpadesWereSelected);
  EXPECT_EQ(raised, std::vector<int>{30});
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  // Which button shows pressed is left alone.
  for (int i : {0, 10, 20, 30, 40}) EXPECT_FALSE(Button(i).Value()) << i;
}

TEST_F(CardSuitSelectorTest, theSuitChangedPressesTheButtonOrRaisesTheArrayError) {
  // Hearts presses button 20 without raising SuitSelectionChanged.
  selector->theSuitChanged(SuitWasSelectedPossibilities::HeartsWereSelected);
  EXPECT_TRUE(Button(20).Value());
  EXPECT_TRUE(raised.empty());
  // There is no button 15, so the control array reports the element as missing.
  EXPECT_EQ(rt::testing::ErrorOf([&] { selector->theSuitChanged(static_cast<SuitWasSelectedPossibilities>(15)); }),
            forms::kControlArrayElementMissing);
}

TEST_F(OnAHost, VerticalSuitPanelReportsItsButtonsTopToBottom) {
  // The vertical panel has no button 0; its buttons are 10 to 40.
  auto* panel = host.Place<VerticalSuitPanel>("VerticalSuitPanel1", 0, 0);
  std::vector<int> raised;
  QObject::connect(panel, &VerticalSuitPanel::SuitSelectionChanged,
                   [&](VerticalSuitSelectionPossibilities v) { raised.push_back(static_cast<int>(v)); });
  Show();
  int lastTop = -1;
  for (int i : {10, 20, 30, 40}) {
    auto& b = Element<forms::RibbonButton>(*panel, "buttonSuitSelector", i);
    // Each button's y must be greater than the one before, so the order is top to bottom.
    EXPECT_GT(b.y(), lastTop);
    lastTop = b.y();
    QTest::mouseClick(&b, Qt::LeftButton);
  }
  EXPECT_EQ(raised, (std::vector<int>{10, 20, 30, 40}));
  // Spades is accepted, but NoSuitWasSelected has no button and raises the array error.
  panel->theSuitChanged(VerticalSuitSelectionPossibilities::VerticalSpadesWereSelected);
  EXPECT_EQ(rt::testing::ErrorOf([&] { panel->theSuitChanged(VerticalSuitSelectionPossibilities::NoSuitWasSelected); }),
            forms::kControlArrayElementMissing);
}

}  // namespace
