// The advice button: its options menu, blinking, and the events it passes on.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "kelvadrin/AdviceButton.h"
#include "kelvadrin_test_support.h"
#include "rt/pump.h"
#include "testsupport.h"

namespace {

using namespace kelvadrin;
using kelvadrin_test::Child;
using rt::testing::ErrorOf;

struct AdviceButtonTest : kelvadrin_test::PickListFixture {
  AdviceButtonTest() {
    // Writes playing entries for strategies -1, 0 and 1; the list events test relies on this row
    // order.
    WriteStrategyIni({{-1, "s,Seat,0 -1 "}, {0, "m,Manual Play,0 -1 "}, {1, "t,Timid Tourist,0 -1 "}}, 2);
    button = &Place<AdviceButton>("Advice1");
    host.show();
    host.activateWindow();
    QApplication::processEvents();
    // Waits logged while the fixture shows the button are cleared, so each test sees only its own.
    rt::ClearWaitLog();
  }
  forms::MenuItem& Menu(const char* name) { return Child<forms::MenuItem>(*button, name); }
  forms::MenuItem& Blink(int i) {
    auto& blink = Menu("mnuBlinkAdviceButton");
    // `at` throws for an index outside the blink submenu; the tests use items 0 to 4.
    return *blink.Items().at(static_cast<size_t>(i));
  }
  std::vector<bool> Checks() {
    std::vector<bool> out;
    for (int i = 0; i < 5; ++i) out.push_back(Blink(i).Checked());
    return out;
  }
  forms::CommandButton& Cmd() { return Child<forms::CommandButton>(*button, "cmdAdviceButton"); }
  // Builds n copies of the record that each 0.2-second BlinkTime wait on BlinkTimer leaves in the
  // log.
  static std::vector<rt::WaitRecord> Waits(size_t n) { return std::vector<rt::WaitRecord>(n, {"BlinkTimer", "BlinkTime", 0.2f}); }

  AdviceButton* button = nullptr;
};

TEST_F(AdviceButtonTest, ARightPressPopsTheOptionsMenu) {
  QTest::mousePress(&Cmd(), Qt::RightButton);
  QMenu* menu = Menu("mnuAdviceOptions").Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(Menu("mnuAdviceOptions").Caption(), "Advice &Options");
  menu->hide();
  // After the menu is hidden, a left press must not show it again: only the right button opens it.
  QTest::mouseRelease(&Cmd(), Qt::RightButton);
  QTest::mousePress(&Cmd(), Qt::LeftButton);
  EXPECT_FALSE(menu->isVisible());
  QTest::mouseRelease(&Cmd(), Qt::LeftButton);
}

TEST_F(AdviceButtonTest, BlinkItemsMoveTheOneCheckAndOnlyEveryTimeFlashes) {
  EXPECT_EQ(Checks(), std::vector<bool>(5, false));
  struct Step {
    int item;
    int flashesOnCall;
  } steps[] = {{2, 8}, {2, 8}, {4, 0}, {0, 0}};
  for (const auto& s : steps) {
    emit Blink(s.item).Click();
    std::vector<bool> expected(5, false);
    expected[static_cast<size_t>(s.item)] = true;
    EXPECT_EQ(Checks(), expected) << s.item;
    EXPECT_EQ(static_cast<int>(button->BlinkMode()), s.item);
    rt::ClearWaitLog();
    // Default is cleared first, so the check after the call shows that flashing, and only
    // flashing, sets it.
    Cmd().Default(false);
    button->BlinkIfNecessary();
    EXPECT_EQ(rt::WaitLog(), Waits(static_cast<size_t>(s.flashesOnCall))) << s.item;
    EXPECT_EQ(Cmd().Default(), s.flashesOnCall > 0);
    EXPECT_TRUE(Cmd().isVisible());
    rt::ClearWaitLog();
    // Moving focus away and back runs the same flashing, which logs the same waits as the direct
    // call.
    button->clearFocus();
    button->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(rt::WaitLog(), Waits(static_cast<size_t>(s.flashesOnCall))) << "focus, item " << s.item;
  }
}

TEST_F(AdviceButtonTest, MenuAndListEventsArePassedOn) {
  std::vector<bool> shown;
  std::vector<int> picked;
  QObject::connect(button, &AdviceButton::StrategyListBoxVisibilityChanged, [&](bool v) { shown.push_back(v); });
  QObject::connect(button, &AdviceButton::AdviceStrategySelected, [&](PlayingStrategyPossibilities n) { picked.push_back(static_cast<int>(n)); });
  emit Menu("mnuSelectStrategy").Click();
  EXPECT_EQ(shown, std::vector<bool>{true});
  auto& list = Child<StrategyList>(*button, "StrategyListBox");
  list.LoadStrategiesFromIniFile();
  Box(list).ListIndex(2);
  // Row 2 holds strategy 1, because -1 and 0 come before it, so the event carries 1.
  EXPECT_EQ(picked, std::vector<int>{1});
}

TEST_F(AdviceButtonTest, EnabledAndDefaultAreIndependentAndADisabledButtonIgnoresClicks) {
  int clicks = 0;
  QObject::connect(button, &AdviceButton::Click, [&] { ++clicks; });
  QTest::mouseClick(&Cmd(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  button->Enabled(false);
  // Disabling the button leaves its default flag set, and the next click is dropped.
  EXPECT_TRUE(button->DEFAULT());
  QTest::mouseClick(&Cmd(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  button->DEFAULT(false);
  button->Enabled(true);
  EXPECT_FALSE(button->DEFAULT());
  EXPECT_TRUE(Child<StrategyList>(*button, "StrategyListBox").isEnabled());
  // The lowest int16 value is stored and read back unchanged.
  button->WhichStrategyToUse(-32768);
  EXPECT_EQ(button->WhichStrategyToUse(), -32768);
}

TEST_F(AdviceButtonTest, BlinkTimeRefusesABadIntervalBeforeWaiting) {
  for (float bad : {-0.5f, 1000.0f}) {
    // Both values fall outside 0 to 999 seconds and fail with 380, and nothing is waited on.
    EXPECT_EQ(ErrorOf([&] { button->BlinkTime(bad); }), 380) << bad;
  }
  EXPECT_TRUE(rt::WaitLog().empty());
  float zero = 0;
  // Zero is accepted and logs a single wait of 0 seconds.
  button->BlinkTime(zero);
  EXPECT_EQ(rt::WaitLog(), (std::vector<rt::WaitRecord>{{"BlinkTimer", "BlinkTime", 0}}));
}

TEST_F(AdviceButtonTest, ItsPartsTakeItsWidth) {
  forms::Extender(*button).Width(3000);
  // The command button and the list both follow the new width to within 15, and the button sits 30
  // in from the left.
  EXPECT_NEAR(forms::Extender(Cmd()).Width(), 3000, 15);
  EXPECT_NEAR(forms::Extender(Child<StrategyList>(*button, "StrategyListBox")).Width(), 3000, 15);
  EXPECT_NEAR(forms::Extender(Cmd()).Left(), 30, 15);
}

}  // namespace
