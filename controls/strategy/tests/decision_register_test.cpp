// The decision registers: counts, shares, verdicts and layouts.
#include <gtest/gtest.h>

#include "contrast.h"
#include "forms/extender.h"
#include "forms/label.h"
#include "forms/units.h"
#include "forms/hostwindow.h"
#include "kelvadrin/DecisionRegiLOG.h"
#include "kelvadrin/DecisionRegister.h"
#include "kelvadrin_test_support.h"

namespace {

using namespace kelvadrin;
using kelvadrin_test::Child;

// Reads the caption of the named Label child.
std::string Text(const QWidget& control, const char* name) { return Child<forms::Label>(control, name).Caption(); }
// Reads element 2 of the labelAfterAdvice label array, the register's after-advice row.
std::string AfterAdviceRow(const QWidget& control) {
  return forms::testing::Element<forms::Label>(control, "labelAfterAdvice", 2).Caption();
}
// Within the pixel that a design value is drawn at.
constexpr double kPixel = 15;
// TopTwips and Height read positions through the extender, in the twips the design values use.
double TopTwips(const QWidget& control, const char* name) {
  return forms::Extender(Child<forms::Label>(control, name)).Top();
}
double Height(QWidget& control) { return forms::Extender(control).Height(); }

// The count is shown with thousands separators, and a count of zero shows nothing. The correct
// count is followed by its share of the decisions to one decimal: 12 of 16 gives 75.0%, 3 of 2
// gives 150.0% with no cap, and 0 of 0 gives " - (.0%)" with no leading zero. The getters return
// the raw numbers.
TEST(DecisionRegister, ShowsTheCountsAndTheShareOfCorrectOnes) {
  struct Case {
    int16_t decisions, correct;
    const char* shown;
    const char* correctShown;
  } cases[] = {
      {16, 12, "16", "12 - (75.0%)"},
      {0, 0, "", " - (.0%)"},
      {2, 3, "2", "3 - (150.0%)"},
      {1234, 617, "1,234", "617 - (50.0%)"},
  };
  for (const auto& c : cases) {
    DecisionRegister r;
    int16_t d = c.decisions, k = c.correct;
    r.DisplayTheDrillResults(d, k);
    EXPECT_EQ(Text(r, "theNumberOfDecisions"), c.shown);
    EXPECT_EQ(Text(r, "theNumberOfCorrectDecisions"), c.correctShown);
    EXPECT_EQ(r.NumberOfDecisions(), c.decisions);
    EXPECT_EQ(r.NumberOfCorrectDecisions(), c.correct);
  }
}

// The setters store values without redrawing, so the label stays empty after
// NumberOfDecisions(20). Five breaks in 20 decisions then show 25.0%. ResetDecisionData zeroes the
// counts and labels but keeps the break count of 5.
TEST(DecisionRegister, LetsRefreshNothingAndAResetKeepsTheBreaks) {
  DecisionRegister r;
  r.NumberOfDecisions(20);
  r.NumberOfCorrectDecisions(10);
  EXPECT_EQ(Text(r, "theNumberOfDecisions"), "");
  EXPECT_EQ(Text(r, "lblBreakPercent"), "22.8%");
  r.NumberOfBreakDecisions(5);
  int16_t d = 20, c = 10;
  r.DisplayTheDrillResults(d, c);
  EXPECT_EQ(Text(r, "lblBreakPercent"), "25.0%");
  r.ResetDecisionData();
  EXPECT_EQ(r.NumberOfBreakDecisions(), 5);
  EXPECT_EQ(r.NumberOfDecisions(), 0);
  EXPECT_EQ(Text(r, "theNumberOfCorrectDecisions"), " - (.0%)");
  EXPECT_EQ(Text(r, "lblBreakPercent"), ".0%");
}

// Values 1 to 5 name the correct play. Values 0, 7 and 100 show the blank underline.
TEST(DecisionRegister, AfterAdviceShowsTheCorrectPlay) {
  DecisionRegister r;
  const std::pair<int32_t, const char*> cases[] = {{1, "Hit"},   {2, "Stand"},     {3, "Split"},  {4, "Double"},
                                                   {5, "Surr."}, {0, "______"}, {100, "______"}, {7, "______"}};
  for (auto [v, text] : cases) {
    r.AfterAdvice(static_cast<AfterAdvicePossibilities>(v));
    EXPECT_EQ(AfterAdviceRow(r), text) << v;
  }
}

// The panel's labels are white blocks (the window colour) with black words on the panel's
// grey; the yellow verdict has a back it reads on.
TEST(DecisionRegister, TheLabelsAreWhiteBlocksOnThePanelAndTheVerdictReads) {
  // The register is drawn into an image with grab(), so the checks below read the painted pixels
  // rather than properties.
  DecisionRegister r;
  r.TypeOfDecisionRegister(DecisionRegisterType::AfterAdviceDecisionRegister);
  int16_t decisions = 16, correct = 12;
  r.DisplayTheDrillResults(decisions, correct);
  r.show();
  const QImage shown = r.grab().toImage();
  const QColor white(0xFF, 0xFF, 0xFF), black(0, 0, 0), grey(0xC0, 0xC0, 0xC0);
  for (const char* name : {"lblDecisions", "theNumberOfDecisions", "lblCorrectDecisions",
                           "theNumberOfCorrectDecisions", "lblBreakDecisions", "lblBreakPercent"}) {
    const auto& l = Child<forms::Label>(r, name);
    EXPECT_EQ(l.BackColor(), 0x80000005u) << name;
    EXPECT_EQ(l.ForeColor(), 0x80000008u) << name;
    // The label's top corners, above its text: white.
    EXPECT_EQ(shown.pixelColor(l.mapTo(&r, QPoint(1, 1))), white) << name;
    EXPECT_EQ(shown.pixelColor(l.mapTo(&r, QPoint(l.width() - 2, 1))), white) << name;
    // Its words are black on it.
    bool ink = false;
    for (int y = 0; y < l.height() && !ink; ++y)
      for (int x = 0; x < l.width() && !ink; ++x) ink = shown.pixelColor(l.mapTo(&r, QPoint(x, y))) == black;
    EXPECT_TRUE(ink) << name;
  }
  // Between the blocks, the panel's grey.
  const auto& decisionsLabel = Child<forms::Label>(r, "lblDecisions");
  // Two pixels past the right edge of lblDecisions, on its top row, the panel's grey shows.
  EXPECT_EQ(shown.pixelColor(decisionsLabel.mapTo(&r, QPoint(decisionsLabel.width() + 2, 1))), grey);
  const auto& verdict = forms::testing::Element<forms::Label>(r, "labelAfterAdvice", 2);
  EXPECT_EQ(verdict.ForeColor(), 0x0000FFFFu);
  // The verdict's colours must reach a contrast ratio of at least 4.5, and its top-left pixel must
  // be painted in its back colour.
  EXPECT_GE(forms::testing::ContrastRatio(forms::FromOleColor(verdict.ForeColor()), forms::FromOleColor(verdict.BackColor())),
            4.5);
  EXPECT_EQ(shown.pixelColor(verdict.mapTo(&r, QPoint(1, 1))), forms::FromOleColor(verdict.BackColor()));
}

// The register placed in a host starts 1420 twips high. The after-advice type makes it 1800 and
// resets the verdict row to the blank underline, each time it is set. Unknown type 7 leaves the
// height at 1800, and the standard type returns it to 1420.
TEST(DecisionRegister, ItsTypeSetsItsHeightAndClearsTheVerdict) {
  forms::HostWindow host;
  auto* r = host.Place<DecisionRegister>("Register1", 0, 0);
  host.InitControls();
  EXPECT_NEAR(Height(*r), 1420, kPixel);
  r->AfterAdvice(AfterAdvicePossibilities::afterYouShouldaHit);
  r->TypeOfDecisionRegister(DecisionRegisterType::AfterAdviceDecisionRegister);
  EXPECT_NEAR(Height(*r), 1800, kPixel);
  EXPECT_EQ(AfterAdviceRow(*r), "______");
  r->AfterAdvice(AfterAdvicePossibilities::afterYouShouldaHit);
  r->TypeOfDecisionRegister(DecisionRegisterType::AfterAdviceDecisionRegister);
  EXPECT_EQ(AfterAdviceRow(*r), "______");
  r->TypeOfDecisionRegister(static_cast<DecisionRegisterType>(7));
  EXPECT_NEAR(Height(*r), 1800, kPixel);
  r->TypeOfDecisionRegister(DecisionRegisterType::StandardDecisionRegister);
  EXPECT_NEAR(Height(*r), 1420, kPixel);
}

// With the break line shown, the four rows sit higher: for example, lblDecisions moves from 195 to
// 110 twips. The two break labels are visible only then.
TEST(DecisionRegister, TheStatisticsBoxWithAndWithoutTheBreakLine) {
  DecisionRegister r;
  for (bool breaks : {false, true}) {
    r.SetupStatisticsBox(breaks);
    EXPECT_NEAR(TopTwips(r, "lblDecisions"), breaks ? 110 : 195, kPixel);
    EXPECT_NEAR(TopTwips(r, "theNumberOfCorrectDecisions"), breaks ? 560 : 760, kPixel);
    EXPECT_NEAR(TopTwips(r, "theNumberOfDecisions"), breaks ? 165 : 250, kPixel);
    EXPECT_NEAR(TopTwips(r, "lblCorrectDecisions"), breaks ? 500 : 700, kPixel);
    EXPECT_EQ(Child<forms::Label>(r, "lblBreakPercent").isVisibleTo(&r), breaks);
    EXPECT_EQ(Child<forms::Label>(r, "lblBreakDecisions").isVisibleTo(&r), breaks);
  }
}

TEST(DecisionRegiLOG, ForwardsToItsRegisterAndSaysTheVerdict) {
  forms::HostWindow host;
  auto* log = host.Place<DecisionRegiLOG>("RegiLog1", 0, 0);
  host.InitControls();
  auto& inner = Child<DecisionRegister>(*log, "DecisionRegister");
  EXPECT_EQ(Text(*log, "labelTheShouldRecommendation"), "What Ya' Shoulda Done!...");
  const std::pair<int32_t, const char*> cases[] = {
      {1, "You Shoulda Hit"},     {2, "You Shoulda Stood"},       {3, "You Shoulda Split"},
      {4, "You Shoulda Doubled"}, {5, "You Shoulda Surrendered"}, {100, "--- Correct! ---"},
      {0, "???"},                 {9, "???"}};
  for (auto [v, text] : cases) {
    log->AfterAdvice(static_cast<AfterAdvicePossibilities>(v));
    EXPECT_EQ(Text(*log, "labelTheShouldRecommendation"), text) << v;
  }
  EXPECT_EQ(AfterAdviceRow(inner), "______");
  int16_t d = 16, c = 12;
  log->DisplayTheDrillResults(d, c);
  log->NumberOfBreakDecisions(3);
  EXPECT_EQ(Text(inner, "theNumberOfCorrectDecisions"), "12 - (75.0%)");
  EXPECT_EQ(inner.NumberOfBreakDecisions(), 3);
  log->ResetDecisionData();
  EXPECT_EQ(log->NumberOfDecisions(), 0);
  EXPECT_EQ(Text(*log, "labelTheShouldRecommendation"), "???");
  EXPECT_NEAR(Height(inner), 1420, kPixel);
  log->TypeOfDecisionRegister(DecisionRegisterType::AfterAdviceDecisionRegister);
  EXPECT_NEAR(Height(inner), 1800, kPixel);
  EXPECT_EQ(log->TypeOfDecisionRegister(), DecisionRegisterType::AfterAdviceDecisionRegister);
}

}  // namespace
