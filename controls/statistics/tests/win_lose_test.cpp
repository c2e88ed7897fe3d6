// The win/lose family, level by level, and each wrapper driven through the simpler
// interfaces.
#include <gtest/gtest.h>

#include "forms/hostwindow.h"
#include "morquell/WinLosePercent.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;

// Caption colours, as named, that the boxes and panels are expected to take.
constexpr uint32_t kGrey = 8421504, kGreen = 32768, kRed = 192;

// The host window is shown first. Place puts each new control 1200 further along than the one
// before, counted by placed.
struct WinLose : ::testing::Test {
  WinLose() { host.show(); }
  template <class T>
  T* Place(const char* name) {
    return host.Place<T>(name, 0, static_cast<float>(1200 * placed++));
  }
  // Reaches the LabeledData1 cell inside the WinLoseData child named by which.
  static LabeledData& Box(QWidget& c, const char* which) {
    return Child<LabeledData>(Child<WinLoseData>(c, which), "LabeledData1");
  }
  static forms::Panel3D& Panel(QWidget& c) { return Child<forms::Panel3D>(c, "WinLosePanel"); }

  forms::HostWindow host;
  int placed = 0;
};

TEST_F(WinLose, ControlTypeNamesAndColoursTheBox) {
  auto* data = Place<WinLoseData>("WinLoseData1");
  LabeledData& cell = Child<LabeledData>(*data, "LabeledData1");
  EXPECT_EQ(cell.LabelCaption(), "???");
  EXPECT_EQ(cell.DataBackColor(), 0x00E0E0E0u);
  // Each of the four type sets is announced.
  Announced announced(*data);
  struct Case {
    int type;
    const char* label;
    uint32_t colour;
  };
  const Case cases[] = {{1, "Win", kGreen}, {2, "Lose", kRed}, {0, "???", kGrey}, {5, "???", kGrey}};
  for (const Case& c : cases) {
    data->ControlType(static_cast<WinLoseDataControlTypes>(c.type));
    EXPECT_EQ(static_cast<int>(data->ControlType()), c.type);
    EXPECT_EQ(data->LabelCaption(), c.label) << c.type;
    EXPECT_EQ(cell.CaptionColor(), c.colour) << c.type;
  }
  EXPECT_EQ(announced.Names(), (std::vector<std::string>(4, "ControlType")));
  // A label set by the host lasts until the next type.
  data->LabelCaption("Push");
  data->Caption("12.5%");
  EXPECT_EQ(cell.LabelCaption(), "Push");
  EXPECT_EQ(cell.Caption(), "12.5%");
  data->ControlType(WinLoseDataControlTypes::isAWinDataControl);
  EXPECT_EQ(data->LabelCaption(), "Win");

  forms::PropertyBag bag = Saved(*data);
  EXPECT_EQ(bag.ToText(), "ControlType=Long:1\n");
  auto* loaded = Place<WinLoseData>("WinLoseData2");
  loaded->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(loaded->LabelCaption(), "???");
  loaded->ReadProperties(bag);
  EXPECT_EQ(loaded->LabelCaption(), "Win");
}

// The win box sits left of the lose box. Each single setter changes only its own box. The boxes
// save nothing.
TEST_F(WinLose, BoxesShowWinLeftAndLoseRight) {
  auto* boxes = Place<WinLoseBoxes>("WinLosePercentBoxes1");
  EXPECT_EQ(Box(*boxes, "WinData").LabelCaption(), "Win");
  EXPECT_EQ(Box(*boxes, "WinData").CaptionColor(), kGreen);
  EXPECT_EQ(Box(*boxes, "LoseData").LabelCaption(), "Lose");
  EXPECT_LT(Child<WinLoseData>(*boxes, "WinData").x(), Child<WinLoseData>(*boxes, "LoseData").x());
  WinLosePercentBoxes& simple = *boxes;
  simple.DisplayWinLosePercentStrings("44.1%", "47.6%");
  EXPECT_EQ(Box(*boxes, "WinData").Caption(), "44.1%");
  EXPECT_EQ(Box(*boxes, "LoseData").Caption(), "47.6%");
  simple.DisplayWinPercentString("45.0%");
  EXPECT_EQ(Box(*boxes, "WinData").Caption(), "45.0%");
  EXPECT_EQ(Box(*boxes, "LoseData").Caption(), "47.6%");
  simple.DisplayLosePercentString("46.0%");
  EXPECT_EQ(Box(*boxes, "LoseData").Caption(), "46.0%");
  forms::PropertyBag bag;
  boxes->WriteProperties(bag);
  EXPECT_TRUE(bag.Empty());
}

// Caption and colour changes are announced in the order made. Only PanelCaption is saved, not the
// colour. A load from an empty bag leaves the caption empty rather than the default.
TEST_F(WinLose, PanelCaptionIsSavedAndTheDisplaysPassThrough) {
  auto* panel = Place<WinLoseBoxesPanel>("WinLosePercentPanel1");
  EXPECT_EQ(panel->PanelCaption(), "Win-Lose %'s");
  EXPECT_EQ(Panel(*panel).ToolTipText(), "% of Win/Loss in +Count Rounds");
  Announced announced(*panel);
  panel->PanelCaption("High Counts");
  panel->CaptionColor(kRed);
  EXPECT_EQ(Panel(*panel).Caption(), "High Counts");
  EXPECT_EQ(Panel(*panel).ForeColor(), kRed);
  EXPECT_EQ(announced.Names(), (std::vector<std::string>{"PanelCaption", "CaptionColor"}));
  WinLosePercentBoxes& simple = *panel;
  simple.DisplayWinLosePercentStrings("1%", "2%");
  simple.DisplayWinPercentString("3%");
  EXPECT_EQ(Box(*panel, "WinData").Caption(), "3%");
  EXPECT_EQ(Box(*panel, "LoseData").Caption(), "2%");

  EXPECT_EQ(Saved(*panel).ToText(), "PanelCaption=String:High Counts\n");
  auto* loaded = Place<WinLoseBoxesPanel>("WinLosePercentPanel2");
  loaded->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(loaded->PanelCaption(), "");
}

// The inner panel starts with the design caption "XYZZY". Sign 1 gives "Plus Counts" in green and
// -1 "Minus Counts" in red. Any other value gives an empty caption in grey. The type is saved as a
// Long.
TEST_F(WinLose, CountPercentIsCaptionedByTheSignOfTheCount) {
  auto* count = Place<WinLoseCountPercent>("WinLoseCountPercent1");
  QWidget& inner = Child<WinLoseBoxesPanel>(*count, "theWinLosePercentPanel");
  EXPECT_EQ(Panel(inner).Caption(), "XYZZY");
  struct Case {
    int type;
    const char* caption;
    uint32_t colour;
  };
  const Case cases[] = {{1, "Plus Counts", kGreen}, {-1, "Minus Counts", kRed}, {0, "", kGrey}, {7, "", kGrey}};
  for (const Case& c : cases) {
    count->TypeOfPercentData(static_cast<TypeOfCountPercents>(c.type));
    EXPECT_EQ(Panel(inner).Caption(), c.caption) << c.type;
    EXPECT_EQ(Panel(inner).ForeColor(), c.colour) << c.type;
  }
  count->TypeOfPercentData(TypeOfCountPercents::CountMinusCounts);
  EXPECT_EQ(Saved(*count).ToText(), "TypeOfPercentData=Long:-1\n");
  auto* loaded = Place<WinLoseCountPercent>("WinLoseCountPercent2");
  loaded->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(loaded->PanelCaption(), "");  // a loaded one never shows the design caption
}

// Both wrappers pass every member of the simpler interfaces to their panel.
template <class T>
void DriveThroughTheInterfaces(T& wrapper, QWidget& inner) {
  // The same wrapper is viewed through both interfaces. Each call must reach the inner panel's win
  // box, lose box, caption or colour.
  WinLosePercentBoxes& boxes = wrapper;
  WinLosePercentPanel& panel = wrapper;
  boxes.DisplayWinLosePercentStrings("10%", "20%");
  EXPECT_EQ(WinLose::Box(inner, "WinData").Caption(), "10%");
  EXPECT_EQ(WinLose::Box(inner, "LoseData").Caption(), "20%");
  boxes.DisplayWinPercentString("11%");
  boxes.DisplayLosePercentString("21%");
  EXPECT_EQ(WinLose::Box(inner, "WinData").Caption(), "11%");
  EXPECT_EQ(WinLose::Box(inner, "LoseData").Caption(), "21%");
  panel.DisplayWinLosePercentStrings("12%", "22%");
  panel.DisplayWinPercentString("13%");
  EXPECT_EQ(WinLose::Box(inner, "WinData").Caption(), "13%");
  EXPECT_EQ(WinLose::Box(inner, "LoseData").Caption(), "22%");
  panel.CaptionColor(kRed);
  panel.PanelCaption("Surrender Violations");
  EXPECT_EQ(WinLose::Panel(inner).ForeColor(), kRed);
  EXPECT_EQ(panel.CaptionColor(), kRed);
  EXPECT_EQ(panel.PanelCaption(), "Surrender Violations");
  EXPECT_EQ(WinLose::Panel(inner).Caption(), "Surrender Violations");
}

// The two wrappers name their inner panel differently, so each passes its own.
TEST_F(WinLose, WrappersThroughTheSimplerInterfaces) {
  auto* count = Place<WinLoseCountPercent>("WinLoseCountPercent1");
  DriveThroughTheInterfaces(*count, Child<WinLoseBoxesPanel>(*count, "theWinLosePercentPanel"));
  auto* other = Place<WinLoseOtherPercent>("WinLoseOtherPercent1");
  DriveThroughTheInterfaces(*other, Child<WinLoseBoxesPanel>(*other, "WinLosePercentPanel"));
}

// Setting the type leaves the caption as set. Only the type is announced and saved,
// SurrenderViolationPercents as 5. A fresh control keeps the design caption "XYZZY".
TEST_F(WinLose, OtherPercentOnlyKeepsItsType) {
  auto* other = Place<WinLoseOtherPercent>("WinLoseOtherPercent1");
  Announced announced(*other);
  other->PanelCaption("Double-Down Violations");
  other->TypeOfPercentData(TypeOfOtherPercents::SurrenderViolationPercents);
  EXPECT_EQ(other->TypeOfPercentData(), TypeOfOtherPercents::SurrenderViolationPercents);
  EXPECT_EQ(other->PanelCaption(), "Double-Down Violations");
  EXPECT_EQ(announced.Names(), std::vector<std::string>{"TypeOfPercentData"});
  EXPECT_EQ(Saved(*other).ToText(), "TypeOfPercentData=Long:5\n");
  auto* fresh = Place<WinLoseOtherPercent>("WinLoseOtherPercent2");
  EXPECT_EQ(fresh->PanelCaption(), "XYZZY");
}

}  // namespace
