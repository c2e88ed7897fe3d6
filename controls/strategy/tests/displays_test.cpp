// The hit/stand legend, the count displays and the strategy-data panel.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <utility>

#include "contrast.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/units.h"
#include "kelvadrin/CardCountDisplayBox.h"
#include "kelvadrin/HitStandLegend.h"
#include "kelvadrin/StrategyDataPanel.h"
#include "kelvadrin_test_support.h"
#include "screenshot.h"

namespace {

using namespace kelvadrin;
using forms::testing::Element;
using kelvadrin_test::Child;
using rt::testing::ErrorOf;

// Fixture for the display tests: each test gets its own start folder and host window, and Place
// puts one control named "Control1" at the host's origin.
struct Displays : ::testing::Test {
  template <class T>
  T& Place() {
    T* c = host.Place<T>("Control1", 0, 0);
    // The host is shown so that later clicks, key presses and grabs act on a visible control with
    // real geometry.
    host.show();
    return *c;
  }
  // Declared before host, so the folder is built first and destroyed last, after the host and its
  // controls are gone.
  rt::testing::TempStartFolder start;
  forms::HostWindow host;
};

// ---------------------------------------------------------------- legend

struct Legend : Displays {
  Legend() {
    // Each of the five selection signals appends its letter to heard, so a test checks both the
    // order and the number of events as one string.
    legend = &Place<HitStandLegend>();
    const std::pair<void (HitStandLegend::*)(), char> events[] = {
        {&HitStandLegend::HitWasSelected, 'H'},    {&HitStandLegend::StandWasSelected, 'S'},
        {&HitStandLegend::SplitWasSelected, 'P'},  {&HitStandLegend::DoubleWasSelected, 'D'},
        {&HitStandLegend::SurrenderWasSelected, 'G'},
    };
    // The init-capture copies the letter into the lambda, because a structured binding cannot be
    // captured by name before C++20.
    for (auto [signal, letter] : events) QObject::connect(legend, signal, [this, l = letter] { heard += l; });
  }
  HitStandLegend* legend;
  std::string heard;
};

TEST_F(Legend, EitherLabelOfARowChoosesItsPlay) {
  // Every row has two labels, at indices 0 and 1, and clicking either one raises that row's
  // signal, so each letter appears twice in row order.
  for (const char* row : {"LegendOptionHit", "LegendOptionStand", "LegendOptionSplit", "LegendOptionDouble",
                          "LegendOptionSurrender"})
    for (int index : {0, 1}) {
      auto& label = Element<forms::Label>(*legend, row, index);
      QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
    }
  EXPECT_EQ(heard, "HHSSPPDDGG");
}

TEST_F(Legend, OnlyTheLetterKeysWithoutCtrlChooseAPlay) {
  legend->setFocus();
  // Five plain letter keys, then Shift+H and Alt+S, give "HSPDGHS": Shift and Alt do not block a
  // play.
  for (Qt::Key key : {Qt::Key_H, Qt::Key_S, Qt::Key_P, Qt::Key_D, Qt::Key_G}) QTest::keyClick(legend, key);
  QTest::keyClick(legend, Qt::Key_H, Qt::ShiftModifier);
  QTest::keyClick(legend, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(heard, "HSPDGHS");
  // Cleared so that the second half proves that none of the following keys adds anything.
  heard.clear();
  // Ctrl with a letter, other letters, and the function and keypad keys whose codes the
  // letters share do nothing.
  QTest::keyClick(legend, Qt::Key_H, Qt::ControlModifier);
  QTest::keyClick(legend, Qt::Key_A);
  for (Qt::Key key : {Qt::Key_F1, Qt::Key_F4}) QTest::keyClick(legend, key);
  for (Qt::Key key : {Qt::Key_8, Qt::Key_4, Qt::Key_7}) QTest::keyClick(legend, key, Qt::KeypadModifier);
  EXPECT_EQ(heard, "");
}

// Resizing stretches the panel to exactly the control's rectangle at the origin, while the labels
// keep their own geometry.
TEST_F(Legend, ThePanelFillsTheControlAndTheLabelsStay) {
  auto& panel = Child<forms::Panel3D>(*legend, "panelLegend");
  auto& surrender = Element<forms::Label>(*legend, "LegendOptionSurrender", 1);
  const QRect label = surrender.geometry();
  legend->resize(60, 80);
  EXPECT_EQ(panel.geometry(), QRect(0, 0, 60, 80));
  EXPECT_EQ(surrender.geometry(), label);
  legend->resize(200, 250);
  EXPECT_EQ(panel.geometry(), QRect(0, 0, 200, 250));
}

// ---------------------------------------------------------------- count displays

TEST_F(Displays, TheCountBoxRepaintsByTypeAndShading) {
  auto& box = Place<CardCountDisplayBox>();
  auto& caption = Child<forms::Label>(box, "labelCountLabel");
  auto& value = Child<forms::Label>(box, "labelCountValue");
  // A fresh box shows the design caption, and its value cell has the same back colour that yellow
  // shading sets in the panel test.
  EXPECT_EQ(caption.Caption(), "??");
  EXPECT_EQ(value.BackColor(), 0x0000FFFFu);  // the design look until the first repaint
  // Records the name of every PropertyChanged notification, so the count of type changes can be
  // checked after the table.
  std::vector<std::string> changed;
  QObject::connect(&box, &forms::UserControl::PropertyChanged,
                   [&](const QString& n) { changed.push_back(n.toStdString()); });

  // Each row sets the type unless type is -1, always sets the shading, then checks the caption
  // text and both back colours.
  struct Case {
    int32_t type;  // -1: shading only
    int32_t shade;
    const char* caption;
    uint32_t captionBack;
    uint32_t valueBack;
  };
  const Case cases[] = {
      {0, 0, "??", 0x00FFFFFFu, 0x00FFFFFFu},
      {1, 0, "RC", 0x00C0E0FFu, 0x00FFFFFFu},
      {-1, 65535, "RC", 0x00C0E0FFu, 0x0000FFFFu},
      {-1, 4210752, "RC", 0x00C0E0FFu, 0x00404040u},
      {-1, 16777215, "RC", 0x00C0E0FFu, 0x00FFFFFFu},
      {2, 0x00123456, "TC", 0x0080C0FFu, 0x00123456u},
      {3, 0, "TC", 0x0080C0FFu, 0x00FFFFFFu},  // another type keeps the caption cell
  };
  for (const Case& c : cases) {
    if (c.type >= 0) box.CountBoxType(static_cast<TypeOfCountBox>(c.type));
    box.ShadowBoxStatus(static_cast<ShadowBoxingConstants>(c.shade));
    EXPECT_EQ(caption.Caption(), c.caption) << c.type << " " << c.shade;
    EXPECT_EQ(caption.BackColor(), c.captionBack) << c.type << " " << c.shade;
    EXPECT_EQ(value.BackColor(), c.valueBack) << c.type << " " << c.shade;
  }
  // Each of the four typed rows raises one CountBoxType notification; changing the shading raises
  // none.
  EXPECT_EQ(changed, std::vector<std::string>(4, "CountBoxType"));

  // The caption cell's back colour is the box's, until the next repaint of a typed box.
  box.CountBoxType(TypeOfCountBox::CountBoxIsRunningCount);
  // Setting the box's back colour repaints the caption cell straight away, and the fore colour
  // reads back as set.
  box.BackColor(0x000000FFu);
  box.ForeColor(0x00FF0000u);
  EXPECT_EQ(caption.BackColor(), 0x000000FFu);
  EXPECT_EQ(box.ForeColor(), 0x00FF0000u);
  // A shading repaint of a typed box puts the type colour back, and it also resets the box's own
  // BackColor, not just the caption cell.
  box.ShadowBoxStatus(ShadowBoxingConstants::ShadowBoxingDisabled);
  EXPECT_EQ(box.BackColor(), 0x00C0E0FFu);

  // Values unclamped, colours untouched.
  for (auto [v, text] : {std::pair{150, "150"}, {-250, "-250"}, {0, "0"}, {-3, "-3"}}) {
    box.CountValue(v);
    EXPECT_EQ(value.Caption(), text);
  }
  // Setting the value alone leaves the colours from the last repaint (Disabled, white) unchanged.
  EXPECT_EQ(value.BackColor(), 0x00FFFFFFu);
}

// The value's colours: the shade is given, the text colour is the box's own and reads on it.
TEST_F(Displays, TheCountReadsOnEveryShade) {
  auto& box = Place<CardCountDisplayBox>();
  auto& value = Child<forms::Label>(box, "labelCountValue");
  // One negative value is shown under every shade, so only the colours vary.
  box.CountValue(-12);
  for (int32_t shade : {0, 65535, 4210752, 16777215}) {
    box.ShadowBoxStatus(static_cast<ShadowBoxingConstants>(shade));
    // 4.5:1 is the WCAG AA minimum for normal text; both colours go through FromOleColor before
    // the ratio is computed.
    EXPECT_GE(forms::testing::ContrastRatio(forms::FromOleColor(value.ForeColor()), forms::FromOleColor(value.BackColor())), 4.5)
        << shade;
  }
  // Checked as the stored colour value, not as a resolved QColor.
  EXPECT_EQ(value.ForeColor(), 0x80000012u);  // on white, the plain text colour again
}

// The dual display is white, on whatever it stands: the gap between its boxes too.
TEST_F(Displays, TheDualDisplaysGapIsWhite) {
  // Set before the dual is placed, so the dual stands on the teal host from its first paint.
  host.BackColor(0x00808000u);
  auto& dual = Place<DualCardCountDisplay>();
  EXPECT_EQ(dual.BackColor(), 0x00FFFFFFu);
  // Teal all round it in the picture.
  dual.move(10, 10);
  // Leaves a 10-pixel teal margin on every side of the dual for the screenshot.
  host.resize(dual.width() + 20, dual.height() + 20);
  forms::testing::SaveScreenshot(host, "kelvadrin_DualCardCountDisplay_on_teal");
  // The pixel checks use this grab; the saved screenshot is only for looking at.
  const QImage shown = host.grab().toImage();
  for (int top : {1, 10, 35}) {
    // 670 twips from the dual's left edge falls in the gap between its boxes; it is probed at
    // heights 1, 10 and 35, then mapped to host coordinates because the image is of the host.
    const QPoint gap = dual.mapTo(&host, QPoint(forms::TwipsToPixels(670), top));
    EXPECT_EQ(shown.pixelColor(gap), QColor(0xFF, 0xFF, 0xFF)) << top;
  }
  // The boxes keep their own colours beside it.
  const auto& caption = Child<forms::Label>(Child<CardCountDisplayBox>(dual, "TrueCountDisplay"), "labelCountLabel");
  EXPECT_EQ(shown.pixelColor(caption.mapTo(&host, QPoint(5, 5))), forms::FromOleColor(0x0080C0FFu));
}

TEST_F(Displays, TheCountBoxSavesItsTypeAndRepaintsOnLoad) {
  // A box whose type was never set writes nothing to the bag; once TrueCount is set, it writes
  // type 2.
  auto& box = Place<CardCountDisplayBox>();
  forms::PropertyBag bag;
  box.WriteProperties(bag);
  EXPECT_TRUE(bag.Empty());
  box.CountBoxType(TypeOfCountBox::CountBoxIsTrueCount);
  box.WriteProperties(bag);
  EXPECT_EQ(bag.ReadProperty("CountBoxType").ToLong(), 2);
  // A second box must be placed under its own name, because Place always uses "Control1".
  auto* other = host.Place<CardCountDisplayBox>("Control2", 0, 700);
  // Reading the bag sets the type and repaints the box without any ShadowBoxStatus call: caption
  // "TC", value white.
  other->ReadProperties(bag);
  EXPECT_EQ(other->CountBoxType(), TypeOfCountBox::CountBoxIsTrueCount);
  EXPECT_EQ(Child<forms::Label>(*other, "labelCountLabel").Caption(), "TC");
  EXPECT_EQ(Child<forms::Label>(*other, "labelCountValue").BackColor(), 0x00FFFFFFu);
}

TEST_F(Displays, TheDualDisplayFeedsItsTwoBoxes) {
  // The dual's two named boxes come preset to running and true count; values go to the matching
  // box, and the shading goes to both.
  auto& dual = Place<DualCardCountDisplay>();
  auto& running = Child<CardCountDisplayBox>(dual, "RunningCountDisplay");
  auto& trueCount = Child<CardCountDisplayBox>(dual, "TrueCountDisplay");
  EXPECT_EQ(running.CountBoxType(), TypeOfCountBox::CountBoxIsRunningCount);
  EXPECT_EQ(Child<forms::Label>(running, "labelCountLabel").Caption(), "RC");
  EXPECT_EQ(Child<forms::Label>(trueCount, "labelCountLabel").Caption(), "TC");
  dual.RunningCountValue(-12);
  dual.TrueCountValue(4);
  EXPECT_EQ(Child<forms::Label>(running, "labelCountValue").Caption(), "-12");
  EXPECT_EQ(Child<forms::Label>(trueCount, "labelCountValue").Caption(), "4");
  dual.ShadowBoxStatus(ShadowBoxingConstants::ShadowBoxBlackColor);
  for (CardCountDisplayBox* b : {&running, &trueCount})
    EXPECT_EQ(Child<forms::Label>(*b, "labelCountValue").BackColor(), 0x00404040u);
  // Shading recolours only the value cells; the TC caption keeps its type colour.
  EXPECT_EQ(Child<forms::Label>(trueCount, "labelCountLabel").BackColor(), 0x0080C0FFu);
}

// ---------------------------------------------------------------- strategy-data panel

struct Panel : Displays {
  Panel() { panel = &Place<StrategyDataPanel>(); }
  // Text reads a label placed directly on the panel; Count reads the value label inside a named
  // count box.
  std::string Text(const char* name) { return Child<forms::Label>(*panel, name).Caption(); }
  std::string Count(const char* box) {
    return Child<forms::Label>(Child<CardCountDisplayBox>(*panel, box), "labelCountValue").Caption();
  }
  StrategyDataPanel* panel;
};

TEST_F(Panel, WithoutABlockItShowsAFreshAllZeroBlock) {
  // Until a block arrives, the labels keep their design texts and no block is held.
  EXPECT_EQ(Text("datDealerStrength"), "unknown");  // the design texts until then
  EXPECT_EQ(panel->HeldBlock(), nullptr);
  // Given nullptr, the panel creates and holds a new block and shows its zeros; clump 0 reads
  // "Dealer +", and the strength with a zero stiff figure is "0.00".
  panel->HereIsSomeStrategyDataBlockData(nullptr);
  ASSERT_NE(panel->HeldBlock(), nullptr);
  for (const char* n : {"datAces", "datFives", "dat10Count", "datCoreCards"}) EXPECT_EQ(Text(n), "0") << n;
  EXPECT_EQ(Text("datClumpType"), "Dealer +");
  EXPECT_EQ(Text("datDealerBreaks"), "0.0");
  EXPECT_EQ(Text("datDealerStrength"), "0.00");
  EXPECT_EQ(Text("datEndingTotal"), "00.0");
  EXPECT_EQ(Count("RunningCountDisplay"), "0");
  EXPECT_EQ(Count("TrueCountDisplay"), "0");
}

TEST_F(Panel, ShowsTheFiguresOfABlock) {
  auto block = std::make_shared<pellarow::StrategyDataData>();
  block->RunningCount(-9);
  block->TrueCount(3);
  block->AceCount(7);
  block->FiveCount(-2);
  block->TenCount(0);
  block->CoreCardCount(31);
  block->ClumpType(pellarow::ClumpTypePossibilities::ClumpTypeIsPlayerPlus);
  block->DealerBreaks(28.25f);
  block->DealerHandStrong(0.45f);
  block->DealerHandStiff(0.3f);
  block->DealerEndingTotal(18.52f);
  // StrategyDataBlockData keeps this shared pointer itself, as HeldBlock shows.
  panel->StrategyDataBlockData(block);
  EXPECT_EQ(panel->HeldBlock(), block);
  EXPECT_EQ(Count("RunningCountDisplay"), "-9");
  EXPECT_EQ(Count("TrueCountDisplay"), "3");
  EXPECT_EQ(Text("datAces"), "7");
  EXPECT_EQ(Text("datFives"), "-2");
  EXPECT_EQ(Text("dat10Count"), "0");
  EXPECT_EQ(Text("datCoreCards"), "31");
  EXPECT_EQ(Text("datClumpType"), "Player +");
  // Dealer breaks get one decimal, and a half goes up: 28.25 shows as "28.3". Strength is strong
  // divided by stiff: 0.45 / 0.3 = 1.50.
  EXPECT_EQ(Text("datDealerBreaks"), "28.3");
  EXPECT_EQ(Text("datDealerStrength"), "1.50");
  // The ending total is at least two digits before the point (5 shows "05.0", 0.5 shows "00.5")
  // and widens for 123.45, which shows "123.5".
  EXPECT_EQ(Text("datEndingTotal"), "18.5");

  struct Case {
    float value;
    const char* breaks;
    const char* ending;
  };
  const Case figures[] = {{5, "5.0", "05.0"}, {0.5f, "0.5", "00.5"}, {123.45f, "123.5", "123.5"}};
  pellarow::StrategyDataData other;
  for (const Case& c : figures) {
    other.DealerBreaks(c.value);
    other.DealerEndingTotal(c.value);
    // HereIsYourStrategyData shows a block passed by value without replacing the held one.
    panel->HereIsYourStrategyData(other);
    EXPECT_EQ(Text("datDealerBreaks"), c.breaks);
    EXPECT_EQ(Text("datEndingTotal"), c.ending);
  }
  EXPECT_EQ(panel->HeldBlock(), block);  // shown, not kept

  other.DealerHandStrong(0.45f);
  other.DealerHandStiff(0);
  panel->HereIsYourStrategyData(other);
  EXPECT_EQ(Text("datDealerStrength"), "0.00");
  other.DealerHandStrong(3e38f);
  other.DealerHandStiff(1e-3f);
  // 3e38 / 1e-3 = 3e41, which is beyond the float range, so showing the strength raises Overflow.
  EXPECT_EQ(ErrorOf([&] { panel->HereIsYourStrategyData(other); }), rt::err::Overflow);
  other.ClumpType(static_cast<pellarow::ClumpTypePossibilities>(40000));
  // 40000 lies outside the int16_t range that GetClumpStuff works in, so the clump step raises
  // Overflow.
  EXPECT_EQ(ErrorOf([&] { panel->HereIsYourStrategyData(other); }), rt::err::Overflow);
  // The aces label shows other's unset count, 0, not 7: the fields written before the failing step
  // stay written.
  EXPECT_EQ(Text("datAces"), "0");  // what was set before the failure stays
}

TEST_F(Panel, ClumpTexts) {
  // The mapping: 7 is "Neutral " (padded to eight characters like the rest), 8 to 10 are "Player
  // -", 11 and up are "Player +", 4 to 6 are "Dealer -", and 3 and below, including negatives, are
  // "Dealer +".
  const std::pair<int16_t, const char*> cases[] = {
      {7, "Neutral "}, {10, "Player -"}, {8, "Player -"}, {11, "Player +"}, {20, "Player +"},
      {5, "Dealer -"}, {4, "Dealer -"},  {6, "Dealer -"}, {3, "Dealer +"},  {0, "Dealer +"},
      {-10, "Dealer +"}, {-20, "Dealer +"},
  };
  for (auto [value, text] : cases) {
    int16_t v = value;
    EXPECT_EQ(panel->GetClumpStuff(v), text) << value;
  }
}

TEST_F(Panel, ShadingReachesBothCountCellsAndPressesRaisePanelClick) {
  // Yellow shading reaches both count value cells, but plain labels such as datAces stay white.
  panel->ShadowBoxStatus(ShadowBoxingConstants::ShadowBoxYellowColor);
  for (const char* box : {"RunningCountDisplay", "TrueCountDisplay"})
    EXPECT_EQ(Child<forms::Label>(Child<CardCountDisplayBox>(*panel, box), "labelCountValue").BackColor(),
              0x0000FFFFu);
  EXPECT_EQ(Child<forms::Label>(*panel, "datAces").BackColor(), 0x00FFFFFFu);

  QSignalSpy clicks(panel, &StrategyDataPanel::PanelClick);
  auto& frame = Child<forms::Panel3D>(*panel, "panelStrategyInformation");
  // Left and right clicks near the frame's bottom-left corner each raise PanelClick; a click on a
  // data label raises none, so the count is 2.
  QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(3, frame.height() - 3));
  QTest::mouseClick(&frame, Qt::RightButton, {}, QPoint(3, frame.height() - 3));
  QTest::mouseClick(&Child<forms::Label>(*panel, "datAces"), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 2);

  panel->resize(500, 200);
  EXPECT_EQ(frame.geometry(), QRect(0, 0, 500, 200));
  // Refresh after the resize is only required to run without raising an error.
  panel->Refresh();
}

}  // namespace
