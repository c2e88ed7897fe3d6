/*
 * Tests the hand statistics calculators CCAStatsData, PowerPlayStatsData, EndingTotalStatistics
 * and FinalHandPayoffStats. Each takes a block of counts. Most offer a ComputeAndReturn form that
 * gives a result struct and a ComputeAndSendBack form that raises one event per result in a fixed
 * order. A zero divisor gives a share of 0 and an overflowing sum raises error 6. CCAStatsData and
 * EndingTotalStatistics keep earlier results when a block gives nothing to compute them from.
 */
#include <gtest/gtest.h>

#include <climits>

#include "lumarick/HandStatisticsCalculators.h"
#include "lumarick_test_support.h"
#include "testsupport.h"

using namespace lumarick;
using lumarick::testing::EventLog;
using lumarick::testing::Heard;
using rt::testing::ErrorOf;
using Display = EndingTotalDisplayPossibilities;
using Final = FinalTotalPossibilities;

namespace {

// Every CCA ratio in this block divides cleanly, and the expectations below are traced from these
// numbers.
CCADataBlock FullCCABlock() {
  CCADataBlock b;
  b.AdjustedHandsPlayed = 8;
  b.Average2CardTotal = 130;  // over 10 rounds
  b.AverageEndingTotal = 144;
  b.BreakAheads = 1;
  b.BreakHands = 4;
  b.BreakHandsGood = 3;
  for (int t = 17; t <= 21; ++t) b.Ending.Total(t) = 0;
  b.Ending.Total(18) = 1;
  b.Ending.Total(20) = 3;  // pat average (18 + 60) / 4 = 19.5
  b.HandsPlayed = 12;
  b.RoundsPlayed = 10;
  b.StandHands = 5;
  b.StandHandsGood = 4;
  b.StandShorts = 2;
  b.StandShortsCorrect = 1;
  b.SurrenderHands = 2;
  b.SurrenderHandsGood = 1;
  return b;
}

}  // namespace

TEST(CCAStats, ComputesTheAveragesAndShares) {
  CCAStatsData c;
  const CCADataResults r = c.ComputeAndReturnCCADataResults(FullCCABlock());
  // Traced: 130 / 10 rounds = 13, AverageEndingTotal 144 / AdjustedHandsPlayed 8 = 18, and pat (18
  // × 1 + 20 × 3) / 4 = 19.5.
  EXPECT_FLOAT_EQ(r.TwoCardAverage, 13.0f);
  EXPECT_FLOAT_EQ(r.HardTotalAverage, 18.0f);
  EXPECT_FLOAT_EQ(r.PatTotalAverage, 19.5f);
  // Shares: breaks 3 / 4, stands 4 / 5, surrenders 1 / 2, break aheads 1 over 4 break hands, stand
  // shorts 2 over 5 stand hands, successful stand shorts 1 / 2.
  EXPECT_FLOAT_EQ(r.CorrectBreaksPercent, 0.75f);
  EXPECT_FLOAT_EQ(r.CorrectStandsPercent, 0.8f);
  EXPECT_FLOAT_EQ(r.CorrectSurrendersPercent, 0.5f);
  EXPECT_FLOAT_EQ(r.BreakAheadsPercent, 0.25f);
  EXPECT_FLOAT_EQ(r.StandShortsPercent, 0.4f);
  EXPECT_FLOAT_EQ(r.SuccessfulStandShortsPercent, 0.5f);
  EXPECT_EQ(r.HandsPlayed, 12);  // the input's counts are copied
  EXPECT_EQ(r.RoundsPlayed, 10);
}

TEST(CCAStats, SendsBackNineEventsInOrder) {
  CCAStatsData c;
  EventLog log;
  log.Listen(c.Average2Cards, "Average2Cards");
  log.Listen(c.AveragePatTotal, "AveragePatTotal");
  log.Listen(c.AverageHardTotal, "AverageHardTotal");
  log.Listen(c.BreakAheads, "BreakAheads");
  log.Listen(c.StandShorts, "StandShorts");
  log.Listen(c.SuccessfulStandShorts, "SuccessfulStandShorts");
  log.Listen(c.CorrectBreaks, "CorrectBreaks");
  log.Listen(c.CorrectStanding, "CorrectStanding");
  log.Listen(c.CorrectSurrenders, "CorrectSurrenders");
  c.ComputeAndSendBackCCADataResults(FullCCABlock());
  // The events come in a different order from the result fields. Values arrive as float widened to
  // double, so 0.4f and 0.8f are expected where the plain double would differ. 0.25, 0.5 and 0.75
  // are exact either way.
  EXPECT_EQ(log.Heard_(), (std::vector<Heard>{{"Average2Cards", 13},
                                              {"AveragePatTotal", 19.5},
                                              {"AverageHardTotal", 18},
                                              {"BreakAheads", 0.25},
                                              {"StandShorts", 0.4f},
                                              {"SuccessfulStandShorts", 0.5},
                                              {"CorrectBreaks", 0.75},
                                              {"CorrectStanding", 0.8f},
                                              {"CorrectSurrenders", 0.5}}));
}

TEST(CCAStats, MissingDivisorsGiveZeroAndThePatAverageKeepsItsValue) {
  CCAStatsData c;
  CCADataBlock empty;
  EXPECT_EQ(c.ComputeAndReturnCCADataResults(empty), CCADataResults{});  // pat average 0 on a fresh object
  // This call leaves 19.5 as the kept pat average for the next call.
  c.ComputeAndReturnCCADataResults(FullCCABlock());

  CCADataBlock b = FullCCABlock();
  b.StandHands = 0;
  b.StandHandsGood = 0;
  // Clearing totals 17 to 21 leaves nothing to average, so the previous 19.5 stays. The other
  // ratios are still computed from this block.
  for (int t = 17; t <= 21; ++t) b.Ending.Total(t) = 0;
  // RoundsPlayed is the two-card divisor, so TwoCardAverage becomes 0.
  b.RoundsPlayed = 0;
  const CCADataResults r = c.ComputeAndReturnCCADataResults(b);
  EXPECT_EQ(r.StandShortsPercent, 0.0f);
  EXPECT_EQ(r.CorrectStandsPercent, 0.0f);
  EXPECT_FLOAT_EQ(r.HardTotalAverage, 18.0f);  // from AdjustedHandsPlayed
  EXPECT_FLOAT_EQ(r.PatTotalAverage, 19.5f);   // kept
  EXPECT_EQ(r.TwoCardAverage, 0.0f);
}

TEST(CCAStats, AGoodCountWithoutHandsIsAShareOfZeroAndTheRestIsComputed) {
  CCAStatsData c;
  CCADataBlock b = FullCCABlock();
  b.BreakHands = 0;        // three good breaks of none
  b.SurrenderHands = 0;    // one good surrender of none
  b.StandHandsGood = 0;    // none good of five
  // BreakHands of zero is the divisor of both the correct break share and the break-ahead share,
  // so both give 0. StandHands is still 5, which keeps stand shorts at 2 / 5.
  const CCADataResults r = c.ComputeAndReturnCCADataResults(b);
  EXPECT_EQ(r.CorrectBreaksPercent, 0.0f);
  EXPECT_EQ(r.CorrectSurrendersPercent, 0.0f);
  EXPECT_EQ(r.CorrectStandsPercent, 0.0f);
  EXPECT_EQ(r.BreakAheadsPercent, 0.0f);
  EXPECT_FLOAT_EQ(r.StandShortsPercent, 0.4f);
  EXPECT_FLOAT_EQ(r.SuccessfulStandShortsPercent, 0.5f);
}

TEST(CCAStats, AnOverflowOfThePatSumsRaises6BeforeAnyEvent) {
  CCAStatsData c;
  EventLog log;
  log.Listen(c.Average2Cards, "Average2Cards");
  CCADataBlock b;
  b.Ending.Total(21) = INT32_MAX / 20;  // 21 x that overflows
  // The pat sums are formed before the first event, so the Average2Cards listener hears nothing.
  EXPECT_EQ(ErrorOf([&] { c.ComputeAndSendBackCCADataResults(b); }), 6);
  EXPECT_TRUE(log.Names().empty());
}

TEST(PowerPlayStats, ComputesCountsAndSharesAndSendsThemInOrder) {
  PowerPlayStatsData p;
  EventLog log;
  log.Listen(p.DoubleDownHands, "DoubleDownHands");
  log.Listen(p.DoubleDownWins, "DoubleDownWins");
  log.Listen(p.DoubleDownPushes, "DoubleDownPushes");
  log.Listen(p.BlackjackHands, "BlackjackHands");
  log.Listen(p.BlackjacksPercent, "BlackjacksPercent");
  log.Listen(p.BlackjackPushes, "BlackjackPushes");
  log.Listen(p.SplitHands, "SplitHands");
  log.Listen(p.SplitHandWins, "SplitHandWins");
  log.Listen(p.SplitHandPushes, "SplitHandPushes");
  // Traced: double down wins 2 / 4 and pushes 1 / 4, blackjack pushes 1 over 5 occurances, and
  // split wins and pushes 2 / 8 each. Counts pass through unchanged.
  const PerformancePowerPlays block{.RoundsPlayed = 20,
                                    .DoubleDowns = {.Made = 4, .Won = 2, .Lost = 1, .Pushed = 1},
                                    .Blackjacks = {.Occurances = 5, .Pushes = 1},
                                    .Splits = {.Hands = 8, .Won = 2, .Lost = 4, .Pushed = 2}};
  p.ComputeAndSendBackPowerPlayResults(block);
  EXPECT_EQ(log.Heard_(), (std::vector<Heard>{{"DoubleDownHands", 4},
                                              {"DoubleDownWins", 0.5},
                                              {"DoubleDownPushes", 0.25},
                                              {"BlackjackHands", 5},
                                              {"BlackjacksPercent", 0.2f},
                                              {"BlackjackPushes", 0.2f},
                                              {"SplitHands", 8},
                                              {"SplitHandWins", 0.25},
                                              {"SplitHandPushes", 0.25}}));
  // The returned struct carries the same values, plus RoundsPlayed copied from the block.
  const PerformancePowerPlayResults r = p.ComputeAndReturnPowerPlayResults(block);
  EXPECT_EQ(r.RoundsPlayed, 20);
  EXPECT_EQ(r.DoubleHands, 4);
  EXPECT_FLOAT_EQ(r.BlackjacksPercent, 0.2f);
}

TEST(PowerPlayStats, NoRoundsOrHandsGiveZeroShares) {
  PowerPlayStatsData p;
  // With no rounds the blackjack share is 0, and with no hands the double and split shares are 0.
  // The count 7 is still copied.
  const auto r = p.ComputeAndReturnPowerPlayResults({.RoundsPlayed = 0, .Blackjacks = {.Occurances = 7}});
  EXPECT_EQ(r.BlackjackCount, 7);
  EXPECT_EQ(r.BlackjacksPercent, 0.0f);
  EXPECT_EQ(r.BlackjackPushPercent, 0.0f);
  EXPECT_EQ(r.DoubleWinPercent, 0.0f);
  EXPECT_EQ(r.SplitWinPercent, 0.0f);
}

TEST(EndingTotals, TheThreeDisplays) {
  EndingTotalData d;
  d.HandsPlayed = 10;
  d.RoundsPlayed = 8;
  const int32_t totals[] = {1, 2, 3, 0, 2, 4};  // 17 to 21 and blackjacks
  for (int t = 17; t <= 22; ++t) d.Total(t) = totals[t - 17];

  EndingTotalStatistics e;
  // Individual totals is the default display.
  EXPECT_EQ(e.EndingTotalDisplayType(), Display::DisplayEndingIndividualTotals);
  struct Case {
    Display type;
    std::vector<float> expected;
  } cases[] = {
      {Display::DisplayEndingIndividualTotals, {0.1f, 0.2f, 0.3f, 0, 0.2f, 0.5f}},
      {Display::DisplayEndingAccumulativeTotals, {0.8f, 0.7f, 0.5f, 0.2f, 0.2f, 0.5f}},
      {Display::DisplayEndingRawData, {1, 2, 3, 0, 2, 4}},
  };
  // Worked from 10 hands and 8 rounds. Individual gives each total over hands, so 19 gives 3 / 10
  // = 0.3. Accumulative sums that total and every higher one to 21, so 17 gives (1 + 2 + 3 + 0 +
  // 2) / 10 = 0.8. Raw gives the counts. Both share modes give blackjacks over rounds, 4 / 8 =
  // 0.5.
  for (const auto& c : cases) {
    EndingTotalStatistics s;
    s.EndingTotalDisplayType(c.type);
    std::vector<std::pair<int16_t, float>> heard;
    // Each event carries the total, 17 to 22, and its value, raised in ascending order.
    s.EndingTotalData.Connect([&](int16_t which, float value) { heard.emplace_back(which, value); });
    s.ComputeAndSendBackEndingTotalData(d);
    ASSERT_EQ(heard.size(), 6u);
    for (int t = 17; t <= 22; ++t) {
      EXPECT_EQ(heard[static_cast<size_t>(t - 17)].first, t);
      EXPECT_FLOAT_EQ(heard[static_cast<size_t>(t - 17)].second, c.expected[static_cast<size_t>(t - 17)])
          << static_cast<int>(c.type) << " " << t;
    }
    // The returned result matches what was sent for total 17.
    EXPECT_EQ(s.ComputeAndReturnEndingTotalData(d).TotalResult(17), heard[0].second);
  }
}

TEST(EndingTotals, AccumulatedSharesNeverRiseWithTheTotal) {
  EndingTotalStatistics s;
  s.EndingTotalDisplayType(Display::DisplayEndingAccumulativeTotals);
  EndingTotalData d;
  d.HandsPlayed = 100;
  const int32_t totals[] = {9, 0, 30, 1, 12, 5};
  for (int t = 17; t <= 22; ++t) d.Total(t) = totals[t - 17];
  const auto r = s.ComputeAndReturnEndingTotalData(d);
  // Each share counts its own total and every higher one to 21, so it can only fall as the total
  // rises.
  for (int t = 17; t < 21; ++t) EXPECT_GE(r.TotalResult(t), r.TotalResult(t + 1));
  EXPECT_EQ(r.TotalResult(22), 0.0f);  // no rounds: the blackjack share is not computed
}

TEST(EndingTotals, NoHandsOrAnotherDisplayTypeChangesNoResult) {
  EndingTotalData d;
  d.HandsPlayed = 4;
  d.RoundsPlayed = 4;
  for (int t = 17; t <= 22; ++t) d.Total(t) = 1;
  EndingTotalStatistics s;
  const auto before = s.ComputeAndReturnEndingTotalData(d);  // 0.25 each
  EXPECT_FLOAT_EQ(before.TotalResult(22), 0.25f);

  EndingTotalData none = d;
  // With HandsPlayed 0 the whole result stays as the previous call left it, though RoundsPlayed 4
  // would allow a blackjack share of 1.
  none.HandsPlayed = 0;
  none.Total(22) = 4;
  EXPECT_EQ(s.ComputeAndReturnEndingTotalData(none), before);  // not even the blackjack share

  // Display value 2 is stored and read back, and computing with it leaves the results unchanged
  // even after total 17 changes.
  s.EndingTotalDisplayType(static_cast<Display>(2));
  EXPECT_EQ(static_cast<int>(s.EndingTotalDisplayType()), 2);
  d.Total(17) = 4;
  EXPECT_EQ(s.ComputeAndReturnEndingTotalData(d), before);
}

TEST(EndingTotals, AnOverflowOfTheAccumulationRaises6) {
  EndingTotalStatistics s;
  EndingTotalData d;
  d.Total(21) = INT32_MAX;
  d.Total(20) = 1;
  // INT32_MAX at 21 plus 1 at 20 overflows the running sum. The error comes with the default
  // display type and although HandsPlayed is 0.
  EXPECT_EQ(ErrorOf([&] { s.HereIsTheEndingTotalData(d); }), 6);
}

TEST(FinalHandPayoffs, AddsHandsAndMoneyPerTotal) {
  FinalHandPayoffStats f;
  // The default display value is 0.
  EXPECT_EQ(static_cast<int>(f.FinalTotalDisplayType()), 0);
  f.FinalTotalDisplayType(FinalTotalDisplayPossibilities::DisplayFinalRawData);
  EXPECT_EQ(f.FinalTotalDisplayType(), FinalTotalDisplayPossibilities::DisplayFinalRawData);

  bool raised = false;
  // Adding a hand raises no FinalTotalDataFor event, which the flag confirms.
  f.FinalTotalDataFor.Connect([&](FinalTotalPossibilities, float) { raised = true; });
  f.HereIsAFinalHandResult(Final::FinalTotalIsBJ, {10, 15});
  f.HereIsAFinalHandResult(Final::FinalTotalIsBJ, {20, 30});
  // Two hands give a count of 2, and each money field is summed: 10 + 20 and 15 + 30.
  EXPECT_EQ(f.PayoffStatEntry(Final::FinalTotalIsBJ), (FinalResultStats{2, {30, 45}}));
  EXPECT_EQ(f.PayoffStatEntry(Final::FinalTotalIs17), FinalResultStats{});
  EXPECT_FALSE(raised);

  // The two-argument PayoffStatEntry replaces an entry outright, negative amounts included.
  f.PayoffStatEntry(Final::FinalTotalIs23PLus, {7, {1, -1}});
  EXPECT_EQ(f.PayoffStatEntry(Final::FinalTotalIs23PLus), (FinalResultStats{7, {1, -1}}));
}

TEST(FinalHandPayoffs, BadTotalsAndFullCountsChangeNothing) {
  FinalHandPayoffStats f;
  // Totals 16, 33 and 0 raise error 9 whether adding, reading or setting.
  EXPECT_EQ(ErrorOf([&] { f.HereIsAFinalHandResult(static_cast<Final>(16), {1, 1}); }), 9);
  EXPECT_EQ(ErrorOf([&] { f.HereIsAFinalHandResult(static_cast<Final>(33), {1, 1}); }), 9);
  EXPECT_EQ(ErrorOf([&] { f.PayoffStatEntry(static_cast<Final>(33)); }), 9);
  EXPECT_EQ(ErrorOf([&] { f.PayoffStatEntry(static_cast<Final>(0), {}); }), 9);
  f.PayoffStatEntry(Final::FinalTotalIs20, {INT32_MAX, {5, 5}});
  // A count already at INT32_MAX cannot take one more hand. Error 6 is raised, and neither the
  // count nor the money changes.
  EXPECT_EQ(ErrorOf([&] { f.HereIsAFinalHandResult(Final::FinalTotalIs20, {1, 1}); }), 6);
  EXPECT_EQ(f.PayoffStatEntry(Final::FinalTotalIs20), (FinalResultStats{INT32_MAX, {5, 5}}));
}
