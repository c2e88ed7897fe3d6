// The full rules panel: the basic-rule panel's properties and events under the same
// names, the two layouts, read-only on both parts, and the extended data's lists.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "draventh/RuleAndGoodies.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/frame3d.h"
#include "forms/hostwindow.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "formstest.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "testsupport.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using forms::testing::Element;
using noxwell::ruleBlackjacksPAY;
using noxwell::ruleSurrenderPossibilities;
using Log = std::vector<std::string>;

// Entry("DealerPeeksChanged", 3) gives "DealerPeeksChanged=3".
std::string Entry(const char* event, int32_t v) { return std::string(event) + "=" + std::to_string(v); }

// Places one RuleAndGoodies in a shown host window and logs every event it relays, in the order
// raised.
struct Goodies : ::testing::Test {
  // The lists read the start folder's Shuffles.Ini (none here: every entry is "- None -");
  // the disk-file library's start-up box about its message file is answered by a script.
  rt::testing::TempStartFolder start;
  // Members are built in declaration order, so the scripted boxes are installed before host and
  // panel. They are therefore in place when the panel is created.
  bool answered = [] {
    rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
    return true;
  }();
  forms::HostWindow host;
  // Placed loads an empty property bag, so the panel starts with its defaults.
  RuleAndGoodies* panel = Placed();
  // These child references depend on panel, which is declared above them.
  RuleSettings& basic = Child<RuleSettings>(*panel, "RuleSettings");
  forms::ComboBox& peeks = Child<forms::ComboBox>(*panel, "comboDealerPeeks");
  forms::ComboBox& splits = Child<forms::ComboBox>(*panel, "comboSplitLimit");
  Log log;

  void SetUp() override {
    Record(&RuleAndGoodies::DealerHitsSoft17Clicked, "DealerHitsSoft17Clicked");
    Record(&RuleAndGoodies::DealerTakesPushesClicked, "DealerTakesPushesClicked");
    Record(&RuleAndGoodies::Double3PlusClicked, "Double3PlusClicked");
    Record(&RuleAndGoodies::DoubleAfterSplitClicked, "DoubleAfterSplitClicked");
    Record(&RuleAndGoodies::DoubleAfterSplited, "DoubleAfterSplited");
    Record(&RuleAndGoodies::DoubleAny2CardsClicked, "DoubleAny2CardsClicked");
    Record(&RuleAndGoodies::DoubleHard10Clicked, "DoubleHard10Clicked");
    Record(&RuleAndGoodies::DoubleHard11Clicked, "DoubleHard11Clicked");
    Record(&RuleAndGoodies::DoubleHard9Clicked, "DoubleHard9Clicked");
    Record(&RuleAndGoodies::DrawToSplitAcesClicked, "DrawToSplitAcesClicked");
    Record(&RuleAndGoodies::ResplitAcesClicked, "ResplitAcesClicked");
    QObject::connect(panel, &RuleAndGoodies::BlackjacksPayClicked, panel,
                     [this](ruleBlackjacksPAY& v) { log.push_back(Entry("BlackjacksPayClicked", static_cast<int32_t>(v))); });
    QObject::connect(panel, &RuleAndGoodies::SurrenderClicked, panel, [this](ruleSurrenderPossibilities& v) {
      log.push_back(Entry("SurrenderClicked", static_cast<int32_t>(v)));
    });
    QObject::connect(panel, &RuleAndGoodies::DealerPeeksChanged, panel, [this](RSEDealerPeakPossibilities v) {
      log.push_back(Entry("DealerPeeksChanged", static_cast<int32_t>(v)));
    });
    QObject::connect(panel, &RuleAndGoodies::SplitLimitWasChanged, panel,
                     [this](int16_t v) { log.push_back(Entry("SplitLimitWasChanged", v)); });
    QObject::connect(panel, &RuleAndGoodies::TableSeatNumberWasChanged, panel,
                     [this](SeatCountPossibilities v) { log.push_back(Entry("TableSeatNumberWasChanged", static_cast<int32_t>(v))); });
    host.show();
  }
  RuleAndGoodies* Placed() {
    auto* c = host.Place<RuleAndGoodies>("RuleAndGoodies1", 0, 0);
    c->ReadProperties(forms::PropertyBag());
    return c;
  }
  // Logs a yes/no event under the given name as name=0 or name=1.
  void Record(void (RuleAndGoodies::*event)(bool), const char* name) {
    QObject::connect(panel, event, panel, [this, name](bool v) { log.push_back(Entry(name, v)); });
  }
  // Whether the miscellaneous panel is visible shows whether the extended data is on screen.
  bool ExtendedShown() { return Child<forms::Panel3D>(*panel, "panelMiscellaneous").isVisible(); }
};

// Standard is the default layout. Only Extended shows the extended data, and Default hides it
// again.
TEST_F(Goodies, TheLayoutTypeShowsTheExtendedDataOnlyWhenExtended) {
  EXPECT_EQ(panel->ControlType(), RSEControlTypePossibilities::RSEStandardRuleSettings);
  EXPECT_FALSE(ExtendedShown());
  panel->ControlType(RSEControlTypePossibilities::RSEExtendedRuleSettings);
  EXPECT_TRUE(ExtendedShown());
  panel->ControlType(RSEControlTypePossibilities::RSEDefaultRuleSettings);
  EXPECT_EQ(panel->ControlType(), RSEControlTypePossibilities::RSEDefaultRuleSettings);
  EXPECT_FALSE(ExtendedShown());
  // The layout is not saved; only Enabled is.
  forms::PropertyBag bag;
  panel->WriteProperties(bag);
  EXPECT_FALSE(bag.Contains("ControlType"));
  // Enabled is left out of the bag while it is true; once the panel is disabled, the saved false
  // reloads.
  EXPECT_FALSE(bag.Contains("Enabled"));
  panel->setEnabled(false);
  panel->WriteProperties(bag);
  RuleAndGoodies loaded;
  loaded.ReadProperties(bag);
  EXPECT_FALSE(loaded.isEnabled());
}

// Clicks on the inner basic panel reach the host under the outer panel's event names, each once
// per change.
TEST_F(Goodies, ClicksOnThePlacedPanelReachTheHostWithThePanelsValues) {
  struct Box {
    const char* box;
    const char* event;
  };
  for (const Box& b : {Box{"chkDDAS", "DoubleAfterSplitClicked"}, Box{"chkDouble3Plus", "Double3PlusClicked"},
                       Box{"chkDoubleAny2Cards", "DoubleAny2CardsClicked"}, Box{"chkDoubleHard11", "DoubleHard11Clicked"},
                       Box{"chkDoubleHard10", "DoubleHard10Clicked"}, Box{"chkDoubleHard9", "DoubleHard9Clicked"},
                       Box{"chkDrawtoSplitAces", "DrawToSplitAcesClicked"}, Box{"chkResplitAces", "ResplitAcesClicked"},
                       Box{"chkDealerTakesPushes", "DealerTakesPushesClicked"},
                       Box{"chkDealerHitsSoft17", "DealerHitsSoft17Clicked"}}) {
    SCOPED_TRACE(b.box);
    log.clear();
    auto& box = Child<forms::CheckBox>(basic, b.box);
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(log, (Log{Entry(b.event, 1), Entry(b.event, 0)}));
  }
  log.clear();
  // Payout button 8 is BJPays8To6, and surrender button 2 is LateSurrenderOK.
  QTest::mouseClick(&Element<forms::OptionButton>(basic, "optBJPays", 8), Qt::LeftButton);
  QTest::mouseClick(&Element<forms::OptionButton>(basic, "optSurrender", 2), Qt::LeftButton);
  // The layout is switched to extended before the lists are changed.
  panel->ControlType(RSEControlTypePossibilities::RSEExtendedRuleSettings);
  peeks.ListIndex(3);
  splits.ListIndex(1);
  EXPECT_EQ(log, (Log{"BlackjacksPayClicked=8", "SurrenderClicked=2", "DealerPeeksChanged=3", "SplitLimitWasChanged=1"}));
  EXPECT_EQ(panel->BlackjackPays(), ruleBlackjacksPAY::BJPays8To6);
  EXPECT_EQ(panel->Surrender(), ruleSurrenderPossibilities::LateSurrenderOK);
  // DealerPeeks reads back as list position 3, and SplitLimit's list position 1 as SeatsSelected1.
  EXPECT_EQ(panel->DealerPeeks(), 3);
  EXPECT_EQ(panel->SplitLimit(), SeatCountPossibilities::SeatsSelected1);
}

// Properties set on the outer panel land on the inner one, and each change reports through the
// outer panel.
TEST_F(Goodies, ThePropertiesReachThePlacedPanel) {
  panel->DoubleOnHard9(true);
  panel->DealerTakesPushes(true);
  panel->BlackjackPays(ruleBlackjacksPAY::BJPays6To5);
  EXPECT_TRUE(basic.DoubleOnHard9());
  EXPECT_TRUE(panel->DoubleOnHard9());
  EXPECT_TRUE(basic.DealerTakesPushes());
  EXPECT_EQ(basic.BlackjackPays(), ruleBlackjacksPAY::BJPays6To5);
  EXPECT_EQ(log, (Log{"DoubleHard9Clicked=1", "DealerTakesPushesClicked=1", "BlackjacksPayClicked=6"}));

  auto rules = std::make_shared<noxwell::BlackjackTableRules>();
  // The new rules object has hard 9 false, so the hand-over clears the box set above.
  panel->HereIsTheBlackjackTableRulesData(rules);
  EXPECT_EQ(basic.HeldRules(), rules);
  EXPECT_FALSE(panel->DoubleOnHard9());

  // The payout and surrender values go by reference through both controls.
  QObject::connect(panel, &RuleAndGoodies::SurrenderClicked, panel,
                   [](ruleSurrenderPossibilities& v) { v = ruleSurrenderPossibilities::EarlySurrenderOK; });
  panel->Surrender(ruleSurrenderPossibilities::LateSurrenderOK);
  EXPECT_EQ(basic.Surrender(), ruleSurrenderPossibilities::EarlySurrenderOK);
}

// Setting a list position to the value it already has reports nothing, so each list reports once.
TEST_F(Goodies, AListPositionLetReportsOnlyAChange) {
  panel->SplitLimit(SeatCountPossibilities::SeatsSelected2);
  EXPECT_EQ(panel->SplitLimit(), SeatCountPossibilities::SeatsSelected2);
  panel->SplitLimit(SeatCountPossibilities::SeatsSelected2);
  panel->DealerPeeks(1);
  panel->DealerPeeks(1);
  EXPECT_EQ(log, (Log{"SplitLimitWasChanged=2", "DealerPeeksChanged=1"}));
  EXPECT_EQ(splits.Text(), "2-Splits");
  EXPECT_EQ(peeks.Text(), "Under Aces");
  // An edit of the text part reports the position the list then has.
  log.clear();
  // Typing in the text part reports whatever ListIndex the list holds after the edit.
  splits.Text("many");
  EXPECT_EQ(log, Log{Entry("SplitLimitWasChanged", splits.ListIndex())});
}

// The fresh lists show their heading texts and read as position -1. The shuffle code shows "X---N"
// and the seat count reads -1.
TEST_F(Goodies, AFreshPanelShowsTheListsTextsAndTheEmptyCode) {
  EXPECT_EQ(peeks.Text(), " Dealer  Peeks");
  EXPECT_EQ(splits.Text(), "   Split-Limit");
  EXPECT_EQ(panel->DealerPeeks(), -1);
  EXPECT_EQ(static_cast<int32_t>(panel->SplitLimit()), -1);
  EXPECT_EQ(panel->ShuffleCode(), "X---N");
  EXPECT_EQ(static_cast<int32_t>(panel->NumberOfSeats()), -1);
}

// Seat number 7 is shown as SeatsSelected7 in the seat selector. Picking a seat in its list raises
// no event.
TEST_F(Goodies, SeatsAndShuffleCodeReachTheirDisplaysAndTheSeatChoiceIsNotReported) {
  panel->NumberOfSeats(TableSeatNumberPossibilities::BJSeatNumber7);
  panel->ShuffleCode("S-12-R");
  EXPECT_EQ(Child<SeatCountSelector>(*panel, "SeatCountSelector").SeatCountSelectorValue(),
            SeatCountPossibilities::SeatsSelected7);
  EXPECT_EQ(panel->NumberOfSeats(), TableSeatNumberPossibilities::BJSeatNumber7);
  EXPECT_EQ(Child<ShuffleCodeDisplay>(*panel, "ShuffleCodeDisplay").ShuffleCodeString(), "S-12-R");
  EXPECT_EQ(panel->ShuffleCode(), "S-12-R");
  Child<forms::ComboBox>(*panel, "comboTableSeatSelection").ListIndex(3);
  EXPECT_TRUE(log.empty());
}

// ReadOnly sets the basic panel read-only (pointer 12) and disables the extended frame; clearing
// it undoes both.
TEST_F(Goodies, ReadOnlyActsOnBothParts) {
  auto& frame = Child<forms::Frame3D>(*panel, "frameExtendedData");
  panel->ReadOnly(true);
  EXPECT_TRUE(panel->ReadOnly());
  EXPECT_TRUE(basic.ReadOnly());
  EXPECT_EQ(basic.MousePointer(), 12);
  EXPECT_FALSE(frame.isEnabled());
  // It survives a change of layout.
  panel->ControlType(RSEControlTypePossibilities::RSEExtendedRuleSettings);
  EXPECT_TRUE(panel->ReadOnly());
  EXPECT_FALSE(frame.isEnabled());
  panel->ReadOnly(false);
  EXPECT_FALSE(panel->ReadOnly());
  EXPECT_FALSE(basic.ReadOnly());
  EXPECT_TRUE(frame.isEnabled());
}

// The wash list has 13 entries. RandomBoxCardOrder is passed on as 999, and a pick in the wash
// list is not relayed.
TEST_F(Goodies, TheBoxOrderAndWashReachTheirListsUnchanged) {
  auto& orders = Child<BoxCardOrder>(*panel, "BoxCardOrderList");
  auto& washes = Child<WashSelectionList>(*panel, "WashSelectionList");
  EXPECT_EQ(Child<forms::ComboBox>(washes, "cmbWashType").ListCount(), 13);
  // The cards library's numbering is handed on as it is.
  panel->BoxCardOrder(ulvarine::BoxCardOrderPossibilities::RandomBoxCardOrder);
  EXPECT_EQ(static_cast<int32_t>(orders.thisCardOrder()), 999);
  EXPECT_EQ(static_cast<int32_t>(panel->BoxCardOrder()), 999);
  panel->WashCode(CardWashPossibilities::StdWash);
  EXPECT_EQ(washes.WashSelection(), CardWashPossibilities::StdWash);
  EXPECT_EQ(panel->WashCode(), CardWashPossibilities::StdWash);
  // Neither list's pick is relayed.
  Child<forms::ComboBox>(washes, "cmbWashType").ListIndex(5);
  EXPECT_TRUE(log.empty());
}

// The hand-over sets the rules, box order, dealer peeks, seats, shuffle code, split limit and wash
// in one call.
TEST_F(Goodies, TheExtendedHandOverRunsInItsOrderAndReportsOnlyChangedPositions) {
  auto rules = std::make_shared<noxwell::BlackjackTableRules>();
  rules->DealerHitsSoft17(true);
  const auto handOver = [&](int32_t split, int32_t peek) {
    panel->HereIsTheBlackjackExtendedTableRulesData(
        rules, BoxCardOrderPossibilities::BoxOrder7, static_cast<RSEDealerPeakPossibilities>(peek),
        SeatCountPossibilities::SeatsSelected4, "S-7", static_cast<SeatCountPossibilities>(split),
        CardWashPossibilities::WashType2);
  };
  // Only soft 17 differs among the yes/no rules. Surrender and payout report 0 even though the
  // panel was already at 0.
  handOver(2, 1);
  // The rules' events first, then the split limit's, then the dealer peeks'.
  EXPECT_EQ(log, (Log{"DealerHitsSoft17Clicked=1", "SurrenderClicked=0", "BlackjacksPayClicked=0",
                      "SplitLimitWasChanged=2", "DealerPeeksChanged=1"}));
  EXPECT_EQ(Child<RuleSettings>(*panel, "RuleSettings").HeldRules(), rules);
  EXPECT_EQ(panel->WashCode(), CardWashPossibilities::WashType2);
  EXPECT_EQ(panel->SplitLimit(), SeatCountPossibilities::SeatsSelected2);
  EXPECT_EQ(panel->DealerPeeks(), 1);
  EXPECT_EQ(panel->ShuffleCode(), "S-7");
  // BoxOrder7 is passed on as 7000.
  EXPECT_EQ(static_cast<int32_t>(panel->BoxCardOrder()), 7000);
  EXPECT_EQ(panel->NumberOfSeats(), TableSeatNumberPossibilities::BJSeatNumber4);

  // The same hand-over again reports nothing; a new dealer peek only that.
  log.clear();
  handOver(2, 1);
  // Only the dealer peek changed, so it alone reports.
  handOver(2, 3);
  EXPECT_EQ(log, Log{"DealerPeeksChanged=3"});

  // A split limit the list lacks stops the hand-over there: the wash before it is set,
  // the dealer peeks after it are not.
  rules->DealerHitsSoft17(false);
  panel->WashCode(CardWashPossibilities::NoWashTypeSpecified);
  log.clear();
  // Split limit 9 is not in the list, so it raises error 380 and the dealer peeks stay at 3.
  EXPECT_EQ(rt::testing::ErrorOf([&] { handOver(9, 0); }), 380);
  EXPECT_EQ(log, Log{"DealerHitsSoft17Clicked=0"});
  EXPECT_EQ(panel->WashCode(), CardWashPossibilities::WashType2);
  EXPECT_EQ(panel->DealerPeeks(), 3);
}

}  // namespace
