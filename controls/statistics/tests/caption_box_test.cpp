// The summary box and the numeric box: a caption over a box, with clicks on the caption
// reported to the container.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "forms/hostwindow.h"
#include "forms/maskededit.h"
#include "forms/textbox.h"
#include "morquell/LabeledNumericData.h"
#include "morquell/LabeledSummaryData.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;

// The helpers reach each control's parts by their object names.
forms::Label& CaptionCell(QWidget& c) { return Child<forms::Label>(c, "labelDataLabel"); }
forms::TextBox& SummaryBox(LabeledSummaryData& c) { return Child<forms::TextBox>(c, "textSummaryData"); }
forms::MaskedEdit& NumericBox(LabeledNumericData& c) { return Child<forms::MaskedEdit>(c, "NumericData"); }

// Unsited, the caption starts at -4. Once sited, the box top is half the control height rounded
// half-even (31 gives 16, 35 gives 18, 40 gives 20). The caption is always one pixel narrower than
// the control and keeps its 17-pixel height.
TEST(LabeledSummaryData, TheCaptionGoesToTheTopAndTheBoxToHalfTheHeightKeepingTheirHeights) {
  LabeledSummaryData unsited;
  EXPECT_EQ(PlaceOf(CaptionCell(unsited)), (Place{0, -4, 50, 17}));
  EXPECT_EQ(PlaceOf(SummaryBox(unsited)), (Place{0, 12, 50, 19}));
  EXPECT_EQ(unsited.Text(), "Text1");
  EXPECT_EQ(unsited.LabelCaption(), "???");

  forms::HostWindow host;
  auto* c = host.Place<LabeledSummaryData>("Summary", 0, 0);
  EXPECT_EQ(c->size(), QSize(50, 31));
  EXPECT_EQ(PlaceOf(CaptionCell(*c)), (Place{0, 0, 49, 17}));
  // The box hangs 4 pixels below the control at its design height.
  EXPECT_EQ(PlaceOf(SummaryBox(*c)), (Place{0, 16, 50, 19}));
  for (auto [height, top] : {std::pair{35, 18}, std::pair{40, 20}}) {
    SizePixels(*c, 70, height);
    EXPECT_EQ(PlaceOf(CaptionCell(*c)), (Place{0, 0, 69, 17}));
    EXPECT_EQ(PlaceOf(SummaryBox(*c)), (Place{0, float(top), 70, 19}));
  }
}

// The caption and box heights are both half the height rounded half-even. 35 gives 18 (17.5 to the
// even 18) and 33 gives 16 (16.5 to the even 16), so the two halves can add up to one pixel more
// or less than the control.
TEST(LabeledNumericData, TheCaptionAndTheBoxShareTheHeightInHalves) {
  forms::HostWindow host;
  auto* c = host.Place<LabeledNumericData>("Rounds", 0, 0);
  EXPECT_EQ(c->size(), QSize(50, 35));
  EXPECT_EQ(c->LabelCaption(), "???");
  EXPECT_EQ(c->Text(), "");
  EXPECT_EQ(c->Mask(), "");
  for (auto [height, half] : {std::pair{35, 18}, std::pair{33, 16}, std::pair{40, 20}}) {
    SizePixels(*c, 50, height);
    EXPECT_EQ(PlaceOf(CaptionCell(*c)), (Place{0, 0, 49, float(half)}));
    EXPECT_EQ(PlaceOf(NumericBox(*c)), (Place{0, float(half), 50, float(half)}));
  }
}

// The click and setter tests run once for each caption-over-box control.
template <class C>
class CaptionClicks : public ::testing::Test {};
using ClickedControls = ::testing::Types<LabeledSummaryData, LabeledNumericData>;
TYPED_TEST_SUITE(CaptionClicks, ClickedControls);

// A double click on the caption reports a single click and then a double click. Clicks on the box
// report nothing.
TYPED_TEST(CaptionClicks, OnlyTheCaptionReportsClicksADoubleClickAsAClickFirst) {
  std::vector<std::string> heard;
  forms::HostWindow host;
  auto* c = host.template Place<TypeParam>("Box", 0, 0);
  host.show();
  QObject::connect(c, &TypeParam::WasSingleClicked, [&] { heard.push_back("single"); });
  QObject::connect(c, &TypeParam::WasDoubleClicked, [&] { heard.push_back("double"); });
  QTest::mouseClick(&CaptionCell(*c), Qt::LeftButton);
  EXPECT_EQ(heard, std::vector<std::string>{"single"});
  heard.clear();
  DoubleClick(&CaptionCell(*c));
  EXPECT_EQ(heard, (std::vector<std::string>{"single", "double"}));
  heard.clear();
  QWidget* box = c->template findChild<forms::TextBox*>();
  QTest::mouseClick(box, Qt::LeftButton);
  DoubleClick(box);
  EXPECT_TRUE(heard.empty());
}

// Each setter announces only its own name. Width is stored but moves neither the control's size
// nor the caption.
TYPED_TEST(CaptionClicks, EveryLetAnnouncesItsOwnNameAndWidthMovesNothing) {
  forms::HostWindow host;
  TypeParam& c = *host.template Place<TypeParam>("Box", 0, 0);
  std::vector<std::pair<std::string, std::function<void()>>> lets = {
      {"BackColor", [&] { c.BackColor(1); }},
      {"CaptionBackColor", [&] { c.CaptionBackColor(2); }},
      {"CaptionColor", [&] { c.CaptionColor(3); }},
      {"DataFont", [&] { c.DataFont(forms::StdFont::Create("Arial", 8)); }},
      {"LabelCaption", [&] { c.LabelCaption("Rounds"); }},
      {"LabelFont", [&] { c.LabelFont(forms::StdFont::Create("Arial", 9)); }},
      {"Text", [&] { c.Text("12"); }},
      {"TextBackColor", [&] { c.TextBackColor(4); }},
      {"TextColor", [&] { c.TextColor(5); }},
      {"Width", [&] { c.Width(120); }},
  };
  // Only the numeric box has a Mask setter to check.
  if constexpr (std::is_same_v<TypeParam, LabeledNumericData>) lets.push_back({"Mask", [&] { c.Mask("##"); }});
  const QSize size = c.size();
  const Place caption = PlaceOf(CaptionCell(c));
  Announced announced(c);
  for (const auto& [name, let] : lets) {
    let();
    EXPECT_EQ(announced.Names(), std::vector<std::string>{name});
  }
  EXPECT_EQ(c.Width(), 120);
  EXPECT_EQ(c.size(), size);
  EXPECT_EQ(PlaceOf(CaptionCell(c)), caption);
  EXPECT_EQ(c.BackColor(), 2u);  // the let after it wins
  EXPECT_EQ(c.CaptionBackColor(), 2u);
  EXPECT_EQ(c.Text(), "12");
  EXPECT_EQ(c.TextColor(), 5u);
  EXPECT_EQ(c.DataFont()->Size(), 8);
}

// The saved keys leave out CaptionColor, yet loading announces it. Loading runs every row, in its
// own order, and fills missing keys from their defaults. Saving the loaded copy gives the same
// text.
TEST(LabeledSummaryData, SavesInItsOrderAndLoadsThroughItsLets) {
  LabeledSummaryData c;
  c.Text("12 of 40");
  c.LabelCaption("Hands");
  c.TextColor(0xFF);
  c.Width(75);
  forms::PropertyBag bag = Saved(c);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Width", "Text", "LabelCaption", "DataFont", "LabelFont",
                                                   "BackColor", "TextColor", "CaptionBackColor", "TextBackColor"}));
  LabeledSummaryData again;
  Announced loaded(again);
  again.ReadProperties(bag);
  EXPECT_EQ(loaded.Names(), (std::vector<std::string>{"Width", "Text", "LabelCaption", "CaptionColor", "BackColor",
                                                      "TextColor", "DataFont", "LabelFont", "CaptionBackColor",
                                                      "TextBackColor"}));
  EXPECT_EQ(again.Text(), "12 of 40");
  EXPECT_EQ(again.TextColor(), 0xFFu);
  EXPECT_EQ(again.Width(), 75);
  EXPECT_EQ(Saved(again).ToText(), bag.ToText());
}

// Setting a mask made of digits and blanks also sets the text to that mask.
TEST(LabeledNumericData, AMaskOfDigitsAndBlanksShowsExactlyAndReadsBack) {
  LabeledNumericData c;
  for (const char* mask : {"  012", "  1,019", "  019"}) {
    c.Mask(mask);
    EXPECT_EQ(c.Mask(), mask);
    EXPECT_EQ(c.Text(), mask);
    EXPECT_EQ(NumericBox(c).text().toStdString(), mask);
  }
  // A text that does not fit the mask raises the box's error and changes nothing.
  EXPECT_EQ(ErrorOf([&] { c.Text("12"); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(c.Text(), "  019");
}

// Mask is saved right after Text and is loaded after it, so the loaded text keeps its value. A
// mask given as a round count then survives a save and load as both the text and the mask.
TEST(LabeledNumericData, TextAndMaskComeBackAfterSavingAndLoadingTheTextFirst) {
  LabeledNumericData c;
  c.Mask("(###)");
  c.Text("(042)");
  forms::PropertyBag bag = Saved(c);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Width", "Text", "Mask", "LabelCaption", "DataFont", "LabelFont",
                                                   "BackColor", "TextColor", "CaptionBackColor", "TextBackColor"}));
  LabeledNumericData again;
  Announced loaded(again);
  again.ReadProperties(bag);
  EXPECT_EQ(again.Text(), "(042)");
  EXPECT_EQ(again.Mask(), "(###)");
  auto names = loaded.Names();
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(names.begin(), names.begin() + 3)),
            (std::vector<std::string>{"Width", "Text", "Mask"}));
  // A round count handed in as a mask each round, as the round-tracking panel does.
  again.Mask("  1,019");
  forms::PropertyBag rounds = Saved(again);
  LabeledNumericData third;
  third.ReadProperties(rounds);
  EXPECT_EQ(third.Text(), "  1,019");
  EXPECT_EQ(third.Mask(), "  1,019");
}

}  // namespace
