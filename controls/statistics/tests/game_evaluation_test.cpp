// The raw data listings and the game evaluation panel that holds them.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "forms/hostwindow.h"
#include "forms/panel3d.h"
#include "morquell/GameEvalStats.h"
#include "morquell/LongLabeledData.h"
#include "morquell/RawDataListings.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Strings = std::vector<std::string>;

// The caption of the named LabeledData row.
std::string Row(QWidget& c, const char* name) { return Child<LabeledData>(c, name).Caption(); }

// Every row's text, by kind: how many rows show each text.
std::map<std::string, int> TextsOf(QWidget& c) {
  std::map<std::string, int> texts;
  // findChildren searches recursively, so rows nested in frames are counted too.
  for (LabeledData* row : c.findChildren<LabeledData*>()) ++texts[row->Caption()];
  return texts;
}

TEST(RawListings, ARecordOfZerosShowsZerosInEveryRow) {
  RawPerformanceData performance;
  performance.HereIsThePerformanceData({});
  // A zero count shows as three digits, and all 19 rows show the same text.
  EXPECT_EQ(TextsOf(performance), (std::map<std::string, int>{{"000", 19}}));
  RawMoneyData money;
  money.HereIsTheMoneyPerformanceData({});
  // Counts and money use different zero formats: 3 count rows and 8 money rows.
  EXPECT_EQ(TextsOf(money), (std::map<std::string, int>{{"000", 3}, {"$00.00", 8}}));
  RawMoneyDetails details;
  details.HereIsTheMoneyEvaluationData({});
  EXPECT_EQ(TextsOf(details), (std::map<std::string, int>{{"000", 10}, {"$00.00", 14}}));
}

TEST(RawListings, EachFieldReachesItsRowInItsFormat) {
  lumarick::PerformanceEvaluationDataBlock p;
  p.RoundsPlayed = 1234;
  // Values of 1000 and above get a thousands separator. Smaller ones are padded to three digits,
  // so 1 shows as "001" and 15 as "015".
  p.Hands = {5000, 2400, 2200, 400, 900, 300, 150};
  p.Doubles = {40, 22, 15, 3};
  p.Blackjack = {7, 1};
  p.Insurance = {9, 2};
  // 1999 correct plus 2 incorrect gives the 2,001 decisions.
  p.Surrenders = {1999, 2};
  RawPerformanceData performance;
  performance.HereIsThePerformanceData(p);
  EXPECT_EQ((Strings{Row(performance, "dataHandsPlayed"), Row(performance, "dataHandsWon"),
                     Row(performance, "dataHandsLost"), Row(performance, "dataHandsPushed"),
                     Row(performance, "dataBreaks"), Row(performance, "dataBreakWins"),
                     Row(performance, "dataBreakAheads"), Row(performance, "dataRoundsPlayed"),
                     Row(performance, "dataBlackjacksPushed"), Row(performance, "dataDoublesLost"),
                     Row(performance, "dataInsuranceBetWins")}),
            (Strings{"5,000", "2,400", "2,200", "400", "900", "300", "150", "1,234", "001", "015", "002"}));
  // Decisions are the correct and the incorrect surrenders together.
  EXPECT_EQ((Strings{Row(performance, "dataSurrendersCorrect"), Row(performance, "dataSurrendersIncorrect"),
                     Row(performance, "dataSurrenderDecisions")}),
            (Strings{"1,999", "002", "2,001"}));

  lumarick::MoneyPerformanceDataBlock m;
  m.HighBets = {12, 3, 5};
  // 5.5 shows as "$05.50", and -20 as "-$20.00" with the sign before the dollar.
  m.InitialBankroll = 5.5f;
  m.TotalMoneyWon = 1234.5f;
  m.ShoeHold = -20;
  m.TotalMoneyLost = 77;  // not listed
  RawMoneyData money;
  money.HereIsTheMoneyPerformanceData(m);
  EXPECT_EQ((Strings{Row(money, "dataHighBetsCount"), Row(money, "dataHighBetsPushed"), Row(money, "dataHighBetsWon"),
                     Row(money, "dataInitialBankroll"), Row(money, "dataMoneyWon"), Row(money, "dataShoeHold")}),
            (Strings{"012", "003", "005", "$05.50", "$1,234.50", "-$20.00"}));

  lumarick::MoneyEvaluationData d;
  d.BettingPhase = 3;
  // A negative count keeps the padding after its sign, so it shows as "-002".
  d.BettingLevel = -2;
  d.TablePlayerMoney = 250;
  d.InsuranceCalls = 4;
  RawMoneyDetails details;
  details.HereIsTheMoneyEvaluationData(d);
  EXPECT_EQ((Strings{Row(details, "dataBettingPhase"), Row(details, "dataBettingLevel"), Row(details, "dataTableMoney"),
                     Row(details, "dataHandsInsured")}),
            (Strings{"003", "-002", "$250.00", "004"}));
  EXPECT_EQ(Child<LabeledData>(details, "dataPushMoney").Extender().ToolTipText(), "Total Buyin Amount");
}

TEST(RawListings, ADecisionCountPastThirtyTwoBitsRaisesSixAfterTheOtherRows) {
  RawPerformanceData c;
  lumarick::PerformanceEvaluationDataBlock p;
  p.Hands.Played = 10;
  p.Insurance.BetWins = 3;
  // 2147483647 correct plus 1 incorrect is one past INT32_MAX. ErrorOf returns error 6, and the
  // unrelated rows still show their new values.
  p.Surrenders = {INT32_MAX, 1};
  EXPECT_EQ(ErrorOf([&] { c.HereIsThePerformanceData(p); }), 6);
  EXPECT_EQ(Row(c, "dataHandsPlayed"), "010");
  EXPECT_EQ(Row(c, "dataInsuranceBetWins"), "003");
  for (const char* surrender : {"dataSurrenderDecisions", "dataSurrendersCorrect", "dataSurrendersIncorrect"})
    EXPECT_EQ(Row(c, surrender), "99,999,999") << surrender;
}

TEST(RawListings, AListingFedWhileHiddenShowsTheNewValues) {
  forms::HostWindow host;
  auto* c = host.Place<RawMoneyData>("Raw", 0, 0);
  host.show();
  // The data arrives while the listing is hidden, and the row is read after it is shown again.
  c->hide();
  lumarick::MoneyPerformanceDataBlock m;
  m.NetAction = 42;
  c->HereIsTheMoneyPerformanceData(m);
  c->show();
  EXPECT_EQ(Row(*c, "dataNetAction"), "$42.00");
}

TEST(RawListings, TheCloseBoxChecksItselfRaisesXBoxWasClickedAndHidesNothing) {
  forms::HostWindow host;
  auto* c = host.Place<RawPerformanceData>("Raw", 0, 0);
  host.show();
  QSignalSpy closes(c, &RawPerformanceData::XBoxWasClicked);
  auto& box = Child<forms::CheckBox>(*c, "chkExitButton");
  EXPECT_EQ(box.ToolTipText(), "Click here to Close DataBox");
  QTest::mouseClick(&box, Qt::LeftButton);
  EXPECT_EQ(closes.count(), 1);
  // The box stays checked after the click, and the listing itself stays visible. In the evaluation
  // frame, hiding is left to the container, as the button test below shows.
  EXPECT_EQ(box.Value(), 1);
  EXPECT_TRUE(c->isVisible());
}

// ---------------------------------------------------------------- GameEvalStats

lumarick::FULLPerformanceEvaluationDataBlock SampleBlock() {
  // The figures divide evenly for the checks: 45 of 100 hands is 45.00%, 50 profit on 500 net
  // action is 10.00%, 1050 of a 1000 bankroll is 105.00%, and 5 of 20 high bets is 25.00%.
  lumarick::FULLPerformanceEvaluationDataBlock b;
  b.PerformanceEvaluation.RoundsPlayed = 80;
  b.PerformanceEvaluation.Hands.Played = 100;
  b.PerformanceEvaluation.Hands.Won = 45;
  b.MoneyEvaluation.HighBets = {20, 0, 5};
  b.MoneyEvaluation.NetAction = 500;
  b.MoneyEvaluation.TotalMoneyWon = 300;
  b.MoneyEvaluation.TotalMoneyLost = 250;
  b.MoneyEvaluation.ProfitMoney = 50;
  b.MoneyEvaluation.InitialBankroll = 1000;
  b.MoneyEvaluation.TotalMoney = 1050;
  return b;
}

struct GameEval : ::testing::Test {
  GameEval() {
    // The control is placed at 0,0 in an 800 by 300 host, and the host is shown so that visibility
    // checks are meaningful.
    host.resize(800, 300);
    c = host.Place<GameEvalStats>("GameEval", 0, 0);
    host.show();
  }
  forms::Panel3D& Panel(const char* name) { return Child<forms::Panel3D>(*c, name); }
  forms::CommandButton& Button(const char* name) { return Child<forms::CommandButton>(*c, name); }
  forms::HostWindow host;
  GameEvalStats* c;
};

TEST_F(GameEval, OneBlockFeedsTheFiveChildrenInOrderAndLeavesTheExpectedValue) {
  const char* children[] = {"MoneyPerformanceStats", "QuorlPerformanceStats", "OrvanePerformanceStats", "RawMoneyData",
                            "RawPerformanceData"};
  // Which child each written row or panel value belongs to, in the order written.
  Strings log;
  // Each row and performance panel is tagged with the nearest ancestor named after one of the five
  // children.
  for (forms::UserControl* part : c->findChildren<forms::UserControl*>()) {
    if (!qobject_cast<LabeledData*>(part) && !qobject_cast<GenericPerfPanel*>(part)) continue;
    std::string owner;
    for (QObject* up = part; up && owner.empty(); up = up->parent())
      for (const char* name : children)
        if (up->objectName() == name) owner = name;
    QObject::connect(part, &forms::UserControl::PropertyChanged, [&log, owner](const QString&) {
      // An owner is logged only when it differs from the last entry. A log equal to the five names
      // therefore means each child was fed in one unbroken run, in that order.
      if (log.empty() || log.back() != owner) log.push_back(owner);
    });
  }
  // Set before the block, so the check below shows that the block leaves the expected value alone.
  c->ExpectedValue("12.50%");
  c->HereIsAFULLPerformanceEvaluationDataBlock(SampleBlock());
  EXPECT_EQ(log, Strings(std::begin(children), std::end(children)));
  EXPECT_EQ(c->ExpectedValue(), "12.50%");
  EXPECT_EQ((Strings{c->HandsWonRatio(), c->ProfitPerformance(), c->BankReturn(), c->HighBets(), c->HighBetsWon()}),
            (Strings{"45.00%", "10.00%", "105.00%", "20", "25.00%"}));
  EXPECT_EQ(c->HighBetsWon(), Child<MoneyPerfPanel>(*c, "MoneyPerformanceStats").HighBetsWon());
  EXPECT_EQ(Row(Child<RawPerformanceData>(*c, "RawPerformanceData"), "dataRoundsPlayed"), "080");
  EXPECT_EQ(Row(Child<RawMoneyData>(*c, "RawMoneyData"), "dataNetAction"), "$500.00");
  // The forwarded lets signal nothing.
  Announced announced(*c);
  c->BettingAdvantage("b");
  c->ShoeProfit("s");
  EXPECT_EQ(c->BettingAdvantage(), "b");
  EXPECT_EQ(c->ShoeProfit(), "s");
  EXPECT_TRUE(announced.Names().empty());
}

TEST_F(GameEval, TheDataButtonsShowTheirPanelsAtTheTopInFrontAndTheCloseBoxesHideThem) {
  EXPECT_FALSE(Panel("panelMoneyData").isVisible());
  EXPECT_FALSE(Panel("panelPerformanceData").isVisible());
  QTest::mouseClick(&Button("cmdMoneyData"), Qt::LeftButton);
  // A second click leaves the panel shown: the button only opens it.
  QTest::mouseClick(&Button("cmdMoneyData"), Qt::LeftButton);
  forms::Panel3D& money = Panel("panelMoneyData");
  EXPECT_TRUE(money.isVisible());
  EXPECT_EQ(forms::Extender(money).Top(), 6);
  // In front: a point over both the frame's children and the panel is the panel's.
  QPoint inside = money.geometry().center();
  // childAt returns the deepest widget at the point. Being under the panel means the panel is in
  // front.
  EXPECT_TRUE(money.isAncestorOf(c->childAt(inside)));
  // Both may be open; the one opened last is in front.
  QTest::mouseClick(&Button("cmdPerformanceData"), Qt::LeftButton);
  forms::Panel3D& performance = Panel("panelPerformanceData");
  EXPECT_TRUE(performance.isVisible());
  EXPECT_EQ(forms::Extender(performance).Top(), 6);
  EXPECT_TRUE(performance.isAncestorOf(c->childAt(inside)));
  // Clicking an already open panel's button brings it back to the front.
  QTest::mouseClick(&Button("cmdMoneyData"), Qt::LeftButton);
  EXPECT_TRUE(money.isAncestorOf(c->childAt(inside)));

  // The close box of the listing inside the money panel hides only that panel. Its button stays
  // visible.
  QTest::mouseClick(&Child<forms::CheckBox>(Child<RawMoneyData>(*c, "RawMoneyData"), "chkExitButton"), Qt::LeftButton);
  EXPECT_FALSE(money.isVisible());
  EXPECT_TRUE(performance.isVisible());
  EXPECT_TRUE(Button("cmdMoneyData").isVisible());
}

// An open data panel is narrower and shorter than the control: around it nothing of
// the frame or of the two lines beneath shows, until both panels are closed again.
TEST_F(GameEval, AnOpenDataPanelLeavesNoSliversOfWhatLiesBeneath) {
  QWidget* beneath[] = {&Panel("panelGameEvaluationPercntages"), &Child<LongLabeledData>(*c, "dataExpectedValue"),
                        &Child<LongLabeledData>(*c, "dataFutureData")};
  auto showsBeneath = [&](QPoint p) {
    QWidget* at = c->childAt(p);
    for (QWidget* w : beneath)
      if (at == w || w->isAncestorOf(at)) return true;
    return false;
  };
  // Points all over the control, every 5 pixels.
  std::vector<QPoint> points;
  // A point every 5 pixels across the whole control.
  for (int y = 0; y < c->height(); y += 5)
    for (int x = 0; x < c->width(); x += 5) points.emplace_back(x, y);

  for (const char* open : {"cmdMoneyData", "cmdPerformanceData"}) {
    SCOPED_TRACE(open);
    // Money opens first and performance second. After the loop both are open.
    QTest::mouseClick(&Button(open), Qt::LeftButton);
    int slivers = 0;
    for (QPoint p : points) slivers += showsBeneath(p);
    EXPECT_EQ(slivers, 0);
    // Left of the money panel, where a white box of the panel beneath lies: the face.
    const QImage shown = c->grab().toImage();
    EXPECT_EQ(shown.pixelColor(20, 125), QColor(0xC0, 0xC0, 0xC0));
  }
  // Still both open: the one opened last in front of the other.
  QPoint inside = Panel("panelMoneyData").geometry().center();
  EXPECT_TRUE(Panel("panelPerformanceData").isAncestorOf(c->childAt(inside)));

  QTest::mouseClick(&Child<forms::CheckBox>(Child<RawMoneyData>(*c, "RawMoneyData"), "chkExitButton"), Qt::LeftButton);
  // With money closed, performance still covers everything.
  EXPECT_EQ(std::count_if(points.begin(), points.end(), showsBeneath), 0);
  QTest::mouseClick(&Child<forms::CheckBox>(Child<RawPerformanceData>(*c, "RawPerformanceData"), "chkExitButton"),
                    Qt::LeftButton);
  // Both closed: the frame and the lines are there again.
  EXPECT_TRUE(showsBeneath(QPoint(20, 125)));
}

TEST_F(GameEval, ShowDataButtonsAndTheLabelsMenuChoice) {
  Announced announced(*c);
  // A value outside the named choices is stored and returned unchanged and, like the visible
  // choice, shows the buttons.
  c->ShowDataButtons(static_cast<GameEvaluationDataButtonPossibilities>(5));
  EXPECT_EQ(static_cast<int32_t>(c->ShowDataButtons()), 5);
  EXPECT_TRUE(Button("cmdMoneyData").isVisible());
  c->ShowDataButtons(GameEvaluationDataButtonPossibilities::gameEvaluationDataButtonsNotVisible);
  EXPECT_FALSE(Button("cmdMoneyData").isVisible());
  EXPECT_FALSE(Button("cmdPerformanceData").isVisible());
  // One announcement for each of the two calls.
  EXPECT_EQ(announced.Names(), (Strings{"ShowDataButtons", "ShowDataButtons"}));

  // The label's menu shows or hides both, the stored value unchanged.
  auto& label = Child<PanelControlLabel>(*c, "PanelControlLabel");
  // The menu choice changes only visibility. The stored value is not touched.
  label.AllowDataButtons(true);
  EXPECT_TRUE(Button("cmdMoneyData").isVisible());
  EXPECT_TRUE(Button("cmdPerformanceData").isVisible());
  EXPECT_EQ(c->ShowDataButtons(), GameEvaluationDataButtonPossibilities::gameEvaluationDataButtonsNotVisible);
}

TEST_F(GameEval, APanelSavedWithButtonsShownLoadsWithThemHiddenAndStillReadsOne) {
  c->ShowDataButtons(GameEvaluationDataButtonPossibilities::gameEvaluationDataButtonsVisible);
  forms::PropertyBag bag = Saved(*c);
  EXPECT_EQ(bag.ReadProperty("ShowDataButtons").ToLong(), 1);

  auto* loaded = host.Place<GameEvalStats>("Loaded", 0, 0);
  loaded->ReadProperties(bag);
  // isVisibleTo checks visibility relative to the loaded control, whether or not it has been shown
  // itself.
  EXPECT_FALSE(Child<forms::CommandButton>(*loaded, "cmdMoneyData").isVisibleTo(loaded));
  EXPECT_FALSE(Child<forms::CommandButton>(*loaded, "cmdPerformanceData").isVisibleTo(loaded));
  EXPECT_EQ(loaded->ShowDataButtons(), GameEvaluationDataButtonPossibilities::gameEvaluationDataButtonsVisible);
  // The stored value survives the load and is written back as 1.
  EXPECT_EQ(Saved(*loaded).ReadProperty("ShowDataButtons").ToLong(), 1);
}

TEST_F(GameEval, ADoubleClickOnTheFrameIsReportedAndOnAPerformancePanelOnlyFlipsIt) {
  QSignalSpy doubles(c, &GameEvalStats::WasDoubleClicked);
  // A double click on the frame raises the signal once.
  DoubleClick(&Panel("panelGameEvaluationPercntages"));
  EXPECT_EQ(doubles.count(), 1);
  auto& orvane = Child<OrvanePerfStats>(*c, "OrvanePerformanceStats");
  EXPECT_EQ(orvane.DataDisplayDirection(), LongDataDirection::RightLabel);
  DoubleClick(&Child<forms::Panel3D>(Child<GenericPerfPanel>(orvane, "OrvanePerformanceData"), "EvaluationPanel"));
  // A double click on a performance panel flips its label direction from right to left and raises
  // no signal.
  EXPECT_EQ(orvane.DataDisplayDirection(), LongDataDirection::LeftLabel);
  EXPECT_EQ(Child<QuorlPerformanceStats>(*c, "QuorlPerformanceStats").DataDisplayDirection(),
            LongDataDirection::LeftLabel);
  EXPECT_EQ(doubles.count(), 1);
}

}  // namespace
