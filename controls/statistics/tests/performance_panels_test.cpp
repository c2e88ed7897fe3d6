// The performance and money panels: blocks through their calculators into the rows.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "forms/hostwindow.h"
#include "forms/panel3d.h"
#include "morquell/MoneyPerformancePanels.h"
#include "morquell/PerformancePanels.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Dir = LongDataDirection;
using Strings = std::vector<std::string>;
using Block = lumarick::FULLPerformanceEvaluationDataBlock;

// Finds the GenericPerfPanel inside an outer statistics control by its object name, so the tests
// can read the inner panel's captions, labels and colours directly.
GenericPerfPanel& Inner(QWidget& c, const char* name) { return Child<GenericPerfPanel>(c, name); }

// A block whose figures are easy to follow: 100 played hands, 60 won; 1,000 bet, 1,200 won
// and 1,000 lost, so a profit of 20% of the action.
Block SampleBlock() {
  // The figures agree with each other: 60 won plus 40 lost makes the 100 played, and 1,200 won
  // less 1,000 lost is the ProfitMoney of 200, which over the NetAction of 1,000 gives the 20.00%
  // the tests expect.
  Block b;
  b.PerformanceEvaluation.RoundsPlayed = 100;
  b.PerformanceEvaluation.Hands.Played = 100;
  b.PerformanceEvaluation.Hands.Won = 60;
  b.PerformanceEvaluation.Hands.Lost = 40;
  b.MoneyEvaluation.NetAction = 1000;
  b.MoneyEvaluation.TotalMoneyWon = 1200;
  b.MoneyEvaluation.TotalMoneyLost = 1000;
  b.MoneyEvaluation.ProfitMoney = 200;
  return b;
}

TEST(PerformancePanels, APlacedPanelShowsItsDesign) {
  OrvanePerfStats orvane;
  // The Orvane control's inner panel is named OrvanePerformanceData and the Quorl control's is
  // QuorlPerformanceData; Inner fails the lookup if the name is wrong.
  GenericPerfPanel& o = Inner(orvane, "OrvanePerformanceData");
  EXPECT_EQ(o.PanelCaption(), " Orvane'  Performance Evaluation");
  EXPECT_EQ((Strings{o.DataLabel1(), o.DataLabel2(), o.DataLabel3()}),
            (Strings{"Betting Performance", "Playing Performance", "Profit Performance"}));
  // Before any block arrives, each value on the outer control shows the NN.NN% placeholder.
  EXPECT_EQ((Strings{orvane.BettingPerformance(), orvane.PlayingPerformance(), orvane.ProfitPerformance()}),
            (Strings{"NN.NN%", "NN.NN%", "NN.NN%"}));
  // The two controls start in opposite directions: RightLabel here, LeftLabel for Quorl below.
  EXPECT_EQ(orvane.DataDisplayDirection(), Dir::RightLabel);
  EXPECT_EQ(o.PanelForeColor(), 0x8000u);
  EXPECT_EQ(o.LabelForeColor(), 0x8000u);
  EXPECT_EQ(orvane.ToolTip3(), "Profit Performance == Betting Performance + Playing Performance");

  QuorlPerformanceStats quorl;
  GenericPerfPanel& q = Inner(quorl, "QuorlPerformanceData");
  EXPECT_EQ((Strings{q.DataLabel1(), q.DataLabel2(), q.DataLabel3()}),
            (Strings{"Betting Advantage", "Playing Advantage", "Hands-Won Ratio"}));
  EXPECT_EQ(quorl.DataDisplayDirection(), Dir::LeftLabel);
  // The four colours are compared in a fixed order: panel fore, label fore, data fore, data back.
  EXPECT_EQ((std::vector<uint32_t>{q.PanelForeColor(), q.LabelForeColor(), q.DataForeColor(), q.DataBackColor()}),
            (std::vector<uint32_t>{0x80u, 0xC0u, 0u, 0xFFFFFFu}));
  // As written, the parenthesis left open.
  EXPECT_EQ(quorl.ToolTip3(),
            "A complex formula taking into account Doubles/Splits/Blackjacks/Surrenders & Insurance (s/b 52% min. to "
            "survive");
  EXPECT_EQ(quorl.ToolTip1(), "The %-effect Your Betting Method(s) have on the Profit Action Profit");
}

// Runs the same block through both controls and records which inner rows announce a change.
TEST(PerformancePanels, OneBlockWritesRowsThreeTwoOneAndTheCallerReadsThemAtOnce) {
  // One pass for each control; SCOPED_TRACE tags any failure with the control it came from.
  for (bool quorlSet : {false, true}) {
    SCOPED_TRACE(quorlSet ? "Quorl" : "Orvane");
    OrvanePerfStats orvane;
    QuorlPerformanceStats quorl;
    GenericPerfPanel& inner =
        quorlSet ? Inner(quorl, "QuorlPerformanceData") : Inner(orvane, "OrvanePerformanceData");
    // Collects the property names the inner panel announces, in the order they arrive.
    Announced rows(inner);
    Block b = SampleBlock();
    if (quorlSet) quorl.HereIsSomePerformanceEvaluationData(b);
    else orvane.HereIsSomePerformanceEvaluationData(b);
    // The rows are written from the third to the first, so a listener sees DataValue3 before
    // DataValue1.
    EXPECT_EQ(rows.Names(), (Strings{"DataValue3", "DataValue2", "DataValue1"}));
    // For Quorl, the betting advantage of 20% profit less 20% playing advantage is 0, shown as
    // 00.00% with its integer part padded to two digits.
    if (quorlSet) {
      // 60% of the hands won; (0.6 - 0.5) x 2; 20% profit less the playing advantage.
      EXPECT_EQ((Strings{quorl.HandsWonRatio(), quorl.PlayingAdvantage(), quorl.BettingAdvantage()}),
                (Strings{"60.00%", "20.00%", "00.00%"}));
    } else {
      // 200 of profit over 1,000 of action gives 20.00%.
      EXPECT_EQ(orvane.ProfitPerformance(), "20.00%");
    }
  }
}

TEST(PerformancePanels, AFigureTheCalculatorRepeatsIsShownAnewAndTheLetTakesTheSameWay) {
  OrvanePerfStats orvane;
  // The first block shows 20.00%; the host then overwrites that text directly.
  orvane.HereIsSomePerformanceEvaluationData(SampleBlock());
  orvane.ProfitPerformance("written by the host");
  // Too little action: the calculator raises the previous profit again.
  Block thin = SampleBlock();
  thin.MoneyEvaluation.NetAction = 1;
  // PerformanceEvaluationData takes the same path as HereIsSomePerformanceEvaluationData. With
  // only 1 of action, the calculator repeats its previous 20.00%, and the panel writes it again
  // over the host's text.
  orvane.PerformanceEvaluationData(thin);
  EXPECT_EQ(orvane.ProfitPerformance(), "20.00%");

  // A negative figure keeps its sign in front of the digits.
  QuorlPerformanceStats quorl;
  Block losing = SampleBlock();
  // 20 won of 100 gives a ratio of 20.00%, and the playing advantage is (0.2 - 0.5) x 2 = -0.6,
  // shown as -60.00%.
  losing.PerformanceEvaluation.Hands.Won = 20;
  quorl.PerformanceEvaluationData(losing);
  EXPECT_EQ(quorl.HandsWonRatio(), "20.00%");
  EXPECT_EQ(quorl.PlayingAdvantage(), "-60.00%");
}

TEST(PerformancePanels, ADoubleClickFlipsDirectionAndCaptionAndASecondRestoresThem) {
  forms::HostWindow host;
  host.resize(300, 150);
  // The control is placed in a shown host so that mouse events reach the inner frame.
  auto* c = host.Place<QuorlPerformanceStats>("Quorl", 0, 0);
  host.show();
  GenericPerfPanel& inner = Inner(*c, "QuorlPerformanceData");
  auto& frame = Child<forms::Panel3D>(inner, "EvaluationPanel");
  Announced announced(*c);
  // Counts every WasDoubleClicked the outer control raises.
  QSignalSpy doubles(c, &QuorlPerformanceStats::WasDoubleClicked);

  // From LeftLabel, a double-click on the frame turns the direction to RightLabel and moves the
  // caption to top-right, which the frame reads back as position 3.
  DoubleClick(&frame);
  EXPECT_EQ(c->DataDisplayDirection(), Dir::RightLabel);
  EXPECT_EQ(inner.PanelCaptionPosition(), PanelCaptionPositionPossibilities::TopRightPanelCaption);
  EXPECT_EQ(frame.CaptionPosition(), 3);
  // A second double-click restores LeftLabel and caption position 0.
  DoubleClick(&frame);
  EXPECT_EQ(c->DataDisplayDirection(), Dir::LeftLabel);
  EXPECT_EQ(frame.CaptionPosition(), 0);
  // The flip is saved, though never signalled; the host hears no double-click.
  EXPECT_TRUE(announced.Names().empty());
  EXPECT_EQ(doubles.count(), 0);

  // A direction of 0 stays 0 and the caption stays where it is.
  c->DataDisplayDirection(static_cast<Dir>(0));
  // A direction of 0 is neither LeftLabel nor RightLabel, so the double-click leaves it at 0.
  DoubleClick(&frame);
  EXPECT_EQ(static_cast<int32_t>(c->DataDisplayDirection()), 0);
  EXPECT_EQ(frame.CaptionPosition(), 0);
  DoubleClick(&frame);
  // After another double-click the saved bag still holds 0.
  EXPECT_EQ(Saved(*c).ReadProperty("DataDisplayDirection").ToLong(), 0);
}

TEST(PerformancePanels, OnlyTheDirectionLetSignalsAndToolTipsSetRowsOneTwoThree) {
  OrvanePerfStats c;
  Announced announced(c);
  // None of the value or tool-tip lets announces a property name.
  c.BettingPerformance("1");
  c.PlayingPerformance("2");
  c.ProfitPerformance("3");
  c.ToolTip1("a");
  // ToolTips replaces all three tips at once, including the "a" just set through ToolTip1.
  c.ToolTips("first", "second", "third");
  EXPECT_TRUE(announced.Names().empty());
  EXPECT_EQ((Strings{c.ToolTip1(), c.ToolTip2(), c.ToolTip3()}), (Strings{"first", "second", "third"}));
  EXPECT_EQ((Strings{c.BettingPerformance(), c.PlayingPerformance(), c.ProfitPerformance()}), (Strings{"1", "2", "3"}));
  // The direction let is the only one here that announces its name.
  c.DataDisplayDirection(Dir::LeftLabel);
  EXPECT_EQ(announced.Names(), Strings{"DataDisplayDirection"});
}

TEST(PerformancePanels, TheBagRestoresToolTipsAndAMissingDirectionLoadsOne) {
  OrvanePerfStats c;
  const std::string designTip = c.ToolTip2();
  c.ToolTip1("saved tip");
  c.DataDisplayDirection(Dir::RightLabel);
  forms::PropertyBag bag = Saved(c);
  // RightLabel is saved in the bag as -1.
  EXPECT_EQ(bag.ReadProperty("DataDisplayDirection").ToLong(), -1);

  OrvanePerfStats loaded;
  Announced announced(loaded);
  // Loading restores the tool tip and the direction without announcing either.
  loaded.ReadProperties(bag);
  EXPECT_EQ(loaded.ToolTip1(), "saved tip");
  EXPECT_EQ(loaded.DataDisplayDirection(), Dir::RightLabel);
  EXPECT_TRUE(announced.Names().empty());

  // Without the keys: the design tool tips stay, the direction is 1 whatever the design.
  OrvanePerfStats bare;
  // With no keys, the design tool tips stay and the direction loads as LeftLabel, although
  // Orvane's design is RightLabel.
  bare.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(bare.ToolTip2(), designTip);
  EXPECT_EQ(bare.DataDisplayDirection(), Dir::LeftLabel);
}

TEST(PerformancePanels, AnAmbientChangeTakesTheContainersColours) {
  forms::HostWindow host;
  auto* c = host.Place<OrvanePerfStats>("Orvane", 0, 0);
  // Setting the host's colours changes the placed control's ForeColor and BackColor to match.
  host.ForeColor(0x00123456u);
  host.BackColor(0x00654321u);
  EXPECT_EQ(c->ForeColor(), 0x00123456u);
  EXPECT_EQ(c->BackColor(), 0x00654321u);
}

// ---------------------------------------------------------------- money panels

TEST(MoneyPanels, SixRowsAreWrittenInTheCalculatorsOrder) {
  MoneyPerfStats c;  // never loaded: its calculator is there from the start
  std::vector<std::string> log;
  // Each row's PropertyChanged is hooked, and the row's name is logged only when its Caption
  // changes, so the log records the order in which the rows are written.
  for (const char* name : {"dataShoeProfit", "dataBankReturn", "dataActionProfit", "dataHighBets", "dataHighBetsWon",
                           "dataMoneyWonRatio"})
    QObject::connect(&Child<LabeledData>(c, name), &LabeledData::PropertyChanged, [&log, name](const QString& p) {
      if (p == "Caption") log.push_back(name);
    });
  lumarick::MoneyPerformanceDataBlock b;
  b.HighBets = {1234, 4, 615};
  b.InitialBankroll = 1000;
  b.TotalMoney = 1052.5f;
  b.OverallAction = 2000;
  b.ProfitMoney = 105;
  b.ShoeAction = 400;
  b.ShoeHold = -12.4f;
  b.NetAction = 1800;
  b.TotalMoneyWon = 900;
  // The expected values trace as follows: 1,052.5 over 1,000 is 105.25%; 105 over 2,000 is 05.25%;
  // -12.4 over 400 is -03.10%; 900 over 1,800 is 50.00%; the high-bet count 1,234 is grouped; and
  // 615 over 1,234 less 4, that is 1,230, is 50.00%.
  c.HereIsSomeMoneyEvaluationData(b);
  EXPECT_EQ(log, (Strings{"dataBankReturn", "dataActionProfit", "dataShoeProfit", "dataMoneyWonRatio", "dataHighBets",
                          "dataHighBetsWon"}));
  EXPECT_EQ((Strings{c.BankReturn(), c.ActionProfit(), c.ShoeProfit(), c.MoneyWonRatio(), c.HighBets(), c.HighBetsWon()}),
            (Strings{"105.25%", "05.25%", "-03.10%", "50.00%", "1,234", "50.00%"}));

  // No high bets: a count of 0 and no decided bet to share.
  c.MoneyEvaluationData(lumarick::MoneyPerformanceDataBlock{});
  EXPECT_EQ(c.HighBets(), "0");
  EXPECT_EQ(c.HighBetsWon(), "00.00%");
}

TEST(MoneyPanels, AFreshPanelTakesABlockAndALoadKeepsItWorking) {
  MoneyPerfPanel panel;
  lumarick::MoneyPerformanceDataBlock b;
  b.HighBets = {10, 2, 4};
  panel.HereIsSomeMoneyEvaluationData(b);
  // MoneyPerfPanel holds a MoneyPerfStats named MoneyPerformanceStatistics, and its getter returns
  // the same text as that inner control's.
  auto& inner = Child<MoneyPerfStats>(panel, "MoneyPerformanceStatistics");
  // 4 over 10 less 2, that is 8, gives 50.00%.
  EXPECT_EQ(panel.HighBetsWon(), "50.00%");
  EXPECT_EQ(panel.HighBetsWon(), inner.HighBetsWon());
  // Loading an empty bag into the inner stats does not stop later blocks from being shown.
  inner.ReadProperties(forms::PropertyBag());
  b.HighBets = {10, 0, 4};
  // 4 over 10 less 0 gives 40.00%.
  panel.MoneyEvaluationData(b);  // forwarded to the stats, as every member is
  EXPECT_EQ(panel.HighBetsWon(), "40.00%");
  // A let on the outer panel is passed through to the inner stats.
  panel.ShoeProfit("x");
  EXPECT_EQ(inner.ShoeProfit(), "x");
}

TEST(MoneyPanels, TheRowsShowTheirDesign) {
  MoneyPerfStats c;
  auto& high = Child<LabeledData>(c, "dataHighBets");
  EXPECT_EQ(high.LabelCaption(), "High Bets");
  // Before any data, the high-bet row shows the N,NNN,NNN placeholder.
  EXPECT_EQ(high.Caption(), "N,NNN,NNN");
  // Without its closing parenthesis, on both cells and as the placed row's own tip.
  EXPECT_EQ(high.ToolTipDualText(), "# of High-Bets (as defined on tab F5 of the Casino Management Screen");
  // The placed row's extender tool tip holds the same text as the row's dual text.
  EXPECT_EQ(high.Extender().ToolTipText(), high.ToolTipDualText());
  // The colours are compared in a fixed order: caption, data, data back, caption back.
  EXPECT_EQ((std::vector<uint32_t>{high.CaptionColor(), high.DataColor(), high.DataBackColor(), high.CaptionBackColor()}),
            (std::vector<uint32_t>{0x4040u, 0x80000012u, 0xC0FFFFu, 0xFFFFFFu}));
  EXPECT_EQ(Child<LabeledData>(c, "dataActionProfit").ToolTipDualText(),
            "Profit % - Computed as: Action$ / (Money$Won-Money$Lost)");
}

}  // namespace
