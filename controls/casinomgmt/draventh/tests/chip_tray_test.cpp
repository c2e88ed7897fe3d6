// The side panel container: which of its four panels shows, the host's data passed to
// each, the round evaluation's Refresh relayed, and the rule-settings role handed to the
// rules panel.
#include <gtest/gtest.h>

#include <QTest>
#include <fstream>
#include <string>
#include <vector>

#include "draventh/ChipTrayContainer.h"
#include "forms/commandbutton.h"
#include "forms/hostwindow.h"
#include "forms/label.h"
#include "forms/optionbutton.h"
#include "formstest.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "testsupport.h"
#include "ulvarine/aBunchOfCards.h"
#include "zorvanth/ButtonPair.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using forms::testing::Element;
using Pop = ControlsToFlipFromPossibilities;
using Toggle = ControlsToTogglePossibilities;
using zorvanth::CountStrategyPossibilities;

// Strategy.Ini in the start folder: strategy 16 counts Hi-Lo, 17 counts every card 2.
void WriteStrategyIni() {
  // Written in binary mode so the lines end in bare line feeds, into the current folder that the
  // start folder has just set up.
  std::ofstream(rt::CurDir() / "Strategy.Ini", std::ios::binary)
      << "[Playing Strategies]\n16=a,Point Count,False True 0 0 2 10 -1 1 1 1 1 1 0 0 0 -1 -1 -1 -1\n"
         "17=b,Twos,False True 0 0 2 10 2 2 2 2 2 2 2 2 2 2 2 2 2\n";
}

// Builds a bunch with one card per value, in the order given. Each card is given only its
// ActualValue.
std::shared_ptr<ulvarine::aBunchOfCards> Cards(const std::vector<int16_t>& values) {
  auto bunch = std::make_shared<ulvarine::BunchOfCards>();
  for (int16_t v : values) {
    auto card = std::make_shared<ulvarine::playCard>();
    card->ActualValue(v);
    bunch->HereIsACard(card);
  }
  return bunch;
}

// A fresh start folder with Strategy.Ini; the disk-file library's start-up box about its
// message file is answered by a script.
struct StartFolder {
  rt::testing::TempStartFolder folder;
  // Initialised after folder because it is declared after it, so the message-box script and
  // Strategy.Ini are in place before the host or container is built. The immediately called lambda
  // lets that work run as a member initialiser.
  bool ready = [] {
    rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
    WriteStrategyIni();
    return true;
  }();
};

// Members are built top to bottom: the start folder, the host, the container placed on it, and
// last the four panel references looked up inside the container. tray must therefore come before
// them.
struct Tray : ::testing::Test {
  StartFolder start;
  forms::HostWindow host;
  ChipTrayContainer* tray = Placed();
  QWidget& strategy = Child<QWidget>(*tray, "StrategyDataPanel");
  RuleAndGoodies& rules = Child<RuleAndGoodies>(*tray, "RuleSettingsPanel");
  zorvanth::MelvoInfoBox& melvo = Child<zorvanth::MelvoInfoBox>(*tray, "MelvoInfoBox");
  zorvanth::KarstInfoBox& karst = Child<zorvanth::KarstInfoBox>(*tray, "KarstInformation");

  ChipTrayContainer* Placed() {
    auto* c = host.Place<ChipTrayContainer>("ChipTrayContainer1", 0, 0);
    // Read with an empty property bag before the host is shown, as a container starts with no
    // saved properties.
    c->ReadProperties(forms::PropertyBag());
    host.show();
    return c;
  }
  // The panel drawn at a point of the container.
  QWidget* Front(int x, int y) {
    // childAt returns the deepest widget at the point, often a control inside a panel, so the loop
    // maps it to whichever of the four panels contains it. A point over none of them gives
    // nullptr.
    QWidget* w = tray->childAt(x, y);
    for (QWidget* p : std::vector<QWidget*>{&strategy, &rules, &melvo, &karst})
      if (w == p || p->isAncestorOf(w)) return p;
    return nullptr;
  }
  // Which panels are set to show, in the order strategy, rules, round evaluation, graph.
  std::vector<bool> Shown() {
    std::vector<bool> v;
    // Reads the control-level Visible flag through the extender, rather than QWidget::isVisible.
    for (QWidget* w : std::vector<QWidget*>{&strategy, &rules, &melvo, &karst}) v.push_back(forms::Extender(*w).Visible());
    return v;
  }
};

TEST_F(Tray, AFreshContainerShowsTheRulesAndStacksThePanelsAtTheTopLeft) {
  // The pop-up value starts at none, yet the rules panel is the one that starts shown.
  EXPECT_EQ(tray->ControlToPop(), Pop::noPopUpsPoppedUp);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
  const struct {
    QWidget* panel;
    int width;
  } kStack[] = {{&strategy, 407}, {&rules, 396}, {&melvo, 407}, {&karst, 409}};
  // All four panels share the top-left corner, each with its own width. The rules height is 4335
  // twips converted to pixels.
  for (const auto& s : kStack) {
    EXPECT_EQ(s.panel->geometry().topLeft(), QPoint(0, 0)) << s.panel->objectName().toStdString();
    EXPECT_EQ(s.panel->width(), s.width) << s.panel->objectName().toStdString();
  }
  EXPECT_EQ(rules.height(), forms::SizeTwips(0, 4335).height());
}

TEST_F(Tray, APopUpShowsItsPanelAloneAndOtherValuesAreOnlyStored) {
  struct Case {
    int32_t pop;
    std::vector<bool> shown;
  };
  // 2 shows the strategy panel, 7 the graph, 1 the rules, 0 nothing and 3 the round evaluation.
  // The list ends on 3 because the next loop expects the round evaluation still showing.
  for (const Case& c : {Case{2, {true, false, false, false}}, Case{7, {false, false, false, true}},
                        Case{1, {false, true, false, false}}, Case{0, {false, false, false, false}},
                        Case{3, {false, false, true, false}}}) {
    SCOPED_TRACE(c.pop);
    tray->ControlToPop(static_cast<Pop>(c.pop));
    EXPECT_EQ(static_cast<int32_t>(tray->ControlToPop()), c.pop);
    EXPECT_EQ(Shown(), c.shown);
  }
  // Values that name a panel kept elsewhere are stored and change nothing here.
  for (int32_t pop : {4, 5, 6, 8, 9, 12}) {
    // Each value reads back as set, while the panels stay as value 3 left them.
    SCOPED_TRACE(pop);
    tray->ControlToPop(static_cast<Pop>(pop));
    EXPECT_EQ(static_cast<int32_t>(tray->ControlToPop()), pop);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
  }
}

TEST_F(Tray, AToggleChangesOnlyItsPanel) {
  tray->ControlToPop(Pop::TableRulesPanelIsPoppedUp);
  // Toggles add panels to what shows without changing the stored pop-up value.
  tray->ToggleThe(Toggle::theStrategyDataPanel, ControlIsToggled::isToggled);
  tray->ToggleThe(Toggle::theKarstInformation, ControlIsToggled::isToggled);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(tray->ControlToPop(), Pop::TableRulesPanelIsPoppedUp);
  tray->ToggleThe(Toggle::theKarstInformation, ControlIsToggled::isNotToggled);
  tray->ToggleThe(Toggle::theMelvoInfoBox, ControlIsToggled::isToggled);
  // theHalvexInfoBox is none of the four panels here, so turning it off leaves the set unchanged.
  tray->ToggleThe(Toggle::theHalvexInfoBox, ControlIsToggled::isNotToggled);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));
  // The toggled panel is brought to the front.
  EXPECT_EQ(Front(20, 20), &melvo);
  // A pop-up afterwards shows its panel alone again.
  tray->ControlToPop(Pop::TableRulesPanelIsPoppedUp);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(Tray, TogglingTheRulesMovesThemAndMakesThemReadOnlyEvenWhenHiding) {
  // The rules stay editable until toggled. Any toggle, even one that hides them, moves them to (5,
  // 5) and makes them read-only.
  EXPECT_FALSE(rules.ReadOnly());
  tray->ToggleThe(Toggle::theTableRulesPanel, ControlIsToggled::isNotToggled);
  EXPECT_EQ(rules.geometry().topLeft(), QPoint(5, 5));
  EXPECT_TRUE(rules.ReadOnly());
  EXPECT_FALSE(forms::Extender(rules).Visible());
  tray->ToggleThe(Toggle::theStrategyDataPanel, ControlIsToggled::isToggled);
  tray->ToggleThe(Toggle::theTableRulesPanel, ControlIsToggled::isToggled);
  EXPECT_TRUE(forms::Extender(rules).Visible());
  // At (20, 20) the rules, offset to (5, 5), overlap the strategy panel at (0, 0). Toggled last,
  // they must be the one in front.
  EXPECT_EQ(Front(20, 20), &rules);
}

TEST_F(Tray, CardsCountsRoundsAndStrategyDataReachTheirPanels) {
  std::vector<int16_t> highs;
  QObject scope;  // made after what its handlers touch, so it disconnects them first
  QObject::connect(&karst, &zorvanth::KarstInfoBox::ThisDataMayHaveChanged, &scope,
                   [&highs](int16_t, int16_t high, int16_t, int16_t, int16_t, int16_t, int16_t) { highs.push_back(high); });
  // HereIsTheKarstCount takes a strategy number from Strategy.Ini: 17 switches the graph to
  // OrvaneAPC2 and 16 back to OrvaneAPC.
  tray->HereIsAKarstCount(CountStrategyPossibilities::OrvaneAPC);
  EXPECT_EQ(karst.CardCountStrategy(), CountStrategyPossibilities::OrvaneAPC);
  tray->HereIsTheKarstCount(17);
  EXPECT_EQ(karst.CardCountStrategy(), CountStrategyPossibilities::OrvaneAPC2);
  tray->HereIsTheKarstCount(16);
  EXPECT_EQ(karst.CardCountStrategy(), CountStrategyPossibilities::OrvaneAPC);
  // Cleared so only the reports caused by the cards are checked, not those from the strategy
  // changes.
  highs.clear();
  tray->HereAreSomeKarstCards(Cards({2, 3, 10}));
  // Under Hi-Lo, 2, 3 and 10 count +1, +1 and -1, so the running count goes 1, 2, 1.
  EXPECT_EQ(highs, std::vector<int16_t>{2});  // the highest running count under Hi-Lo

  tray->HereIsTheMelvoData(std::make_shared<zorvanth::aMelvoInfoEntry>());
  tray->HereIsTheMelvoData(std::make_shared<zorvanth::aMelvoInfoEntry>());
  // Each hand-over counts as one round, and the reset brings the tally back to zero.
  EXPECT_EQ(melvo.RoundsCounted(), 2);
  tray->ResetTheMelvoInfoBox();
  EXPECT_EQ(melvo.RoundsCounted(), 0);

  auto block = std::make_shared<pellarow::StrategyDataData>();
  tray->HereIsSomeStrategyDataData(block);
  // The panel must hold the very block handed over, compared by pointer.
  EXPECT_EQ(Child<kelvadrin::StrategyDataPanel>(*tray, "StrategyDataPanel").HeldBlock(), block);
  tray->StrategyDataPanelShadowBoxStatus(kelvadrin::ShadowBoxingConstants::ShadowBoxYellowColor);
  // The shadow-box status sets the background of the running-count label inside the strategy
  // panel.
  EXPECT_EQ(Child<forms::Label>(Child<QWidget>(strategy, "RunningCountDisplay"), "labelCountValue").BackColor(),
            0x0000FFFFu);
}

TEST_F(Tray, ThePanelsPropertiesReadAndSetThroughTheContainer) {
  tray->KarstScrollBarVisibility(true);
  tray->KarstCountlistVisibility(true);
  // Set through the container and read from the graph panel, then changed on the panel and read
  // through the container. The container therefore passes both ways to the panel instead of
  // keeping its own copy.
  EXPECT_TRUE(karst.scrollCursorVisibility());
  EXPECT_TRUE(karst.CardCountListVisibility());
  karst.CardCountListVisibility(false);
  EXPECT_FALSE(tray->KarstCountlistVisibility());
  EXPECT_TRUE(tray->KarstScrollBarVisibility());

  // The rules panel's control type is passed on the same way.
  tray->RuleSettingsControlType(RSEControlTypePossibilities::RSEExtendedRuleSettings);
  EXPECT_EQ(rules.ControlType(), RSEControlTypePossibilities::RSEExtendedRuleSettings);
  EXPECT_EQ(tray->RuleSettingsControlType(), RSEControlTypePossibilities::RSEExtendedRuleSettings);
}

TEST_F(Tray, EachRefreshClickIsRelayedOnce) {
  int relayed = 0;
  QObject scope;
  QObject::connect(tray, &ChipTrayContainer::MelvoInfoBoxRefreshButtonWasClicked, &scope, [&relayed] { ++relayed; });
  // The round evaluation is popped up first so its refresh button can be clicked.
  tray->ControlToPop(Pop::MelvoInfoBoxIsPoppedUp);
  auto& buttons = Child<zorvanth::RefreshResetButtons>(melvo, "RefreshResetButtons");
  // The refresh button is element 1 of the pair's cmdButton array.
  auto& refresh = Element<forms::CommandButton>(buttons.Pair(), "cmdButton", 1);
  QTest::mouseClick(&refresh, Qt::LeftButton);
  EXPECT_EQ(relayed, 1);
  QTest::mouseClick(&refresh, Qt::LeftButton);
  // The count staying in step with the clicks shows a single relay connection that stays
  // connected.
  EXPECT_EQ(relayed, 2);
}

TEST_F(Tray, TheRuleSettingsRoleReachesTheRulesPanel) {
  // The container itself implements both the extended rule-settings role and the plain one.
  iRuleSettingsExt& role = *tray;
  EXPECT_NE(dynamic_cast<iRuleSettings*>(tray), nullptr);
  std::vector<int32_t> surrenders;
  QObject scope;
  QObject::connect(&rules, &RuleAndGoodies::SurrenderClicked, &scope,
                   [&surrenders](noxwell::ruleSurrenderPossibilities& v) { surrenders.push_back(static_cast<int32_t>(v)); });
  role.Surrender(noxwell::ruleSurrenderPossibilities::EarlySurrenderOK);
  EXPECT_TRUE(Element<forms::OptionButton>(Child<RuleSettings>(rules, "RuleSettings"), "optSurrender", 1).Value());
  // Early surrender selects option 1 of optSurrender and reports 1 through SurrenderClicked.
  EXPECT_EQ(surrenders, std::vector<int32_t>{1});
  EXPECT_EQ(role.Surrender(), noxwell::ruleSurrenderPossibilities::EarlySurrenderOK);

  role.DoubleOnHard10(true);
  role.BlackjackPays(noxwell::ruleBlackjacksPAY::BJPays6To5);
  EXPECT_TRUE(rules.DoubleOnHard10());
  EXPECT_EQ(role.BlackjackPays(), noxwell::ruleBlackjacksPAY::BJPays6To5);
  auto theRules = std::make_shared<noxwell::BlackjackTableRules>();
  role.HereIsTheBlackjackTableRulesData(theRules);
  // A freshly made rules object replaces the earlier settings, so DoubleOnHard10 falls back to
  // false.
  EXPECT_FALSE(role.DoubleOnHard10());

  // The six extended properties are not handed on.
  role.SplitLimit(2);
  role.ShuffleCode("S-12-R");
  role.NumberOfSeats(TableSeatNumberPossibilities::BJSeatNumber5);
  role.DealerPeeks(true);
  role.BoxCardOrder(BoxCardOrderPossibilities::BoxOrder3);
  role.WashCode(CardWashPossibilities::WashType2);
  // The container's getters give zero or empty while the rules panel keeps its own -1 and "X---N",
  // so none of the six setters reached it.
  EXPECT_EQ(role.SplitLimit(), 0);
  EXPECT_EQ(role.ShuffleCode(), "");
  EXPECT_EQ(static_cast<int32_t>(role.NumberOfSeats()), 0);
  EXPECT_FALSE(role.DealerPeeks());
  EXPECT_EQ(static_cast<int32_t>(role.BoxCardOrder()), 0);
  EXPECT_EQ(static_cast<int32_t>(role.WashCode()), 0);
  EXPECT_EQ(static_cast<int32_t>(rules.SplitLimit()), -1);
  EXPECT_EQ(rules.ShuffleCode(), "X---N");

  // The extended hand-over reaches every display of the rules panel.
  role.HereIsTheExtendedBlackjackTableRulesData(theRules, BoxCardOrderPossibilities::BoxOrder4,
                                                RSEDealerPeakPossibilities::RSEDealerPeeksUnderTens,
                                                SeatCountPossibilities::SeatsSelected6, "S-12-R",
                                                SeatCountPossibilities::SeatsSelected3, CardWashPossibilities::WashType2);
  // Each value lands in the panel's own terms: box order 4 reads 4000, peeking under tens reads 2,
  // six seats selected becomes BJSeatNumber6, and the second seat count becomes the split limit.
  EXPECT_EQ(static_cast<int32_t>(rules.BoxCardOrder()), 4000);
  EXPECT_EQ(rules.DealerPeeks(), 2);
  EXPECT_EQ(rules.NumberOfSeats(), TableSeatNumberPossibilities::BJSeatNumber6);
  EXPECT_EQ(rules.ShuffleCode(), "S-12-R");
  EXPECT_EQ(rules.SplitLimit(), SeatCountPossibilities::SeatsSelected3);
  EXPECT_EQ(rules.WashCode(), CardWashPossibilities::WashType2);
}

}  // namespace
