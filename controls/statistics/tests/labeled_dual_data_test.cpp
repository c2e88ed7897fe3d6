/*
 * Checks LabeledDualData: a caption cell across the top, over two value cells that split the
 * caption cell's row. The split applies the LeftSize and RightSize percentage shares to the width
 * the container reports in twips, which StatControlGoodies::TwipsToPixels turns into pixels.
 * WidthData1 and WidthData2 instead fix one cell's width and give the other the rest of the
 * caption cell. A resize returns to an equal split and never changes the height. Saving and
 * loading keep the shares and the right cell's width, each in a fixed order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "forms/hostwindow.h"
#include "morquell/LabeledDualData.h"
#include "morquell/StatControlGoodies.h"
#include "rt/error.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Size = DualDataControlSizePercent;

forms::Label& CaptionCell(LabeledDualData& c) { return Child<forms::Label>(c, "labelDataLabel"); }
forms::Label& Value(LabeledDualData& c, int index) { return Element<forms::Label>(c, "labelDataValue", index); }
// Casts any int to the share type, so sizes outside 0 to 100 can be passed.
Size Percent(int n) { return static_cast<Size>(n); }

// A dual control placed on a host window (twips), at its design size unless given.
struct Placed {
  // 1500 twips is the design width of 100 pixels, so the extender is only touched for other
  // widths.
  explicit Placed(float widthTwips = 1500) {
    c = host.Place<LabeledDualData>("Money", 0, 0);
    if (widthTwips != 1500) c->Extender().Width(widthTwips);
  }
  float Left(int i) { return PlaceOf(Value(*c, i)).left; }
  float Width(int i) { return PlaceOf(Value(*c, i)).width; }
  forms::HostWindow host;
  LabeledDualData* c;
};

TEST(StatControlGoodies, TwipsToPixelsRoundsHalvesToEvenAndOverflowsPast16Bits) {
  using StatControlGoodies::TwipsToPixels;
  EXPECT_EQ(TwipsToPixels(1500), 100);
  EXPECT_EQ(TwipsToPixels(1501), 100);
  EXPECT_EQ(TwipsToPixels(1508), 101);
  EXPECT_EQ(TwipsToPixels(112.5), 8);  // 7.5
  EXPECT_EQ(TwipsToPixels(97.5), 6);   // 6.5
  EXPECT_EQ(TwipsToPixels(491512), 32767);
  EXPECT_EQ(ErrorOf([] { TwipsToPixels(491513); }), rt::err::Overflow);
}

// Unsited, the caption cell spans all 100 pixels and both shares read 0 percent. Once sited, the
// caption cell is 99 wide and each value cell is 49 wide, the second starting at 50.
TEST(LabeledDualData, ANewInstanceShowsItsDesignTextsAndSplitsEquallyWhenSited) {
  LabeledDualData unsited;
  EXPECT_EQ(PlaceOf(CaptionCell(unsited)), (Place{0, 0, 100, 21}));
  EXPECT_EQ(PlaceOf(Value(unsited, 1)), (Place{0, 21, 50, 21}));
  EXPECT_EQ(PlaceOf(Value(unsited, 2)), (Place{50, 21, 50, 21}));
  EXPECT_EQ(unsited.LeftSize(), Size::DualLabel0Percent);
  EXPECT_EQ(unsited.RightSize(), Size::DualLabel0Percent);

  Placed p;
  EXPECT_EQ(p.c->LabelCaption(), "???");
  EXPECT_EQ(p.c->DataValue1(), "XX-1");
  EXPECT_EQ(p.c->DataValue2(), "XX-2");
  EXPECT_EQ(p.c->DataBackColor(), 0xE0E0E0u);
  EXPECT_EQ(p.c->DataColor(), 0x80000012u);
  EXPECT_EQ(PlaceOf(CaptionCell(*p.c)), (Place{0, 0, 99, 21}));
  EXPECT_EQ(PlaceOf(Value(*p.c, 1)), (Place{0, 21, 49, 21}));
  EXPECT_EQ(PlaceOf(Value(*p.c, 2)), (Place{50, 21, 49, 21}));
}

TEST(LabeledDualData, AResizeSplitsEquallyAndKeepsTheHeight) {
  Placed p;
  SizePixels(*p.c, 101, 42);
  EXPECT_EQ(PlaceOf(CaptionCell(*p.c)), (Place{0, 0, 100, 21}));
  EXPECT_EQ(PlaceOf(Value(*p.c, 1)), (Place{0, 21, 49, 21}));
  EXPECT_EQ(PlaceOf(Value(*p.c, 2)), (Place{50, 21, 49, 21}));
  // The container can change the width, not the height.
  p.c->Extender().Height(900);
  EXPECT_EQ(p.c->Extender().Height(), 630);
  EXPECT_EQ(p.c->height(), 42);
  // Too narrow for two cells: they are 0 wide, not less.
  SizePixels(*p.c, 1, 42);
  EXPECT_EQ(p.Width(1), 0);
  EXPECT_EQ(p.Width(2), 0);
  EXPECT_EQ(PlaceOf(CaptionCell(*p.c)).width, 0);
}

TEST(LabeledDualData, TheSharesSplitTheReportedWidth) {
  struct Case {
    float twips;
    int leftSize;  // through LeftSize
    int rightSize;
    float left1, width1, left2, width2;
  };
  // The left cell is the left share of the reported pixel width, and the right cell starts where
  // the left one ends. At 1508 twips, or 101 pixels, 33% is 33.33 and is drawn 33 wide while the
  // right 67.67 stays fractional; 50% gives 50.5, rounded to the even 50 on the left and kept at
  // 50.5 on the right.
  const Case cases[] = {
      {1500, 35, 65, 0, 35, 35, 65},
      {1500, 0, 100, 0, 0, 0, 100},
      {1500, 33, 67, 0, 33, 33, 67},
      {1501, 0, 100, 0, 0, 0, 100},
      {1508, 0, 100, 0, 0, 0, 101},
      // 33 % of 101 is 33.33, drawn from 0; 67 % is 67.67 and is kept unrounded.
      {1508, 33, 67, 0, 33, 33, static_cast<float>(67 / 100.0 * 101)},
      // 50.5 rounds to the even 50.
      {1508, 50, 50, 0, 50, 50, 50.5f},
  };
  for (const Case& k : cases) {
    Placed p(k.twips);
    Announced announced(*p.c);
    // Setting LeftSize makes RightSize 100 minus it, yet only LeftSize is announced.
    p.c->LeftSize(Percent(k.leftSize));
    EXPECT_EQ(announced.Names(), std::vector<std::string>{"LeftSize"});
    EXPECT_EQ(p.c->RightSize(), Percent(k.rightSize));
    EXPECT_EQ((std::vector<float>{p.Left(1), p.Width(1), p.Left(2), p.Width(2)}),
              (std::vector<float>{k.left1, k.width1, k.left2, k.width2}))
        << k.twips << " twips, " << k.leftSize << "%";
    // The caption cell keeps the width of the last resize.
    EXPECT_EQ(PlaceOf(CaptionCell(*p.c)).width, p.c->width() - 1);
  }
  Placed p;
  // RightSize works the other way: 100 makes LeftSize 0 and gives the right cell all 100 pixels.
  p.c->RightSize(Size::DualLabel100Percent);
  EXPECT_EQ(p.c->LeftSize(), Size::DualLabel0Percent);
  EXPECT_EQ(p.Width(2), 100);
}

TEST(LabeledDualData, ASizeOutside0To100IsIgnoredButTheSplitStillRuns) {
  Placed p;
  p.c->LeftSize(Percent(35));
  p.c->WidthData1(10);
  Announced announced(*p.c);
  // Shares of 101 and -1 are refused and 35/65 is kept, but the split still runs and replaces the
  // exact width of 10 with 35. Only the four WidthData1 calls announce.
  for (int bad : {101, -1}) {
    p.c->LeftSize(Percent(bad));
    EXPECT_EQ(p.c->LeftSize(), Percent(35));
    EXPECT_EQ(p.c->RightSize(), Percent(65));
    EXPECT_EQ(p.Width(1), 35) << bad;  // split again with the old shares
    p.c->WidthData1(10);
    p.c->RightSize(Percent(bad));
    EXPECT_EQ(p.c->LeftSize(), Percent(35));
    EXPECT_EQ(p.Width(1), 35) << bad;
    p.c->WidthData1(10);
  }
  EXPECT_EQ(announced.Names(), (std::vector<std::string>(4, "WidthData1")));
}

TEST(LabeledDualData, ExactWidthsDivideTheCaptionCellsWidth) {
  Placed p;  // caption cell 99 wide
  p.c->LeftSize(Percent(20));
  // An exact left width of 30 leaves the right cell 99 - 30 = 69; a right width of 60 then leaves
  // the left cell 39.
  p.c->WidthData1(30);
  EXPECT_EQ((std::vector<float>{p.Left(1), p.Width(1), p.Left(2), p.Width(2)}), (std::vector<float>{0, 30, 30, 69}));
  p.c->WidthData2(60);
  EXPECT_EQ((std::vector<float>{p.Left(1), p.Width(1), p.Left(2), p.Width(2)}), (std::vector<float>{0, 39, 39, 60}));
  EXPECT_EQ(p.c->WidthData1(), 39);
  EXPECT_EQ(p.c->WidthData2(), 60);
  // The shares stay as they were.
  EXPECT_EQ(p.c->LeftSize(), Percent(20));
  // Wider than the caption cell: the other cell is 0 wide.
  p.c->WidthData1(120);
  EXPECT_EQ(p.Width(2), 0);
  EXPECT_EQ(p.Left(2), 120);
  p.c->WidthData2(150);
  EXPECT_EQ(p.Width(1), 0);
  EXPECT_EQ(p.Left(2), 0);
  // The getters round the cells' widths, halves to even.
  Placed half(1508);
  // At 101 pixels a 50 share leaves the right cell 50.5 wide, which WidthData2 rounds to the even
  // 50.
  half.c->LeftSize(Percent(50));  // the right cell 50.5 wide
  EXPECT_EQ(half.c->WidthData2(), 50);
}

TEST(LabeledDualData, InAContainerScaledInPixelsTheReportedWidthIsConvertedToTwips) {
  forms::HostWindow host;
  auto* panel = host.Place<forms::UserControl>("Panel", 0, 0);
  panel->ScaleMode(forms::ScaleUnits::Pixels);
  auto* c = new LabeledDualData(panel);
  // In a container scaled in pixels, 101 is taken as pixels and converted to twips before the
  // split, so the right cell at 100% is 101 wide.
  c->Extender().Width(101);
  c->RightSize(Size::DualLabel100Percent);
  EXPECT_EQ(PlaceOf(Element<forms::Label>(*c, "labelDataValue", 2)).width, 101);
}

TEST(LabeledDualData, EveryLetAnnouncesItsOwnName) {
  Placed p;
  LabeledDualData& c = *p.c;
  const std::vector<std::pair<std::string, std::function<void()>>> lets = {
      {"BackColor", [&] { c.BackColor(1); }},
      {"CaptionBackColor", [&] { c.CaptionBackColor(1); }},
      {"CaptionColor", [&] { c.CaptionColor(1); }},
      {"DataBackColor", [&] { c.DataBackColor(1); }},
      {"DataColor", [&] { c.DataColor(1); }},
      {"DataFont", [&] { c.DataFont(forms::StdFont::Create("Arial", 8)); }},
      {"DataValue1", [&] { c.DataValue1("1"); }},
      {"DataValue2", [&] { c.DataValue2("1"); }},
      {"LabelCaption", [&] { c.LabelCaption("1"); }},
      {"LabelFont", [&] { c.LabelFont(forms::StdFont::Create("Arial", 8)); }},
      {"LeftSize", [&] { c.LeftSize(Percent(40)); }},
      {"RightSize", [&] { c.RightSize(Percent(40)); }},
      {"Width", [&] { c.Width(1); }},
      {"WidthData1", [&] { c.WidthData1(1); }},
      {"WidthData2", [&] { c.WidthData2(1); }},
  };
  Announced announced(c);
  for (const auto& [name, let] : lets) {
    let();
    EXPECT_EQ(announced.Names(), std::vector<std::string>{name});
  }
  // RefreshThisControl redraws the control without announcing any property.
  c.RefreshThisControl();
  EXPECT_TRUE(announced.Names().empty());
}

TEST(LabeledDualData, BothValueCellsTakeTheDataColoursAndFont) {
  Placed p;
  p.c->DataColor(0xC0);
  p.c->DataBackColor(0xFFFF00);
  auto font = forms::StdFont::Create("Arial", 11);
  p.c->DataFont(font);
  for (int i : {1, 2}) {
    EXPECT_EQ(Value(*p.c, i).ForeColor(), 0xC0u);
    EXPECT_EQ(Value(*p.c, i).BackColor(), 0xFFFF00u);
    EXPECT_EQ(Value(*p.c, i).Font(), font);
  }
  EXPECT_EQ(p.c->DataColor(), 0xC0u);
  Value(*p.c, 1).ForeColor(0x00FF00);
  // The DataColor getter reads the left cell, so a colour set on that cell directly shows through
  // it.
  EXPECT_EQ(p.c->DataColor(), 0x00FF00u);  // read from the left cell
}

TEST(LabeledDualData, LoadingTakesTheSavedRightShareAndReappliesTheWidths) {
  forms::PropertyBag bag;
  bag.WriteProperty("LeftSize", int32_t{20});
  bag.WriteProperty("RightSize", int32_t{65});
  Placed p;
  Announced announced(*p.c);
  // With both shares in the bag, LeftSize comes from RightSize: 100 - 65 = 35, not the saved 20.
  // The bag has no WidthData entries, yet both are announced. The right cell runs from 35 to the
  // caption cell's edge at 99, so it is 64 wide.
  p.c->ReadProperties(bag);
  EXPECT_EQ(p.c->LeftSize(), Percent(35));
  EXPECT_EQ(p.c->RightSize(), Percent(65));
  // Read without "WidthData1" and "WidthData2": the left cell keeps the split's width and
  // the right one reaches the caption cell's right edge.
  EXPECT_EQ((std::vector<float>{p.Left(1), p.Width(1), p.Left(2), p.Width(2)}), (std::vector<float>{0, 35, 35, 64}));
  EXPECT_EQ(announced.Names(),
            (std::vector<std::string>{"Width", "RightSize", "DataValue1", "DataValue2", "LabelCaption", "CaptionColor",
                                      "BackColor", "DataColor", "DataFont", "LabelFont", "CaptionBackColor",
                                      "DataBackColor", "WidthData1", "WidthData2"}));
  // The next resize splits equally again.
  SizePixels(*p.c, 100, 42);
  // Once the size changes to 101, the equal split returns and the left cell is 49 again.
  SizePixels(*p.c, 101, 42);
  EXPECT_EQ(p.Width(1), 49);
}

TEST(LabeledDualData, AHostThatLoadsItsSavedStateShowsTheSavedShares) {
  rt::testing::TempStartFolder folder;
  {
    forms::HostWindow host;
    auto* c = host.Place<LabeledDualData>("Money", 0, 0);
    c->LeftSize(Percent(35));
    c->DataValue1("3");
    host.SaveControls(folder.Path() / "host.frm");
  }
  forms::HostWindow host;
  auto* c = host.Place<LabeledDualData>("Money", 0, 0);
  // Sited (an equal split), then loaded: what it loaded is what shows.
  EXPECT_EQ(PlaceOf(Value(*c, 1)).width, 49);
  host.LoadControls(folder.Path() / "host.frm");
  EXPECT_EQ(c->DataValue1(), "3");
  EXPECT_EQ(PlaceOf(Value(*c, 1)), (Place{0, 21, 35, 21}));
  EXPECT_EQ(PlaceOf(Value(*c, 2)), (Place{35, 21, 64, 21}));
}

TEST(LabeledDualData, SavesInItsOrderAndAFractionalWidthAsAWholeNumber) {
  Placed never;
  // Never given shares: they are saved as 0 and 0 and load as 100 and 0.
  forms::PropertyBag fresh = Saved(*never.c);
  EXPECT_EQ(fresh.Names(), (std::vector<std::string>{"Width", "LeftSize", "RightSize", "DataValue1", "DataValue2",
                                                     "LabelCaption", "DataFont", "LabelFont", "BackColor", "DataColor",
                                                     "CaptionBackColor", "DataBackColor"}));
  Placed reloaded;
  // The saved shares of 0 and 0 load as LeftSize 100, since the left share is taken as 100 minus
  // the saved right share.
  reloaded.c->ReadProperties(fresh);
  EXPECT_EQ(reloaded.c->LeftSize(), Size::DualLabel100Percent);
  EXPECT_EQ(reloaded.c->RightSize(), Size::DualLabel0Percent);
  EXPECT_EQ(reloaded.c->DataValue1(), "XX-1");

  Placed p(1508);
  p.c->LeftSize(Percent(33));  // the right cell 67.67 wide
  p.c->DataValue1("12");
  p.c->DataValue2("$1,250");
  p.c->CaptionColor(0xFF);
  // Only WidthData2 is saved, last, as the 16-bit whole number 68 from the right cell's 67.67.
  forms::PropertyBag bag = Saved(*p.c);
  EXPECT_FALSE(bag.Contains("WidthData1"));
  ASSERT_TRUE(bag.Contains("WidthData2"));
  EXPECT_EQ(bag.ReadProperty("WidthData2"), rt::Variant(int16_t{68}));
  EXPECT_EQ(bag.Names().back(), "WidthData2");
  EXPECT_EQ(bag.ReadProperty("LeftSize"), rt::Variant(int32_t{33}));

  Placed again(1508);
  // Loading applies that width: the right cell is 68 wide, and the left cell gets 100 - 68 = 32 of
  // the caption cell.
  again.c->ReadProperties(bag);
  EXPECT_EQ(again.c->LeftSize(), Percent(33));
  EXPECT_EQ(again.c->DataValue1(), "12");
  EXPECT_EQ(again.c->DataValue2(), "$1,250");
  EXPECT_EQ(again.c->CaptionColor(), 0xFFu);
  // The stored width: the left cell gets the rest of the caption cell's 100.
  EXPECT_EQ((std::vector<float>{again.Left(1), again.Width(1), again.Left(2), again.Width(2)}),
            (std::vector<float>{0, 32, 32, 68}));
}

}  // namespace
