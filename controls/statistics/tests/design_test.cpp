// Each control as designed and in use after a resize: its child tree against the
// committed golden dump, what a person sees (a screenshot), and the fit check.
#include <gtest/gtest.h>

#include <vector>

#include "../src/panels/DealerBreakDisplay.h"
#include "designtest.h"
#include "forms/commandbutton.h"
#include "morquell/AverageDataTriad.h"
#include "morquell/CCAData.h"
#include "morquell/ClumpStat.h"
#include "morquell/CountButtons.h"
#include "morquell/DebugInfoData.h"
#include "morquell/GameEvalStats.h"
#include "morquell/GenericPerfPanel.h"
#include "morquell/HandTotalStats.h"
#include "morquell/InsPushStats.h"
#include "morquell/LabeledData.h"
#include "morquell/LabeledDualData.h"
#include "morquell/LabeledNumericData.h"
#include "morquell/LabeledSummaryData.h"
#include "morquell/LabeledText.h"
#include "morquell/LongLabeledData.h"
#include "morquell/MoneyEvalStats.h"
#include "morquell/MoneyPerformancePanels.h"
#include "morquell/PanelControlLabel.h"
#include "morquell/PerformancePanels.h"
#include "morquell/PlayerStatHeaders.h"
#include "morquell/PowerPlayStats.h"
#include "morquell/PushStatControl.h"
#include "morquell/RawDataListings.h"
#include "morquell/RefreshTimer.h"
#include "morquell/StreakPanels.h"
#include "morquell/WinLosePercent.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using forms::testing::DesignCase;
using forms::testing::kPastEdge;
using forms::testing::Overlap;
using forms::testing::Placed;

// The summary box's caption and box share a pixel row at every height up to 33, as
// designed (the caption keeps its 17 pixels, the box starts at half the height).
const std::vector<Overlap> kSummary{{"labelDataLabel", "textSummaryData"}};
// At its design height of 31 pixels the text box keeps its 19 pixels from half the height
// (16) down, so its lower 4 pixels lie below the control, as designed.
const std::vector<Overlap> kSummaryDesigned{{"labelDataLabel", "textSummaryData"}, {"textSummaryData", kPastEdge}};

// The captioned performance panel's 3900 x 1740 twips panel overhangs its 3855 x 1710 control
// by 45 on the right and 30 below, as designed.
const std::vector<Overlap> kPerfPanel{{"EvaluationPanel", kPastEdge}};
// The count buttons' frames stand at a top of -40 twips, 405 and 400 high, in the 375-high
// panel, as designed.
const std::vector<Overlap> kCountButtons{{"fraButtonFrame(*)", kPastEdge}};
// The panel in the other-percent frame is designed 2370 twips wide and placed 2295 wide.
const std::vector<Overlap> kOtherPercent{{"WinLosePanel", kPastEdge}};

// The listings' designs: the close box reaches 10 to 15 twips into the frame beside it,
// and the money listing's top frame 20 twips into the two below it.
const std::vector<Overlap> kRawPerformance{{"chkExitButton", "frameDoubles"}};
// Reused in GameEvalOverlaps, because the evaluation frame holds a money listing whose three
// frames keep these two design overlaps.
const std::vector<Overlap> kRawMoney{{"frameOverallMoneyData", "frameShoeMoneyData"},
                                     {"frameOverallMoneyData", "frameTotalMoneyData"}};
// Appended again in MoneyEvalOpenOverlaps, where the details listing is open inside the money
// evaluation frame.
const std::vector<Overlap> kRawDetails{{"chkExitButton", "frameHands"}};

// In the evaluation frame, the caption label and the data buttons reach 45 to 120 twips
// down over the panels' tops. The expected-value and future lines lie on the control over
// the frame; a data panel, once shown, lies in front of all of it.
std::vector<Overlap> GameEvalOverlaps() {
  // Built by a function because most pairs come from loops. These five are the caption label and
  // the two data buttons reaching over the tops of the performance panels, plus the frame's close
  // box.
  std::vector<Overlap> v{{"PanelControlLabel", "MoneyPerformanceStats"},
                         {"MoneyPerformanceStats", "labelControlButton"},
                         {"panelGameEvaluationPercntages", "chkExitButton"},
                         {"cmdPerformanceData", "QuorlPerformanceStats"},
                         {"cmdMoneyData", "OrvanePerformanceStats"}};
  // The frame against each of the two lines laid over it: two pairs.
  for (const char* line : {"dataExpectedValue", "dataFutureData"}) v.push_back({"panelGameEvaluationPercntages", line});
  // Both the frame and the money panel, each against the two row-part names inside the listings: 2
  // x 2 = 4 pairs.
  for (const char* over : {"panelGameEvaluationPercntages", "panelMoneyData"})
    for (const char* part : {"labelDataLabel", "labelDisplayData"}) v.push_back({over, part});
  // The open money panel lies in front of these seven children, so each of them is paired with it.
  for (const char* line : {"panelGameEvaluationPercntages", "dataExpectedValue", "dataFutureData", "chkExitButton",
                           "cmdMoneyData", "cmdPerformanceData", "labelControlButton"})
    v.push_back({"panelMoneyData", line});
  // The money listing sits inside the money panel, so its own design overlaps must be allowed here
  // as well.
  for (const Overlap& o : kRawMoney) v.push_back(o);
  // The performance panels' own panels overhang them (3900 x 1740 twips in 3855 x 1710), and
  // the money panel's 3500 x 2280 panel is placed 3500 x 2200, so its bottom edge is cut.
  v.push_back({"EvaluationPanel", kPastEdge});
  // 5 + 2 + 4 + 7 + 2 + 1 gives 21 pairs.
  return v;
}
// Computed once, before any test runs. Both GameEvalStats cases share it, the closed one and the
// one with the money panel open, since its pairs already cover the open panel.
const std::vector<Overlap> kGameEval = GameEvalOverlaps();

// The grid's type label reaches 15 twips into the first row header, as designed.
const std::vector<Overlap> kClumpGrid{{"RowHeader(110)", "labelDataType"}};
// The money panel's caption label reaches 90 twips down over the two rows below it; the
// raw-data panel, once shown, lies in front of the frame's children.
const std::vector<Overlap> kMoneyEval{{"PanelControlLabel", "LowestMoney"},    {"PanelControlLabel", "HighestMoney"},
                                      {"PanelControlLabel", "labelDataLabel"}, {"LowestMoney", "labelControlButton"},
                                      {"HighestMoney", "labelControlButton"}};
// Starts from the closed-frame pairs and adds those that appear only while the raw-data details
// panel is shown.
std::vector<Overlap> MoneyEvalOpenOverlaps() {
  std::vector<Overlap> v = kMoneyEval;
  // Fifteen children of the frame, all covered by the shown panel.
  for (const char* under : {"PanelControlLabel", "cmdMoneyDetails", "AverageBettingDataTriad", "WinLoseStreakData",
                            "InitialBankroll", "CurrentBankroll", "LowestMoney", "HighestMoney", "TableMoney",
                            "LockedUp", "NetAction", "NetWon", "BuyinInfo", "PhaseLevel", "labelControlButton"})
  {
    // Each child lies under the panel itself.
    v.push_back({under, "panelRawMoneyData"});
    // Each child also lies under four row-part names of the listing in the panel. Each child
    // therefore adds five pairs, 15 x 5 = 75 in all.
    for (const char* part : {"labelDataLabel", "labelDisplayData", "labelDataValue", "chkExitButton"})
      v.push_back({under, part});
  }
  // The panel against the listing's row parts and the control button: five pairs.
  for (const char* part : {"labelDataLabel", "labelDisplayData", "labelDataValue(1)", "labelDataValue(2)", "labelControlButton"})
    v.push_back({"panelRawMoneyData", part});
  // The details listing keeps its own design overlap inside the panel.
  for (const Overlap& o : kRawDetails) v.push_back(o);
  // 5 from kMoneyEval + 75 + 5 + 1 gives 86 pairs.
  return v;
}
// Used only by the details-open case.
const std::vector<Overlap> kMoneyEvalOpen = MoneyEvalOpenOverlaps();

// One DesignCase per instance of the suite below: a name, a Placed factory, and optionally the
// overlaps the fit check may accept. A Placed call with a lambda sets properties or feeds data,
// which makes the case an in-use variant. A case with no list passes no overlaps.
const DesignCase kDesigns[] = {
    {"LabeledData", Placed<LabeledData>()},
    {"LabeledData_InUse", Placed<LabeledData>([](LabeledData& c) {
       c.LabelCaption("Hands");
       c.Caption("1,234");
       // Resized last, after the captions are set.
       SizePixels(c, 80, 34);
     })},
    {"LabeledDualData", Placed<LabeledDualData>()},
    {"LabeledDualData_InUse", Placed<LabeledDualData>([](LabeledDualData& c) {
       // Widened before the label split and values are set.
       c.Extender().Width(1508);
       c.LabelCaption("Net Won");
       c.LeftSize(DualDataControlSizePercent::DualLabel35Percent);
       c.DataValue1("12");
       c.DataValue2("$1,250");
     })},
    {"LabeledText", Placed<LabeledText>()},
    {"LabeledText_InUse", Placed<LabeledText>([](LabeledText& c) {
       c.LabelCaption("Notes");
       c.Text("Shoe 3");
       // Taller than the bare case, so the text box has room under its caption.
       SizePixels(c, 80, 44);
     })},
    {"LabeledSummaryData", Placed<LabeledSummaryData>(), kSummaryDesigned},
    {"LabeledSummaryData_InUse", Placed<LabeledSummaryData>([](LabeledSummaryData& c) {
       c.LabelCaption("Won");
       c.Text("12 of 40");
       // At 40 pixels high, past the 33 at which caption and box still share a row, this case
       // passes no overlap list.
       SizePixels(c, 80, 40);
     })},
    {"LabeledNumericData", Placed<LabeledNumericData>()},
    {"LabeledNumericData_InUse", Placed<LabeledNumericData>([](LabeledNumericData& c) {
       c.LabelCaption("Rounds");
       // The mask text is given with its leading spaces.
       c.Mask("  1,019");
       SizePixels(c, 80, 40);
     })},
    {"LongLabeledData", Placed<LongLabeledData>()},
    {"LongLabeledData_RightLabel", Placed<LongLabeledData>([](LongLabeledData& c) {
       // Widened so the 65% label and the right-hand label direction are checked with room for
       // both parts.
       c.Extender().Width(3375);
       c.LabelCaption("Hands Won");
       c.Caption("48.25%");
       c.LabelSize(DataControlSizePercent::Label65Percent);
       c.DataDisplayDirection(LongDataDirection::RightLabel);
     })},
    {"PushStatControl", Placed<PushStatControl>([](PushStatControl& c) { c.DataCaption("8.1%"); })},
    {"PushStatControl_MarkLeft", Placed<PushStatControl>([](PushStatControl& c) {
       c.DataCaption("8.1%");
       // Same value as the case above, with the label direction flipped.
       c.DataDisplayDirection(LongDataDirection::RightLabel);
     })},
    {"GenericPerfPanel", Placed<GenericPerfPanel>(), kPerfPanel},
    {"GenericPerfPanel_RightLabelCaptionRight", Placed<GenericPerfPanel>([](GenericPerfPanel& c) {
       c.PanelCaption("Player Performance");
       c.DataLabel1("Hands Won");
       c.DataValue1("43.10%");
       c.DataDisplayDirection(LongDataDirection::RightLabel);
       // The caption moves to the top right here and to the top left in the next case. The panel
       // overhang is the same in both, so both use kPerfPanel.
       c.PanelCaptionPosition(PanelCaptionPositionPossibilities::TopRightPanelCaption);
     }), kPerfPanel},
    {"GenericPerfPanel_CaptionLeft", Placed<GenericPerfPanel>([](GenericPerfPanel& c) {
       c.PanelCaptionPosition(PanelCaptionPositionPossibilities::TopLeftPanelCaption);
     }), kPerfPanel},
    {"PanelControlLabel", Placed<PanelControlLabel>()},
    {"PanelControlLabel_InUse", Placed<PanelControlLabel>([](PanelControlLabel& c) {
       c.Caption("Player Statistics");
       c.CaptionColor(0x800000);
       c.BorderStyle(BorderStylePossibilities::BorderStyleIsSingleLine);
       c.Extender().Width(4000);
     })},
    {"CountButtons", Placed<CountButtons>([](CountButtons& c) {
       c.ButtonRunningCount(true);
       // Both count buttons are switched on, so both frames in kCountButtons are present.
       c.ButtonPlusCount(true);
     }), kCountButtons},
    {"OrvanePerfStats", Placed<OrvanePerfStats>(), kPerfPanel},
    {"QuorlPerformanceStats_InUse", Placed<QuorlPerformanceStats>([](QuorlPerformanceStats& c) {
       c.HandsWonRatio("48.20%");
       c.PlayingAdvantage("-03.60%");
       // The strings are shown as given, including leading zeros and a minus sign.
       c.BettingAdvantage("05.10%");
     }), kPerfPanel},
    {"MoneyPerfStats", Placed<MoneyPerfStats>()},
    {"MoneyPerfPanel", Placed<MoneyPerfPanel>()},
    {"RawPerformanceData", Placed<RawPerformanceData>(), kRawPerformance},
    {"RawMoneyData", Placed<RawMoneyData>(), kRawMoney},
    {"RawMoneyDetails", Placed<RawMoneyDetails>(), kRawDetails},
    {"GameEvalStats", Placed<GameEvalStats>(), kGameEval},
    {"GameEvalStats_MoneyDataOpen", Placed<GameEvalStats>([](GameEvalStats& c) {
       lumarick::FULLPerformanceEvaluationDataBlock b;
       // Played, won, lost, pushed, breaks, break wins and break aheads, in the field order that
       // the raw listing test in game_evaluation_test.cpp reads back.
       b.PerformanceEvaluation.Hands = {100, 45, 47, 8, 20, 6, 3};
       // Count, pushed and won high bets.
       b.MoneyEvaluation.HighBets = {20, 1, 9};
       b.MoneyEvaluation.InitialBankroll = 1000;
       b.MoneyEvaluation.NetAction = 2450;
       b.MoneyEvaluation.OverallAction = 2600;
       b.MoneyEvaluation.TotalMoney = 1085.5f;
       b.MoneyEvaluation.TotalMoneyWon = 1310;
       b.MoneyEvaluation.TotalMoneyLost = 1224.5f;
       // The figures agree: 1310 won less 1224.5 lost is the 85.5 profit, and 1000 plus 85.5 is
       // the 1085.5 total.
       b.MoneyEvaluation.ProfitMoney = 85.5f;
       c.HereIsAFULLPerformanceEvaluationDataBlock(b);
       // Set before the click, so the expected-value line carries text under the opened panel.
       c.ExpectedValue("01.20%");
       // Opens the money data panel at the top, in front of the frame, which is what the
       // panelMoneyData pairs in kGameEval allow for.
       forms::testing::Child<forms::CommandButton>(c, "cmdMoneyData").click();
     }), kGameEval},
    {"AverageDataTriad", Placed<AverageDataTriad>()},
    {"AverageDataTriad_InUse", Placed<AverageDataTriad>([](AverageDataTriad& c) {
       c.Data1Label("Bet");
       c.Data2Label("Win");
       c.Data3Label("Lose");
       c.Data1Caption("$25.00");
       c.Data2Caption("$31.50");
       c.Data3Caption("$27.25");
     })},
    {"WinLoseData_Unknown", Placed<WinLoseData>([](WinLoseData& c) { c.Caption("--"); })},
    {"WinLoseData_Win", Placed<WinLoseData>([](WinLoseData& c) {
       c.ControlType(WinLoseDataControlTypes::isAWinDataControl);
       c.Caption("43.2%");
     })},
    {"WinLoseData_Lose", Placed<WinLoseData>([](WinLoseData& c) {
       c.ControlType(WinLoseDataControlTypes::isALoseDataControl);
       c.Caption("48.9%");
     })},
    {"WinLosePercentBoxes", Placed<WinLoseBoxes>([](WinLoseBoxes& c) {
       c.DisplayWinLosePercentStrings("43.2%", "48.9%");
     })},
    {"WinLosePercentPanel", Placed<WinLoseBoxesPanel>([](WinLoseBoxesPanel& c) {
       c.DisplayWinLosePercentStrings("43.2%", "48.9%");
     })},
    {"WinLoseCountPercent", Placed<WinLoseCountPercent>()},
    {"WinLoseCountPercent_Plus", Placed<WinLoseCountPercent>([](WinLoseCountPercent& c) {
       c.TypeOfPercentData(TypeOfCountPercents::CountPlusCounts);
       c.DisplayWinLosePercentStrings("45.0%", "47.1%");
     })},
    {"WinLoseOtherPercent", Placed<WinLoseOtherPercent>(), kOtherPercent},
    {"WinLoseViolations", Placed<WinLoseViolations>()},
    {"RefreshTimer", Placed<RefreshTimer>([](RefreshTimer& c) { c.RefreshValue(30); })},
    {"PowerPlayStats", Placed<PowerPlayStats>()},
    {"RawPowerPlayData", Placed<RawPowerPlayData>()},
    {"CCAData", Placed<CCAData>()},
    {"RawCCAData", Placed<RawCCAData>()},
    {"ClumpStatGrid_ThreeRows", Placed<ClumpStatGrid>([](ClumpStatGrid& c) {
       // Three rows. Row 1 gets only its text and row 2 gets data, so row 3 stays empty.
       c.Rows(3);
       c.RowText(1, "Low");
       lumarick::ClumpStatRow row;
       // Cards 1 to 13 get 7, 14 and so on up to 91.
       for (int16_t i = 1; i <= 13; ++i) row.ActualCard(i) = i * 7;
       c.HereIsARowofData(2, row);
     }), kClumpGrid},
    {"ClumpStatData", Placed<ClumpStatData>([](ClumpStatData& c) { c.ReadProperties(forms::PropertyBag()); }), kClumpGrid},
    {"PlayerStatHeader", Placed<PlayerStatHeader>([](PlayerStatHeader& c) {
       // One header record with a seat, two names, two strategy texts and two counts.
       c.DisplayThisHeader({3, lumarick::SeatIdentifierPossibilities::Seat5Identifier, "Ann", "Flat", "Basic", 12345, 812});
     })},
    {"PlayerStatHeaderM", Placed<PlayerStatHeaderM>()},
    {"CardFollowsData", Placed<CardFollowsData>([](CardFollowsData& c) {
       c.ControlType(CardFollowsCardDataPossibilities::statsRandomCardsFollowRandomCards);
       c.CardFollowsPercent("12.50%");
       // A longest clump of 7 is shown beside the 12.50% figure.
       c.CardClumpLongest(7);
     })},
    {"OffTheTopStats", Placed<OffTheTopStats>()},
    {"OffTheTopStats_Vertical", Placed<OffTheTopStats>([](OffTheTopStats& c) {
       c.ControlType(ControlTypePossibilities::aVerticalControl);
       // The vertical layout is set first, and then one child's caption is written through the
       // returned pointer.
       c.OffTopWinPercent()->Caption("41.00%");
     })},
    {"StiffHandStats", Placed<StiffHandStats>([](StiffHandStats& c) { c.StiffWinData(8, 3, 5); })},
    {"BetPercents", Placed<SpecialBetPercents>()},
    {"DebugInfoData", Placed<DebugInfoData>([](DebugInfoData& c) {
       DebugInformationDataBlock b;
       b.Generic = {12345, 12, 7, 3, 1};
       b.Dealer = {10, 1, 11, 21};
       b.Player = {2, 9, 11, 21, 7, -2, -2};
       // Each of the three blocks fills its own group of rows.
       c.HereIsTheDebugData(b);
     })},
    {"InsPushStats", Placed<InsPushStats>([](InsPushStats& c) {
       // Properties are read from an empty bag before any data, as in the other cases that call
       // ReadProperties.
       c.ReadProperties(forms::PropertyBag());
       c.DisplayThisInsuranceData({12345, 0, 4, 3, 10});
       auto push = std::make_shared<AfterPushDStats>();
       push->AfterPushEvents(8);
       push->AfterPushWins(3);
       push->AfterPushLosses(4);
       // 3 wins less 4 losses gives the net of -1 out of 8 events.
       push->AfterPushNet(-1);
       c.DisplayThisAfterPushData(push);
     })},
    {"DealerBreakDisplay", Placed<DealerBreakDisplay>()},
    {"HandTotalStats", Placed<HandTotalStats>([](HandTotalStats& c) {
       c.ReadProperties(forms::PropertyBag());
       lumarick::EndingTotalData d;
       d.HandsPlayed = 100;
       d.RoundsPlayed = 100;
       // Totals 17 to 22 get 7 to 12 hands, 57 of the 100 played.
       for (int t = 17; t <= 22; ++t) d.Total(t) = t - 10;
       c.HereIsTheHandTotalData(d);
     })},
    {"HandTotalStats_TableRaw", Placed<HandTotalStats>([](HandTotalStats& c) {
       c.ReadProperties(forms::PropertyBag());
       lumarick::EndingTotalData d;
       d.HandsPlayed = 9000;
       // Totals 17 to 22 get 800 to 2800 in steps of 400. RoundsPlayed is left unset.
       for (int t = 17; t <= 22; ++t) d.Total(t) = (t - 15) * 400;
       c.HereIsTheHandTotalData(d);
       c.ControlType(HandStatControlTypePossibilities::TableHandTotalStatistics);
       // The table type and the raw display are chosen after the data is fed.
       c.DisplayType(lumarick::EndingTotalDisplayPossibilities::DisplayEndingRawData);
     })},
    {"WinLoseStreakData", Placed<WinLoseStreakData>([](WinLoseStreakData& c) {
       // Two counts, each followed by an amount.
       c.HereIsAWinLoseStreakDataBlock({7, 1234.5f, 12, 987.25f});
     })},
    {"BettingDataTriad", Placed<BettingDataTriad>()},
    {"MoneyEvalStats", Placed<MoneyEvalStats>(), kMoneyEval},
    {"MoneyEvalStats_DetailsOpen", Placed<MoneyEvalStats>([](MoneyEvalStats& c) {
       lumarick::MoneyEvaluationData d;
       d.InitialBankroll = 1000;
       d.Bankroll = 950;
       d.MinimumPlayerMoney = 900;
       d.MaximumPlayerMoney = 1234.5f;
       d.TablePlayerMoney = 50;
       d.OverallAction = 2600;
       d.PushMoney = 150;
       // 1310 won less 1359.5 lost is the -49.5 net profit. 45 won and 47 lost leave 8 of the 100
       // hands.
       d.NetProfitMoney = -49.5f;
       d.BuyinCount = 2;
       d.BuyinMoney = 400;
       d.BettingPhase = 3;
       d.BettingLevel = 12;
       d.HandsPlayed = 100;
       d.HandsWonCount = 45;
       d.HandsLostCount = 47;
       d.TotalMoneyWon = 1310;
       d.TotalMoneyLost = 1359.5f;
       d.WinStreakMax = 7;
       d.WinStreakMoney = 210;
       d.LoseStreakMax = 9;
       d.LoseStreakMoney = 265;
       c.HereIsSomeMoneyEvaluationData(d);
       // The data buttons are shown before the details button is clicked, so the case captures the
       // frame with its raw-data details panel open. That is why it uses kMoneyEvalOpen.
       c.ShowDataButtons(GameEvaluationDataButtonPossibilities::gameEvaluationDataButtonsVisible);
       forms::testing::Child<forms::CommandButton>(c, "cmdMoneyDetails").click();
     }), kMoneyEvalOpen},
    {"WinLose", Placed<WinLose>([](WinLose& c) { c.ReadProperties(forms::PropertyBag()); })},
    {"WinLose_Widened", Placed<WinLose>([](WinLose& c) {
       c.ControlType(WinLoseControlPossibilities::aStreakRatioControl);
       // Indices 2 to 5 each get four decimal places of text before the control is widened.
       for (int16_t i = 2; i <= 5; ++i) c.StreakText(i, "0.0000");
       c.Extender().Width(3240);
     })},
    {"WinLoseTRIO", Placed<WinLoseTRIO>([](WinLoseTRIO& c) {
       // Both arrays are indexed 2 to 5. The loop fills them from the zero-based tables through i
       // - 2.
       rt::Array<int32_t> wins(2, 5), losses(2, 5);
       const int32_t w[] = {180, 61, 22, 9}, l[] = {175, 70, 30, 14};
       for (int32_t i = 2; i <= 5; ++i) {
         wins(i) = w[i - 2];
         losses(i) = l[i - 2];
       }
       // Streaks of 2 to 5 against a base of 1000.
       c.HereIsTheRawData(wins, losses, 1000);
       c.DisplayType(WinLoseDataDisplayPossibilities::DisplayStreaksAsPercentages);
       // Refreshed after the display type change, so the percentages are what the design shows.
       c.Refresh();
     })},
    {"PushBreakStats_Break", Placed<PushBreakStats>([](PushBreakStats& c) {
       c.AfterBreakEvents(400);
       c.AfterBreakWins(172);
       c.AfterBreakLosses(200);
       c.AfterBreakNet(-28);
       // 172 wins and 200 losses are 372 of 400 events; 172 - 200 is the -28 net.
       c.ControlType(PushBreakControlType::IsABreakControl);
     })},
};

// Check, from DesignTest, runs the three checks named at the top of this file on the current case.
class ControlDesign : public forms::testing::DesignTest {};
TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }
// Instantiates one test per kDesigns entry. DesignCaseName builds each instance's name.
INSTANTIATE_TEST_SUITE_P(Morquell, ControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

}  // namespace
