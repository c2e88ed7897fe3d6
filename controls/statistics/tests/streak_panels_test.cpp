// The streak columns: captions by type, the proportional layout, and the three-column
// control's raw and percentage displays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/controlarray.h"
#include "forms/panel3d.h"
#include "morquell/StreakPanels.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Strings = std::vector<std::string>;
using T = WinLoseControlPossibilities;
using D = WinLoseDataDisplayPossibilities;

// The caption comes from the child panel named panelStatistics, which the control's type sets.
std::string PanelCaption(const WinLose& c) { return Child<forms::Panel3D>(c, "panelStatistics").Caption(); }

// Reads the four rows a column has, for streak lengths 2 to 5. Index 6 has no element and raises
// the control-array error.
Strings Column(const WinLose& c) {
  Strings v;
  for (int16_t i = 2; i <= 5; ++i) v.push_back(c.StreakText(i));
  return v;
}

// Builds an array whose bounds start at lower, one element per value. For example, Counts(2, {10,
// 4, 2, 1}) has bounds 2 to 5, with a(2) = 10 and a(5) = 1.
rt::Array<int32_t> Counts(int32_t lower, const std::vector<int32_t>& values) {
  rt::Array<int32_t> a(lower, lower + static_cast<int32_t>(values.size()) - 1);
  for (size_t k = 0; k < values.size(); ++k) a(lower + static_cast<int32_t>(k)) = values[k];
  return a;
}

TEST(StreakColumn, TheTypeCaptionsThePanel) {
  WinLose c;
  EXPECT_EQ(c.ControlType(), static_cast<T>(0));
  EXPECT_EQ(PanelCaption(c), "XXX-Streak Results");
  // Announced records property-change names from here on. Setting type 0 again, though unchanged,
  // is still announced, so the four sets give four names.
  Announced announced(c);
  c.ControlType(static_cast<T>(0));
  EXPECT_EQ(PanelCaption(c), "XXX-Streak Results");
  c.ControlType(T::aLoseStreakControl);
  EXPECT_EQ(PanelCaption(c), "Lose-Streak Results");
  c.ControlType(T::aStreakRatioControl);
  EXPECT_EQ(PanelCaption(c), "Win/Lose Ratio");
  // An out-of-range type such as 7 keeps the ratio caption rather than falling back to the
  // placeholder caption.
  c.ControlType(static_cast<T>(7));
  EXPECT_EQ(PanelCaption(c), "Win/Lose Ratio");
  EXPECT_EQ(announced.Names(), (Strings{"ControlType", "ControlType", "ControlType", "ControlType"}));
  // With no data given, every row shows the placeholder "99.99%".
  EXPECT_EQ(Column(c), (Strings(4, "99.99%")));
  EXPECT_EQ(ErrorOf([&] { c.StreakText(6, "x"); }), forms::kControlArrayElementMissing);
}

// Loading an empty bag gives type 1 without an announcement. A save writes ControlType even when
// it holds that default.
TEST(StreakColumn, ALoadReadsTheTypeWithDefaultOneAndASaveAlwaysWritesIt) {
  WinLose c;
  Announced announced(c);
  c.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(c.ControlType(), T::aWinStreakControl);
  EXPECT_EQ(PanelCaption(c), "Win-Streak Results");
  EXPECT_TRUE(announced.Names().empty());
  EXPECT_EQ(Saved(c).ReadProperty("ControlType").ToLong(), 1);

  c.ControlType(T::aLoseStreakControl);
  // A fresh control loaded from the saved bag gets both the saved type and its caption.
  WinLose reloaded;
  reloaded.ReadProperties(Saved(c));
  EXPECT_EQ(reloaded.ControlType(), T::aLoseStreakControl);
  EXPECT_EQ(PanelCaption(reloaded), "Lose-Streak Results");
}

// The labels sit at fixed fractions of the width: numbers at one twelfth, counts at one third. At
// 4320 that is 360 and 1440; at 1080 it is 90 and 360.
TEST(StreakColumn, AResizeSpreadsTheLabelsInProportion) {
  WinLose c;
  forms::Extender(c).Width(4320);
  EXPECT_EQ(PlaceOf(Child<forms::Panel3D>(c, "panelStatistics")).width, 4320);
  for (int16_t i = 2; i <= 5; ++i) {
    EXPECT_EQ(PlaceOf(Element<forms::Label>(c, "lblStreakNo", i)).left, 360) << i;
    EXPECT_EQ(PlaceOf(Element<forms::Label>(c, "lblStreakCount", i)).left, 1440) << i;
  }
  forms::Extender(c).Width(1080);
  EXPECT_EQ(PlaceOf(Element<forms::Label>(c, "lblStreakCount", 3)).left, 360);
  EXPECT_EQ(PlaceOf(Element<forms::Label>(c, "lblStreakNo", 3)).left, 90);
}

// One three-column control. Give hands in fixed counts with the chosen number of rounds.
struct StreakTrio : ::testing::Test {
  WinLoseTRIO c;
  // Wins 10, 4, 2, 1 and losses 5, 4, 0, 0 for lengths 2 to 5.
  void Give(int32_t rounds) { c.HereIsTheRawData(Counts(2, {10, 4, 2, 1}), Counts(2, {5, 4, 0, 0}), rounds); }
  Strings Wins() const { return Column(c.WinStreaks()); }
  Strings Losses() const { return Column(c.LoseStreaks()); }
  Strings Ratios() const { return Column(c.WinLoseRatio()); }
};

TEST_F(StreakTrio, TheColumnsAreTypedAndFillTheirThirds) {
  EXPECT_EQ(c.DisplayType(), static_cast<D>(0));
  EXPECT_EQ(PanelCaption(c.WinStreaks()), "Win-Streak Results");
  EXPECT_EQ(PanelCaption(c.LoseStreaks()), "Lose-Streak Results");
  EXPECT_EQ(PanelCaption(c.WinLoseRatio()), "Win/Lose Ratio");
  EXPECT_EQ(c.DisplayPercent(0.125f), "12.50%");
  SizePixels(c, 600, 150);
  EXPECT_EQ(PlaceOf(c.LoseStreaks()), (Place{3000, 0, 3000, 2250}));
  EXPECT_EQ(PlaceOf(c.WinLoseRatio()), (Place{6000, 0, 3000, 2250}));
  EXPECT_FLOAT_EQ(PlaceOf(Element<forms::Label>(c.WinLoseRatio(), "lblStreakCount", 5)).left, 1000);
}

// Win and loss counts are divided by the 100 rounds. The ratio column shows wins over losses: 10/5
// is 200% and 4/4 is 100%. Lengths with zero losses show 0.00%.
TEST_F(StreakTrio, PercentagesOfTheRoundsAndOfTheLosses) {
  Give(100);
  c.DisplayType(D::DisplayStreaksAsPercentages);
  c.Refresh();
  EXPECT_EQ(Wins(), (Strings{"10.00%", "4.00%", "2.00%", "1.00%"}));
  EXPECT_EQ(Losses(), (Strings{"5.00%", "4.00%", "0.00%", "0.00%"}));
  EXPECT_EQ(Ratios(), (Strings{"200.00%", "100.00%", "0.00%", "0.00%"}));
}

// Raw counts get a leading blank. The ratio is written with four decimals: 10/5 gives "2.0000".
TEST_F(StreakTrio, RawCountsWithALeadingBlankAndTheRatio) {
  Give(100);
  c.DisplayType(D::DisplayStreaksAsRawData);
  c.Refresh();
  EXPECT_EQ(Wins(), (Strings{" 10", " 4", " 2", " 1"}));
  EXPECT_EQ(Losses(), (Strings{" 5", " 4", " 0", " 0"}));
  EXPECT_EQ(Ratios(), (Strings{"2.0000", "1.0000", "0.0000", "0.0000"}));
}

// With zero rounds the percentage display falls back to the raw counts and the four-decimal
// ratios.
TEST_F(StreakTrio, NoRoundsShowTheRawCountsWhateverTheDisplay) {
  Give(0);
  c.DisplayType(D::DisplayStreaksAsPercentages);
  c.Refresh();
  EXPECT_EQ(Wins(), (Strings{" 10", " 4", " 2", " 1"}));
  EXPECT_EQ(Ratios(), (Strings{"2.0000", "1.0000", "0.0000", "0.0000"}));
}

// Neither new data nor a new type redraws before Refresh. Type 2, which is neither display, leaves
// the placeholder even after Refresh.
TEST_F(StreakTrio, DataAndTypeShowNothingUntilRefreshAndAnotherTypeShowsNothing) {
  Give(100);
  c.DisplayType(D::DisplayStreaksAsRawData);
  EXPECT_EQ(Wins(), (Strings(4, "99.99%")));
  c.DisplayType(static_cast<D>(2));
  c.Refresh();
  EXPECT_EQ(Wins(), (Strings(4, "99.99%")));
  EXPECT_EQ(Ratios(), (Strings(4, "99.99%")));
  // The arrays are copies: the caller's later changes are not shown.
  rt::Array<int32_t> wins = Counts(2, {1, 1, 1, 1});
  c.HereIsTheRawData(wins, Counts(2, {1, 1, 1, 1}), 0);
  wins(2) = 9;
  c.Refresh();
  EXPECT_EQ(Wins(), (Strings(4, " 1")));
}

// Only lengths 2 to 5 have rows; a lose array without a length reads 0 there.
TEST_F(StreakTrio, LengthsWithoutARowAreSkippedAndMissingLossesReadZero) {
  // The win array spans lengths 1 to 7, and only its elements 2 to 5 reach rows. The loss array
  // holds only length 3. The ratio at length 2 is 10 over a missing loss and shows 0.0000.
  c.HereIsTheRawData(Counts(1, {50, 10, 4, 2, 1, 1, 1}), Counts(3, {4}), 0);
  c.Refresh();
  EXPECT_EQ(Wins(), (Strings{" 10", " 4", " 2", " 1"}));
  EXPECT_EQ(Losses(), (Strings{" 0", " 4", " 0", " 0"}));
  EXPECT_EQ(Ratios(), (Strings{"0.0000", "1.0000", "0.0000", "0.0000"}));
  // Only the row for length 4 takes the new value. Rows for lengths absent from the new win array
  // keep their earlier text.
  c.HereIsTheRawData(Counts(4, {7}), rt::Array<int32_t>(), 0);
  c.Refresh();
  EXPECT_EQ(Wins(), (Strings{" 10", " 4", " 7", " 1"}));
  // Two empty arrays leave every row as it was.
  c.HereIsTheRawData(rt::Array<int32_t>(), rt::Array<int32_t>(), 0);
  c.Refresh();
  EXPECT_EQ(Wins(), (Strings{" 10", " 4", " 7", " 1"}));
}

}  // namespace
