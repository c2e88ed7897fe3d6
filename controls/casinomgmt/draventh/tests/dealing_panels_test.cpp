// The dealing settings panels: burn cards, card pickup, dealer cards and shoe plugs.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "draventh/DealingSettings.h"
#include "forms/checkbox.h"
#include "forms/hostwindow.h"
#include "forms/optionbutton.h"
#include "formstest.h"
#include "testsupport.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using forms::testing::Element;
using rt::testing::ErrorOf;

// Fixture with one of each dealing panel placed in a single shown host window; every change signal
// the tests check is appended to events in the order it fires, so a test can check both which
// signals fired and their order.
struct Dealing : ::testing::Test {
  forms::HostWindow host;
  BurnCardSettings* burn = host.Place<BurnCardSettings>("BurnCardSettings1", 0, 0);
  CardPickup* pickup = host.Place<CardPickup>("CardPickup1", 0, 1500);
  DealerCardsGO* dealer = host.Place<DealerCardsGO>("DealerCardsGO1", 2400, 0);
  ShoePlugSettings* plugs = host.Place<ShoePlugSettings>("ShoePlugSettings1", 2400, 1500);
  // Each event as "name value".
  std::vector<std::string> events;

  // Connects one change signal to a lambda that logs the name and the argument cast to int32_t, so
  // enum and bool arguments both print as numbers; selecting Burn1PerDeck, for example, logs
  // "Burncards 7". The control is the receiver context, so the connection ends with the control.
  template <class C, class E>
  void Record(C* control, void (C::*signal)(E&), const char* name) {
    QObject::connect(control, signal, control, [this, name](E& changedTo) {
      events.push_back(std::string(name) + " " + std::to_string(static_cast<int32_t>(changedTo)));
    });
  }
  // The member initialisers have already placed the panels, so every recorder is connected before
  // a test step runs; showing the host lets QTest clicks reach the buttons.
  void SetUp() override {
    Record(burn, &BurnCardSettings::BurnAfterChanged, "BurnAfter");
    Record(burn, &BurnCardSettings::NumberOfBurncardsChanged, "Burncards");
    Record(pickup, &CardPickup::Changed, "Pickup");
    Record(pickup, &CardPickup::HiLoPickupChanged, "HiLo");
    Record(dealer, &DealerCardsGO::Changed, "Dealer");
    Record(plugs, &ShoePlugSettings::NumberOfShoePlugsChanged, "Plugs");
    host.show();
  }
  static forms::OptionButton& Option(QWidget* control, const char* array, int element) {
    return Element<forms::OptionButton>(*control, array, element);
  }
};

// A host setting selects its button and raises one event, and setting the selected value again
// raises nothing; a user's click raises the event with the clicked index, but the getter keeps the
// host's last value.
TEST_F(Dealing, LetsSelectTheirButtonAndClicksReportWithoutStoring) {
  burn->NumberOfBurncards(BurnCardPossibilities::Burn1PerDeck);
  EXPECT_TRUE(Option(burn, "optBurnCards", 7).Value());
  EXPECT_EQ(Option(burn, "optBurnCards", 7).Caption(), "1 &Per-deck");
  plugs->NumberOfShoePlugs(ShoePlugPossibilities::DoNotPlug);
  EXPECT_EQ(Option(plugs, "optPlugCount", 0).Caption(), "&None");
  EXPECT_TRUE(Option(plugs, "optPlugCount", 0).Value());
  dealer->CardsGo(DealerCardsGoPossibilities::CardsGoByBreak);
  pickup->CardOrder(CardPickupOrderPossibilities::PickupLeftToRoght);
  // Selecting a selected button again reports nothing.
  dealer->CardsGo(DealerCardsGoPossibilities::CardsGoByBreak);
  // Burn1PerDeck is 7, DoNotPlug 0, CardsGoByBreak 3 and PickupLeftToRoght 1; the repeated CardsGo
  // call adds no entry.
  EXPECT_EQ(events, (std::vector<std::string>{"Burncards 7", "Plugs 0", "Dealer 3", "Pickup 1"}));
  events.clear();

  QTest::mouseClick(&Option(burn, "optBurnCards", 8), Qt::LeftButton);
  QTest::mouseClick(&Option(plugs, "optPlugCount", 5), Qt::LeftButton);
  QTest::mouseClick(&Option(dealer, "optDealerCards", 4), Qt::LeftButton);
  QTest::mouseClick(&Option(pickup, "optCardPickupOrder", 2), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"Burncards 8", "Plugs 5", "Dealer 4", "Pickup 2"}));
  EXPECT_EQ(burn->NumberOfBurncards(), BurnCardPossibilities::Burn1PerDeck);
  EXPECT_EQ(plugs->NumberOfShoePlugs(), ShoePlugPossibilities::NoPlugs);
  EXPECT_EQ(dealer->CardsGo(), DealerCardsGoPossibilities::CardsGoByBreak);
  EXPECT_EQ(pickup->CardOrder(), CardPickupOrderPossibilities::PickupLeftToRoght);
}

// Each case stores a value that has no button, then expects error 340 and reads the value back, so
// UtilizeHiLoPickup reads as -1; no button changes, so nothing is logged.
TEST_F(Dealing, AValueWithoutAButtonIsStoredBeforeTheError) {
  struct Case {
    const char* what;
    std::function<void()> let;
    std::function<int32_t()> get;
    int32_t value;
  };
  const Case cases[] = {
      {"CardOrder", [&] { pickup->CardOrder(CardPickupOrderPossibilities::UtilizeHiLoPickup); },
       [&] { return static_cast<int32_t>(pickup->CardOrder()); }, -1},
      {"NumberOfBurncards", [&] { burn->NumberOfBurncards(static_cast<BurnCardPossibilities>(9)); },
       [&] { return static_cast<int32_t>(burn->NumberOfBurncards()); }, 9},
      {"CardsGo", [&] { dealer->CardsGo(static_cast<DealerCardsGoPossibilities>(0)); },
       [&] { return static_cast<int32_t>(dealer->CardsGo()); }, 0},
      {"NumberOfShoePlugs", [&] { plugs->NumberOfShoePlugs(static_cast<ShoePlugPossibilities>(100000)); },
       [&] { return static_cast<int32_t>(plugs->NumberOfShoePlugs()); }, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf(c.let), 340);
    EXPECT_EQ(c.get(), c.value);
  }
  EXPECT_TRUE(events.empty());
}

// Unlike the option arrays, a click on a check box changes the stored flag as well as raising the
// event, so BurnAfter reads false after the click that logged "BurnAfter 0".
TEST_F(Dealing, TheBoxesStoreTheirStateBeforeReportingIt) {
  burn->BurnAfter(true);
  EXPECT_EQ(Child<forms::CheckBox>(*burn, "chkBurnAfter").Value(), 1);
  EXPECT_TRUE(burn->BurnAfter());
  QTest::mouseClick(&Child<forms::CheckBox>(*burn, "chkBurnAfter"), Qt::LeftButton);
  EXPECT_FALSE(burn->BurnAfter());
  QTest::mouseClick(&Child<forms::CheckBox>(*pickup, "chkHiLoPickup"), Qt::LeftButton);
  EXPECT_TRUE(pickup->HiLoPickup());
  EXPECT_EQ(events, (std::vector<std::string>{"BurnAfter 1", "BurnAfter 0", "HiLo 1"}));

  // Turning random pickup off also disables the HiLo box.
  pickup->RandomPickupEnabled(false);
  EXPECT_FALSE(pickup->RandomPickupEnabled());
  EXPECT_FALSE(Child<forms::CheckBox>(*pickup, "chkHiLoPickup").isEnabled());
}

// With random order stored, a change of the HiLo box, by click or setter, ticked or cleared, moves
// the shown selection from button 3 to button 2 and logs "Pickup 2" after the HiLo event; the
// second round clears the box the first one ticked.
TEST_F(Dealing, HiLoPickupTurnsARandomPickupIntoRightToLeft) {
  for (bool tick : {true, false}) {
    SCOPED_TRACE(tick);
    // Reselecting random order puts the selection back on button 3 each round; events are cleared
    // after, so only the HiLo step counts.
    pickup->CardOrder(CardPickupOrderPossibilities::PickupCardsRandomly);
    events.clear();
    if (tick) QTest::mouseClick(&Child<forms::CheckBox>(*pickup, "chkHiLoPickup"), Qt::LeftButton);
    else pickup->HiLoPickup(false);
    EXPECT_EQ(pickup->HiLoPickup(), tick);
    EXPECT_FALSE(Option(pickup, "optCardPickupOrder", 3).Value());
    EXPECT_TRUE(Option(pickup, "optCardPickupOrder", 2).Value());
    EXPECT_EQ(events, (std::vector<std::string>{tick ? "HiLo 1" : "HiLo 0", "Pickup 2"}));
    // The stored order stays the host's.
    EXPECT_EQ(pickup->CardOrder(), CardPickupOrderPossibilities::PickupCardsRandomly);
  }
  // Any other order is left alone.
  pickup->CardOrder(CardPickupOrderPossibilities::PickupLeftToRoght);
  events.clear();
  pickup->HiLoPickup(true);
  EXPECT_TRUE(Option(pickup, "optCardPickupOrder", 1).Value());
  EXPECT_EQ(events, std::vector<std::string>{"HiLo 1"});
}

// Resizing each control to 150 by 120 must give its inner panel exactly that size.
TEST_F(Dealing, EachPanelFillsItsControl) {
  const std::pair<QWidget*, const char*> panels[] = {
      {burn, "panelBurnCards"}, {pickup, "panelCardPickup"}, {dealer, "panelDealerCards"}, {plugs, "panelPlugs"}};
  for (const auto& p : panels) {
    p.first->resize(150, 120);
    EXPECT_EQ(Child<QWidget>(*p.first, p.second).size(), QSize(150, 120)) << p.second;
  }
}

}  // namespace
