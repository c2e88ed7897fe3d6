// Each control as designed and in use after a resize: its child tree against the
// committed golden dump, what a person sees (a screenshot), and the fit check.
#include <gtest/gtest.h>

#include <vector>

#include "designtest.h"
#include "morquell/CountButtons.h"
#include "morquell/GenericPerfPanel.h"
#include "morquell/LabeledData.h"
#include "morquell/LabeledDualData.h"
#include "morquell/LabeledNumericData.h"
#include "morquell/LabeledSummaryData.h"
#include "morquell/LabeledText.h"
#include "morquell/LongLabeledData.h"
#include "morquell/PanelControlLabel.h"
#include "morquell/PushStatControl.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using forms::testing::DesignCase;
using forms::testing::Overlap;
using forms::testing::Placed;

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
    {"LongLabeledData", Placed<LongLabeledData>()},
    {"LongLabeledData_RightLabel", Placed<LongLabeledData>([](LongLabeledData& c) {
       c.Extender().Width(3375);
       c.LabelCaption("Hands Won");
       c.Caption("48.25%");
       c.LabelSize(DataControlSizePercent::Label65Percent);
       c.DataDisplayDirection(LongDataDirection::RightLabel);
     })},
    {"PushStatControl", Placed<PushStatControl>([](PushStatControl& c) { c.DataCaption("8.1%"); })},
    {"PushStatControl_MarkLeft", Placed<PushStatControl>([](PushStatControl& c) {
       c.DataCaption("8.1%");
       c.DataDisplayDirection(LongDataDirection::RightLabel);
     })},
    {"GenericPerfPanel", Placed<GenericPerfPanel>()},
    {"GenericPerfPanel_RightLabelCaptionRight", Placed<GenericPerfPanel>([](GenericPerfPanel& c) {
       c.PanelCaption("Player Performance");
       c.DataLabel1("Hands Won");
       c.DataValue1("43.10%");
       c.DataDisplayDirection(LongDataDirection::RightLabel);
       c.PanelCaptionPosition(PanelCaptionPositionPossibilities::TopRightPanelCaption);
     })},
    {"GenericPerfPanel_CaptionLeft", Placed<GenericPerfPanel>([](GenericPerfPanel& c) {
       c.PanelCaptionPosition(PanelCaptionPositionPossibilities::TopLeftPanelCaption);
     })},
    {"PanelControlLabel", Placed<PanelControlLabel>()},
    {"PanelControlLabel_InUse", Placed<PanelControlLabel>([](PanelControlLabel& c) {
       c.Caption("Player Statistics");
       c.CaptionColor(0x800000);
       c.BorderStyle(BorderStylePossibilities::BorderStyleIsSingleLine);
       c.Extender().Width(4000);
     })},
    {"CountButtons", Placed<CountButtons>([](CountButtons& c) {
       c.ButtonRunningCount(true);
       c.ButtonPlusCount(true);
     })},
};

class ControlDesign : public forms::testing::DesignTest {};
TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }
INSTANTIATE_TEST_SUITE_P(Morquell, ControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

}  // namespace
