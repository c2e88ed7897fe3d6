// The display options, table settings and bet limits panels: what a host's lets show and
// report, and what a person's clicks report.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "draventh/DisplayOptions.h"
#include "draventh/TableSettings.h"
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

// ---- display options

struct DisplayOption {
  // The check box's child name, also the text the click handler records for it.
  const char* box;
  // The getter and the setter share one name, so the member-pointer type alone picks which
  // overload is taken.
  rt::Variant (DisplayOptions::*get)() const;
  void (DisplayOptions::*let)(const rt::Variant&);
  // The panel's signal for this box; SetUp connects each one to the event log.
  void (DisplayOptions::*clicked)();
};

// One row for each of the panel's nine boxes, so each test can loop over them all.
const DisplayOption kDisplayOptions[] = {
    {"chkDisplayAutoPlayerDialogue", &DisplayOptions::DisplayAutoPlayerDialogue,
     &DisplayOptions::DisplayAutoPlayerDialogue, &DisplayOptions::DisplayAutoPlayerDialogueClicked},
    {"chkDisplayHoleCard", &DisplayOptions::DisplayHoleCard, &DisplayOptions::DisplayHoleCard,
     &DisplayOptions::DisplayHoleCardClicked},
    {"chkEraseBreakCards", &DisplayOptions::EraseBreakCards, &DisplayOptions::EraseBreakCards,
     &DisplayOptions::EraseBreakCardsClicked},
    {"chkFlipUpCard", &DisplayOptions::FlipUpCard, &DisplayOptions::FlipUpCard, &DisplayOptions::FlipUpCardClicked},
    {"chkShowBurnCard", &DisplayOptions::ShowBurnCard, &DisplayOptions::ShowBurnCard,
     &DisplayOptions::ShowBurnCardClicked},
    {"chkShowDiscardTray", &DisplayOptions::ShowDiscardTray, &DisplayOptions::ShowDiscardTray,
     &DisplayOptions::ShowDiscardTrayClicked},
    {"chkSlideDisplayCards", &DisplayOptions::SlideDisplayCards, &DisplayOptions::SlideDisplayCards,
     &DisplayOptions::SlideDisplayCardsClicked},
    {"chkTurnUpHoleCard", &DisplayOptions::TurnUpHoleCard, &DisplayOptions::TurnUpHoleCard,
     &DisplayOptions::TurnUpHoleCardClicked},
    {"chkWaitOnMessages", &DisplayOptions::WaitOnMessages, &DisplayOptions::WaitOnMessages,
     &DisplayOptions::WaitOnMessagesClicked},
};

struct Display : ::testing::Test {
  forms::HostWindow host;
  // Built after host because members are initialised in declaration order, and Place needs the
  // host already made.
  DisplayOptions* panel = host.Place<DisplayOptions>("DisplayOptions1", 0, 0);
  // The boxes whose event came, by name.
  std::vector<std::string> events;

  void SetUp() override {
    for (const DisplayOption& o : kDisplayOptions) {
      std::string box = o.box;
      // The name is copied into the lambda, so each connection keeps its own box name after the
      // loop moves on; using panel as the context ties the connection to the panel's life.
      QObject::connect(panel, o.clicked, panel, [this, box] { events.push_back(box); });
    }
    host.show();
  }
};

// Each box is checked in turn with the log cleared first, so the events compared at the end belong
// to that box alone.
TEST_F(Display, EachPropertyIsItsBoxsValueAndEachLetReportsItsOwnBox) {
  for (const DisplayOption& o : kDisplayOptions) {
    SCOPED_TRACE(o.box);
    // A fresh panel reads every box as an Integer 0, not a boolean.
    const rt::Variant fresh = std::invoke(o.get, panel);
    EXPECT_EQ(fresh.Type(), rt::VarType::Integer);
    EXPECT_EQ(fresh.ToInteger(), 0);
    events.clear();
    // The let of 2 reaches the box unchanged and raises the box's event once.
    std::invoke(o.let, panel, rt::Variant(int16_t{2}));
    EXPECT_EQ(Child<forms::CheckBox>(*panel, o.box).Value(), 2);
    EXPECT_EQ(std::invoke(o.get, panel).ToInteger(), 2);
    // Text that reads as a number converts; the same value again raises nothing.
    std::invoke(o.let, panel, rt::Variant("1"));
    std::invoke(o.let, panel, rt::Variant(int32_t{1}));
    EXPECT_EQ(std::invoke(o.get, panel).ToInteger(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{o.box, o.box}));
  }
}

TEST_F(Display, ABooleanTrueIsRefusedAndOneTicks) {
  struct Case {
    rt::Variant let;
    int32_t error;
  };
  // True is -1 as a number, which no check box takes.
  for (const Case& c : {Case{rt::Variant(true), 380}, Case{rt::Variant(int16_t{3}), 380},
                        Case{rt::Variant("yes"), 13}, Case{rt::Variant(int32_t{40000}), 6}}) {
    // Each refusal leaves the box at 0: true counts as -1 and 3 is also out of range, text that is
    // no number gives 13, and 40000 does not fit 16 bits, giving 6.
    EXPECT_EQ(ErrorOf([&] { panel->ShowBurnCard(c.let); }), c.error);
    EXPECT_EQ(panel->ShowBurnCard().ToInteger(), 0);
  }
  // No refused let raised the box's event.
  EXPECT_TRUE(events.empty());
  // An Integer 1 is accepted and reported once, under the box's own name.
  panel->ShowBurnCard(rt::Variant(int16_t{1}));
  EXPECT_EQ(panel->ShowBurnCard().ToInteger(), 1);
  EXPECT_EQ(events, std::vector<std::string>{"chkShowBurnCard"});
}

TEST_F(Display, AClickTicksTheBoxAndReportsIt) {
  // A click on an unticked box ticks it, so the getter then reads 1.
  QTest::mouseClick(&Child<forms::CheckBox>(*panel, "chkWaitOnMessages"), Qt::LeftButton);
  EXPECT_EQ(panel->WaitOnMessages().ToInteger(), 1);
  QTest::mouseClick(&Child<forms::CheckBox>(*panel, "chkSlideDisplayCards"), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"chkWaitOnMessages", "chkSlideDisplayCards"}));
  // The panel fills the control when its host resizes it.
  panel->resize(300, 260);
  // The inner panel is found by its child name and must match the control's new size exactly.
  EXPECT_EQ(Child<QWidget>(*panel, "panelDisplayOptions").size(), QSize(300, 260));
}

// ---- table settings

struct Table : ::testing::Test {
  forms::HostWindow host;
  TableSettings* panel = host.Place<TableSettings>("TableSettings1", 0, 0);
  // Each event as "name value".
  std::vector<std::string> events;

  void SetUp() override {
    // Builds one slot for each signal, logging the signal's label and its argument as a number,
    // such as "SplitLimit 4".
    auto record = [this](const char* name) {
      // The generic parameter takes each signal's own argument type, so enum and bool arguments
      // both log through the same cast; a bool true logs as 1.
      return [this, name](auto& changedTo) {
        events.push_back(std::string(name) + " " + std::to_string(static_cast<int32_t>(changedTo)));
      };
    };
    QObject::connect(panel, &TableSettings::RetractablePenetrationChanged, panel, record("Penetration"));
    QObject::connect(panel, &TableSettings::SplitLimitChanged, panel, record("SplitLimit"));
    QObject::connect(panel, &TableSettings::TableSeatsChanged, panel, record("TableSeats"));
    QObject::connect(panel, &TableSettings::TenSplitsChanged, panel, record("TenSplits"));
    QObject::connect(panel, &TableSettings::VisibilityChanged, panel, record("Visibility"));
    host.show();
  }
  // Picks a button from a control array by the array's name and an index; in these panels the
  // index is the option's value.
  forms::OptionButton& Option(const char* array, int index) {
    return Element<forms::OptionButton>(*panel, array, index);
  }
};

TEST_F(Table, ANewPanelHoldsZeroesAndSelectsNothing) {
  EXPECT_EQ(static_cast<int32_t>(panel->TableSeats()), 0);
  EXPECT_EQ(static_cast<int32_t>(panel->SplitLimit()), 0);
  EXPECT_EQ(static_cast<int32_t>(panel->TenSplits()), 0);
  EXPECT_EQ(static_cast<int32_t>(panel->Visibility()), 0);
  EXPECT_FALSE(panel->RetractablePenetration());
  // Every option button found anywhere under the panel starts unselected.
  for (forms::OptionButton* opt : panel->findChildren<forms::OptionButton*>()) EXPECT_FALSE(opt->Value());
}

TEST_F(Table, ASplitLimitOutsideOneToFourIsFour) {
  struct Case {
    int32_t let;
    int32_t stored;
  };
  // Trace: 0 is stored as 4 and selects button 4, which reports; 9 and -1 are also stored as 4,
  // but that button is already selected; 2 and 1 are stored as given.
  for (const Case& c : {Case{0, 4}, Case{9, 4}, Case{-1, 4}, Case{2, 2}, Case{1, 1}}) {
    SCOPED_TRACE(c.let);
    panel->SplitLimit(static_cast<SplitLimitPossibilities>(c.let));
    EXPECT_EQ(static_cast<int32_t>(panel->SplitLimit()), c.stored);
    // After each let, the button at the stored value is the one selected.
    EXPECT_TRUE(Option("optSplitLimit", c.stored).Value());
  }
  // Only a button that was not yet selected reports.
  EXPECT_EQ(events, (std::vector<std::string>{"SplitLimit 4", "SplitLimit 2", "SplitLimit 1"}));
  // Index 4 of the split-limit array carries the four-hands caption.
  EXPECT_EQ(Option("optSplitLimit", 4).Caption(), "&4 Hands");
}

TEST_F(Table, ClicksReportTheirValueAndStoreNothing) {
  panel->TableSeats(TableSeatPossibilities::FiveSeatTable);
  panel->TenSplits(TenSplitPossibilities::SplitAllTens);
  panel->Visibility(VisibilityPossibilities::DealCardsFaceUP);
  // The face-up buttons report no selection made in code.
  EXPECT_EQ(events, (std::vector<std::string>{"TableSeats 5", "TenSplits 1"}));
  // Visibility 1 is selected even though it raised no event.
  EXPECT_TRUE(Option("optVisibility", 1).Value());
  events.clear();

  QTest::mouseClick(&Option("optTableSeats", 6), Qt::LeftButton);
  QTest::mouseClick(&Option("optSplitLimit", 3), Qt::LeftButton);
  QTest::mouseClick(&Option("optTenSplits", 2), Qt::LeftButton);
  QTest::mouseClick(&Option("optVisibility", 0), Qt::LeftButton);
  // Each click reports its button's index, in the order of the clicks.
  EXPECT_EQ(events, (std::vector<std::string>{"TableSeats 6", "SplitLimit 3", "TenSplits 2", "Visibility 0"}));
  EXPECT_EQ(panel->TableSeats(), TableSeatPossibilities::FiveSeatTable);
  // SplitLimit was never let in this test, so it still reads 0 after the click on 3.
  EXPECT_EQ(static_cast<int32_t>(panel->SplitLimit()), 0);
  EXPECT_EQ(panel->TenSplits(), TenSplitPossibilities::SplitAllTens);
  EXPECT_EQ(panel->Visibility(), VisibilityPossibilities::DealCardsFaceUP);
}

TEST_F(Table, AValueWithoutAButtonIsStoredBeforeTheError) {
  // Eight seats has no button: the value is stored first, then 340 is raised.
  EXPECT_EQ(ErrorOf([&] { panel->TableSeats(static_cast<TableSeatPossibilities>(8)); }), 340);
  EXPECT_EQ(static_cast<int32_t>(panel->TableSeats()), 8);
  // Ten splits has no button at 0, so this let raises 340 as well.
  EXPECT_EQ(ErrorOf([&] { panel->TenSplits(static_cast<TenSplitPossibilities>(0)); }), 340);
  EXPECT_EQ(ErrorOf([&] { panel->Visibility(static_cast<VisibilityPossibilities>(2)); }), 340);
  EXPECT_EQ(static_cast<int32_t>(panel->Visibility()), 2);
  // 70000 does not fit 16 bits, so 6 comes instead of 340.
  EXPECT_EQ(ErrorOf([&] { panel->TableSeats(static_cast<TableSeatPossibilities>(70000)); }), 6);
  // No failed let reported an event.
  EXPECT_TRUE(events.empty());
}

TEST_F(Table, RetractablePenetrationTicksItsBoxAndKeepsItsValueWhileDisabled) {
  auto& box = Child<forms::CheckBox>(*panel, "chkRetractablePenetration");
  // The let of true ticks the box to 1 and logs "Penetration 1".
  panel->RetractablePenetration(true);
  EXPECT_EQ(box.Value(), 1);
  EXPECT_TRUE(panel->RetractablePenetration());
  // Disabling switches off only the box, and the stored true is kept.
  panel->EnableRetractablePenetration(false);
  EXPECT_FALSE(panel->EnableRetractablePenetration());
  EXPECT_FALSE(box.isEnabled());
  EXPECT_TRUE(panel->RetractablePenetration());
  panel->EnableRetractablePenetration(true);
  // A person's click reports the box's new state and stores nothing.
  QTest::mouseClick(&box, Qt::LeftButton);
  EXPECT_EQ(box.Value(), 0);
  EXPECT_TRUE(panel->RetractablePenetration());
  // After the click the box already reads 0, so this let stores false and adds no third report.
  panel->RetractablePenetration(false);
  EXPECT_FALSE(panel->RetractablePenetration());
  EXPECT_EQ(events, (std::vector<std::string>{"Penetration 1", "Penetration 0"}));
}

// ---- bet limits

struct Limits : ::testing::Test {
  forms::HostWindow host;
  MinMaxSettings* panel = host.Place<MinMaxSettings>("MinMaxSettings1", 0, 0);
  std::vector<int> minimums;
  std::vector<int> maximums;

  void SetUp() override {
    // Each bet signal passes its amount by reference to a 16-bit integer, and the handler keeps a
    // copy.
    QObject::connect(panel, &MinMaxSettings::MinimumBetChanged, panel, [this](int16_t& v) { minimums.push_back(v); });
    QObject::connect(panel, &MinMaxSettings::MaximumBetChanged, panel, [this](int16_t& v) { maximums.push_back(v); });
    host.show();
  }
};

TEST_F(Limits, OnlyTheListedAmountsAreValid) {
  struct Case {
    int16_t amount;
    bool minimum;
    bool maximum;
  };
  // As the cases set out, 1 and 5 are minimums only; 50 and 500 are valid both ways; 1000 and
  // 10000 are maximums only; 4, 1500, 0 and -50 are on neither list.
  for (const Case& c : {Case{1, true, false}, Case{4, false, false}, Case{5, true, false}, Case{50, true, true},
                        Case{500, true, true}, Case{1000, false, true}, Case{1500, false, false},
                        Case{10000, false, true}, Case{0, false, false}, Case{-50, false, false}}) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(panel->MinimumBetIsValid(c.amount), c.minimum);
    EXPECT_EQ(panel->MaximumBetIsValid(c.amount), c.maximum);
  }
}

TEST_F(Limits, AnAmountOffTheListIsIgnoredAndOneOnItIsShownAndReported) {
  // Amounts off the list are dropped without any error, so both getters keep 0 and nothing is
  // reported.
  panel->MinimumBet(4);
  panel->MaximumBet(1500);
  EXPECT_EQ(panel->MinimumBet(), 0);
  EXPECT_EQ(panel->MaximumBet(), 0);
  EXPECT_TRUE(minimums.empty() && maximums.empty());

  // A valid amount is stored, selects the button indexed by that amount and is reported once.
  panel->MinimumBet(5);
  panel->MaximumBet(10000);
  EXPECT_EQ(panel->MinimumBet(), 5);
  EXPECT_EQ(panel->MaximumBet(), 10000);
  EXPECT_TRUE(Element<forms::OptionButton>(*panel, "optTableMinimum", 5).Value());
  EXPECT_EQ(Element<forms::OptionButton>(*panel, "optTableMaximum", 10000).Caption(), "$10,000");
  EXPECT_EQ(minimums, std::vector<int>{5});
  EXPECT_EQ(maximums, std::vector<int>{10000});

  // A click reports its amount; the host's values stay.
  QTest::mouseClick(&Element<forms::OptionButton>(*panel, "optTableMinimum", 25), Qt::LeftButton);
  QTest::mouseClick(&Element<forms::OptionButton>(*panel, "optTableMaximum", 300), Qt::LeftButton);
  // Each click adds its button's amount after the host's earlier report.
  EXPECT_EQ(minimums, (std::vector<int>{5, 25}));
  EXPECT_EQ(maximums, (std::vector<int>{10000, 300}));
  EXPECT_EQ(panel->MinimumBet(), 5);
  EXPECT_EQ(panel->MaximumBet(), 10000);
}

}  // namespace
