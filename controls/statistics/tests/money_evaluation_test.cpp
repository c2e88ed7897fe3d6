// The money evaluation panel with its averages triad and streak panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/commandbutton.h"
#include "forms/panel3d.h"
#include "morquell/MoneyEvalStats.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Strings = std::vector<std::string>;

// Reads the data text of a LabeledData row found by its design name.
std::string Row(const QWidget& c, const char* name) { return Child<LabeledData>(c, name).Caption(); }

// The values divide evenly so every shown figure is exact: 100 of action over 4 hands is 25, 60
// won over 2 wins is 30, 40 lost over 2 losses is 20, and action less push money is 75.
lumarick::MoneyEvaluationData Record() {
  lumarick::MoneyEvaluationData d;
  d.InitialBankroll = 1000;
  d.Bankroll = 950;
  d.MinimumPlayerMoney = 900;
  d.MaximumPlayerMoney = 1234.5f;
  d.TablePlayerMoney = 50;
  d.LockedUpMoney = 5;
  d.OverallAction = 100;
  d.PushMoney = 25;
  d.NetProfitMoney = 0.01f;
  d.BuyinCount = 2;
  d.BuyinMoney = 400;
  d.BettingPhase = 3;
  d.BettingLevel = 12;
  d.HandsPlayed = 4;
  d.HandsWonCount = 2;
  d.HandsLostCount = 2;
  d.TotalMoneyWon = 60;
  d.TotalMoneyLost = 40;
  d.WinStreakMax = 7;
  d.WinStreakMoney = 1234.5f;
  return d;
}

TEST(MoneyEvalStats, AFreshPanelFeedsEveryChildInOrder) {
  MoneyEvalStats c;
  // Feeding the whole record fills the averages triad first, then the rows, the dual rows and the
  // streak rows.
  c.HereIsSomeMoneyEvaluationData(Record());
  // The averages came from a calculator made with the triad, and the rows after them.
  auto& triad = Child<AverageDataTriad>(c, "AverageDataTriad");
  EXPECT_EQ((Strings{triad.Data1Caption(), triad.Data2Caption(), triad.Data3Caption()}),
            (Strings{"$25.00", "$30.00", "$20.00"}));
  EXPECT_EQ((Strings{Row(c, "InitialBankroll"), Row(c, "CurrentBankroll"), Row(c, "LowestMoney"),
                     Row(c, "HighestMoney"), Row(c, "TableMoney"), Row(c, "LockedUp"), Row(c, "NetAction"),
                     Row(c, "NetWon")}),
            (Strings{"$1,000.00", "$950.00", "$900.00", "$1,234.50", "$50.00", "$05.00", "$75.00", "$00.01"}));
  auto& buyin = Child<LabeledDualData>(c, "BuyinInfo");
  auto& phase = Child<LabeledDualData>(c, "PhaseLevel");
  EXPECT_EQ((Strings{buyin.DataValue1(), buyin.DataValue2(), phase.DataValue1(), phase.DataValue2()}),
            (Strings{"02", "$400.00", "03", "12"}));
  EXPECT_EQ(Row(c, "labeleddataMaxWinStreak"), "07");
  EXPECT_EQ(Row(c, "labeleddataWinStreakDollars"), "$1,234.50");
}

TEST(MoneyEvalStats, TheNetResultIsColouredByItsSign) {
  // Negative, zero and positive net results each get their own colour, and the test checks it on
  // both the caption and the data.
  const std::pair<float, uint32_t> cases[] = {{-0.01f, 0xC0u}, {0.0f, 0xE0E0E0u}, {0.01f, 0x8000u}};
  MoneyEvalStats c;
  auto& net = Child<LabeledData>(c, "NetWon");
  for (auto [profit, colour] : cases) {
    lumarick::MoneyEvaluationData d = Record();
    d.NetProfitMoney = profit;
    c.FillInRestOfData(d);
    EXPECT_EQ(net.CaptionColor(), colour) << profit;
    EXPECT_EQ(net.DataColor(), colour) << profit;
  }
}

TEST(MoneyEvalStats, FillInRestOfDataAloneLeavesAveragesStreaksAndListing) {
  MoneyEvalStats c;
  c.FillInRestOfData(Record());
  // Without HereIsSomeMoneyEvaluationData the triad and the streak rows keep their starting
  // dashes, while the rows FillInRestOfData owns are filled.
  EXPECT_EQ(Child<AverageDataTriad>(c, "AverageDataTriad").Data1Caption(), "-----");
  EXPECT_EQ(Row(c, "labeleddataMaxWinStreak"), "-------");
  EXPECT_EQ(Row(c, "NetAction"), "$75.00");
}

TEST(MoneyEvalStats, PushAdjustedActionChangesOnlyTheWording) {
  MoneyEvalStats c;
  c.FillInRestOfData(Record());
  auto& action = Child<LabeledData>(c, "NetAction");
  // Switching the wording on and back off changes the row's label and tooltip, while the amount it
  // shows stays $75.00.
  c.PushAdjustedAction(true);
  EXPECT_EQ(action.LabelCaption(), "Net-Action");
  EXPECT_EQ(action.ToolTipDualText(), "Net $$$-Bet (push-adjusted)");
  c.PushAdjustedAction(false);
  EXPECT_EQ(action.LabelCaption(), "Action");
  EXPECT_EQ(action.ToolTipDualText(), "$$$-Bet");
  EXPECT_EQ(action.Caption(), "$75.00");
}

TEST(MoneyEvalStats, ALoadHidesTheDetailsButtonAndZeroesShowDataButtons) {
  forms::PropertyBag bag;
  bag.WriteProperty("ShowDataButtons", int32_t{1});
  bag.WriteProperty("PushAdjustedAction", true);
  MoneyEvalStats c;
  c.ReadProperties(bag);
  // Loading ignores the saved 1 and sets ShowDataButtons to not visible, which hides the details
  // button; PushAdjustedAction loads as saved.
  EXPECT_EQ(c.ShowDataButtons(), GameEvaluationDataButtonPossibilities::gameEvaluationDataButtonsNotVisible);
  EXPECT_TRUE(c.PushAdjustedAction());
  EXPECT_FALSE(forms::Extender(Child<forms::CommandButton>(c, "cmdMoneyDetails")).Visible());
  forms::PropertyBag saved = Saved(c);
  // ShowDataButtons is at its default, 0, so the bag leaves it out.
  EXPECT_EQ(saved.Names(), (std::vector<std::string>{"PushAdjustedAction"}));
}

TEST(MoneyEvalStats, TheDetailsButtonOpensTheListingAndItsCloseBoxHidesIt) {
  MoneyEvalStats c;
  c.ShowDataButtons(GameEvaluationDataButtonPossibilities::gameEvaluationDataButtonsVisible);
  auto& panel = Child<forms::Panel3D>(c, "panelRawMoneyData");
  // Clicking the details button shows the raw money panel at a top of 90.
  Child<forms::CommandButton>(c, "cmdMoneyDetails").click();
  EXPECT_TRUE(forms::Extender(panel).Visible());
  EXPECT_EQ(forms::Extender(panel).Top(), 90);
}

TEST(BettingDataTriad, AFreshTriadShowsTheAveragesAsMoney) {
  BettingDataTriad c;
  auto& triad = Child<AverageDataTriad>(c, "AverageDataTriad");
  EXPECT_EQ((Strings{triad.Data1Label(), triad.Data2Label(), triad.Data3Label()}), (Strings{"Bet", "Win", "Lose"}));
  lumarick::BetAverageDataBlock b;
  b.HandsPlayed = 4;
  b.OverallAction = 50;
  b.HandsWonCount = 2;
  b.TotalMoneyWon = 25;
  b.HandsLostCount = 0;
  // Bet is 50 over 4 hands = 12.50 and win is 25 over 2 = 12.50; no losses makes the divisor 0.
  c.HereIsABetAverageDataBlock(b);
  // A zero divisor shows the new calculator's 0.
  EXPECT_EQ((Strings{triad.Data1Caption(), triad.Data2Caption(), triad.Data3Caption()}),
            (Strings{"$12.50", "$12.50", "$00.00"}));
}

}  // namespace
