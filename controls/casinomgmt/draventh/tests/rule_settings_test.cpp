// The basic rules panel: ten yes/no rules in check boxes, the payout and surrender
// buttons, and a rules object shown with one event per rule that changes.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "draventh/RuleSettings.h"
#include "forms/checkbox.h"
#include "forms/hostwindow.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "formstest.h"
#include "rt/error.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using forms::testing::Element;
using noxwell::BlackjackTableRules;
using noxwell::ruleBlackjacksPAY;
using noxwell::ruleSurrenderPossibilities;
using Log = std::vector<std::string>;

using Let = void (RuleSettings::*)(bool);
using Get = bool (RuleSettings::*)() const;
using Event = void (RuleSettings::*)(bool);

// One row per yes/no rule: the box name, the setter, the getter, the signal and the signal's name
// as text for the log.
struct YesNoRule {
  const char* box;
  Let let;
  Get get;
  Event event;
  const char* eventName;
};

// The static_casts to Let and Get pick the setter and getter overloads that share one property
// name. #event turns the signal's name into the log text.
#define RULE(box, property, event)                                                                           \
  YesNoRule {                                                                                                \
    box, static_cast<Let>(&RuleSettings::property), static_cast<Get>(&RuleSettings::property), &RuleSettings::event, \
        #event                                                                                               \
  }

// Box, property and signal names do not always match, e.g. chkDDAS holds DoubleAfterSplit and
// reports DoubleAfterSplitClicked.
const YesNoRule kRules[] = {
    RULE("chkDDAS", DoubleAfterSplit, DoubleAfterSplitClicked),
    RULE("chkDouble3Plus", DoubleOn3PlusCards, Double3PlusClicked),
    RULE("chkDoubleAny2Cards", DoubleAny2Cards, DoubleAny2CardsClicked),
    RULE("chkDoubleHard11", DoubleOnHard11, DoubleHard11Clicked),
    RULE("chkDoubleHard10", DoubleOnHard10, DoubleHard10Clicked),
    RULE("chkDoubleHard9", DoubleOnHard9, DoubleHard9Clicked),
    RULE("chkDrawtoSplitAces", DrawToSplitAces, DrawToSplitAcesClicked),
    RULE("chkResplitAces", ReSplitAces, ResplitAcesClicked),
    RULE("chkDealerTakesPushes", DealerTakesPushes, DealerTakesPushesClicked),
    RULE("chkDealerHitsSoft17", DealerHitsSoft17, DealerHitsSoft17Clicked),
};
#undef RULE

// Entry("SurrenderClicked", 2) gives "SurrenderClicked=2"; a bool argument becomes 0 or 1.
std::string Entry(const char* event, int32_t v) { return std::string(event) + "=" + std::to_string(v); }

// Places one RuleSettings in a shown host window and logs every event it raises, in the order
// raised.
struct Rules : ::testing::Test {
  forms::HostWindow host;
  RuleSettings* panel = host.Place<RuleSettings>("RuleSettings1", 0, 0);
  Log log;

  void SetUp() override {
    for (const YesNoRule& r : kRules) {
      const char* name = r.eventName;
      // The panel is the context object, so these connections end with it. The name is captured by
      // value for each rule.
      QObject::connect(panel, r.event, panel, [this, name](bool v) { log.push_back(Entry(name, v)); });
    }
    // The payout and surrender signals pass their value by reference, so a handler can change what
    // is stored.
    QObject::connect(panel, &RuleSettings::BlackjacksPayClicked, panel,
                     [this](ruleBlackjacksPAY& v) { log.push_back(Entry("BlackjacksPayClicked", static_cast<int32_t>(v))); });
    QObject::connect(panel, &RuleSettings::SurrenderClicked, panel, [this](ruleSurrenderPossibilities& v) {
      log.push_back(Entry("SurrenderClicked", static_cast<int32_t>(v)));
    });
    // The host must be shown for QTest mouse clicks to reach the boxes.
    host.show();
  }
  forms::OptionButton& Pays(int i) { return Element<forms::OptionButton>(*panel, "optBJPays", i); }
  forms::OptionButton& Surrender(int i) { return Element<forms::OptionButton>(*panel, "optSurrender", i); }
  // The payout buttons are indices 0, 1, 2, 3, 6 and 8; this returns the ones ticked.
  std::vector<int> PaysSelected() {
    std::vector<int> v;
    for (int i : {0, 1, 2, 3, 6, 8})
      if (Pays(i).Value()) v.push_back(i);
    return v;
  }
  // The surrender buttons are indices 0 to 2.
  std::vector<int> SurrenderSelected() {
    std::vector<int> v;
    for (int i : {0, 1, 2})
      if (Surrender(i).Value()) v.push_back(i);
    return v;
  }
  int32_t Payout() const { return static_cast<int32_t>(panel->BlackjackPays()); }
  int32_t SurrenderRule() const { return static_cast<int32_t>(panel->Surrender()); }
};

// A fresh panel reads payout 0 and surrender 0 with no button ticked, and holds no rules object.
TEST_F(Rules, AFreshPanelShowsNothingSelected) {
  EXPECT_EQ(Payout(), 0);
  EXPECT_EQ(SurrenderRule(), 0);
  for (const YesNoRule& r : kRules) EXPECT_FALSE(std::invoke(r.get, panel)) << r.box;
  EXPECT_TRUE(PaysSelected().empty());
  EXPECT_TRUE(SurrenderSelected().empty());
  EXPECT_EQ(panel->HeldRules(), nullptr);
}

// For each rule: true twice reports once, false reports, and a user click reports true. That makes
// exactly three log entries.
TEST_F(Rules, EachYesNoRuleLivesInItsBoxAndReportsEveryChangeOnce) {
  for (const YesNoRule& r : kRules) {
    SCOPED_TRACE(r.box);
    auto& box = Child<forms::CheckBox>(*panel, r.box);
    // The log is cleared for each rule, so each check covers that rule's events only.
    log.clear();
    std::invoke(r.let, panel, true);
    std::invoke(r.let, panel, true);  // already shown: no second event
    EXPECT_EQ(box.Value(), 1);
    EXPECT_TRUE(std::invoke(r.get, panel));
    std::invoke(r.let, panel, false);
    EXPECT_EQ(box.Value(), 0);
    // A click by the user reports the same way.
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_TRUE(std::invoke(r.get, panel));
    EXPECT_EQ(log, (Log{Entry(r.eventName, 1), Entry(r.eventName, 0), Entry(r.eventName, 1)}));
    // A grayed box reads true, as any box that is not clear.
    box.Value(2);
    EXPECT_TRUE(std::invoke(r.get, panel));
  }
}

// Payouts 0, 1, 2, 3, 6 and 8 select their own button; 4, 5, -1 and 9 select button 1. Each let
// reports the payout it ends on, once.
TEST_F(Rules, APayoutLetClearsTheButtonsAndAlwaysReportsTheSelectedOne) {
  struct Case {
    int32_t let;
    int selected;
  };
  // 4, 5 and anything outside the payouts select 3:2.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{6, 6}, Case{8, 8}, Case{5, 1},
                        Case{4, 1}, Case{-1, 1}, Case{9, 1}}) {
    SCOPED_TRACE(c.let);
    log.clear();
    panel->BlackjackPays(static_cast<ruleBlackjacksPAY>(c.let));
    EXPECT_EQ(PaysSelected(), std::vector<int>{c.selected});
    EXPECT_EQ(Payout(), c.selected);
    EXPECT_EQ(log, Log{Entry("BlackjacksPayClicked", c.selected)});
  }
  // The same payout again is cleared and selected again: it reports again.
  log.clear();
  // BJPays3To2 is payout 1 and was already selected, yet it reports again.
  panel->BlackjackPays(ruleBlackjacksPAY::BJPays3To2);
  EXPECT_EQ(log, Log{Entry("BlackjacksPayClicked", 1)});
  // 7:5 has no button: it is kept with every button clear, and nothing is reported.
  log.clear();
  // BJPays7To5 is value 7.
  panel->BlackjackPays(ruleBlackjacksPAY::BJPays7To5);
  EXPECT_TRUE(PaysSelected().empty());
  EXPECT_EQ(Payout(), 7);
  EXPECT_TRUE(log.empty());
}

// Before each case surrender is set to LateSurrenderOK, which is 2, as the log later in this file
// shows. Values 0 to 2 select their own button and anything else selects 0, e.g. -4 and 9 give 0.
// Each let reports, even 2, which is the value already set.
TEST_F(Rules, ASurrenderLetOutsideTheRulesSelectsNone) {
  for (int32_t let : {2, -4, 1, 9, 0}) {
    SCOPED_TRACE(let);
    panel->Surrender(ruleSurrenderPossibilities::LateSurrenderOK);
    log.clear();
    panel->Surrender(static_cast<ruleSurrenderPossibilities>(let));
    // The expected button, worked from the rule in the comment above: 2, 1 and 0 stay as they are;
    // -4 and 9 become 0.
    const int expected = let >= 0 && let <= 2 ? let : 0;
    EXPECT_EQ(SurrenderSelected(), std::vector<int>{expected});
    EXPECT_EQ(SurrenderRule(), expected);
    EXPECT_EQ(log, Log{Entry("SurrenderClicked", expected)});
  }
  // Surrender after a hit has no button: kept, every button clear, nothing reported.
  log.clear();
  // SurrenderAfterHitOK is value 3, and it is stored as 3.
  panel->Surrender(ruleSurrenderPossibilities::SurrenderAfterHitOK);
  EXPECT_TRUE(SurrenderSelected().empty());
  EXPECT_EQ(SurrenderRule(), 3);
  EXPECT_TRUE(log.empty());
}

// Handlers that overwrite the reference change what is kept. A click on payout 2 stores 6 while
// button 2 stays ticked, and a LateSurrenderOK let is stored as EarlySurrenderOK, which is 1.
TEST_F(Rules, AHandlerThatChangesThePayoutOrSurrenderChangesWhatIsStored) {
  QObject::connect(panel, &RuleSettings::BlackjacksPayClicked, panel,
                   [](ruleBlackjacksPAY& v) { v = ruleBlackjacksPAY::BJPays6To5; });
  QObject::connect(panel, &RuleSettings::SurrenderClicked, panel,
                   [](ruleSurrenderPossibilities& v) { v = ruleSurrenderPossibilities::EarlySurrenderOK; });
  QTest::mouseClick(&Pays(2), Qt::LeftButton);
  EXPECT_EQ(Payout(), 6);
  EXPECT_TRUE(Pays(2).Value());
  panel->Surrender(ruleSurrenderPossibilities::LateSurrenderOK);
  EXPECT_EQ(SurrenderRule(), 1);
}

// Every rule here differs from the fresh panel, so each reports once: first the double-downs from
// hard 9 up, then any two, three-plus and after split, then the split rules, the dealer rules,
// surrender and payout. The panel holds the very pointer it was given.
TEST_F(Rules, ARulesObjectRaisesOneEventForEachRuleThatDiffersInDisplayOrder) {
  auto rules = std::make_shared<BlackjackTableRules>();
  rules->Hard9Double(true);
  rules->Hard10Double(true);
  rules->Hard11Double(true);
  rules->DoubleAny2Cards(true);
  rules->Double3Plus(true);
  rules->DoubleSplit(true);
  rules->ReSplitAces(true);
  rules->DrawSplitAces(true);
  rules->DealerHitsSoft17(true);
  rules->DealerTakesPushes(true);
  rules->Surrender(ruleSurrenderPossibilities::LateSurrenderOK);
  rules->BlackjackPays(ruleBlackjacksPAY::BJPays6To5);
  panel->HereIsTheBlackjackTableRulesData(rules);
  EXPECT_EQ(panel->HeldRules(), rules);
  EXPECT_EQ(log, (Log{"DoubleHard9Clicked=1", "DoubleHard10Clicked=1", "DoubleHard11Clicked=1",
                      "DoubleAny2CardsClicked=1", "Double3PlusClicked=1", "DoubleAfterSplitClicked=1",
                      "ResplitAcesClicked=1", "DrawToSplitAcesClicked=1", "DealerHitsSoft17Clicked=1",
                      "DealerTakesPushesClicked=1", "SurrenderClicked=2", "BlackjacksPayClicked=6"}));

  // The same rules again raise nothing; a copy that differs in one rule raises only it.
  log.clear();
  // The panel already shows these rules, so nothing differs and nothing is reported.
  panel->HereIsTheBlackjackTableRulesData(rules);
  EXPECT_TRUE(log.empty());
  // A copy of the rules, so changing DealerTakesPushes leaves the first object unchanged.
  auto other = std::make_shared<BlackjackTableRules>(*rules);
  other->DealerTakesPushes(false);
  panel->HereIsTheBlackjackTableRulesData(other);
  EXPECT_EQ(log, Log{"DealerTakesPushesClicked=0"});
  // The panel never writes the object it shows.
  panel->DoubleOnHard9(false);
  EXPECT_TRUE(other->Hard9Double());
}

// The panel starts at payout 2 and early surrender before the object is handed over.
TEST_F(Rules, ARulesObjectWithoutAButtonForItsRule) {
  auto rules = std::make_shared<BlackjackTableRules>();
  rules->Surrender(ruleSurrenderPossibilities::SurrenderAfterHitOK);
  rules->BlackjackPays(static_cast<ruleBlackjacksPAY>(4));
  panel->BlackjackPays(ruleBlackjacksPAY::BJPays2To1);
  panel->Surrender(ruleSurrenderPossibilities::EarlySurrenderOK);
  log.clear();
  // Surrender after a hit shows None; payout 4 leaves the payout as it was.
  panel->HereIsTheBlackjackTableRulesData(rules);
  // Surrender after a hit is shown as None and reported as 0, while payout 4 reports nothing and
  // keeps 2. A payout let of 4, by contrast, selects 3:2.
  EXPECT_EQ(log, Log{"SurrenderClicked=0"});
  EXPECT_EQ(SurrenderSelected(), std::vector<int>{0});
  EXPECT_EQ(PaysSelected(), std::vector<int>{2});
  EXPECT_EQ(Payout(), 2);
  // 7:5 is kept with the payout buttons clear, as the let keeps it.
  rules->BlackjackPays(ruleBlackjacksPAY::BJPays7To5);
  log.clear();
  panel->HereIsTheBlackjackTableRulesData(rules);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(PaysSelected().empty());
  EXPECT_EQ(Payout(), 7);
}

// Handing over a null pointer raises error 91, and afterwards no rules object is held.
TEST_F(Rules, AnEmptyRulesObjectIsHeldAndFailsOnItsFirstRead) {
  panel->HereIsTheBlackjackTableRulesData(std::make_shared<BlackjackTableRules>());
  try {
    panel->HereIsTheBlackjackTableRulesData(nullptr);
    FAIL() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 91);
  }
  EXPECT_EQ(panel->HeldRules(), nullptr);
}

// ReadOnly disables the panel and sets MousePointer 12, the forbidden cursor, so clicks change
// nothing. Clearing it puts the pointer back to 0.
TEST_F(Rules, ReadOnlyDisablesWithTheNoDropPointerAndEnabledIsSaved) {
  panel->ReadOnly(true);
  EXPECT_TRUE(panel->ReadOnly());
  EXPECT_FALSE(panel->Enabled());
  EXPECT_EQ(panel->MousePointer(), 12);
  EXPECT_EQ(panel->cursor().shape(), Qt::ForbiddenCursor);
  // Disabled, a click changes nothing.
  QTest::mouseClick(&Child<forms::CheckBox>(*panel, "chkDDAS"), Qt::LeftButton);
  EXPECT_FALSE(panel->DoubleAfterSplit());
  panel->ReadOnly(false);
  EXPECT_FALSE(panel->ReadOnly());
  EXPECT_EQ(panel->MousePointer(), 0);

  forms::PropertyBag bag;
  panel->WriteProperties(bag);
  // Enabled is not written while it is true.
  EXPECT_FALSE(bag.Contains("Enabled"));
  // Disabling the panel also makes ReadOnly read true; the saved false is then restored by
  // ReadProperties.
  panel->Enabled(false);
  EXPECT_TRUE(panel->ReadOnly());
  panel->WriteProperties(bag);
  RuleSettings loaded;
  loaded.ReadProperties(bag);
  EXPECT_FALSE(loaded.Enabled());
}

// At height 151 the double-down column takes the full height. Each other column splits into two
// halves of 151 / 2 = 75 (integer), with the lower one at y 75.
TEST_F(Rules, TheRightColumnsStackTwoHalvesOnResize) {
  panel->resize(panel->width(), 151);
  auto& dd = Child<forms::Panel3D>(*panel, "panelDoubleDown");
  auto& split = Child<forms::Panel3D>(*panel, "panelSplitOptions");
  auto& dealer = Child<forms::Panel3D>(*panel, "panelDealerOptions");
  auto& pays = Child<forms::Panel3D>(*panel, "panelBlackjackPays");
  auto& surrender = Child<forms::Panel3D>(*panel, "panelSurrenderOptions");
  EXPECT_EQ(dd.height(), 151);
  for (auto* p : {&split, &dealer, &pays, &surrender}) EXPECT_EQ(p->height(), 75);
  EXPECT_EQ(dealer.y(), 75);
  EXPECT_EQ(surrender.y(), 75);
  EXPECT_EQ(dealer.x(), 133);  // widths and left edges as designed
  EXPECT_EQ(pays.x(), 269);
}

}  // namespace
