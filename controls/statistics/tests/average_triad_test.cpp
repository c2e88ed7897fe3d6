// The average-value triad: its per-element members and keys, the indexed colours, and the
// fifteen saved keys.
#include <gtest/gtest.h>

#include "forms/controlarray.h"
#include "forms/hostwindow.h"
#include "morquell/AverageDataTriad.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;

// Both colours differ from each element's design colours, so a change can be seen.
constexpr uint32_t kRed = 0x000000FFu;
constexpr uint32_t kWhite = 0x00FFFFFFu;

// Each test gets a triad placed at the origin of a shown host window. Data(n) returns element n of
// the "DataTriad" control array.
struct Triad : ::testing::Test {
  Triad() {
    triad = host.Place<AverageDataTriad>("AverageDataTriad1", 0, 0);
    host.show();
  }
  LabeledData& Data(int n) { return Element<LabeledData>(*triad, "DataTriad", n); }

  forms::HostWindow host;
  AverageDataTriad* triad;
};

// Each element has its own label and data back colour. The data colour, caption colour, back
// colour and width are the same for all three.
TEST_F(Triad, PlacedNewShowsItsDesign) {
  const char* labels[] = {"Data 1", "Data 2", "Data 3"};
  const uint32_t backs[] = {0x00FFFFC0u, 0x00C0FFC0u, 0x00C0C0FFu};
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(Data(n).LabelCaption(), labels[n - 1]);
    EXPECT_EQ(Data(n).Caption(), "");
    EXPECT_EQ(Data(n).DataBackColor(), backs[n - 1]);
    EXPECT_EQ(Data(n).DataColor(), 0x80000012u);
    EXPECT_EQ(Data(n).CaptionColor(), 0u);
    EXPECT_EQ(Data(n).BackColor(), kWhite);
    EXPECT_EQ(Data(n).Width(), 0);
  }
  auto& panel = Child<forms::Panel3D>(*triad, "panelAverageData");
  EXPECT_EQ(panel.Caption(), "$$-Average-$$");
  EXPECT_EQ(panel.ToolTipText(), "Bet Win/Loss Averages");
}

// Each numbered member acts on its own element. It announces the key name with the element number
// at the end, so Data2Caption announces "DataCaption2".
TEST_F(Triad, EachElementMemberWorksOnItsElementUnderItsOwnKey) {
  Announced announced(*triad);
  triad->Data2Caption("$12.50");
  EXPECT_EQ(Data(2).Caption(), "$12.50");
  EXPECT_EQ(triad->Data2Caption(), "$12.50");
  triad->Data3Label("Loss");
  triad->Data1BackColor(kRed);
  triad->Data3ForeColor(kRed);
  triad->ToolTip2Text("Average Won $$");
  EXPECT_EQ(Data(3).LabelCaption(), "Loss");
  EXPECT_EQ(Data(1).DataBackColor(), kRed);
  EXPECT_EQ(Data(3).DataColor(), kRed);
  EXPECT_EQ(forms::Extender(Data(2)).ToolTipText(), "Average Won $$");
  EXPECT_EQ(triad->ToolTip2Text(), "Average Won $$");
  EXPECT_EQ(announced.Names(), (std::vector<std::string>{"DataCaption2", "LabelCaption3", "DataBackColor1",
                                                         "DataForeColor3", "ToolTipText2"}));
}

// The indexed members take the element number as an argument and announce the same numbered keys
// as the named members.
TEST_F(Triad, IndexedColours) {
  Announced announced(*triad);
  triad->DataForeColor(2, kRed);
  EXPECT_EQ(triad->Data2ForeColor(), kRed);
  EXPECT_EQ(triad->DataForeColor(2), kRed);
  // The indexed back colour is the caption cell's.
  triad->DataBackColor(2, kRed);
  EXPECT_EQ(Data(2).BackColor(), kRed);
  EXPECT_EQ(triad->DataBackColor(2), kRed);
  // The named back colour is the data cell's, so it keeps its design value.
  EXPECT_EQ(triad->Data2BackColor(), 0x00C0FFC0u);
  EXPECT_EQ(announced.Names(), (std::vector<std::string>{"DataForeColor2", "DataBackColor2"}));

  // A missing element fails before anything changes.
  EXPECT_EQ(ErrorOf([&] { triad->DataBackColor(0, kWhite); }), forms::kControlArrayElementMissing);
  EXPECT_EQ(ErrorOf([&] { triad->DataForeColor(4, kWhite); }), forms::kControlArrayElementMissing);
  EXPECT_EQ(ErrorOf([&] { (void)triad->DataBackColor(4); }), forms::kControlArrayElementMissing);
  EXPECT_EQ(announced.Names(), std::vector<std::string>{});
  for (int n = 1; n <= 3; ++n) EXPECT_NE(Data(n).DataColor(), kWhite);

  // Not saved: a load starts the caption cell from its design white.
  auto* other = host.Place<AverageDataTriad>("AverageDataTriad2", 0, 2000);
  other->ReadProperties(Saved(*triad));
  EXPECT_EQ(other->DataBackColor(2), kWhite);
  EXPECT_EQ(other->DataForeColor(2), kRed);
}

// Right after placing, only the nine colour and label keys are saved, because the empty captions
// and tooltips are absent. Reading that bag puts the design back over later changes, and a missing
// caption loads empty.
TEST_F(Triad, SavedRightAfterPlacingKeepsItsDesign) {
  forms::PropertyBag bag = Saved(*triad);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"DataBackColor1", "DataBackColor2", "DataBackColor3",
                                                   "DataForeColor1", "DataForeColor2", "DataForeColor3",
                                                   "LabelCaption1", "LabelCaption2", "LabelCaption3"}));
  triad->Data1Label("Bet");
  triad->Data3BackColor(kRed);
  triad->Data2Caption("x");
  triad->ReadProperties(bag);
  EXPECT_EQ(triad->Data1Label(), "Data 1");
  EXPECT_EQ(triad->Data3BackColor(), 0x00C0C0FFu);
  EXPECT_EQ(triad->Data2Caption(), "");
}

// With captions and tooltips set, all fifteen keys are saved. The test pins positions 6 and 14.
TEST_F(Triad, FifteenKeysInOrderAndTheirDefaults) {
  triad->Data1Caption("$10");
  triad->Data2Caption("$12");
  triad->Data3Caption("$8");
  triad->ToolTip1Text("a");
  triad->ToolTip2Text("b");
  triad->ToolTip3Text("c");
  forms::PropertyBag bag = Saved(*triad);
  EXPECT_EQ(bag.Names().size(), 15u);
  EXPECT_EQ(bag.Names()[6], "DataCaption1");
  EXPECT_EQ(bag.Names()[14], "ToolTipText3");

  // A bag written by hand without the colours loads them grey.
  triad->ReadProperties(forms::PropertyBag::FromText("LabelCaption1=String:Bet\n"));
  EXPECT_EQ(triad->Data1BackColor(), CaptionedValue::kGrey);
  EXPECT_EQ(triad->Data3ForeColor(), CaptionedValue::kGrey);
  EXPECT_EQ(triad->Data1Label(), "Bet");
  EXPECT_EQ(triad->Data2Label(), "");
  EXPECT_EQ(triad->Data1Caption(), "");
  EXPECT_EQ(triad->ToolTip3Text(), "");
}

}  // namespace
