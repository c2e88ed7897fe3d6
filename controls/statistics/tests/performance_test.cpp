/*
 * Tests two controls. GenericPerfStats is a display of three LongLabeledData rows, and
 * GenericPerfPanel wraps that display in a captioned Panel3D. The display tests check where the
 * design places the rows, the rule that keeps DataSize and LabelSize summing to 100, how a refresh
 * and the colour, text and tool-tip lets reach the rows, which lets announce their property names,
 * ambient colours, and the property-bag round trip. The panel tests check its design, the names
 * its forwarded lets announce, how a caption position maps to an alignment, and that only a
 * double-click on the frame raises WasDoubleClicked. They also round-trip the panel, font
 * included, through the bag.
 */
#include <gtest/gtest.h>

#include "forms/hostwindow.h"
#include "forms/panel3d.h"
#include "morquell/GenericPerfPanel.h"
#include "morquell/GenericPerfStats.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Dir = LongDataDirection;
using Size = DataControlSizePercent;

// Casts any integer to a size, including values that match no named member, so tests can pass 0,
// 37, 101 or -1.
Size Percent(int n) { return static_cast<Size>(n); }
// Returns row i (1 to 3) of the PerformanceData control array.
LongLabeledData& Row(QWidget& c, int i) { return Element<LongLabeledData>(c, "PerformanceData", i); }
// Reads the width of the row's caption label from its place.
float CaptionWidth(LongLabeledData& row) { return PlaceOf(Child<forms::Label>(row, "labelDataLabel")).width; }

TEST(GenericPerfStats, ANewDisplayShowsItsRowsDesignAndPushesNothing) {
  forms::HostWindow host;
  auto* c = host.Place<GenericPerfStats>("Perf", 0, 0);
  // A new display reads 0 for both sizes and for the direction until a let or a load sets them.
  EXPECT_EQ(static_cast<int>(c->DataSize()), 0);
  EXPECT_EQ(static_cast<int>(c->LabelSize()), 0);
  EXPECT_EQ(static_cast<int>(c->DataDisplayDirection()), 0);
  EXPECT_EQ(c->BackColor(), 0xC0C0C0u);
  for (int i = 1; i <= 3; ++i) {
    // The rows are stacked 28 units apart, at tops 0, 28 and 56, each 225 wide and 20 high.
    EXPECT_EQ(PlaceOf(Row(*c, i)), (Place{0, 28.0f * (i - 1), 225, 20}));
    EXPECT_EQ(Row(*c, i).LabelCaption(), "Data Label");
    EXPECT_EQ(Row(*c, i).LabelSize(), Size::Label50Percent);
    // A new row still handles double-clicks itself, because no refresh has set IgnoreDoubleClicks
    // yet.
    EXPECT_FALSE(Row(*c, i).IgnoreDoubleClicks());
  }
  // Before the first refresh a row swaps by itself.
  host.show();
  // Double-clicking row 2's value label flips only that row, to RightLabel.
  DoubleClick(&Child<forms::Label>(Row(*c, 2), "labelDisplayData"));
  EXPECT_EQ(Row(*c, 2).DataDisplayDirection(), Dir::RightLabel);
}

TEST(GenericPerfStats, TheSplitRuleAndARefreshReachEveryRow) {
  // Each case says which let to call, the value to pass, and the pair of sizes expected
  // afterwards.
  struct Case {
    bool data;  // DataSize let, else LabelSize
    int value;
    int dataSize, labelSize;
  };
  // DataSize 35 gives 35/65 and 0 gives 0/100. LabelSize 100 gives 0/100. DataSize 37, which is
  // not a named member, gives 37/63. DataSize 101 and LabelSize -1 are refused, so the 35/65 set
  // beforehand stays.
  const Case cases[] = {
      {true, 35, 35, 65}, {true, 0, 0, 100}, {false, 100, 0, 100}, {true, 37, 37, 63}, {true, 101, 35, 65},
      {false, -1, 35, 65},
  };
  for (const Case& k : cases) {
    GenericPerfStats c;
    // Every case starts from DataSize 35 and RightLabel, so a refused value shows as 35/65 with
    // RightLabel still in place.
    c.DataSize(Size::Label35Percent);
    c.DataDisplayDirection(Dir::RightLabel);
    Announced announced(c);
    if (k.data) c.DataSize(Percent(k.value));
    else c.LabelSize(Percent(k.value));
    // Only the name of the let that was called is announced, even though both sizes change.
    EXPECT_EQ(announced.Names(), std::vector<std::string>{k.data ? "DataSize" : "LabelSize"});
    EXPECT_EQ(static_cast<int>(c.DataSize()), k.dataSize) << k.value;
    EXPECT_EQ(static_cast<int>(c.LabelSize()), k.labelSize) << k.value;
    // Every row receives the display's LabelSize and direction, and is set to ignore
    // double-clicks.
    for (int i = 1; i <= 3; ++i) {
      LongLabeledData& row = Row(c, i);
      EXPECT_EQ(static_cast<int>(row.LabelSize()), k.labelSize);
      EXPECT_TRUE(row.IgnoreDoubleClicks());
      EXPECT_EQ(row.DataDisplayDirection(), Dir::RightLabel);
    }
  }
  // A refresh redoes a row changed by hand; odd directions go to the rows unchanged.
  GenericPerfStats c;
  c.DataSize(Size::Label35Percent);
  // Row 3 is changed by hand, and the refresh then rewrites it from the display's settings.
  Row(c, 3).LabelSize(Size::Label20Percent);
  Row(c, 3).IgnoreDoubleClicks(false);
  c.RefreshThisControl();
  EXPECT_EQ(Row(c, 3).LabelSize(), Size::Label65Percent);
  EXPECT_TRUE(Row(c, 3).IgnoreDoubleClicks());
  // 65% of the 225-unit row is 146.25, which gives a caption width of 146.
  EXPECT_EQ(CaptionWidth(Row(c, 3)), 146);
  // An unnamed direction such as 7 is passed to the rows as it is.
  c.DataDisplayDirection(static_cast<Dir>(7));
  EXPECT_EQ(static_cast<int>(Row(c, 1).DataDisplayDirection()), 7);
  // SwitchDataDirection has the same value as RightLabel.
  EXPECT_EQ(Dir::SwitchDataDirection, Dir::RightLabel);
}

TEST(GenericPerfStats, ColoursReachAllRowsTextsOneRowAndGettersReadRowOne) {
  GenericPerfStats c;
  Announced announced(c);
  c.DataBackColor(1);
  c.DataForeColor(2);
  c.LabelBackColor(3);
  c.LabelForeColor(4);
  c.DataLabel2("Won");
  c.DataValue3("51.2%");
  c.BackColor(5);
  c.PanelBackColor(6);
  c.ToolTip1("one");
  // Every let here announces its name except ToolTip1; BackColor and PanelBackColor each announce
  // separately.
  EXPECT_EQ(announced.Names(),
            (std::vector<std::string>{"DataBackColor", "DataForeColor", "LabelBackColor", "LabelForeColor",
                                      "DataLabel2", "DataValue3", "BackColor", "PanelBackColor"}));
  // Each colour let reaches all three rows: data fore becomes DataColor, label back becomes
  // CaptionBackColor, and label fore becomes CaptionColor.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Row(c, i).DataBackColor(), 1u);
    EXPECT_EQ(Row(c, i).DataColor(), 2u);
    EXPECT_EQ(Row(c, i).CaptionBackColor(), 3u);
    EXPECT_EQ(Row(c, i).CaptionColor(), 4u);
  }
  // DataLabel2 changes only row 2's caption; row 1 keeps its design text.
  EXPECT_EQ(Row(c, 2).LabelCaption(), "Won");
  EXPECT_EQ(Row(c, 1).LabelCaption(), "Data Label");
  EXPECT_EQ(Row(c, 3).Caption(), "51.2%");
  // After PanelBackColor 6 is set, BackColor reads 6 too.
  EXPECT_EQ(c.BackColor(), 6u);
  // The display's colour getters read row 1. Changing row 2's data back colour leaves
  // DataBackColor at 1, while changing row 1's caption colour makes LabelForeColor read 8.
  Row(c, 2).DataBackColor(9);
  Row(c, 1).CaptionColor(8);
  EXPECT_EQ(c.DataBackColor(), 1u);
  EXPECT_EQ(c.LabelForeColor(), 8u);
}

TEST(GenericPerfStats, ToolTipsSetBothPlacesAndToolTipNOnlyTheRows) {
  GenericPerfStats c;
  Announced announced(c);
  // ToolTips sets the display's tips, each row's dual text and each row's extender tool tip.
  c.ToolTips("won", "lost", "pushed");
  EXPECT_EQ(c.ToolTip2(), "lost");
  EXPECT_EQ(Row(c, 2).ToolTipDualText(), "lost");
  EXPECT_EQ(forms::Extender(Row(c, 3)).ToolTipText(), "pushed");
  // ToolTip2 alone changes the display's tip, and row 2's dual text stays "lost".
  c.ToolTip2("other");
  EXPECT_EQ(c.ToolTip2(), "other");
  EXPECT_EQ(Row(c, 2).ToolTipDualText(), "lost");
  // Neither ToolTips nor ToolTip2 announces a property name.
  EXPECT_TRUE(announced.Names().empty());
}

TEST(GenericPerfStats, AnAmbientChangeTakesTheContainersColours) {
  forms::HostWindow host;
  auto* c = host.Place<GenericPerfStats>("Perf", 0, 0);
  c->LabelBackColor(0x123456);
  Announced announced(*c);
  // A change of the host's back colour is announced as BackColor.
  host.BackColor(0x00FF00);
  EXPECT_EQ(c->BackColor(), 0x00FF00u);
  EXPECT_EQ(announced.Names(), std::vector<std::string>{"BackColor"});
  host.ForeColor(0x0000FF);
  EXPECT_EQ(c->ForeColor(), 0x0000FFu);
  // The host's colours leave the rows' label back colour as it was.
  EXPECT_EQ(c->LabelBackColor(), 0x123456u);  // the rows keep theirs
}

TEST(GenericPerfStats, TheBagKeepsTheStoredPairAndNeverBackColor) {
  GenericPerfStats c;
  forms::PropertyBag bag;
  bag.WriteProperty("DataSize", int32_t{30});
  bag.WriteProperty("LabelSize", int32_t{30});
  bag.WriteProperty("BackColor", int32_t{0x111111});
  bag.WriteProperty("DataLabel1", "Won");
  // Both stored sizes are loaded as 30, even though they sum to 60. Each row gets 30 for its label
  // and 70 for its data.
  c.ReadProperties(bag);
  EXPECT_EQ(static_cast<int>(c.DataSize()), 30);
  EXPECT_EQ(static_cast<int>(c.LabelSize()), 30);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(static_cast<int>(Row(c, i).LabelSize()), 30);
    EXPECT_EQ(static_cast<int>(Row(c, i).DataSize()), 70);
  }
  EXPECT_EQ(c.DataLabel1(), "Won");
  EXPECT_EQ(c.DataLabel2(), "Data Label");  // a missing text stays
  EXPECT_EQ(c.BackColor(), 0x808080u);     // "PanelBackColor" missing: grey, after "BackColor"
  // LabelBackColor is missing from the bag, so it also loads grey.
  EXPECT_EQ(c.LabelBackColor(), 0x808080u);

  c.BackColor(0x222222);
  c.ToolTip3("pushed");
  forms::PropertyBag saved = Saved(c);
  // The bag has no BackColor key; the colour set through BackColor is saved as PanelBackColor.
  EXPECT_EQ(saved.Names(),
            (std::vector<std::string>{"ToolTip3", "DataLabel1", "DataValue1", "DataLabel2", "DataValue2", "DataLabel3",
                                      "DataValue3", "LabelSize", "DataSize", "PanelBackColor"}));
  EXPECT_EQ(saved.ReadProperty("PanelBackColor").ToLong(), 0x222222);
  GenericPerfStats again;
  again.ReadProperties(saved);
  // The second load restores the tool tip, the panel colour and the stored label size.
  EXPECT_EQ(again.ToolTip3(), "pushed");
  EXPECT_EQ(again.PanelBackColor(), 0x222222u);
  EXPECT_EQ(static_cast<int>(again.LabelSize()), 30);
}

// ---------------------------------------------------------------- the captioned panel

forms::Panel3D& Panel(GenericPerfPanel& c) { return Child<forms::Panel3D>(c, "EvaluationPanel"); }
// Finds the inner display by its object name inside the panel.
GenericPerfStats& Stats(GenericPerfPanel& c) { return Child<GenericPerfStats>(c, "GenericPerformanceStats"); }

TEST(GenericPerfPanel, ANewPanelShowsItsDesign) {
  GenericPerfPanel c;
  EXPECT_EQ(c.PanelCaption(), "Generic Performance Data");
  EXPECT_EQ(c.PanelForeColor(), 0xC0u);
  EXPECT_EQ(c.PanelFont()->Name(), "Comic Sans MS");
  EXPECT_EQ(c.PanelFont()->Size(), 12);
  EXPECT_EQ(Panel(c).ToolTipText(), "Double-Click to Reverse display order...");
  // Reads 0 while the caption stands centred.
  EXPECT_EQ(c.PanelCaptionPosition(), PanelCaptionPositionPossibilities::TopLeftPanelCaption);
  EXPECT_EQ(Panel(c).CaptionAlignment(), Qt::AlignTop | Qt::AlignHCenter);
  EXPECT_EQ(c.DataLabel1(), "Data Label#1");
  EXPECT_EQ(c.DataLabel3(), "Data Label #3");
  EXPECT_EQ(c.DataValue2(), "NN.NN%");
  // The panel's design splits the rows 65 for the label and 35 for the data.
  EXPECT_EQ(c.LabelSize(), Size::Label65Percent);
  EXPECT_EQ(c.DataSize(), Size::Label35Percent);
  EXPECT_EQ(c.LabelBackColor(), 0xFFFFFFu);
  EXPECT_EQ(c.LabelForeColor(), 0x800080u);
  EXPECT_EQ(c.DataForeColor(), 0xC0C0u);
  EXPECT_EQ(c.DataBackColor(), 0x808080u);
  EXPECT_EQ(Stats(c).PanelBackColor(), 0xC0C0C0u);
  EXPECT_EQ(c.DataDisplayDirection(), Dir::LeftLabel);
  // The caption width of 146 comes from 65% of the 225-unit row.
  EXPECT_EQ(CaptionWidth(Row(Stats(c), 1)), 146);
  // The panel's rows ignore double-clicks from the start.
  EXPECT_TRUE(Row(Stats(c), 1).IgnoreDoubleClicks());
}

TEST(GenericPerfPanel, EachForwardedLetAnnouncesItsNameAndTheToolTipsDoNot) {
  GenericPerfPanel c;
  Announced announced(c);
  c.DataBackColor(1);
  c.DataDisplayDirection(Dir::RightLabel);
  c.DataForeColor(2);
  c.DataLabel1("a");
  c.DataLabel2("b");
  c.DataLabel3("c");
  c.DataValue1("1");
  c.DataValue2("2");
  c.DataValue3("3");
  c.DataSize(Percent(120));  // ignored by the display, still announced
  c.LabelBackColor(3);
  c.LabelForeColor(4);
  c.LabelSize(Size::Label70Percent);
  c.PanelCaption("Dealer");
  c.PanelFont(forms::StdFont::Create("Arial", 10));
  c.PanelForeColor(5);
  c.ToolTip1("t1");
  c.ToolTips("x", "y", "z");
  // The caption position let is the only let in this list that is not announced.
  c.PanelCaptionPosition(PanelCaptionPositionPossibilities::TopRightPanelCaption);
  EXPECT_EQ(announced.Names(),
            (std::vector<std::string>{"DataBackColor", "DataDisplayDirection", "DataForeColor", "DataLabel1",
                                      "DataLabel2", "DataLabel3", "DataValue1", "DataValue2", "DataValue3", "DataSize",
                                      "LabelBackColor", "LabelForeColor", "LabelSize", "PanelCaption", "PanelFont",
                                      "PanelForeColor"}));
  EXPECT_EQ(Stats(c).DataLabel3(), "c");
  // The LabelSize 70 set later overrides the refused 120 and leaves DataSize at 100 - 70 = 30.
  EXPECT_EQ(c.DataSize(), Size::Label30Percent);
  EXPECT_EQ(Row(Stats(c), 2).DataDisplayDirection(), Dir::RightLabel);
  EXPECT_EQ(Panel(c).Caption(), "Dealer");
  EXPECT_EQ(Panel(c).ForeColor(), 5u);
  // The rows' own tool tips, not their dual text.
  EXPECT_EQ(c.ToolTip2(), "y");
  // The panel's ToolTips leaves row 2's dual text empty.
  EXPECT_EQ(Row(Stats(c), 2).ToolTipDualText(), "");
}

TEST(GenericPerfPanel, TheCaptionPositionGoesToThePanelUnannounced) {
  using P = PanelCaptionPositionPossibilities;
  GenericPerfPanel c;
  Announced announced(c);
  // Each position maps to its alignment, and the unnamed value 9 falls back to the centred
  // caption.
  const std::pair<P, Qt::Alignment> cases[] = {{P::TopRightPanelCaption, Qt::AlignTop | Qt::AlignRight},
                                               {P::TopLeftPanelCaption, Qt::AlignTop | Qt::AlignLeft},
                                               {P::TopLeftCenterCaption, Qt::AlignTop | Qt::AlignHCenter},
                                               {static_cast<P>(9), Qt::AlignTop | Qt::AlignHCenter}};
  for (auto [position, alignment] : cases) {
    c.PanelCaptionPosition(position);
    EXPECT_EQ(c.PanelCaptionPosition(), position);
    EXPECT_EQ(Panel(c).CaptionAlignment(), alignment);
  }
  // None of the four position changes is announced.
  EXPECT_TRUE(announced.Names().empty());
}

TEST(GenericPerfPanel, ADoubleClickOnThePanelIsReportedOnceAndOnARowNotAtAll) {
  forms::HostWindow host;
  host.resize(300, 150);
  auto* c = host.Place<GenericPerfPanel>("Perf", 0, 0);
  host.show();
  QSignalSpy doubles(c, &GenericPerfPanel::WasDoubleClicked);
  // On this panel, a double-click on the frame raises the signal once and changes neither the
  // direction nor the caption position.
  DoubleClick(&Panel(*c));
  EXPECT_EQ(doubles.count(), 1);
  // Double-clicks on a row's caption label and on the inner display raise nothing.
  DoubleClick(&Child<forms::Label>(Row(Stats(*c), 1), "labelDataLabel"));
  DoubleClick(&Stats(*c));
  EXPECT_EQ(doubles.count(), 1);
  EXPECT_EQ(c->DataDisplayDirection(), Dir::LeftLabel);
  EXPECT_EQ(Row(Stats(*c), 1).DataDisplayDirection(), Dir::LeftLabel);
  EXPECT_EQ(c->PanelCaptionPosition(), PanelCaptionPositionPossibilities::TopLeftPanelCaption);
}

TEST(GenericPerfPanel, TheBagRoundTripsTheWholeFontAndAMissingCaptionLoadsEmpty) {
  GenericPerfPanel c;
  auto font = forms::StdFont::Create("Times New Roman", 14, true, true);
  font->Underline(true);
  c.PanelFont(font);
  c.PanelCaptionPosition(PanelCaptionPositionPossibilities::TopRightPanelCaption);
  c.DataValue2("48.1%");
  c.ToolTip1("won");
  c.DataDisplayDirection(Dir::RightLabel);
  forms::PropertyBag bag = Saved(c);
  // The saved keys come in this fixed order; ToolTip1 is the only tool tip among them.
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"PanelCaptionPosition", "PanelCaption", "PanelFont",
                                                   "PanelForeColor", "LabelBackColor", "LabelForeColor",
                                                   "DataForeColor", "DataLabel1", "DataValue1", "DataLabel2",
                                                   "DataValue2", "DataLabel3", "DataValue3", "ToolTip1", "LabelSize",
                                                   "DataSize", "DataDisplayDirection"}));
  GenericPerfPanel again;
  again.ReadProperties(bag);
  // The loaded font matches the saved one in every property, underline included.
  EXPECT_TRUE(again.PanelFont()->SameAs(*font));
  EXPECT_TRUE(again.PanelFont()->Underline());
  EXPECT_EQ(again.PanelCaptionPosition(), PanelCaptionPositionPossibilities::TopRightPanelCaption);
  EXPECT_EQ(Panel(again).CaptionAlignment(), Qt::AlignTop | Qt::AlignRight);
  EXPECT_EQ(again.DataValue2(), "48.1%");
  EXPECT_EQ(again.ToolTip1(), "won");
  EXPECT_EQ(again.DataDisplayDirection(), Dir::RightLabel);
  // LabelSize was never set, so it comes back at its design value of 65.
  EXPECT_EQ(again.LabelSize(), Size::Label65Percent);

  // An empty bag: position 6, an empty caption, the design font, grey colours, 50 and 50,
  // the display's texts as they were.
  GenericPerfPanel fresh;
  fresh.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(fresh.PanelCaption(), "");
  EXPECT_EQ(fresh.PanelCaptionPosition(), PanelCaptionPositionPossibilities::TopLeftCenterCaption);
  EXPECT_EQ(fresh.PanelFont()->Name(), "Comic Sans MS");
  EXPECT_EQ(fresh.PanelForeColor(), 0x808080u);
  EXPECT_EQ(fresh.LabelBackColor(), 0x808080u);
  EXPECT_EQ(fresh.DataLabel1(), "Data Label#1");
  EXPECT_EQ(fresh.DataSize(), Size::Label50Percent);
  EXPECT_EQ(fresh.LabelSize(), Size::Label50Percent);
}

}  // namespace
