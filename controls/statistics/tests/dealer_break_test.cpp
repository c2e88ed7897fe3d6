// The dealer-break display: the analyser's eight values in their labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../src/panels/DealerBreakDisplay.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Strings = std::vector<std::string>;

const char* const kValues[] = {"dataLowestBreaks", "dataHighestBreaks", "dataLastShoe",  "dataThisShoe",
                               "dataBreakMean",    "dataBreakMedian",   "dataBreakMode", "dataWeightedMode"};

Strings Values(const DealerBreakDisplay& c) {
  Strings v;
  for (const char* name : kValues) v.push_back(Child<forms::Label>(c, name).Caption());
  return v;
}

// Four shoes: one at 20%, two at 28%, one at 40%.
lumarick::DealerBreakData Histogram() {
  lumarick::DealerBreakData d;
  d.Occurances(-1) = 4;
  d.Occurances(20) = 1;
  d.Occurances(28) = 2;
  d.Occurances(40) = 1;
  return d;
}

TEST(DealerBreakDisplay, ShowsPlaceholdersUntilTheFirstAnalysis) {
  DealerBreakDisplay c;
  EXPECT_EQ(Values(c), Strings(8, "NN.NN%"));
  c.UseWeightedMean(true);
  EXPECT_TRUE(c.UseWeightedMean());
}

TEST(DealerBreakDisplay, WritesTheEightValuesAsPercentages) {
  DealerBreakDisplay c;
  // A ten-bin window stepping by one: 19 to 28 holds three shoes. Last shoe 7 of 25
  // rounds, this one 1 of 4.
  c.AnalyzerOptions(0, 10, 7, 25, 1, 4);
  c.AnalyzeThisBreakData(Histogram());
  // Mean by bin + 1: (21 + 2 x 29 + 41) / 4 = 30; median 28.5; mode 28; the window of the
  // weighted mode (10) shows nowhere.
  EXPECT_EQ(Values(c), (Strings{"20.00%", "40.00%", "28.00%", "25.00%", "30.00%", "28.50%", "28.00%", "19.00%"}));
}

}  // namespace
