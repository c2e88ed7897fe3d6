// The strategy library's spin counter: its number's rules, its layouts and its saved
// properties, driven through the spin button as a user presses it.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "forms/hostwindow.h"
#include "forms/label.h"
#include "forms/propertybag.h"
#include "forms/spinbutton.h"
#include "kelvadrin/SpinCounter.h"
#include "kelvadrin_test_support.h"
#include "rt/msgbox.h"
#include "rt/unhandled.h"

namespace {

using kelvadrin::SpinCounter;
using kelvadrin::SpinCounterPossibilities;
using kelvadrin_test::Child;

// The spy is made after InitProperties, so the values the control reports while it starts up are
// not counted.
struct SpinCounterTest : ::testing::Test {
  SpinCounterTest() {
    host.resize(200, 100);
    host.ForeColor(0x00000080u);
    host.BackColor(0x00E0FFE0u);
    spin = host.Place<SpinCounter>("SpinCounter1", 0, 0);
    spin->InitProperties();
    host.show();
    values = std::make_unique<QSignalSpy>(spin, &SpinCounter::CounterValueHasChanged);
  }
  forms::Label& Label() { return Child<forms::Label>(*spin, "labelCardsInStack"); }
  forms::SpinButton& Button() { return Child<forms::SpinButton>(*spin, "SpinButton"); }
  std::string Shown() { return Label().Caption(); }
  // Clicks 2 pixels below the spin button's top edge, which steps the counter up.
  void Up() { QTest::mouseClick(&Button(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 2)); }
  // Clicks 2 pixels above the spin button's bottom edge, which steps the counter down.
  void Down() { QTest::mouseClick(&Button(), Qt::LeftButton, Qt::NoModifier, QPoint(5, Button().height() - 2)); }
  // Drains the spy: it returns the reported values in order and clears them, so each call sees
  // only what happened since the last one.
  std::vector<int16_t> Events() {
    std::vector<int16_t> v;
    for (auto& args : *values) v.push_back(args[0].value<int16_t>());
    values->clear();
    return v;
  }

  forms::HostWindow host;
  SpinCounter* spin;
  std::unique_ptr<QSignalSpy> values;
};

TEST_F(SpinCounterTest, NewControlIsItsFixedWidthWithTheLabelLeft) {
  // "(###)" stands until a number is first shown.
  EXPECT_EQ(Shown(), "(###)");
  EXPECT_EQ(spin->CounterValue(), 0);
  EXPECT_EQ(spin->MaximumLimit(), 999);
  EXPECT_EQ(spin->ControlHandedness(), SpinCounterPossibilities::RighHandSpinCounter);
  EXPECT_FALSE(spin->AllowNegNumbers());
  EXPECT_FALSE(spin->NumberWrap());
  EXPECT_EQ(spin->ForeColor(), 0x00000080u);
  EXPECT_EQ(spin->BackColor(), 0x00E0FFE0u);
  // 1500 x 360 twips before anything was loaded.
  EXPECT_EQ(spin->size(), QSize(100, 24));
  // The label and the button leave a 2-pixel gap between them: 65 + 2 + 33 = 100.
  EXPECT_EQ(Label().geometry(), QRect(0, 0, 65, 24));
  EXPECT_EQ(Button().geometry(), QRect(67, 0, 33, 24));
  auto font = spin->Font();
  EXPECT_EQ(font->Name(), "Comic Sans MS");
  EXPECT_EQ(font->Size(), 9.75f);
  EXPECT_TRUE(font->Bold());
  EXPECT_FALSE(font->Italic());
  // A host that makes it wider gets it back at its width.
  spin->Extender().Width(3000);
  // A width of 3000 twips would be 200 pixels, but the counter returns to its fixed 100.
  EXPECT_EQ(spin->width(), 100);
}

// Setting a value the counter already holds is still shown and reported. Values outside 0 to 999,
// or negatives while they are off, are dropped without an event, and negatives are shown padded to
// three digits after the sign.
TEST_F(SpinCounterTest, CounterValueTakesItsRangeAndShowsEveryTake) {
  spin->CounterValue(7);
  spin->CounterValue(7);
  EXPECT_EQ(Shown(), "(007)");
  EXPECT_EQ(Events(), (std::vector<int16_t>{7, 7}));
  spin->CounterValue(1000);
  spin->CounterValue(-3);
  EXPECT_EQ(Shown(), "(007)");
  EXPECT_EQ(Events(), std::vector<int16_t>{});
  spin->AllowNegNumbers(true);
  spin->CounterValue(-3);
  EXPECT_EQ(Shown(), "(-003)");
  EXPECT_EQ(Events(), std::vector<int16_t>{-3});
}

// Each case first sets limit 999 and allows negatives so the start value is accepted, then applies
// the case's own limit and flags.
TEST_F(SpinCounterTest, ArrowsStepByTheRules) {
  struct Case {
    const char* what;
    bool wrap, negatives;
    int16_t limit, from;
    bool up;
    int16_t to;
  };
  // Going up past the limit returns to 1 even without wrap. Going down with wrap from 1 or below
  // returns to the limit. A start above a lowered limit goes down by one but wraps to 1 going up.
  const Case cases[] = {
      {"up from 999 wraps to 1", false, false, 999, 999, true, 1},
      {"up from 0", false, false, 999, 0, true, 1},
      {"up with wrap also wraps to 1", true, false, 999, 999, true, 1},
      {"down from 0 stays", false, false, 999, 0, false, 0},
      {"down with wrap from 1", true, false, 999, 1, false, 999},
      {"down with wrap from 0", true, false, 999, 0, false, 999},
      {"down with wrap from -4", true, true, 999, -4, false, 999},
      {"down with negatives", false, true, 999, 0, false, -1},
      {"up above a lowered limit", false, false, 10, 50, true, 1},
      {"down above a lowered limit", false, false, 10, 50, false, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spin->MaximumLimit(999);
    spin->AllowNegNumbers(true);
    spin->CounterValue(c.from);
    spin->MaximumLimit(c.limit);
    spin->AllowNegNumbers(c.negatives);
    spin->NumberWrap(c.wrap);
    Events();
    c.up ? Up() : Down();
    EXPECT_EQ(spin->CounterValue(), c.to);
    // Every press is shown and reported, changed or not.
    EXPECT_EQ(Events(), std::vector<int16_t>{c.to});
  }
}

// -32768 is the lowest 16-bit value, so one step down cannot be taken. The press beeps, reports
// nothing, and raises no error that reaches the window system.
TEST_F(SpinCounterTest, DownAtTheBottomOfTheRangeBeepsAndReportsNothing) {
  spin->AllowNegNumbers(true);
  spin->CounterValue(-32768);
  Events();
  const int64_t beeps = rt::BeepCount();
  Down();
  EXPECT_EQ(spin->CounterValue(), -32768);
  EXPECT_EQ(Shown(), "(-32768)");
  EXPECT_EQ(Events(), std::vector<int16_t>{});
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
}

// 0, 1000 and -5 are refused silently: the limit stays and nothing is announced. Only an accepted
// limit announces its name, and NumberWrap never does.
TEST_F(SpinCounterTest, MaximumLimitTakesOneTo999Silently) {
  QSignalSpy announced(spin, &SpinCounter::PropertyChanged);
  for (int16_t bad : {0, 1000, -5}) spin->MaximumLimit(bad);
  EXPECT_EQ(spin->MaximumLimit(), 999);
  EXPECT_EQ(announced.count(), 0);
  spin->MaximumLimit(1);
  EXPECT_EQ(spin->MaximumLimit(), 1);
  ASSERT_EQ(announced.count(), 1);
  EXPECT_EQ(announced[0][0].toString(), "MaximumLimit");
  spin->NumberWrap(true);
  EXPECT_EQ(announced.count(), 1);
}

// An unknown handedness beeps and keeps the current one. Each case resets to right-hand first, so
// the arrangement is always made from the same starting point.
TEST_F(SpinCounterTest, HandednessArrangesInPixelsOrBeeps) {
  const int64_t beeps = rt::BeepCount();
  spin->ControlHandedness(static_cast<SpinCounterPossibilities>(5));
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_EQ(spin->ControlHandedness(), SpinCounterPossibilities::RighHandSpinCounter);

  struct Case {
    SpinCounterPossibilities hand;
    QRect label, button;
  };
  // Left and right keep the 65 + 33 split with the sides swapped. Top and bottom make both parts
  // 65 wide and split the 24-pixel height 12 and 12.
  const Case cases[] = {
      {SpinCounterPossibilities::LeftHandSpinCounter, {35, 0, 65, 24}, {0, 0, 33, 24}},
      {SpinCounterPossibilities::RighHandSpinCounter, {0, 0, 65, 24}, {67, 0, 33, 24}},
      {SpinCounterPossibilities::TopMountSpinCounter, {0, 0, 65, 12}, {0, 12, 65, 12}},
      {SpinCounterPossibilities::BottomMountSpinCounter, {0, 12, 65, 12}, {0, 0, 65, 12}},
  };
  for (const Case& c : cases) {
    spin->ControlHandedness(SpinCounterPossibilities::RighHandSpinCounter);
    spin->ControlHandedness(c.hand);
    EXPECT_EQ(spin->ControlHandedness(), c.hand);
    EXPECT_EQ(Label().geometry(), c.label) << static_cast<int>(c.hand);
    EXPECT_EQ(Button().geometry(), c.button) << static_cast<int>(c.hand);
  }
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
}

// 900 twips is 60 pixels, which the label follows. UseDefaultSize(true) restores 100 x 24 at once
// and reads back false, and ResetSizeToDefault sets the height back to 360 twips.
TEST_F(SpinCounterTest, DefaultSize) {
  spin->Extender().Height(900);
  EXPECT_EQ(Label().height(), 60);
  spin->UseDefaultSize(true);
  EXPECT_FALSE(spin->UseDefaultSize());
  EXPECT_EQ(spin->size(), QSize(100, 24));
  EXPECT_EQ(Button().height(), 24);
  spin->UseDefaultSize(false);
  spin->Extender().Height(600);
  spin->ResetSizeToDefault();
  EXPECT_EQ(spin->Extender().Height(), 360);
}

// The font stored is a copy of the given one, so later changes to the caller's object do not reach
// the label. The object returned is the label's own, so changing it does.
TEST_F(SpinCounterTest, FontSetGivesTheLabelACopyOfTheWholeFont) {
  auto given = forms::StdFont::Create("Arial", 12, false, true);
  given->Underline(true);
  given->Strikethrough(true);
  spin->Font(given);
  auto font = spin->Font();
  EXPECT_NE(font, given);
  EXPECT_TRUE(font->SameAs(*given));
  given->Size(20);  // the caller's object is not the label's
  EXPECT_EQ(spin->Font()->Size(), 12);
  font->Bold(true);  // the label's own object is
  EXPECT_TRUE(Label().Font()->Bold());
}

// A fresh counter saves only its font. Once everything is changed it saves six values, in the
// order listed, with the height in twips.
TEST_F(SpinCounterTest, SavesSixValuesAndReadsThemStraight) {
  forms::PropertyBag empty;
  spin->WriteProperties(empty);
  // Only the label's design font differs from what a bag without it loads.
  EXPECT_EQ(empty.Names(), std::vector<std::string>{"Font"});

  spin->AllowNegNumbers(true);
  spin->CounterValue(-12);
  spin->MaximumLimit(50);
  spin->ControlHandedness(SpinCounterPossibilities::LeftHandSpinCounter);
  spin->Extender().Height(480);
  spin->Font(forms::StdFont::Create("Arial", 10));
  forms::PropertyBag bag;
  spin->WriteProperties(bag);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Height", "CounterValue", "AllowNegNumbers", "MaximumLimit",
                                                   "ControlHandedness", "Font"}));

  // A second counter loads values its lets would refuse, without a check, and keeps its
  // children where the design put them; then it shows the number once.
  auto text = forms::PropertyBag::FromText(
      "CounterValue=Integer:1500\nMaximumLimit=Integer:5000\nControlHandedness=Long:1\nHeight=Single:480\n");
  auto* other = host.Place<SpinCounter>("SpinCounter2", 0, 1000);
  QSignalSpy otherValues(other, &SpinCounter::CounterValueHasChanged);
  other->ReadProperties(text);
  EXPECT_EQ(other->CounterValue(), 1500);
  EXPECT_EQ(other->MaximumLimit(), 5000);
  EXPECT_EQ(other->ControlHandedness(), SpinCounterPossibilities::LeftHandSpinCounter);
  EXPECT_EQ(Child<forms::Label>(*other, "labelCardsInStack").geometry(), QRect(0, 0, 65, 32));
  EXPECT_EQ(Child<forms::SpinButton>(*other, "SpinButton").geometry(), QRect(67, 0, 33, 32));
  EXPECT_EQ(Child<forms::Label>(*other, "labelCardsInStack").Caption(), "(1500)");
  // After loading, the number is reported once and shown as "(1500)".
  ASSERT_EQ(otherValues.count(), 1);
  EXPECT_EQ(otherValues[0][0].value<int16_t>(), 1500);
  EXPECT_EQ(other->ForeColor(), 0x00000080u);
  // The colours and font are not in the bag, so the host's own stay.
  EXPECT_EQ(other->Font()->Name(), host.Font()->Name());

  // The saved counter comes back as it was.
  auto* again = host.Place<SpinCounter>("SpinCounter3", 0, 2000);
  again->ReadProperties(forms::PropertyBag::FromText(bag.ToText()));
  EXPECT_EQ(again->CounterValue(), -12);
  EXPECT_TRUE(again->AllowNegNumbers());
  EXPECT_EQ(again->MaximumLimit(), 50);
  EXPECT_EQ(again->Extender().Height(), 480);
  EXPECT_EQ(again->Font()->Name(), "Arial");
}

// The text "many" cannot become a number, so the counter keeps 0 while the limit after it still
// loads. The label then shows the counter as "(000)".
TEST_F(SpinCounterTest, ReadingSkipsAValueThatFails) {
  spin->ReadProperties(forms::PropertyBag::FromText("CounterValue=String:many\nMaximumLimit=Integer:20\n"));
  EXPECT_EQ(spin->CounterValue(), 0);
  EXPECT_EQ(spin->MaximumLimit(), 20);
  EXPECT_EQ(Shown(), "(000)");
}

}  // namespace
