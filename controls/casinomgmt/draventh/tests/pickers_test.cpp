// The number pickers: the labelled spin box with its limit, the game-number box where a
// number is stepped, typed or confirmed, and the game-number box with its scroll bar.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "draventh/DualLabelSpinBox.h"
#include "draventh/GameNoComboBox.h"
#include "draventh/GameNoSpinBox.h"
#include "fenmorrow/verticalOK.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/maskededit.h"
#include "forms/scrollbar.h"
#include "forms/spinbutton.h"
#include "formstest.h"
#include "testsupport.h"

namespace {

using namespace draventh;
using forms::testing::Child;

// Clicks the spin button's upper quarter for a step up, or its lower quarter for a step down.
void Spin(QWidget& control, bool up) {
  auto& button = Child<forms::SpinButton>(control, "spinTwiddler");
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, up ? button.height() / 4 : button.height() * 3 / 4));
}

// Collects each emitted first argument as an integer and clears the spy, so each call sees only
// the reports made since the last one.
std::vector<int32_t> Values(QSignalSpy& spy) {
  std::vector<int32_t> v;
  for (const auto& args : spy) v.push_back(args.at(0).toInt());
  spy.clear();
  return v;
}

TEST(DualLabelSpinBox, StepsWrapAtTheLimitStopAtZeroAndAlwaysReport) {
  struct Case {
    int32_t limit, value;
    bool up;
    int32_t after;
    const char* shown;
  } cases[] = {
      {5, 5, true, 1, "001"},   // past the limit: 1
      {5, 3, true, 4, "004"},
      {5, 0, false, 0, "00"},   // stops at 0, still reported ("#" shows no digit of a zero)
      {999, 7, false, 6, "006"},
      {5, 9, true, 1, "001"},   // a value above the limit goes to 1 too
  };
  // Each case gets a fresh box, with its limit and value set before the spy exists, so only the
  // single step is counted.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.up ? " up" : " down"));
    DualLabelSpinBox box;
    box.UpperLimit(c.limit);
    box.SpinValue(c.value);
    QSignalSpy changed(&box, &DualLabelSpinBox::SpinValueChanged);
    Spin(box, c.up);
    EXPECT_EQ(box.SpinValue(), c.after);
    EXPECT_EQ(Child<forms::Label>(box, "labelSpinCounter").Caption(), c.shown);
    // A step reports exactly once, even when the value does not move.
    EXPECT_EQ(Values(changed), std::vector<int32_t>{c.after});
  }
}

TEST(DualLabelSpinBox, AValueSetByTheHostShowsTwoDigitsAndReportsNothing) {
  DualLabelSpinBox box;
  EXPECT_EQ(box.UpperLimit(), 999);
  QSignalSpy changed(&box, &DualLabelSpinBox::SpinValueChanged);
  QSignalSpy props(&box, &forms::UserControl::PropertyChanged);
  // A value set by the host shows at least two digits and raises PropertyChanged, not
  // SpinValueChanged: 12 shows "12" and 7 shows "07".
  box.SpinValue(12);
  EXPECT_EQ(Child<forms::Label>(box, "labelSpinCounter").Caption(), "12");
  box.SpinValue(7);
  EXPECT_EQ(Child<forms::Label>(box, "labelSpinCounter").Caption(), "07");
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(props.count(), 2);
  box.SpinValue(12);
  // A step shows at least three digits, so 12 stepped up shows "013".
  Spin(box, true);
  EXPECT_EQ(Child<forms::Label>(box, "labelSpinCounter").Caption(), "013");
  // A new limit shows the number again and leaves it above the limit.
  box.UpperLimit(5);
  // Lowering the limit below the value does not pull the value back.
  EXPECT_EQ(box.SpinValue(), 13);
}

TEST(DualLabelSpinBox, SavedPropertiesGoThroughTheirLets) {
  DualLabelSpinBox box;
  box.LowerLabel("Rounds");
  box.UpperLabel("Every");
  box.SpinValue(4);
  box.UpperLimit(20);
  forms::PropertyBag bag;
  // All four properties are saved and then read into a second box.
  box.WriteProperties(bag);
  DualLabelSpinBox loaded;
  loaded.ReadProperties(bag);
  EXPECT_EQ(loaded.LowerLabel(), "Rounds");
  EXPECT_EQ(loaded.UpperLabel(), "Every");
  EXPECT_EQ(loaded.SpinValue(), 4);
  EXPECT_EQ(loaded.UpperLimit(), 20);
  EXPECT_EQ(Child<forms::Label>(loaded, "labelSpinCounter").Caption(), "004");  // the limit's let shows it last
  // A bag without a limit gives the stored default, 0.
  DualLabelSpinBox empty;
  empty.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(empty.UpperLimit(), 0);
}

struct GameNumber : ::testing::Test {
  GameNoSpinBox box;
  QSignalSpy changed{&box, &GameNoSpinBox::GameNumberChanged};
  // The masked edit is where the game number is shown and typed.
  forms::MaskedEdit& Edit() { return Child<forms::MaskedEdit>(box, "mskEDSpinCounter"); }
  void ClickOK() {
    // The OK control is nested, so its inner command button is the one clicked.
    QTest::mouseClick(&Child<forms::CommandButton>(Child<fenmorrow::verticalOK>(box, "OKButton"), "commandVerticalOK"),
                      Qt::LeftButton);
  }
};

TEST_F(GameNumber, StepsShowTheNumberAndReportIt) {
  Spin(box, false);  // 0 stays 0, and is reported
  EXPECT_EQ(Values(changed), std::vector<int32_t>{0});
  // A step shows at least three digits, with thousands separators for larger numbers, as set by
  // the "##,000" format.
  EXPECT_EQ(Edit().Text(), "000");
  Spin(box, true);
  Spin(box, true);
  EXPECT_EQ(Values(changed), (std::vector<int32_t>{1, 2}));
  box.GameNumberValue(1234);
  EXPECT_EQ(Edit().Text(), "1,234");
  box.GameNumberValue(7);
  EXPECT_EQ(Edit().Text(), "007");
  // Host lets show the number but report nothing.
  EXPECT_TRUE(Values(changed).empty());
  EXPECT_EQ(Edit().Format(), "##,000");
  EXPECT_EQ(Edit().PromptChar(), "_");
}

TEST_F(GameNumber, ATypedNumberIsTakenSilentlyAndOKReportsIt) {
  Edit().setFocus();
  // The edit is emptied first, so the typed "2,500" makes up its whole text.
  Edit().Text("");
  QTest::keyClicks(&Edit(), "2,500");
  QTest::keyClick(&Edit(), Qt::Key_Return);
  // Return takes the typed number silently; only the OK click reports it.
  EXPECT_EQ(box.GameNumberValue(), 2500);
  EXPECT_TRUE(Values(changed).empty());
  ClickOK();
  EXPECT_EQ(Values(changed), std::vector<int32_t>{2500});
}

TEST_F(GameNumber, TextThatIsNoNumberLeavesTheNumber) {
  box.GameNumberValue(41);
  // Empty text, prompts only, letters, an inner space and a number past 32 bits each leave 41 in
  // place.
  for (const char* text : {"", "___", "abc", "4 1", "99999999999"}) {
    SCOPED_TRACE(text);
    Edit().Text(text);
    EXPECT_EQ(box.GameNumberValue(), 41);
  }
  ClickOK();
  EXPECT_EQ(Values(changed), std::vector<int32_t>{41});
  // None of these texts left an unhandled error behind.
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
}

TEST_F(GameNumber, TheStoredNumberIsReadWithoutBeingShown) {
  forms::PropertyBag bag;
  bag.WriteProperty("UpperLabel", "Seed");
  bag.WriteProperty("GameNumberValue", int32_t{321});
  // Reading the bag sets the number and the label but writes nothing to the edit, which stays
  // empty.
  box.ReadProperties(bag);
  EXPECT_EQ(box.GameNumberValue(), 321);
  EXPECT_EQ(box.UpperLabel(), "Seed");
  EXPECT_EQ(Edit().Text(), "");
  forms::PropertyBag out;
  box.WriteProperties(out);
  // The read number is written back out under the same property name.
  EXPECT_EQ(out.ReadProperty("GameNumberValue").ToLong(), 321);
}

struct GameCombo : ::testing::Test {
  GameNoComboBox combo;
  GameNoSpinBox& Inner() { return Child<GameNoSpinBox>(combo, "GameNumber"); }
  forms::ScrollBar& Bar() { return Child<forms::ScrollBar>(combo, "scrollGameNo"); }
  // Every event in order, as "name value".
  std::vector<std::string> events;
  void SetUp() override {
    auto log = [this](const char* name) {
      return [this, name](int32_t v) { events.push_back(std::string(name) + " " + std::to_string(v)); };
    };
    QObject::connect(&combo, &GameNoComboBox::GameNumberChanged, &combo, log("GameNumberChanged"));
    QObject::connect(&combo, &GameNoComboBox::ScrollValueChanged, &combo, log("ScrollValueChanged"));
    QObject::connect(&combo, &GameNoComboBox::SpinValueChanged, &combo, log("SpinValueChanged"));
  }
};

TEST_F(GameCombo, ASpinThatMovesTheBarReportsFourTimesInOrder) {
  EXPECT_EQ(Inner().UpperLabel(), "Game No.");
  // One step up reports the spin value, then the bar follows and reports, then the game number is
  // reported twice.
  Spin(Inner(), true);
  EXPECT_EQ(events, (std::vector<std::string>{"SpinValueChanged 1", "ScrollValueChanged 1", "GameNumberChanged 1",
                                              "GameNumberChanged 1"}));
  EXPECT_EQ(Bar().Value(), 1);
}

TEST_F(GameCombo, DraggingTheBarSetsTheNumber) {
  QScrollBar& inner = Child<QScrollBar>(Bar(), "");
  inner.setSliderDown(true);
  inner.setSliderPosition(3000);
  inner.setSliderDown(false);
  EXPECT_EQ(combo.GameNumberValue(), 3000);
  ASSERT_FALSE(events.empty());
  // The reports come in pairs, a scroll report and then a game-number report, both for 3000; how
  // many pairs is not fixed.
  for (size_t i = 0; i < events.size(); i += 2) {
    EXPECT_EQ(events[i], "ScrollValueChanged 3000");
    EXPECT_EQ(events[i + 1], "GameNumberChanged 3000");
  }
  EXPECT_EQ(Child<forms::MaskedEdit>(Inner(), "mskEDSpinCounter").Text(), "3,000");
}

TEST_F(GameCombo, ANumberBeyondTheBarLeavesTheBarWhereItIs) {
  combo.GameNumberValue(32767);
  Bar().Value(500);
  events.clear();
  // Letting the same number again reports nothing, so the log holds only what the step produces.
  combo.GameNumberValue(32767);
  Spin(Inner(), true);
  // The step to 32768 reports no scroll value, and the bar keeps 500.
  EXPECT_EQ(events, (std::vector<std::string>{"SpinValueChanged 32768", "GameNumberChanged 32768"}));
  EXPECT_EQ(Bar().Value(), 500);
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
}

TEST_F(GameCombo, TheStoredNumberGoesToTheInnerBox) {
  forms::PropertyBag bag;
  bag.WriteProperty("GameNumberValue", int32_t{77});
  // The combo hands the stored number to its inner box and reports nothing.
  combo.ReadProperties(bag);
  EXPECT_EQ(Inner().GameNumberValue(), 77);
  EXPECT_TRUE(events.empty());
}

}  // namespace
