// The button pair and its refresh/reset form, the number circle, the hand-total counters
// and the average panel with its flood bar.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "formstest.h"
#include "forms/hostwindow.h"
#include "testsupport.h"
#include "zorvanth/ButtonPair.h"
#include "zorvanth/HandTotalCounters.h"
#include "zorvanth/NumberCircle.h"

namespace {

using namespace zorvanth;
using forms::testing::Child;
using forms::testing::Element;
using rt::testing::ErrorOf;

// Each test gets a fresh host window to place its controls on.
struct Host : ::testing::Test {
  forms::HostWindow host;
};

using ButtonPairs = Host;

// Buttons are numbered 1 and 2. Any other number reads back as an empty caption, colour 0 or
// false, and setting it raises no error.
TEST_F(ButtonPairs, AddressButtonsByNumberAndRaiseTheirOwnClick) {
  auto* pair = host.Place<ButtonPair>("pair", 0, 0);
  EXPECT_EQ(pair->Caption(1), "Button-1");
  EXPECT_EQ(pair->Caption(2), "Button-2");
  EXPECT_EQ(pair->BackColor(1), 0x00C0C0C0u);
  pair->Caption(3, "x");
  EXPECT_EQ(pair->Caption(0), "");
  EXPECT_EQ(pair->BackColor(3), 0u);
  EXPECT_FALSE(pair->Enabled(0));
  EXPECT_FALSE(pair->Visibility(-1));
  pair->Enabled(2, false);
  EXPECT_FALSE(pair->Enabled(2));
  EXPECT_TRUE(pair->Enabled(1));
  pair->ShadowLineThickness(3);
  EXPECT_EQ(pair->ShadowLineThickness(), 3);

  // Both signals are spied so the test can show that a click on button 1 leaves Button2WasClicked
  // silent.
  QSignalSpy one(pair, &ButtonPair::Button1WasClicked), two(pair, &ButtonPair::Button2WasClicked);
  // The window is shown first so the button can take the simulated click.
  host.show();
  QTest::mouseClick(&Element<forms::CommandButton>(*pair, "cmdButton", 1), Qt::LeftButton);
  EXPECT_EQ(one.count(), 1);
  EXPECT_EQ(two.count(), 0);
}

// Reading an empty bag gives each property its default, and writing an unchanged pair stores
// nothing. After changes, only the changed colour and caption are written, under the names listed.
TEST_F(ButtonPairs, KeepColoursAndCaptionsInTheBag) {
  auto* pair = host.Place<ButtonPair>("pair", 0, 0);
  pair->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(pair->Caption(1), "cstButtonNumber1");
  EXPECT_EQ(pair->BackColor(2), 0x8000000Fu);
  forms::PropertyBag empty;
  pair->WriteProperties(empty);
  EXPECT_TRUE(empty.Names().empty());

  pair->Caption(1, "Go");
  pair->BackColor(2, 0x000000FFu);
  pair->ShadowLineThickness(2);
  forms::PropertyBag bag;
  pair->WriteProperties(bag);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Button2BackColor", "cstButtonNumber1"}));
  auto* again = host.Place<ButtonPair>("again", 0, 0);
  again->ReadProperties(bag);
  EXPECT_EQ(again->Caption(1), "Go");
  EXPECT_EQ(again->Caption(2), "cstButtonNumber2");
  EXPECT_EQ(again->BackColor(2), 0x000000FFu);
  EXPECT_EQ(again->ShadowLineThickness(), 1);  // not kept
}

// The captions are fixed. A changed caption is not written to the bag, and reading the bag
// restores &Refresh and &Reset, while a changed colour does round-trip.
TEST_F(ButtonPairs, RefreshResetButtonsAlwaysReadRefreshAndReset) {
  auto* rr = host.Place<RefreshResetButtons>("rr", 0, 0);
  EXPECT_EQ(rr->Caption(1), "&Refresh");
  EXPECT_EQ(rr->Caption(2), "&Reset");
  rr->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(rr->BackColor(2), 0x8000000Fu);
  rr->Caption(1, "Other");
  rr->BackColor(1, 0x0000FF00u);
  forms::PropertyBag bag;
  rr->WriteProperties(bag);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Button1BackColor"}));
  rr->ReadProperties(bag);
  EXPECT_EQ(rr->Caption(1), "&Refresh");
  EXPECT_EQ(rr->Caption(2), "&Reset");
  EXPECT_EQ(rr->BackColor(1), 0x0000FF00u);
  EXPECT_EQ(rr->Caption(7), "");
  rr->Visible(2, false);
  EXPECT_FALSE(rr->Visible(2));
  EXPECT_TRUE(rr->Visible(1));

  QSignalSpy refresh(rr, &RefreshResetButtons::RefreshButtonWasClicked);
  QSignalSpy reset(rr, &RefreshResetButtons::ResetButtonWasClicked);
  // Button 2 was hidden above, so it is shown again before it is clicked.
  rr->Visible(2, true);
  host.show();
  // Button 2 of the inner pair raises ResetButtonWasClicked, not RefreshButtonWasClicked.
  QTest::mouseClick(&Element<forms::CommandButton>(rr->Pair(), "cmdButton", 2), Qt::LeftButton);
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(refresh.count(), 0);
}

// Each listed point size sets the label font and fixes the label box and the circle's side, and
// the control is resized to the circle. For example, at 10 points the label is 29 by 23 at (6, 8)
// in a 40-pixel circle.
TEST_F(ButtonPairs, NumberCircleLaysOutByPointSize) {
  struct Row {
    int p, labelHeight, labelWidth, labelTop, labelLeft, circle;
  };
  const Row rows[] = {{6, 19, 21, 5, 4, 30}, {8, 20, 25, 7, 5, 35}, {10, 23, 29, 8, 6, 40}, {12, 27, 33, 8, 6, 45},
                      {14, 31, 37, 9, 6, 50}};
  auto* c = host.Place<NumberCircle>("circle", 0, 0);
  // A new circle reports point size 0 and shows " N ".
  EXPECT_EQ(static_cast<int>(c->PointSize()), 0);
  auto& label = Child<forms::Label>(*c, "labelNumberValue");
  auto& circle = Child<forms::Shape>(*c, "NumericCircle");
  EXPECT_EQ(label.Caption(), " N ");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.p);
    c->PointSize(static_cast<NumberCirclePointSizePossibilities>(r.p));
    EXPECT_EQ(static_cast<int>(c->PointSize()), r.p);
    EXPECT_FLOAT_EQ(label.Font()->Size(), static_cast<float>(r.p));
    EXPECT_EQ(label.geometry(), QRect(r.labelLeft, r.labelTop, r.labelWidth, r.labelHeight));
    EXPECT_EQ(circle.size(), QSize(r.circle, r.circle));
    EXPECT_EQ(c->size(), QSize(r.circle, r.circle));
  }
  // 9 is not in the table. It changes only the font: the label keeps its 14-point box and the
  // circle keeps 50.
  const QRect before = label.geometry();
  c->PointSize(static_cast<NumberCirclePointSizePossibilities>(9));
  EXPECT_FLOAT_EQ(label.Font()->Size(), 9.0f);
  EXPECT_EQ(label.geometry(), before);
  EXPECT_EQ(circle.size(), QSize(50, 50));
}

using HandTotals = Host;

// The counter counts bumps without showing them. OccuranceID is what its label shows and what its
// bag carries to another counter.
TEST_F(HandTotals, CountersLabelThemselvesAndKeepTheirBag) {
  auto* simple = host.Place<StatsOccuranceCounter>("simple", 0, 0);
  auto& label = Child<forms::Label>(*simple, "labelNumericDisplay");
  EXPECT_EQ(label.Caption(), "??");
  simple->BumpYourCounter();
  simple->BumpYourCounter();
  EXPECT_EQ(simple->OccuranceCount(), 2);
  EXPECT_EQ(label.Caption(), "??");  // the label never shows the count
  // 2147483647 is the largest 32-bit value, so one more bump overflows and raises 6.
  simple->OccuranceCount(2147483647);
  EXPECT_EQ(ErrorOf([&] { simple->BumpYourCounter(); }), 6);
  simple->OccuranceID("Q");
  forms::PropertyBag bag;
  simple->WriteProperties(bag);
  auto* other = host.Place<StatsOccuranceCounter>("other", 0, 0);
  other->ReadProperties(bag);
  EXPECT_EQ(Child<forms::Label>(*other, "labelNumericDisplay").Caption(), "Q");

  auto* counter = host.Place<HandTotalCounter>("counter", 0, 0);
  auto& counterLabel = Child<forms::Label>(*counter, "labelNumericDisplay");
  struct Row {
    int32_t value;
    const char* label;
  };
  // Totals 17 to 21 show as numbers, 22 shows BJ and 23 shows XX.
  for (Row r : {Row{17, "17"}, Row{21, "21"}, Row{22, "BJ"}, Row{23, "XX"}}) {
    counter->StatOccuranceValue(static_cast<OccuranceValuePossibilities>(r.value));
    EXPECT_EQ(counterLabel.Caption(), r.label);
  }
  // A value above 23, set through the property, is stored as 23.
  counter->StatOccuranceValue(static_cast<OccuranceValuePossibilities>(25));
  EXPECT_EQ(static_cast<int>(counter->StatOccuranceValue()), 23);
  EXPECT_EQ(counterLabel.Caption(), "XX");

  // A bag is read unchecked; out of range the label keeps its text (empty when new).
  forms::PropertyBag odd;
  odd.WriteProperty("StatOccuranceValue", rt::Variant(int32_t{30}));
  auto* fresh = host.Place<HandTotalCounter>("fresh", 0, 0);
  fresh->ReadProperties(odd);
  EXPECT_EQ(static_cast<int>(fresh->StatOccuranceValue()), 30);
  EXPECT_EQ(Child<forms::Label>(*fresh, "labelNumericDisplay").Caption(), "");

  // A lone column weighs each total from 17 to 21 as itself, and 21 for the other values tried
  // here: 22, 23 and 5.
  auto* column = host.Place<StatsOccuranceColumn>("column", 0, 0);
  for (auto [value, weight] : {std::pair{19, 19}, {22, 21}, {23, 21}, {5, 21}}) {
    column->StatOccuranceValue(static_cast<OccuranceValuePossibilities>(value));
    EXPECT_EQ(column->DataValue(), weight) << value;
  }
  forms::PropertyBag columnBag;
  columnBag.WriteProperty("StatOccuranceValue", rt::Variant(int32_t{18}));
  column->ReadProperties(columnBag);
  EXPECT_EQ(static_cast<int>(column->StatOccuranceValue()), 18);
  EXPECT_EQ(column->DataValue(), 21);  // reading leaves the weight alone
}

// Each case checks the mean and the bar's flood percent after its hands. 23 adds nothing to the
// sum but still counts as a hand, so 20 and 23 average 10. 22 counts as 21. Totals outside 17 to
// 23 give 0. The bar is 33 at an average of 19 and 67 at 21, and 0 at 17 or below.
TEST_F(HandTotals, TheAveragePanelShowsTheAverageOnItsBar) {
  struct Case {
    std::vector<int32_t> hands;
    float average;
    int16_t bar;
  };
  const Case cases[] = {
      {{17, 19, 21}, 19, 33}, {{20, 23}, 10, 0}, {{21, 22}, 21, 67}, {{16, 24}, 0, 0}, {{}, 0, 0}, {{17}, 17, 0},
  };
  for (const Case& c : cases) {
    auto* panel = host.Place<TreshAveragePanel>("panel", 0, 0);
    panel->ReadProperties(forms::PropertyBag());
    for (int32_t h : c.hands) panel->aHandOfHappened(static_cast<OccuranceValuePossibilities>(h));
    panel->DisplayEndingTotalBar();
    EXPECT_FLOAT_EQ(panel->Average(), c.average);
    EXPECT_EQ(panel->Bar().FloodPercent(), c.bar);
    EXPECT_EQ(panel->Bar().FloodType(), forms::Panel3D::kFloodLeftToRight);
    EXPECT_FALSE(panel->Bar().FloodShowPct());
    delete panel;
  }
}

// Columns 17 to 23 are labelled by total. Unlike a lone column, the panel's column 23 weighs 0, in
// line with the average, where 23 adds nothing.
TEST_F(HandTotals, TheAveragePanelLabelsItsColumnsAndAnswersTheirTotals) {
  auto* panel = host.Place<TreshAveragePanel>("panel", 0, 0);
  panel->ReadProperties(forms::PropertyBag());
  const char* labels[] = {"17", "18", "19", "20", "21", "BJ", "XX"};
  for (int16_t t = 17; t <= 23; ++t)
    EXPECT_EQ(Child<forms::Label>(panel->Column(t), "labelNumericDisplay").Caption(), labels[t - 17]);
  EXPECT_EQ(panel->Column(22).DataValue(), 21);
  EXPECT_EQ(panel->Column(23).DataValue(), 0);
  // A hard 18 bumps column 18 only. The panel answers by total for 17 to 23, and 16, outside its
  // columns, raises 340.
  panel->aHandOfHappened(OccuranceValuePossibilities::aHard18Occured);
  EXPECT_EQ(panel->Column(18).OccuranceCount(), 1);
  EXPECT_EQ(panel->HandOccurances(19), 19);
  EXPECT_EQ(panel->HandOccuranceValue(23), 23);
  EXPECT_EQ(ErrorOf([&] { panel->HandOccurances(16); }), 340);

  QSignalSpy clicked(panel, &TreshAveragePanel::PanelWasClicked);
  host.show();
  // The columns let clicks through to the panel under them.
  EXPECT_TRUE(panel->Column(20).testAttribute(Qt::WA_TransparentForMouseEvents));
  // The click is aimed at the bar 4 pixels in from its lower left corner. It must reach the panel
  // as exactly one PanelWasClicked.
  QTest::mouseClick(&panel->Bar(), Qt::LeftButton, {}, QPoint(4, panel->Bar().height() - 4));
  EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
