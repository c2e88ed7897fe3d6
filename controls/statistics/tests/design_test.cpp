// Each control as designed and in use after a resize: its child tree against the
// committed golden dump, what a person sees (a screenshot), and the fit check.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/hostwindow.h"
#include "morquell/LabeledData.h"
#include "morquell/LabeledDualData.h"
#include "morquell/LabeledNumericData.h"
#include "morquell/LabeledSummaryData.h"
#include "morquell/LabeledText.h"
#include "screenshot.h"
#include "support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using forms::testing::Overlap;

struct DesignCase {
  const char* name;
  std::function<QWidget*(forms::HostWindow&)> make;
  std::vector<Overlap> overlaps = {};
};

template <class T>
std::function<QWidget*(forms::HostWindow&)> Placed(std::function<void(T&)> then = nullptr) {
  return [then](forms::HostWindow& host) -> QWidget* {
    T* c = host.Place<T>("Control1", 0, 0);
    if (then) then(*c);
    return c;
  };
}

// The summary box's caption and box share a pixel row at every height up to 33, as
// designed (the caption keeps its 17 pixels, the box starts at half the height).
const std::vector<Overlap> kSummary{{"labelDataLabel", "textSummaryData"}};

const DesignCase kDesigns[] = {
    {"LabeledData", Placed<LabeledData>()},
    {"LabeledData_InUse", Placed<LabeledData>([](LabeledData& c) {
       c.LabelCaption("Hands");
       c.Caption("1,234");
       SizePixels(c, 80, 34);
     })},
    {"LabeledDualData", Placed<LabeledDualData>()},
    {"LabeledDualData_InUse", Placed<LabeledDualData>([](LabeledDualData& c) {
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
       SizePixels(c, 80, 44);
     })},
    {"LabeledSummaryData", Placed<LabeledSummaryData>(), kSummary},
    {"LabeledSummaryData_InUse", Placed<LabeledSummaryData>([](LabeledSummaryData& c) {
       c.LabelCaption("Won");
       c.Text("12 of 40");
       SizePixels(c, 80, 40);
     })},
    {"LabeledNumericData", Placed<LabeledNumericData>()},
    {"LabeledNumericData_InUse", Placed<LabeledNumericData>([](LabeledNumericData& c) {
       c.LabelCaption("Rounds");
       c.Mask("  1,019");
       SizePixels(c, 80, 40);
     })},
};

class ControlDesign : public ::testing::TestWithParam<DesignCase> {};

TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) {
  rt::testing::TempStartFolder start;
  const DesignCase& d = GetParam();
  forms::HostWindow host;
  host.resize(300, 200);
  QWidget* control = d.make(host);
  host.show();
  forms::testing::SaveScreenshot(*control, QString("morquell_design_") + d.name);
  EXPECT_EQ(forms::testing::CompareWithGolden(*control, ORVANE_GOLDEN_DIR, d.name), "");
  for (const std::string& problem : forms::testing::FitProblems(*control, d.overlaps)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Morquell, ControlDesign, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
