// The insurance panel and its after-push/after-break panel: the indexes, the labels and
// the shared holders.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "forms/hostwindow.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "morquell/InsPushStats.h"
#include "morquell_test_support.h"
#include "rt/error.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using forms::testing::Element;
using M = InsuranceIndexMethodPossibilities;
using Strings = std::vector<std::string>;

// Reads the caption of the one child label with that name; Index and IndexTip read element i of
// the lblInsurancePerformanceIndex label array, whose elements 1 and 2 hold the two insurance
// indexes.
std::string Text(const QWidget& c, const char* name) { return Child<forms::Label>(c, name).Caption(); }
std::string Index(const QWidget& c, int i) { return Element<forms::Label>(c, "lblInsurancePerformanceIndex", i).Caption(); }
std::string IndexTip(const QWidget& c, int i) {
  return Element<forms::Label>(c, "lblInsurancePerformanceIndex", i).ToolTipText();
}

// Fills only the three fields the index formulas use; tests that need the offer or taken counts
// set them on the result.
InsuranceDisplayData Record(int32_t wins, int32_t losses, int32_t shoulda) {
  InsuranceDisplayData d;
  d.InsuranceBetWins = wins;
  d.InsuranceBetLosses = losses;
  d.InsuranceBetsShoulda = shoulda;
  return d;
}

struct IndexCase {
  int32_t wins, losses, shoulda;
  M method1, method2;
  float index1, index2;
};

TEST(InsPushStats, IndexesByEachMethod) {
  // Worked for 3 wins, 2 losses, 4 shoulda: (3*2)/2 = 3, so 1a gives 3/4 = 0.75 and 1b gives 3-4 =
  // -1; (3*2)-2 = 4, so 2a gives 4/4 = 1 and 2b gives 4-4 = 0. Row 1, 5, 2 gives 2/5 = 0.4 then
  // 0.2, and 2-5 = -3 then -5.
  const IndexCase cases[] = {
      {3, 2, 4, M::InsuranceIndexMethod1a, M::InsuranceIndexMethod2a, 0.75f, 1.0f},
      {3, 2, 4, M::InsuranceIndexMethod1b, M::InsuranceIndexMethod2b, -1.0f, 0.0f},
      // Shoulda 0: no method applies.
      {3, 2, 0, M::InsuranceIndexMethod1a, M::InsuranceIndexMethod2b, 3.0f, 4.0f},
      {3, 2, 0, M::InsuranceIndexMethod1b, M::InsuranceIndexMethod2a, 3.0f, 4.0f},
      // No losses: index 1 is 2 x wins, unmethoded.
      {5, 0, 4, M::InsuranceIndexMethod1b, M::InsuranceIndexMethod2a, 10.0f, 2.5f},
      {1, 5, 2, M::InsuranceIndexMethod1a, M::InsuranceIndexMethod2b, 0.2f, -5.0f},
      // A method of the other index divides.
      {3, 2, 4, M::InsuranceIndexMethod2b, M::InsuranceIndexMethod1b, 0.75f, 1.0f},
  };
  // Each row gets a fresh control, with the record given before the methods; once the methods are
  // set, the stored InsuranceIndex getters read the same values as the computed ones.
  for (const IndexCase& k : cases) {
    SCOPED_TRACE(testing::Message() << k.wins << " " << k.losses << " " << k.shoulda);
    InsPushStats c;
    c.HereIsYourInsuranceData(Record(k.wins, k.losses, k.shoulda));
    c.InsuranceIndexMethod1AndMethod2(k.method1, k.method2);
    EXPECT_FLOAT_EQ(c.ComputeIndex1(), k.index1);
    EXPECT_FLOAT_EQ(c.ComputeIndex2(), k.index2);
    EXPECT_FLOAT_EQ(c.InsuranceIndex1(), k.index1);
    EXPECT_FLOAT_EQ(c.InsuranceIndex2(), k.index2);
  }
}

TEST(InsPushStats, ShowsTheIndexesAndTheirMethodsToolTips) {
  InsPushStats c;
  EXPECT_EQ(IndexTip(c, 1), "Computed as: ((Wins * 2)/Losses)/Shoulda");
  EXPECT_EQ(IndexTip(c, 2), "Computed as: ((Wins * 2)-Losses)/Shoulda");
  c.HereIsYourInsuranceData(Record(3, 2, 4));
  c.InsuranceIndexMethod1(M::InsuranceIndexMethod1a);
  EXPECT_EQ(Index(c, 1), "0.75");
  EXPECT_EQ(IndexTip(c, 1), "Computed as: ((Wins * 2)/Losses) / Shoulda");
  c.InsuranceIndexMethod1(M::InsuranceIndexMethod1b);
  EXPECT_EQ(Index(c, 1), "-1.0");
  EXPECT_EQ(IndexTip(c, 1), "Computed as: ((Wins * 2)/Losses) - Shoulda");
  c.InsuranceIndexMethod2(M::InsuranceIndexMethod2b);
  EXPECT_EQ(IndexTip(c, 2), "Computed as: ((Wins * 2)-Losses) - Shoulda");
  // Another value is stored and leaves the tool tip.
  c.InsuranceIndexMethod2(M::noInsuranceIndexMethod);
  EXPECT_EQ(c.InsuranceIndexMethod2(), M::noInsuranceIndexMethod);
  EXPECT_EQ(IndexTip(c, 2), "Computed as: ((Wins * 2)-Losses) - Shoulda");
  // With noInsuranceIndexMethod stored, index 2 for 3, 2, 4 shows (6 - 2) / 4 = 1.0, while tip 2
  // keeps the subtracting wording of the previous choice.
  EXPECT_EQ(Index(c, 2), "1.0");
}

// Loading an empty bag picks the dividing methods 1a and 2a. The shoulda share stays empty because
// a zero offer count leaves that label untouched, while zero taken shows 00.00%.
TEST(InsPushStats, ALoadShowsTheZeroRecordByTheDividingMethods) {
  forms::HostWindow host;
  InsPushStats& c = *host.Place<InsPushStats>("InsPushStats1", 0, 0);
  c.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(c.InsuranceIndexMethod1(), M::InsuranceIndexMethod1a);
  EXPECT_EQ(c.InsuranceIndexMethod2(), M::InsuranceIndexMethod2a);
  EXPECT_EQ((Strings{Text(c, "lblInsuranceOfferingCount"), Text(c, "lblInsuranceTakenCount"),
                     Text(c, "lblInsuranceShouldaPercent"), Text(c, "lblInsuranceWinPercent"), Index(c, 1), Index(c, 2)}),
            (Strings{"0", "0", "", "00.00%", "0.0", "0.0"}));
  EXPECT_EQ(IndexTip(c, 2), "Computed as: ((Wins * 2)-Losses) / Shoulda");
}

// DisplayThisInsuranceData derives losses as taken minus wins, 10 - 4 = 6, not the record's 1.
// Shoulda is 0, so no method applies: index 1 = 8/6, shown as 1.33, and index 2 = 8 - 6 = 2. The
// win share is 4 of 10 = 40%, and offers show with a thousands separator.
TEST(InsPushStats, DisplayThisTakesLossesAsTakenLessWinsAndHereIsYourKeepsThem) {
  InsPushStats c;
  c.InsuranceIndexMethod1AndMethod2(M::InsuranceIndexMethod1a, M::InsuranceIndexMethod2a);
  InsuranceDisplayData d = Record(4, 1, 0);
  d.InsuranceBetsTaken = 10;
  d.InsuranceBetOffers = 1234;
  c.DisplayThisInsuranceData(d);
  // Index 1 = 8 / 6, index 2 = 8 - 6.
  EXPECT_FLOAT_EQ(c.InsuranceIndex1(), 8.0f / 6.0f);
  EXPECT_FLOAT_EQ(c.InsuranceIndex2(), 2.0f);
  EXPECT_EQ((Strings{Text(c, "lblInsuranceOfferingCount"), Text(c, "lblInsuranceTakenCount"),
                     Text(c, "lblInsuranceShouldaPercent"), Text(c, "lblInsuranceWinPercent"), Index(c, 1), Index(c, 2)}),
            (Strings{"1,234", "10", "00.00%", "40.00%", "1.33", "2.0"}));

  // HereIsYourInsuranceData keeps losses at 1, so computing gives 8 - 1 = 7, yet InsuranceIndex2
  // reads the index field that the record carries.
  c.HereIsYourInsuranceData(d);
  EXPECT_FLOAT_EQ(c.ComputeIndex2(), 7.0f);
  EXPECT_FLOAT_EQ(c.InsuranceIndex2(), 0.0f);  // the record's own, not computed
}

// YourInsuranceData stores the record and DisplayTheInsuranceData draws it: shoulda 5 of 20 offers
// is 25%, and wins 3 of 5 taken is 60%. After offers are zeroed the shoulda label keeps 25.00%,
// and zero taken writes 00.00%.
TEST(InsPushStats, OffersZeroLeavesTheShouldaShareAndTakenZeroShowsNoWins) {
  InsPushStats c;
  InsuranceDisplayData d = Record(3, 2, 5);
  d.InsuranceBetOffers = 20;
  d.InsuranceBetsTaken = 5;
  c.YourInsuranceData(d);
  c.DisplayTheInsuranceData();
  EXPECT_EQ(Text(c, "lblInsuranceShouldaPercent"), "25.00%");
  EXPECT_EQ(Text(c, "lblInsuranceWinPercent"), "60.00%");
  c.InsuranceOffers(0);
  c.InsuranceOffersTaken(0);
  c.DisplayTheInsuranceData();
  EXPECT_EQ(Text(c, "lblInsuranceShouldaPercent"), "25.00%");
  EXPECT_EQ(Text(c, "lblInsuranceWinPercent"), "00.00%");
}

// Wins at INT_MAX overflow when doubled, and a taken count of INT_MIN overflows when wins are
// subtracted. The runtime error, number 6, reaches the caller, and ComputeIndex1 throws afterwards
// because the record was stored before the failure.
TEST(InsPushStats, OverflowReachesTheCallerWithTheRecordCopied) {
  InsPushStats c;
  InsuranceDisplayData d = Record(INT_MAX, 0, 0);
  d.InsuranceBetsTaken = INT_MIN;
  try {
    c.DisplayThisInsuranceData(d);
    FAIL() << "no overflow";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  EXPECT_THROW(c.ComputeIndex1(), rt::RuntimeError);
}

// The push holder is shared, so the caller's later setters show at the next
// DisplayTheAfterPushData: 3 of 8 events is 37.50% and 4 of 8 is 50.00%. With 0 events the share
// labels stay empty and the net shows 0.
TEST(PushBreakStats, ShowsSharesOfTheEventsAndTheHostsNet) {
  PushBreakStats c;
  auto push = std::make_shared<AfterPushDStats>();
  c.DisplayThisAfterPushData(push);
  EXPECT_EQ((Strings{Text(c, "lblAfterWinPercent"), Text(c, "lblAfterLossPercent"), Text(c, "lblAfterNetCount")}),
            (Strings{"", "", "0"}));
  // Shared: the caller's later changes show at the next display.
  push->AfterPushEvents(8);
  push->AfterPushWins(3);
  push->AfterPushLosses(4);
  push->AfterPushNet(-1);
  c.DisplayTheAfterPushData();
  EXPECT_EQ((Strings{Text(c, "lblAfterWinPercent"), Text(c, "lblAfterLossPercent"), Text(c, "lblAfterNetCount")}),
            (Strings{"37.50%", "50.00%", "-1"}));
  EXPECT_EQ(Child<forms::Panel3D>(c, "panelPushBreakStats").Caption(), "After Push");
  EXPECT_EQ(c.AfterPushWins(), 3);
}

// ControlType picks which holder is drawn. noPushBreakControl draws nothing and keeps the "After
// Push" caption, while IsABreakControl draws the break figures, 1 of 4 = 25% and 2 of 4 = 50%.
// Setting none again stores the type but leaves the labels as they are.
TEST(PushBreakStats, ControlTypeChoosesTheHolderAndZeroChangesNothing) {
  PushBreakStats c;
  c.AfterBreakEvents(4);
  c.AfterBreakWins(1);
  c.AfterBreakLosses(2);
  c.AfterBreakNet(1234);
  c.ControlType(PushBreakControlType::noPushBreakControl);
  EXPECT_EQ(Text(c, "lblAfterNetCount"), "");
  EXPECT_EQ(Child<forms::Panel3D>(c, "panelPushBreakStats").Caption(), "After Push");
  c.ControlType(PushBreakControlType::IsABreakControl);
  EXPECT_EQ((Strings{Text(c, "lblAfterWinPercent"), Text(c, "lblAfterLossPercent"), Text(c, "lblAfterNetCount")}),
            (Strings{"25.00%", "50.00%", "1,234"}));
  EXPECT_EQ(Child<forms::Panel3D>(c, "panelPushBreakStats").Caption(), "After Break");
  c.ControlType(PushBreakControlType::noPushBreakControl);
  EXPECT_EQ(c.ControlType(), PushBreakControlType::noPushBreakControl);
  EXPECT_EQ(Text(c, "lblAfterWinPercent"), "25.00%");
}

// The outer panel forwards the After setters, the break holder and the control type to its child
// "PushBreak", and its ControlType getter reads back the child's type; 1 win in 2 break events
// shows 50.00%.
TEST(InsPushStats, ForwardsTheAfterFiguresToItsPushBreakPanel) {
  InsPushStats c;
  auto& inner = Child<PushBreakStats>(c, "PushBreak");
  c.AfterPushEvents(8);
  c.AfterPushWins(3);
  EXPECT_EQ(inner.AfterPushEvents(), 8);
  auto brk = std::make_shared<AfterBreakDStats>();
  brk->AfterBreakEvents(2);
  brk->AfterBreakWins(1);
  c.HereIsYourAfterBreakData(brk);
  EXPECT_EQ(inner.AfterBreakEvents(), 2);
  c.BreakPushControlType(PushBreakControlType::IsABreakControl);
  EXPECT_EQ(c.ControlType(), PushBreakControlType::IsABreakControl);
  EXPECT_EQ(Text(inner, "lblAfterWinPercent"), "50.00%");
}

}  // namespace
