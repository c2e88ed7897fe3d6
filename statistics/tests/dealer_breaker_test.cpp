/*
 * Tests DealerBreaker, which analyses a histogram of dealer break counts and raises one event per
 * result. A DealerBreakData holds bin counts, with the number of observations in element -1.
 * AnalyzerOptions sets the window settings and two ratios. AnalyzeThisBreakData replaces the whole
 * histogram, while AnalyzeThisBreakDataArray overwrites only the elements an array covers before
 * analysing again. Results come out as lowest, highest, last, this, mean, median and mode, then
 * the weighted mode with its window.
 */
#include <gtest/gtest.h>

#include <climits>

#include "lumarick/DealerBreaker.h"
#include "lumarick_test_support.h"
#include "testsupport.h"

using namespace lumarick;
using lumarick::testing::EventLog;
using lumarick::testing::Heard;
using rt::testing::ErrorOf;

namespace {

// Connects every analyser event to a log, and keeps the weighted mode's two values, mode and
// window, in a list of their own.
struct Analyser {
  DealerBreaker d;
  EventLog log;
  std::vector<std::pair<int32_t, int32_t>> weighted;
  Analyser() {
    log.Listen(d.theComputedLowestIs, "lowest");
    log.Listen(d.theComputedHighestIs, "highest");
    log.Listen(d.theComputedLastShoeIs, "last");
    log.Listen(d.theComputedThisShoeIs, "this");
    log.Listen(d.theComputedMeanIs, "mean");
    log.Listen(d.theComputedMedianIs, "median");
    log.Listen(d.theComputedModeIs, "mode");
    d.theComputedWeightedModeIs.Connect([this](int32_t mode, int32_t window) {
      weighted.emplace_back(mode, window);
    });
  }
};

// Element -1 takes the observation count, and each pair sets one bin's count.
DealerBreakData Histogram(int32_t observations, std::initializer_list<std::pair<int32_t, int32_t>> bins) {
  DealerBreakData h;
  h.Occurances(-1) = observations;
  for (auto [bin, count] : bins) h.Occurances(bin) = count;
  return h;
}

}  // namespace

TEST(DealerBreaker, AnEmptyHistogram) {
  Analyser a;
  a.d.AnalyzerOptions(0, 5, 0, 0, 0, 0);  // shoes without rounds give 0 and the analysis goes on
  a.d.AnalyzeThisBreakData(Histogram(0, {}));
  // With no counts at all, lowest stays 100 and highest 0, no mean is raised, and the median lands
  // past the last bin at 101.5.
  EXPECT_EQ(a.log.Heard_(), (std::vector<Heard>{{"lowest", 100},
                                                {"highest", 0},
                                                {"last", 0},
                                                {"this", 0},
                                                {"median", 101.5},
                                                {"mode", 0}}));
  EXPECT_EQ(a.weighted, (std::vector<std::pair<int32_t, int32_t>>{{0, 5}}));
}

TEST(DealerBreaker, OneCountInBinSeven) {
  Analyser a;
  // The third to sixth options give last and this as ratios: 3 / 12 = 0.25 and 5 / 10 = 0.5.
  a.d.AnalyzerOptions(0, 1, 3, 12, 5, 10);
  a.d.AnalyzeThisBreakData(Histogram(1, {{7, 1}}));  // an odd count: no median
  // The mean is 8 for a single count in bin 7, so the mean weighs each bin as its number plus one.
  EXPECT_EQ(a.log.Heard_(), (std::vector<Heard>{{"lowest", 7},
                                                {"highest", 7},
                                                {"last", 0.25},
                                                {"this", 0.5},
                                                {"mean", 8},
                                                {"mode", 7}}));
  EXPECT_EQ(a.weighted, (std::vector<std::pair<int32_t, int32_t>>{{7, 1}}));
  // The same histogram again gives the same answers.
  const auto first = a.log.Heard_();
  a.log.Clear();
  a.d.AnalyzeThisBreakData(Histogram(1, {{7, 1}}));
  EXPECT_EQ(a.log.Heard_(), first);
}

TEST(DealerBreaker, MeanRoundsHalvesToEvenAndIgnoresEmptyAndNegativeBins) {
  struct Case {
    DealerBreakData h;
    int32_t mean;
  } cases[] = {
      {Histogram(0, {{0, 1}, {2, 1}}), 2},   // (1 + 3) / 2
      {Histogram(0, {{0, 1}, {1, 1}}), 2},   // 1.5 -> 2
      {Histogram(0, {{1, 1}, {2, 1}}), 2},   // 2.5 -> 2
      {Histogram(0, {{1, 1}, {5, -9}}), 2},  // a negative bin is left out
  };
  // Each case gets a fresh Analyser, so no histogram carries over.
  for (const auto& c : cases) {
    Analyser a;
    a.d.AnalyzeThisBreakData(c.h);
    EXPECT_EQ(a.log.Value("mean"), c.mean);
  }
}

TEST(DealerBreaker, MedianIsTheBinWhereTheCountPassesHalfTheObservations) {
  struct Case {
    int32_t observations;
    double median;  // -999 for none
  } cases[] = {{4, 5.5}, {6, 5.5}, {2, 5.5}, {5, -999}, {0, 2.5}, {10, 101.5}};
  // The median is bin + 0.5 for the first bin where the running count rises above half the
  // observations. Traced with bins 2:1 and 5:3: for 4, half is 2, bin 2 reaches 1 and bin 5
  // reaches 4, giving 5.5. For 2, bin 2 only equals 1, so again 5.5. For 0, bin 2 already passes,
  // giving 2.5. For 10, no bin passes 5, giving 101.5. An odd count raises no median, which Value
  // reports as -999.
  for (const auto& c : cases) {
    Analyser a;
    a.d.AnalyzeThisBreakData(Histogram(c.observations, {{2, 1}, {5, 3}}));
    EXPECT_EQ(a.log.Value("median"), c.median) << c.observations;
  }
}

TEST(DealerBreaker, ModeTakesTheFirstOfEqualCounts) {
  Analyser a;
  // Bins 3 and 9 both hold 4, and bin 3 is reported as the lower bin.
  a.d.AnalyzeThisBreakData(Histogram(0, {{9, 4}, {3, 4}, {50, 2}}));
  EXPECT_EQ(a.log.Value("mode"), 3);
  EXPECT_EQ(a.log.Value("lowest"), 3);
  EXPECT_EQ(a.log.Value("highest"), 50);
}

TEST(DealerBreaker, WeightedModeWindowsStepOrSlide) {
  // Mode: bin 3 with 4. Windows of 5 stepping by 5: 0-4 holds 4 (no more than the mode),
  // 5-9 holds 5. Sliding by one: 2-6 is the first to hold 6.
  const DealerBreakData h = Histogram(0, {{3, 4}, {6, 2}, {7, 0}, {8, 2}, {9, 1}, {100, 3}});
  struct Case {
    int16_t advanced;
    int16_t window;
    int32_t expected;
  } cases[] = {{1, 5, 5}, {2, 5, 2}, {0, 5, 2}, {1, 100, 0}, {1, 1, 3}, {1, 0, 3}, {1, -3, 3}, {2, 200, 0}};
  // Window sizes of 1, 0 and -3 all report bin 3, the plain mode. The event echoes the window size
  // exactly as given.
  for (const auto& c : cases) {
    Analyser a;
    a.d.AnalyzerOptions(c.advanced, c.window, 0, 1, 0, 1);
    a.d.AnalyzeThisBreakData(h);
    ASSERT_EQ(a.weighted.size(), 1u);
    EXPECT_EQ(a.weighted[0], std::make_pair(c.expected, int32_t{c.window})) << c.advanced << " " << c.window;
  }
}

TEST(DealerBreaker, AWindowThatOnlyEqualsTheModeDoesNotReplaceIt) {
  Analyser a;
  a.d.AnalyzerOptions(1, 5, 0, 1, 0, 1);
  // No window holds more than the mode's own count of 5, so bin 12 stays the result.
  a.d.AnalyzeThisBreakData(Histogram(0, {{12, 5}}));
  EXPECT_EQ(a.weighted[0].first, 12);
  // The last window is bin 100 alone.
  a.weighted.clear();
  a.d.AnalyzeThisBreakData(Histogram(0, {{12, 5}, {100, 6}}));
  EXPECT_EQ(a.weighted[0].first, 100);
}

TEST(DealerBreaker, AnOverflowEndsTheAnalysisAfterTheEventsRaised) {
  Analyser a;
  a.d.AnalyzerOptions(0, 1, 0, 1, 0, 1);
  // A count of INT32_MAX / 50 in bin 100 overflows once the mean's weighted sum is formed, raising
  // error 6.
  EXPECT_EQ(ErrorOf([&] { a.d.AnalyzeThisBreakData(Histogram(0, {{100, INT32_MAX / 50}})); }), 6);
  // Lowest, highest, last and this were raised before the error. Nothing after them is.
  EXPECT_EQ(a.log.Names(), (std::vector<std::string>{"lowest", "highest", "last", "this"}));
}

TEST(DealerBreaker, ArraysSetTheirOwnElementsOnly) {
  Analyser a;
  a.d.AnalyzeThisBreakData(Histogram(2, {{40, 1}}));
  // The array covers elements 5 to 7, with element 5 set to 3, so elements 6 and 7 are written as
  // 0.
  rt::Array<int32_t> part(5, 7);
  part(5) = 3;
  a.log.Clear();
  a.d.AnalyzeThisBreakDataArray(part);
  EXPECT_EQ(a.log.Value("lowest"), 5);
  EXPECT_EQ(a.log.Value("highest"), 40);  // element 40 kept its count
  EXPECT_EQ(a.log.Value("median"), 5.5);  // element -1 kept its 2

  // Covering -1 to 100 replaces every element, so bin 40 is cleared and the mean is 60 + 1.
  rt::Array<int32_t> whole(-1, 100);
  whole(-1) = 4;
  whole(60) = 4;
  a.log.Clear();
  a.d.AnalyzeThisBreakDataArray(whole);
  EXPECT_EQ(a.log.Value("lowest"), 60);
  EXPECT_EQ(a.log.Value("highest"), 60);
  EXPECT_EQ(a.log.Value("mean"), 61);
}

TEST(DealerBreaker, ArraysReachingOutsideTheHistogramStoreNothing) {
  Analyser a;
  a.d.AnalyzeThisBreakData(Histogram(0, {{40, 1}}));
  // Bounds below -1, bounds above 100, a second dimension or no dimension each raise error 9
  // before any element is stored or any event raised.
  rt::Array<int32_t> low(-2, 3);
  low(0) = 9;
  rt::Array<int32_t> high(99, 101);
  high(99) = 9;
  rt::Array<int32_t> flat({{0, 3}, {0, 3}});
  rt::Array<int32_t> none;
  for (const auto* array : {&low, &high, &flat, &none}) {
    a.log.Clear();
    EXPECT_EQ(ErrorOf([&] { a.d.AnalyzeThisBreakDataArray(*array); }), 9);
    EXPECT_TRUE(a.log.Names().empty());
  }
  a.d.AnalyzeThisBreakDataArray(rt::Array<int32_t>(0, -1));  // no elements: nothing changes
  // The analysis still runs on the kept histogram, so bin 40 is reported again.
  EXPECT_EQ(a.log.Value("lowest"), 40);
  EXPECT_EQ(a.log.Value("mode"), 40);
}
