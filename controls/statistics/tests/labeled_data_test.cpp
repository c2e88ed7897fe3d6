/*
 * Checks LabeledData, which stacks a caption label over a data label and passes most of its
 * properties straight to those two cells. Each resize gives each cell half the height, rounded
 * half to even, and makes the caption cell one pixel narrower than the control. Every setter
 * announces its own property name once. Saving writes the properties in a fixed order and leaves
 * out values equal to the bag's defaults; loading reads them in another fixed order, and a control
 * that is loaded and saved again gives the same text.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <functional>

#include "forms/hostwindow.h"
#include "morquell/LabeledData.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;

forms::Label& CaptionCell(LabeledData& c) { return Child<forms::Label>(c, "labelDataLabel"); }
forms::Label& DataCell(LabeledData& c) { return Child<forms::Label>(c, "labelDisplayData"); }

// Sited at its design size of 50 x 35 pixels: half of 35 is 17.5, rounded to the even 18, so both
// cells are 18 tall and the data cell starts at 18. The Width property starts at 0, apart from the
// control's own width.
TEST(LabeledData, ANewInstanceShowsItsCaptionCellOverAnEmptyGreyDataCell) {
  forms::HostWindow host;
  auto* c = host.Place<LabeledData>("Hands", 0, 0);
  EXPECT_EQ(c->size(), QSize(50, 35));
  EXPECT_EQ(PlaceOf(CaptionCell(*c)), (Place{0, 0, 49, 18}));
  EXPECT_EQ(PlaceOf(DataCell(*c)), (Place{0, 18, 50, 18}));
  EXPECT_EQ(c->LabelCaption(), "???");
  EXPECT_EQ(c->Caption(), "");
  EXPECT_EQ(c->CaptionBackColor(), 0xFFFFFFu);
  EXPECT_EQ(c->CaptionColor(), 0x808080u);
  EXPECT_EQ(c->DataBackColor(), 0xE0E0E0u);
  EXPECT_EQ(c->DataColor(), 0x80000012u);
  EXPECT_EQ(c->Width(), 0);
  EXPECT_EQ(CaptionCell(*c).BorderStyle(), 1);
  EXPECT_EQ(DataCell(*c).Alignment(), forms::LabelAlignment::Center);
}

TEST(LabeledData, EveryResizeSharesTheHeightInHalves) {
  struct Case {
    int height, half;
  };
  // 33 halves to 16.5 and rounds to 16, and 1 halves to 0.5 and rounds to 0, so the two halves
  // cover 32 of 33 rows but 36 of 35.
  for (Case k : {Case{35, 18}, Case{34, 17}, Case{33, 16}, Case{1, 0}}) {
    LabeledData c;
    SizePixels(c, 120, k.height);
    EXPECT_EQ(PlaceOf(CaptionCell(c)), (Place{0, 0, 119, float(k.half)})) << k.height;
    EXPECT_EQ(PlaceOf(DataCell(c)), (Place{0, float(k.half), 120, float(k.half)})) << k.height;
  }
  // Narrower than a pixel: the caption cell is 0 wide, not less.
  LabeledData thin;
  // Width minus one would give the caption cell -1 here; it is held at 0.
  SizePixels(thin, 0, 20);
  EXPECT_EQ(PlaceOf(CaptionCell(thin)).width, 0);
}

// The getters read the cells, so captions and colours set on a cell directly show through them.
// BackColor and CaptionBackColor both land on the caption cell, so the later call wins. The tool
// tip goes to both cells.
TEST(LabeledData, GettersReadTheCellsAndLetsSetThem) {
  LabeledData c;
  DataCell(c).Caption("12");
  CaptionCell(c).Caption("Won");
  DataCell(c).ForeColor(0xC0);
  EXPECT_EQ(c.Caption(), "12");
  EXPECT_EQ(c.LabelCaption(), "Won");
  EXPECT_EQ(c.DataColor(), 0xC0u);
  c.Caption("");
  EXPECT_EQ(DataCell(c).Caption(), "");
  EXPECT_EQ(CaptionCell(c).Caption(), "Won");

  c.CaptionBackColor(0x00FF00);
  c.BackColor(0x0000FF);
  EXPECT_EQ(CaptionCell(c).BackColor(), 0x0000FFu);
  EXPECT_EQ(c.CaptionBackColor(), 0x0000FFu);

  c.ToolTipDualText("Net $$$-Bet (push-adjusted)");
  EXPECT_EQ(CaptionCell(c).ToolTipText(), "Net $$$-Bet (push-adjusted)");
  EXPECT_EQ(DataCell(c).ToolTipText(), "Net $$$-Bet (push-adjusted)");
  EXPECT_EQ(c.ToolTipDualText(), "Net $$$-Bet (push-adjusted)");
}

TEST(LabeledData, EveryLetAnnouncesItsOwnName) {
  LabeledData c;
  const std::vector<std::pair<std::string, std::function<void()>>> lets = {
      {"BackColor", [&] { c.BackColor(1); }},
      {"Caption", [&] { c.Caption("1"); }},
      {"CaptionBackColor", [&] { c.CaptionBackColor(1); }},
      {"CaptionColor", [&] { c.CaptionColor(1); }},
      {"DataBackColor", [&] { c.DataBackColor(1); }},
      {"DataColor", [&] { c.DataColor(1); }},
      {"DataFont", [&] { c.DataFont(forms::StdFont::Create("Arial", 8)); }},
      {"LabelCaption", [&] { c.LabelCaption("1"); }},
      {"LabelFont", [&] { c.LabelFont(forms::StdFont::Create("Arial", 8)); }},
      {"ToolTipDualText", [&] { c.ToolTipDualText("1"); }},
      {"Width", [&] { c.Width(1); }},
  };
  // Each check expects only the name of the setter just run, which holds only if Names gives the
  // names announced since the previous read.
  Announced announced(c);
  for (const auto& [name, let] : lets) {
    let();
    EXPECT_EQ(announced.Names(), std::vector<std::string>{name});
  }
}

// DataFont returns the live font object, so setting Bold through it restyles the data cell at
// once. Bold is cleared before saving, and the saved size and italic come back in a fresh
// instance.
TEST(LabeledData, TheDataFontIsLiveAndSurvivesSavingAndLoading) {
  forms::HostWindow host;
  auto* c = host.Place<LabeledData>("Hands", 0, 0);
  c->DataFont(forms::StdFont::Create("Comic Sans MS", 12, false, true));
  EXPECT_EQ(DataCell(*c).font().pointSizeF(), 12);
  EXPECT_TRUE(DataCell(*c).font().italic());
  EXPECT_EQ(c->DataFont()->Size(), 12);
  EXPECT_TRUE(c->DataFont()->Italic());
  // A change made through the object the get returns shows at once.
  c->DataFont()->Bold(true);
  EXPECT_TRUE(DataCell(*c).font().bold());
  c->DataFont()->Bold(false);

  LabeledData again;
  again.ReadProperties(Saved(*c));
  EXPECT_EQ(again.DataFont()->Size(), 12);
  EXPECT_TRUE(again.DataFont()->Italic());
  EXPECT_EQ(DataCell(again).font().pointSizeF(), 12);
  EXPECT_TRUE(DataCell(again).font().italic());
}

// Properties missing from the bag load as defaults: grey for all four colours and 50 for Width,
// not the 0 that a new instance starts with.
TEST(LabeledData, ABagWithOnlyTheTextsLoadsEveryColourGrey) {
  forms::PropertyBag bag;
  bag.WriteProperty("Caption", "42");
  bag.WriteProperty("LabelCaption", "Hands");
  LabeledData c;
  c.ReadProperties(bag);
  EXPECT_EQ(c.Caption(), "42");
  EXPECT_EQ(c.LabelCaption(), "Hands");
  for (uint32_t colour : {c.CaptionBackColor(), c.CaptionColor(), c.DataBackColor(), c.DataColor()})
    EXPECT_EQ(colour, 0x808080u);
  EXPECT_EQ(c.Width(), 50);
}

// Width is only a stored number: setting it to 120 leaves the control's size and both cells'
// places unchanged, yet it is saved and loaded.
TEST(LabeledData, WidthIsKeptSavedAndLoadedButMovesNothing) {
  forms::HostWindow host;
  auto* c = host.Place<LabeledData>("Hands", 0, 0);
  Place caption = PlaceOf(CaptionCell(*c)), data = PlaceOf(DataCell(*c));
  c->Width(120);
  EXPECT_EQ(c->Width(), 120);
  EXPECT_EQ(c->size(), QSize(50, 35));
  EXPECT_EQ(PlaceOf(CaptionCell(*c)), caption);
  EXPECT_EQ(PlaceOf(DataCell(*c)), data);
  LabeledData again;
  again.ReadProperties(Saved(*c));
  EXPECT_EQ(again.Width(), 120);
}

// A fresh save leaves out Caption, CaptionColor and ToolTipDualText because they equal the bag's
// defaults, but it keeps Width 0 against the default 50.
TEST(LabeledData, SavesInItsOrderLeavingOutDefaultsAndLoadsWhatItSaved) {
  forms::HostWindow host;
  auto* c = host.Place<LabeledData>("Hands", 0, 0);
  forms::PropertyBag fresh = Saved(*c);
  // Width 0 and the design values differ from the bag's defaults; the caption colour and
  // the empty texts do not.
  EXPECT_EQ(fresh.Names(), (std::vector<std::string>{"Width", "LabelCaption", "LabelFont", "DataFont", "BackColor",
                                                     "DataColor", "DataBackColor", "CaptionBackColor"}));
  c->Caption("1,234");
  c->CaptionColor(0x0000FF);
  c->ToolTipDualText("tip");
  c->DataBackColor(0x00FFFF);
  c->CaptionBackColor(0xFF0000);
  c->LabelFont(forms::StdFont::Create("Arial", 10, true));
  forms::PropertyBag bag = Saved(*c);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Width", "Caption", "LabelCaption", "LabelFont", "DataFont",
                                                   "BackColor", "DataColor", "CaptionColor", "ToolTipDualText",
                                                   "DataBackColor", "CaptionBackColor"}));
  auto* again = host.Place<LabeledData>("Again", 0, 600);
  Announced announced(*again);
  again->ReadProperties(bag);
  // Loading runs CaptionBackColor after BackColor, and both set the caption cell, so both read
  // 0xFF0000 afterwards.
  EXPECT_EQ(announced.Names(), (std::vector<std::string>{"Width", "Caption", "LabelCaption", "BackColor", "DataColor",
                                                         "DataFont", "LabelFont", "ToolTipDualText", "CaptionColor",
                                                         "CaptionBackColor", "DataBackColor"}));
  EXPECT_EQ(again->Caption(), "1,234");
  EXPECT_EQ(again->CaptionColor(), 0x0000FFu);
  EXPECT_EQ(again->ToolTipDualText(), "tip");
  EXPECT_EQ(DataCell(*again).ToolTipText(), "tip");
  EXPECT_EQ(again->DataBackColor(), 0x00FFFFu);
  EXPECT_EQ(again->CaptionBackColor(), 0xFF0000u);
  EXPECT_EQ(again->BackColor(), 0xFF0000u);
  EXPECT_EQ(again->LabelFont()->Name(), "Arial");
  EXPECT_EQ(again->Width(), 0);
  EXPECT_EQ(Saved(*again).ToText(), bag.ToText());
}

}  // namespace
