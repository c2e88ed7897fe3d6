// The playing options panel: each property is its box or button, each change reported.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <string>
#include <vector>

#include "draventh/PlayingOptions.h"
#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "formstest.h"
#include "testsupport.h"

namespace {

using draventh::PlayingOptions;
using forms::testing::Child;
using forms::testing::Element;
using rt::testing::ErrorOf;

// One row per check-box property: the child box's name, then member pointers to the property's
// getter, its setter and its click signal.
struct Box {
  const char* name;
  bool (PlayingOptions::*get)() const;
  void (PlayingOptions::*let)(bool);
  void (PlayingOptions::*clicked)();
};

// BOX(AutoStand) gives the name "chkAutoStand", and both the getter and the setter come from
// &PlayingOptions::AutoStand, each one picked by the type of the Box field it initializes; the
// signal is AutoStandClicked.
#define BOX(P) {"chk" #P, &PlayingOptions::P, &PlayingOptions::P, &PlayingOptions::P##Clicked}
const Box kBoxes[] = {BOX(AllowToking),  BOX(AutoStand),      BOX(BurnCardNewDealer), BOX(CasinoMode),
                      BOX(CritiqueMode), BOX(FastDeal),       BOX(FastPickup),        BOX(NoVisualMode),
                      BOX(PauseMode),    BOX(PickupBreakCards), BOX(QuickPayoffs),    BOX(SequentialBets),
                      BOX(SimulationMode), BOX(UseRandomShuffle)};
#undef BOX

// Each of the fourteen boxes starts clear. Setting it ticks the box (Value 1) and reports once,
// and setting the same value again reports nothing. A user click clears it and reports again, so
// the count is 2, and a grayed box (Value 2) reads as true.
TEST(PlayingOptions, EachBoxIsItsPropertyAndReportsEveryChange) {
  PlayingOptions o;
  for (const Box& b : kBoxes) {
    auto& box = Child<forms::CheckBox>(o, b.name);
    // A new spy for each box, so every count belongs to that property alone.
    QSignalSpy clicked(&o, b.clicked);
    EXPECT_FALSE((o.*b.get)()) << b.name;
    (o.*b.let)(true);
    EXPECT_EQ(box.Value(), 1) << b.name;
    EXPECT_TRUE((o.*b.get)()) << b.name;
    (o.*b.let)(true);  // no change, no report
    EXPECT_EQ(clicked.count(), 1) << b.name;
    box.click();  // the user clears it
    EXPECT_FALSE((o.*b.get)()) << b.name;
    EXPECT_EQ(clicked.count(), 2) << b.name;
    box.Value(2);  // grayed reads as ticked
    EXPECT_TRUE((o.*b.get)()) << b.name;
  }
}

// LastCards has elements 0 to 5 and UpcardValue 0 to 11, and none starts selected. Each clicked
// signal carries the element index.
TEST(PlayingOptions, TheOptionArraysSelectOneElement) {
  PlayingOptions o;
  for (int16_t i = 0; i <= 5; ++i) EXPECT_FALSE(o.LastCards(i));
  for (int16_t i = 0; i <= 11; ++i) EXPECT_FALSE(o.UpcardValue(i));
  std::vector<int> upcards, lasts;
  QObject::connect(&o, &PlayingOptions::UpcardValueClicked, [&](int16_t i) { upcards.push_back(i); });
  QObject::connect(&o, &PlayingOptions::LastCardsClicked, [&](int16_t i) { lasts.push_back(i); });
  // Selecting 5 and then 1 reports both; only 1 stays selected, and its caption is "Ace".
  o.UpcardValue(5, true);
  o.UpcardValue(1, true);
  EXPECT_EQ(Element<forms::OptionButton>(o, "optUpcardValue", 1).Caption(), "Ace");
  EXPECT_TRUE(o.UpcardValue(1));
  for (int16_t i = 0; i <= 11; ++i) {
    if (i != 1) {
      EXPECT_FALSE(o.UpcardValue(i)) << i;
    }
  }
  EXPECT_EQ(upcards, (std::vector<int>{5, 1}));
  // Clearing the selected element deselects it but raises no report, so the log still holds two
  // entries.
  o.UpcardValue(1, false);
  EXPECT_FALSE(o.UpcardValue(1));
  EXPECT_EQ(upcards.size(), 2u);
  o.LastCards(0, true);
  EXPECT_TRUE(o.LastCards(0));
  EXPECT_TRUE(Element<forms::OptionButton>(o, "optLastCards", 0).Value());
  EXPECT_EQ(Element<forms::OptionButton>(o, "optLastCards", 0).Caption(), "None");
  EXPECT_EQ(lasts, std::vector<int>{0});
  // A user click on element 3 reports 3 and deselects element 0.
  Element<forms::OptionButton>(o, "optLastCards", 3).click();
  EXPECT_EQ(lasts, (std::vector<int>{0, 3}));
  EXPECT_FALSE(o.LastCards(0));
  // No element outside the arrays.
  for (int16_t i : {-1, 6}) {
    // -1 and 6 lie just outside 0..5, so both the read and the write raise
    // kControlArrayElementMissing.
    EXPECT_EQ(ErrorOf([&] { (void)o.LastCards(i); }), forms::kControlArrayElementMissing) << i;
    EXPECT_EQ(ErrorOf([&] { o.LastCards(i, true); }), forms::kControlArrayElementMissing) << i;
  }
  // -1 and 12 lie just outside the upcard range 0..11.
  for (int16_t i : {-1, 12}) EXPECT_EQ(ErrorOf([&] { o.UpcardValue(i, true); }), forms::kControlArrayElementMissing);
}

// Both enabled flags start true. Disabling simulation grays its box but keeps its value.
TEST(PlayingOptions, TokingAndSimulationCanBeLocked) {
  PlayingOptions o;
  EXPECT_TRUE(o.AllowTokingEnabled());
  EXPECT_TRUE(o.SimulationModeEnabled());
  o.SimulationMode(true);
  o.SimulationModeEnabled(false);
  EXPECT_FALSE(Child<forms::CheckBox>(o, "chkSimulationMode").isEnabled());
  EXPECT_TRUE(o.SimulationMode());
  o.AllowTokingEnabled(false);
  EXPECT_FALSE(o.AllowTokingEnabled());
  EXPECT_FALSE(o.SimulationModeEnabled());
  // The three-D box at the sequential-bets place does nothing.
  QSignalSpy seq(&o, &PlayingOptions::SequentialBetsClicked);
  // This is a separate child from chkSequentialBets: ticking it raises no SequentialBetsClicked
  // and leaves SequentialBets false.
  Child<forms::CheckBox>(o, "chk3dSequentialBets").Value(1);
  EXPECT_EQ(seq.count(), 0);
  EXPECT_FALSE(o.SequentialBets());
  // The panel fills the control.
  forms::detail::SetGeometryNow(&o, QRect(0, 0, 300, 200));
  EXPECT_EQ(Child<forms::Panel3D>(o, "panelPlayingOptions").geometry(), QRect(0, 0, 300, 200));
}

}  // namespace
