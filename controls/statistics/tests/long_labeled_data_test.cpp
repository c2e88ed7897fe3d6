/*
 * Checks the long row that puts a caption cell beside a data cell, and the push display that puts
 * a one-letter mark beside its data. On the row, LabelSize and DataSize are percentage shares that
 * the lets keep summing to 100. DataDisplayDirection 1 puts the caption on the left and -1 on the
 * right; other values leave the cells where they are. Layout is rerun after each let, after a
 * resize and after a load. A double-click on either cell negates the direction unless
 * IgnoreDoubleClicks is set. Most layout cases use InPixels, so widths are plain pixels: 225 for
 * the row.
 */
#include <gtest/gtest.h>

#include <climits>

#include "forms/hostwindow.h"
#include "morquell/GenericPerfStats.h"
#include "morquell/LongLabeledData.h"
#include "morquell/PushStatControl.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Dir = LongDataDirection;
using Size = DataControlSizePercent;

// The casts let the tests feed values that name no enumerator, such as 65, 101 or INT32_MIN.
Size Percent(int n) { return static_cast<Size>(n); }
Dir Direction(int n) { return static_cast<Dir>(n); }

forms::Label& CaptionCell(QWidget& c) { return Child<forms::Label>(c, "labelDataLabel"); }
forms::Label& DataCell(QWidget& c) { return Child<forms::Label>(c, "labelDisplayData"); }

// A row as the performance display holds it: in a container that lays out in pixels,
// 225 pixels wide.
struct InPixels {
  // The row is the PerformanceData element with index 1 in the stats panel, and the panel is shown
  // before any case runs.
  InPixels() : c(&Element<LongLabeledData>(stats, "PerformanceData", 1)) { stats.show(); }
  GenericPerfStats stats;
  LongLabeledData* c;
};

// Left and width of the caption cell, then of the data cell.
std::vector<float> Cells(LongLabeledData& c) {
  Place caption = PlaceOf(CaptionCell(c)), data = PlaceOf(DataCell(c));
  return {caption.left, caption.width, data.left, data.width};
}

TEST(LongLabeledData, ANewInstanceShowsItsDesignAndSplitsEquallyWhenSited) {
  LongLabeledData unsited;
  // An unsited row keeps its design places: the two cells overlap by one pixel, since the caption
  // ends at 121 and the data cell starts at 120.
  EXPECT_EQ(PlaceOf(CaptionCell(unsited)), (Place{0, 0, 121, 20}));
  EXPECT_EQ(PlaceOf(DataCell(unsited)), (Place{120, 0, 108, 20}));
  forms::HostWindow host;
  auto* c = host.Place<LongLabeledData>("Row", 0, 0);
  EXPECT_EQ(c->LabelCaption(), "Data Label");
  EXPECT_EQ(c->Caption(), "Labeled Data");
  EXPECT_EQ(c->CaptionBackColor(), 0xFFFFFFu);
  EXPECT_EQ(c->CaptionColor(), 0x800080u);
  EXPECT_EQ(c->DataBackColor(), 0x808080u);
  EXPECT_EQ(c->DataColor(), 0xC0C0u);
  EXPECT_EQ(c->LabelFont()->Name(), "Comic Sans MS");
  EXPECT_FALSE(c->LabelFont()->Bold());
  EXPECT_TRUE(c->DataFont()->Bold());
  // Both shares start at 50, so the row splits 228 pixels into two cells of 114.
  EXPECT_EQ(c->DataSize(), Size::Label50Percent);
  EXPECT_EQ(c->LabelSize(), Size::Label50Percent);
  EXPECT_EQ(c->DataDisplayDirection(), Dir::LeftLabel);
  EXPECT_FALSE(c->IgnoreDoubleClicks());
  // 3420 twips on the host: 228 pixels.
  EXPECT_EQ(Cells(*c), (std::vector<float>{0, 114, 114, 114}));
}

TEST(LongLabeledData, TheSharesAndTheDirectionLayTheCellsOut) {
  struct Case {
    int direction;
    const char* let;  // which size let
    int value;
    std::vector<float> cells;  // caption left, width; data left, width
  };
  // Worked case: 225 pixels with LabelSize 65 gives a caption of 65% = 146.25, shown as 146, and a
  // data cell of 35% = 78.75, starting at 146. With the caption on the right, the data cell sits
  // at 0 with 78 and the caption starts at 78. A share of 0 or 100 leaves one cell empty and gives
  // the other all 225.
  const Case cases[] = {
      {1, "LabelSize", 65, {0, 146, 146, 78.75f}},
      {-1, "LabelSize", 65, {78, 146, 0, 78}},
      {1, "LabelSize", 0, {0, 0, 0, 225}},
      {-1, "DataSize", 100, {225, 0, 0, 225}},
      {1, "DataSize", 33, {0, 151, 151, 74.25f}},  // 150.75 rounds to 151
  };
  for (const Case& k : cases) {
    InPixels p;
    p.c->DataDisplayDirection(Direction(k.direction));
    Announced announced(*p.c);
    if (std::string(k.let) == "LabelSize") p.c->LabelSize(Percent(k.value));
    else p.c->DataSize(Percent(k.value));
    // Setting one share announces only that share's name, even though the other share changes with
    // it.
    EXPECT_EQ(announced.Names(), std::vector<std::string>{k.let});
    // Whichever share is set, the other becomes 100 minus it.
    EXPECT_EQ(static_cast<int>(p.c->DataSize()) + static_cast<int>(p.c->LabelSize()), 100);
    EXPECT_EQ(Cells(*p.c), k.cells) << k.direction << " " << k.let << " " << k.value;
  }
}

TEST(LongLabeledData, ASizeOutside0To100IsIgnoredYetAnnouncedAndLaidOut) {
  for (int bad : {101, -1}) {
    InPixels p;
    p.c->LabelSize(Size::Label65Percent);
    // Moved by hand: the layout puts it back although the value is ignored.
    forms::Extender(DataCell(*p.c)).Left(3);
    Announced announced(*p.c);
    // Both values are out of range and dropped, yet each let still announces its name.
    p.c->DataSize(Percent(bad));
    p.c->LabelSize(Percent(bad));
    EXPECT_EQ(announced.Names(), (std::vector<std::string>{"DataSize", "LabelSize"}));
    EXPECT_EQ(p.c->DataSize(), Size::Label35Percent);
    EXPECT_EQ(p.c->LabelSize(), Size::Label65Percent);
    // The data cell moved by hand to 3 is back at 146, so the dropped values still triggered a
    // layout.
    EXPECT_EQ(Cells(*p.c), (std::vector<float>{0, 146, 146, 78.75f}));
  }
}

TEST(LongLabeledData, ADoubleClickSwapsTheSidesUnlessLockedAndDirectionZeroNeverMoves) {
  InPixels p;
  p.c->LabelSize(Size::Label65Percent);
  p.c->IgnoreDoubleClicks(false);
  Announced announced(*p.c);
  // A double-click on the caption turns LeftLabel into RightLabel, and the cells land where
  // direction -1 puts them.
  DoubleClick(&CaptionCell(*p.c));
  EXPECT_EQ(p.c->DataDisplayDirection(), Dir::RightLabel);
  EXPECT_EQ(announced.Names(), std::vector<std::string>{"DataDisplayDirection"});
  EXPECT_EQ(Cells(*p.c), (std::vector<float>{78, 146, 0, 78}));
  DoubleClick(&DataCell(*p.c));
  EXPECT_EQ(p.c->DataDisplayDirection(), Dir::LeftLabel);
  QTest::mouseClick(&DataCell(*p.c), Qt::LeftButton);  // a single click does nothing
  EXPECT_EQ(p.c->DataDisplayDirection(), Dir::LeftLabel);

  p.c->IgnoreDoubleClicks(true);
  // With IgnoreDoubleClicks set, a double-click leaves the direction alone.
  DoubleClick(&DataCell(*p.c));
  EXPECT_EQ(p.c->DataDisplayDirection(), Dir::LeftLabel);

  p.c->IgnoreDoubleClicks(false);
  // The negative of 0 is 0, so a double-click neither changes the direction nor moves the cells.
  p.c->DataDisplayDirection(Direction(0));
  auto before = Cells(*p.c);
  DoubleClick(&DataCell(*p.c));
  EXPECT_EQ(static_cast<int>(p.c->DataDisplayDirection()), 0);
  EXPECT_EQ(Cells(*p.c), before);
  // The smallest direction has no negative and stays.
  p.c->DataDisplayDirection(Direction(INT32_MIN));
  DoubleClick(&DataCell(*p.c));
  EXPECT_EQ(static_cast<int32_t>(p.c->DataDisplayDirection()), INT32_MIN);
  // Any other stays where the last resize put the cells: full inner width, the caption
  // cell one pixel short.
  p.c->DataDisplayDirection(Direction(7));
  SizePixels(*p.c, 200, 20);
  // After resizing to 200 by 20 the lefts keep their earlier values, while the widths become 199
  // for the caption and 200 for the data cell.
  EXPECT_EQ(Cells(*p.c), (std::vector<float>{before[0], 199, before[2], 200}));
}

TEST(LongLabeledData, TheHeightSnapsBackAndAHostsWidthIsTakenInPixels) {
  forms::HostWindow host;
  auto* c = host.Place<LongLabeledData>("Row", 0, 0);
  // A height of 600 twips is put back to 300 by the control.
  c->Extender().Height(600);
  EXPECT_EQ(c->Extender().Height(), 300);
  c->Extender().Width(3375);  // 225 pixels
  c->LabelSize(Size::Label65Percent);
  EXPECT_EQ(Cells(*c), (std::vector<float>{0, 146, 146, 78.75f}));
  // Too narrow to share: nothing goes below 0.
  c->Extender().Width(0);
  EXPECT_EQ(Cells(*c), (std::vector<float>{0, 0, 0, 0}));
}

TEST(LongLabeledData, LetsAnnounceTheirNamesAndTheToolTipIsNeitherAnnouncedNorSaved) {
  forms::HostWindow host;
  auto* c = host.Place<LongLabeledData>("Row", 0, 0);
  Announced announced(*c);
  // BackColor also sets the caption's back colour, so 0x111111 is overwritten by 0x222222.
  c->CaptionBackColor(0x111111);
  c->BackColor(0x222222);
  EXPECT_EQ(c->CaptionBackColor(), 0x222222u);
  c->Caption("12.5%");
  c->LabelCaption("Won");
  c->CaptionColor(1);
  c->DataBackColor(2);
  c->DataColor(3);
  c->DataFont(forms::StdFont::Create("Arial", 12));
  c->LabelFont(forms::StdFont::Create("Arial", 10));
  c->DataDisplayDirection(Dir::RightLabel);
  c->IgnoreDoubleClicks(true);
  c->ToolTipDualText("Hands won");
  c->RefreshThisControl();
  // IgnoreDoubleClicks, ToolTipDualText and RefreshThisControl announce nothing; all the other
  // lets do, in call order.
  EXPECT_EQ(announced.Names(),
            (std::vector<std::string>{"CaptionBackColor", "BackColor", "Caption", "LabelCaption", "CaptionColor",
                                      "DataBackColor", "DataColor", "DataFont", "LabelFont", "DataDisplayDirection"}));
  // The dual tooltip is shown on both cells.
  EXPECT_EQ(CaptionCell(*c).ToolTipText(), "Hands won");
  EXPECT_EQ(DataCell(*c).ToolTipText(), "Hands won");
  EXPECT_EQ(DataCell(*c).Caption(), "12.5%");

  forms::PropertyBag bag = Saved(*c);
  // Neither the tooltip nor IgnoreDoubleClicks is written to the bag, so the copy below gets an
  // empty tooltip and false.
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Caption", "LabelCaption", "BackColor", "DataColor", "DataFont",
                                                   "LabelFont", "CaptionColor", "DataBackColor", "CaptionBackColor",
                                                   "DataDisplayDirection"}));
  auto* again = host.Place<LongLabeledData>("Row2", 0, 400);
  again->ReadProperties(bag);
  EXPECT_EQ(again->ToolTipDualText(), "");
  EXPECT_FALSE(again->IgnoreDoubleClicks());
  EXPECT_EQ(again->Caption(), "12.5%");
  EXPECT_EQ(again->DataFont()->Size(), 12);
  EXPECT_EQ(again->CaptionBackColor(), 0x222222u);
  EXPECT_EQ(again->DataDisplayDirection(), Dir::RightLabel);
}

TEST(LongLabeledData, ABagLoadsLabelSizeStraightAndDataSizeThroughItsLet) {
  struct Case {
    std::vector<std::pair<const char*, int32_t>> saved;
    int labelSize, dataSize, direction;
  };
  // LabelSize is read first and stored as is, then DataSize goes through its let, which drops
  // values outside 0 to 100 and otherwise sets LabelSize to 100 minus it. Case one: 120 is
  // dropped, so 70 stays with DataSize's 50, a sum of 120. Case two: 30 then 30 gives 70 and 30.
  // Case three: with DataSize missing, the let runs with 50 and overrides the 250.
  const Case cases[] = {
      {{{"DataSize", 120}, {"LabelSize", 70}}, 70, 50, 1},
      {{{"DataSize", 30}, {"LabelSize", 30}}, 70, 30, 1},
      {{{"DataDisplayDirection", 5}, {"LabelSize", 250}}, 50, 50, 5},
      {{}, 50, 50, 1},
  };
  for (const Case& k : cases) {
    InPixels p;
    forms::PropertyBag bag;
    for (auto [key, v] : k.saved) bag.WriteProperty(key, v);
    p.c->ReadProperties(bag);
    EXPECT_EQ(static_cast<int>(p.c->LabelSize()), k.labelSize);
    EXPECT_EQ(static_cast<int>(p.c->DataSize()), k.dataSize);
    EXPECT_EQ(static_cast<int>(p.c->DataDisplayDirection()), k.direction);
  }
  // A bag without colours loads them grey, and the texts empty.
  InPixels p;
  p.c->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(p.c->CaptionBackColor(), 0x808080u);
  EXPECT_EQ(p.c->CaptionColor(), 0x808080u);
  EXPECT_EQ(p.c->LabelCaption(), "");
  EXPECT_EQ(p.c->Caption(), "");
}

// ---------------------------------------------------------------- push display

forms::Label& PushData(PushStatControl& c) { return Child<forms::Label>(c, "labelPushData"); }
forms::Label& PushPin(PushStatControl& c) { return Child<forms::Label>(c, "labelPushPin"); }

TEST(PushStatControl, TheMarkStandsBesideTheDataOnTheDirectionsSide) {
  PushStatControl unsited;
  // Unsited, the cells keep their design places in twips divided by 15: the data cell is 1160/15
  // wide and the mark starts at 1165/15.
  EXPECT_EQ(PlaceOf(PushData(unsited)), (Place{0, 0, 1160 / 15.0f, 19}));
  EXPECT_EQ(PlaceOf(PushPin(unsited)), (Place{1165 / 15.0f, 0, 355 / 15.0f, 19}));
  EXPECT_EQ(PushPin(unsited).Caption(), "P");
  EXPECT_EQ(PushData(unsited).ToolTipText(), "% of Double-down Bets which PUSHed");
  EXPECT_EQ(PushPin(unsited).ToolTipText(), "% of time a PUSH Occurred");

  forms::HostWindow host;
  auto* c = host.Place<PushStatControl>("Push", 0, 0);
  const float p = 355 / 15.0f;
  // Sited, the data cell is 80 wide and the mark starts right after it, at 80.
  EXPECT_EQ(PlaceOf(PushData(*c)), (Place{0, 0, 80, 19}));
  EXPECT_EQ(PlaceOf(PushPin(*c)), (Place{80, 0, p, 19}));
  Announced announced(*c);
  c->DataDisplayDirection(Dir::RightLabel);
  EXPECT_EQ(announced.Names(), std::vector<std::string>{"DataDisplayDirection"});
  // RightLabel moves the mark to 0 and starts the data cell at the mark's width.
  EXPECT_EQ(PlaceOf(PushPin(*c)), (Place{0, 0, p, 19}));
  EXPECT_EQ(PlaceOf(PushData(*c)), (Place{p, 0, 80, 19}));
  // Direction 0: only the data cell's width follows the width.
  c->DataDisplayDirection(Direction(0));
  SizePixels(*c, 150, 20);
  // At 150 pixels the data cell gets 150 minus the mark's 355/15 ≈ 23.7, which is shown as 126;
  // the mark does not move.
  EXPECT_EQ(PlaceOf(PushData(*c)), (Place{p, 0, 126, 19}));
  EXPECT_EQ(PlaceOf(PushPin(*c)), (Place{0, 0, p, 19}));
  // The height snaps back; too narrow for the data cell leaves it 0 wide.
  c->Extender().Height(600);
  EXPECT_EQ(c->Extender().Height(), 300);
  c->DataDisplayDirection(Dir::LeftLabel);
  SizePixels(*c, 10, 20);
  // At 10 pixels, narrower than the mark, the data cell's width stops at 0 instead of going
  // negative.
  EXPECT_EQ(PlaceOf(PushData(*c)).width, 0);
}

TEST(PushStatControl, BackColorColoursTheDataCellAndTheBagRoundTrips) {
  forms::HostWindow host;
  auto* c = host.Place<PushStatControl>("Push", 0, 0);
  Announced announced(*c);
  c->BackColor(0x00FF00);
  c->DataCaption("4.2%");
  c->DataColor(0x0000FF);
  c->DataFont(forms::StdFont::Create("Arial", 11, true));
  c->IgnoreDoubleClicks(true);
  // IgnoreDoubleClicks is not announced, unlike the other four lets.
  EXPECT_EQ(announced.Names(), (std::vector<std::string>{"BackColor", "DataCaption", "DataColor", "DataFont"}));
  EXPECT_EQ(PushData(*c).BackColor(), 0x00FF00u);
  // The BackColor let colours the data cell only; the control's own back colour stays 0xC0C0C0.
  EXPECT_EQ(c->UserControl::BackColor(), 0xC0C0C0u);
  c->DataDisplayDirection(Direction(-1));
  forms::PropertyBag bag = Saved(*c);
  // IgnoreDoubleClicks is not saved, and the direction of -1 set after the spy was read is.
  EXPECT_EQ(bag.Names(),
            (std::vector<std::string>{"DataCaption", "BackColor", "DataColor", "DataFont", "DataDisplayDirection"}));
  auto* again = host.Place<PushStatControl>("Push2", 0, 400);
  again->ReadProperties(bag);
  EXPECT_EQ(again->DataCaption(), "4.2%");
  EXPECT_EQ(again->BackColor(), 0x00FF00u);
  EXPECT_EQ(again->DataFont()->Name(), "Arial");
  EXPECT_FALSE(again->IgnoreDoubleClicks());
  // Loading laid the cells out for direction -1, which puts the mark at left 0.
  EXPECT_EQ(PlaceOf(PushPin(*again)).left, 0);  // laid out after loading
  again->ReadProperties(forms::PropertyBag());
  // An empty bag gives a grey data colour and an empty caption.
  EXPECT_EQ(again->DataColor(), 0x808080u);
  EXPECT_EQ(again->DataCaption(), "");
}

}  // namespace
