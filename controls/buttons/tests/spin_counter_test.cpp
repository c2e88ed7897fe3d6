/*
 * Tests SpinCounter, a control whose label shows the counter in parentheses beside a spin button
 * that steps it. A fixture places it on a HostWindow with set fore and back colours, calls
 * InitProperties so it takes the host's ambient values, shows it, and spies on
 * CounterValueHasChanged. Tests check the accepted value range, step rules under wrap, negatives
 * and limit, and the order of notifications. They also cover handedness layouts and beeps,
 * twip-based sizing, saved properties and ambient changes. Sizes in twips convert to pixels at 15
 * twips per pixel, for example 720 to 48 and 1500 to 100.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "fenmorrow/SpinCounter.h"
#include "fenmorrow_test_support.h"
#include "forms/hostwindow.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/unhandled.h"
#include "screenshot.h"

namespace {

using fenmorrow::SpinCounter;
using fenmorrow::SpinCounterPossibilities;
using fenmorrow_test::Child;

struct SpinFixture : ::testing::Test {
  SpinFixture() {
    host.resize(200, 100);
    host.ForeColor(0x00000080u);
    host.BackColor(0x00E0FFE0u);
    spin = host.Place<SpinCounter>("SpinCounter1", 0, 0);
    spin->InitProperties();  // drawn new on the host
    host.show();
    // Created last, so only changes made in a test body are counted.
    values = std::make_unique<QSignalSpy>(spin, &SpinCounter::CounterValueHasChanged);
  }
  // Reads the caption of the label that displays the counter.
  std::string Shown() { return Child<forms::Label>(*spin, "labelCardsInStack").Caption(); }
  forms::SpinButton& Button() { return Child<forms::SpinButton>(*spin, "SpinButton"); }
  // Up clicks 2 pixels below the spin button's top edge, and Down clicks 2 pixels above its bottom
  // edge.
  void Up() { QTest::mouseClick(&Button(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 2)); }
  void Down() { QTest::mouseClick(&Button(), Qt::LeftButton, Qt::NoModifier, QPoint(5, Button().height() - 2)); }
  // Collects the first argument of each CounterValueHasChanged emission.
  std::vector<int16_t> Events() {
    std::vector<int16_t> v;
    for (auto& args : *values) v.push_back(args[0].value<int16_t>());
    return v;
  }

  forms::HostWindow host;
  SpinCounter* spin;
  std::unique_ptr<QSignalSpy> values;
};

TEST_F(SpinFixture, NewControl) {
  // Before any value is assigned, the label shows "(###)".
  EXPECT_EQ(Shown(), "(###)");
  EXPECT_EQ(spin->MaximumLimit(), 999);
  EXPECT_EQ(spin->ControlHandedness(), SpinCounterPossibilities::RighHandSpinCounter);
  EXPECT_EQ(spin->CounterValue(), 0);
  EXPECT_FALSE(spin->AllowNegNumbers());
  EXPECT_FALSE(spin->NumberWrap());
  // Colours from the host.
  EXPECT_EQ(spin->ForeColor(), 0x00000080u);
  EXPECT_EQ(spin->BackColor(), 0x00E0FFE0u);
  // The design places the label left and the spin button right, at the design width;
  // the first resize gave both the control's inner height.
  EXPECT_EQ(spin->width(), 100);
  // Label and button share the 48-pixel height, which is 720 twips. The label is 65 pixels wide
  // and the button is 33 pixels wide at x 66.
  EXPECT_EQ(Child<forms::Label>(*spin, "labelCardsInStack").geometry(), QRect(0, 0, 65, 48));
  EXPECT_EQ(Button().geometry(), QRect(66, 0, 33, 48));
  auto font = spin->Font();
  EXPECT_EQ(font->Name(), "Comic Sans MS");
  EXPECT_EQ(font->Size(), 9.75f);
  EXPECT_TRUE(font->Bold());
  EXPECT_TRUE(font->Italic());
}

// Each row sets AllowNegNumbers, clears the spy, then assigns a value. Without negatives the range
// is 0 to 999, the limit. A rejected value emits nothing and keeps the old caption. Values are
// zero-padded to three digits after any sign, so 42 shows "(042)" and -1 shows "(-001)". Longer
// values such as -1234 appear in full. 1000 is refused even with negatives allowed, because it
// exceeds the limit.
TEST_F(SpinFixture, CounterValueAcceptsOnlyItsRangeAndPublishesEveryChange) {
  struct Case {
    bool allowNeg;
    int16_t value;
    bool accepted;
    const char* shown;
  };
  const Case cases[] = {
      {false, 42, true, "(042)"},   {false, 999, true, "(999)"},  {false, 1000, false, "(999)"},
      {false, -1, false, "(999)"},  {false, 0, true, "(000)"},    {true, -1, true, "(-001)"},
      {true, -5, true, "(-005)"},   {true, -1234, true, "(-1234)"}, {true, 1000, false, "(-1234)"},
  };
  for (const Case& c : cases) {
    spin->AllowNegNumbers(c.allowNeg);
    values->clear();
    spin->CounterValue(c.value);
    EXPECT_EQ(values->count(), c.accepted ? 1 : 0) << c.value;
    EXPECT_EQ(Shown(), c.shown) << c.value;
    if (c.accepted) {
      EXPECT_EQ(spin->CounterValue(), c.value);
    }
  }
  // The same value twice: two events.
  values->clear();
  // No comparison with the current value is made, so assigning 7 twice emits twice.
  spin->CounterValue(7);
  spin->CounterValue(7);
  EXPECT_EQ(Events(), (std::vector<int16_t>{7, 7}));
}

// PropertyChanged fires first and its handler already sees the new caption "(012)". The value
// event comes after it.
TEST_F(SpinFixture, PublishingOrderIsCaptionNotificationEvent) {
  std::vector<std::string> order;
  QObject::connect(spin, &SpinCounter::PropertyChanged, [&](const QString& name) {
    order.push_back(name.toStdString() + " " + Shown());
  });
  QObject::connect(spin, &SpinCounter::CounterValueHasChanged, [&](int16_t v) {
    order.push_back("event " + std::to_string(v));
    v = 500;  // a handler's change of its copy changes nothing
  });
  spin->CounterValue(12);
  EXPECT_EQ(order, (std::vector<std::string>{"CounterValue (012)", "event 12"}));
  EXPECT_EQ(spin->CounterValue(), 12);
}

// Each row sets the options, assigns a start value, clears the spy and steps once. Every step
// emits exactly one event carrying the result. Stepping up at or above the limit gives 1, with
// wrap on or off. With wrap on, stepping down from any value of 1 or less gives the limit, so -3
// becomes 10 even when negatives are allowed. With wrap off, stepping down from 0 gives -1 if
// negatives are allowed and stays at 0 otherwise.
TEST_F(SpinFixture, SpinStepsFollowTheCountersMembers) {
  struct Case {
    bool wrap;
    bool allowNeg;
    int16_t max;
    int16_t start;
    bool up;
    int16_t result;
  };
  const Case cases[] = {
      {false, false, 999, 0, true, 1},    {false, false, 999, 998, true, 999},
      {false, false, 999, 999, true, 1},  // at the limit: 1, not 0, with wrap off too
      {true, false, 10, 10, true, 1},     {false, false, 999, 0, false, 0},  // stays 0, still published
      {false, false, 999, 5, false, 4},   {false, true, 999, 0, false, -1},
      {true, false, 10, 1, false, 10},    {true, false, 10, 0, false, 10},
      {true, true, 10, -3, false, 10},    {true, false, 10, 2, false, 1},
  };
  for (const Case& c : cases) {
    spin->NumberWrap(c.wrap);
    spin->AllowNegNumbers(c.allowNeg);
    spin->MaximumLimit(c.max);
    spin->CounterValue(c.start);
    values->clear();
    if (c.up) Up();
    else Down();
    EXPECT_EQ(spin->CounterValue(), c.result) << c.start << (c.up ? " up" : " down");
    EXPECT_EQ(Events(), (std::vector<int16_t>{c.result})) << c.start << (c.up ? " up" : " down");
  }
}

// 0, 1000 and -5 are refused silently: no PropertyChanged and the limit stays 999. 1 is accepted,
// as shown at the end.
TEST_F(SpinFixture, MaximumLimitRangeAndAValueAboveIt) {
  QSignalSpy changed(spin, &SpinCounter::PropertyChanged);
  spin->MaximumLimit(0);
  spin->MaximumLimit(1000);
  spin->MaximumLimit(-5);
  EXPECT_EQ(spin->MaximumLimit(), 999);
  EXPECT_EQ(changed.count(), 0);
  spin->CounterValue(50);
  spin->MaximumLimit(20);  // the value is not compared with the new limit
  EXPECT_EQ(spin->CounterValue(), 50);
  values->clear();
  // At 50 with a limit of 20, the value is already above the limit, so Up gives 1.
  Up();
  EXPECT_EQ(spin->CounterValue(), 1);
  spin->MaximumLimit(1);
  EXPECT_EQ(spin->MaximumLimit(), 1);
}

// At -32768, Down beeps once, keeps the value and caption, emits nothing and records no unhandled
// error.
TEST_F(SpinFixture, DownStepAtTheBottomOfTheRangeBeepsAndPublishesNothing) {
  spin->AllowNegNumbers(true);
  spin->CounterValue(-32768);
  values->clear();
  const int64_t beeps = rt::BeepCount();
  Down();
  EXPECT_EQ(spin->CounterValue(), -32768);
  EXPECT_EQ(Shown(), "(-32768)");
  EXPECT_EQ(values->count(), 0);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
  Up();  // the control goes on working
  EXPECT_EQ(spin->CounterValue(), -32767);
}

// Handedness values 0, 5 and -1 each cause one beep. They leave right-hand in place and raise no
// PropertyChanged.
TEST_F(SpinFixture, HandednessArrangesOrBeeps) {
  auto& label = Child<forms::Label>(*spin, "labelCardsInStack");
  QSignalSpy changed(spin, &SpinCounter::PropertyChanged);
  int64_t beeps = rt::BeepCount();
  for (int bad : {0, 5, -1}) spin->ControlHandedness(static_cast<SpinCounterPossibilities>(bad));
  EXPECT_EQ(rt::BeepCount(), beeps + 3);
  EXPECT_EQ(spin->ControlHandedness(), SpinCounterPossibilities::RighHandSpinCounter);
  EXPECT_EQ(changed.count(), 0);

  // Left-hand puts the 33-pixel button at x 0 and the label at x 35. Each valid change raises one
  // PropertyChanged naming ControlHandedness.
  spin->ControlHandedness(SpinCounterPossibilities::LeftHandSpinCounter);
  EXPECT_EQ(label.x(), 35);
  EXPECT_EQ(Button().x(), 0);
  EXPECT_EQ(Button().width(), 33);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toString(), "ControlHandedness");
  forms::testing::SaveScreenshot(*spin, "fenmorrow_SpinCounter_left");

  spin->ControlHandedness(SpinCounterPossibilities::RighHandSpinCounter);
  EXPECT_EQ(label.x(), 0);
  // The right-hand arrangement puts the button at x 67, not at the design's 66.
  EXPECT_EQ(Button().x(), 67);

  // Top and bottom mounts stack the two halves; a resize gives both the full height again.
  spin->ControlHandedness(SpinCounterPossibilities::TopMountSpinCounter);
  EXPECT_EQ(label.geometry(), QRect(0, 0, 65, 24));
  EXPECT_EQ(Button().geometry(), QRect(0, 24, 65, 24));
  spin->ControlHandedness(SpinCounterPossibilities::BottomMountSpinCounter);
  EXPECT_EQ(Button().geometry(), QRect(0, 0, 65, 24));
  EXPECT_EQ(label.geometry(), QRect(0, 24, 65, 24));
  // 600 twips is 40 pixels, and after the resize both children take that full height.
  spin->Height(600);
  EXPECT_EQ(label.height(), 40);
  EXPECT_EQ(Button().height(), 40);
  EXPECT_EQ(beeps + 3, rt::BeepCount());
}

// UseDefaultSize(false) leaves the 720-twip height. UseDefaultSize(true) resets the height to 360
// twips (24-pixel children) yet still reads back false.
TEST_F(SpinFixture, SizeHandling) {
  auto& label = Child<forms::Label>(*spin, "labelCardsInStack");
  spin->UseDefaultSize(false);
  EXPECT_EQ(spin->Height(), 720);
  spin->UseDefaultSize(true);
  EXPECT_FALSE(spin->UseDefaultSize());
  EXPECT_EQ(spin->Height(), 360);
  EXPECT_EQ(label.height(), 24);
  EXPECT_EQ(Button().height(), 24);
  // Before saved properties are loaded the design width stands.
  spin->Extender().Width(3000);
  EXPECT_EQ(spin->Width(), 1500);
}

// Only values that differ from their defaults are written. Height drops out once
// ResetSizeToDefault sets 360, and NumberWrap is never written.
TEST_F(SpinFixture, SavedPropertiesOrderDefaultsAndLoading) {
  forms::PropertyBag fresh;
  spin->WriteProperties(fresh);
  // Design height 720 and the label's own font differ from their defaults.
  EXPECT_EQ(fresh.Names(), (std::vector<std::string>{"Height", "Font"}));

  spin->CounterValue(17);
  spin->AllowNegNumbers(true);
  spin->MaximumLimit(50);
  spin->ControlHandedness(SpinCounterPossibilities::LeftHandSpinCounter);
  spin->NumberWrap(true);
  spin->ResetSizeToDefault();
  spin->Font()->Name("Arial");
  forms::PropertyBag bag;
  spin->WriteProperties(bag);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"CounterValue", "AllowNegNumbers", "MaximumLimit",
                                                   "ControlHandedness", "Font"}));
  EXPECT_EQ(bag.ReadProperty("ControlHandedness").Type(), rt::VarType::Long);

  SpinCounter loaded;
  QSignalSpy loadedValues(&loaded, &SpinCounter::CounterValueHasChanged);
  // Loading sets the values and the caption directly. It emits no value event and does not
  // rearrange the children.
  loaded.ReadProperties(bag);
  EXPECT_EQ(loadedValues.count(), 0);  // loading publishes nothing
  EXPECT_EQ(loaded.CounterValue(), 17);
  EXPECT_TRUE(loaded.AllowNegNumbers());
  EXPECT_EQ(loaded.MaximumLimit(), 50);
  EXPECT_EQ(loaded.ControlHandedness(), SpinCounterPossibilities::LeftHandSpinCounter);
  EXPECT_FALSE(loaded.NumberWrap());  // not saved
  EXPECT_EQ(loaded.Height(), 360);
  EXPECT_EQ(loaded.Font()->Name(), "Arial");
  EXPECT_EQ(Child<forms::Label>(loaded, "labelCardsInStack").Caption(), "(017)");
  // Loading does not arrange: the design places the children until handedness is set.
  EXPECT_EQ(Child<forms::Label>(loaded, "labelCardsInStack").x(), 0);
  // Every later resize forces the width to 1500 twips.
  loaded.Extender().Width(600);
  EXPECT_EQ(loaded.Width(), 1500);

  // Loading takes values straight, without the lets' checks.
  forms::PropertyBag raw;
  raw.WriteProperty("CounterValue", int16_t{5000});
  raw.WriteProperty("MaximumLimit", int16_t{4000});
  raw.WriteProperty("ControlHandedness", int32_t{9});
  SpinCounter straight;
  int64_t beeps = rt::BeepCount();
  straight.ReadProperties(raw);
  EXPECT_EQ(straight.CounterValue(), 5000);
  EXPECT_EQ(straight.MaximumLimit(), 4000);
  EXPECT_EQ(static_cast<int>(straight.ControlHandedness()), 9);
  EXPECT_EQ(rt::BeepCount(), beeps);
  EXPECT_EQ(Child<forms::Label>(straight, "labelCardsInStack").Caption(), "(5000)");
  // No font saved: the host's ambient font.
  EXPECT_EQ(straight.Font()->Name(), "MS Sans Serif");
}

// Host colour changes reach the control while it is on the host.
TEST_F(SpinFixture, AmbientChangesRecolourTheControl) {
  host.BackColor(0x00FFFFFFu);
  EXPECT_EQ(spin->BackColor(), 0x00FFFFFFu);
  host.ForeColor(0x00FF0000u);
  EXPECT_EQ(spin->ForeColor(), 0x00FF0000u);
  QSignalSpy changed(spin, &SpinCounter::PropertyChanged);
  // Assigning a font raises one PropertyChanged naming Font.
  spin->Font(forms::StdFont::Create("Arial", 12));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toString(), "Font");
  // Font() hands back the label's own font object, so setting Bold on it changes the label.
  spin->Font()->Bold(true);  // the label's own object
  EXPECT_TRUE(Child<forms::Label>(*spin, "labelCardsInStack").font().bold());
  spin->CounterValue(42);
  forms::testing::SaveScreenshot(*spin, "fenmorrow_SpinCounter");
}

}  // namespace
