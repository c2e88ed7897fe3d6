// The refresh timer: its interval between the spin counter and the timer, in both
// directions, and the ticks it reports.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "forms/hostwindow.h"
#include "forms/spinbutton.h"
#include "forms/timer.h"
#include "kelvadrin/SpinCounter.h"
#include "morquell/RefreshTimer.h"
#include "morquell_test_support.h"

namespace {

using namespace morquell;
using namespace morquell_test;

// Places a RefreshTimer in a shown host, so that spin-button clicks and timer ticks are delivered
// to it.
struct Refresh : ::testing::Test {
  Refresh() {
    timer = host.Place<RefreshTimer>("RefreshTimer1", 0, 0);
    host.show();
  }
  // Looks up the counter and the timer inside the RefreshTimer by their object names.
  kelvadrin::SpinCounter& Counter() { return Child<kelvadrin::SpinCounter>(*timer, "IntervalSpinCounter"); }
  forms::Timer& Ticks() { return Child<forms::Timer>(*timer, "TickTockTimer"); }
  void SpinUp() {
    // A left click near the top of the spin button counts up by one.
    QTest::mouseClick(&Child<forms::SpinButton>(Counter(), "SpinButton"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 2));
  }

  forms::HostWindow host;
  RefreshTimer* timer;
};

TEST_F(Refresh, CreationEndsWithTheCounterAtZero) {
  EXPECT_EQ(timer->RefreshValue(), 0.0f);
  EXPECT_FALSE(timer->TimerEnabled());
  EXPECT_EQ(Counter().CounterValue(), 0);
  EXPECT_EQ(Child<forms::Label>(Counter(), "labelCardsInStack").Caption(), "(000)");
  // The counter as designed: 480 twips high, the spin button meant to be on the left.
  EXPECT_EQ(Counter().Extender().Height(), 480);
  EXPECT_EQ(Counter().ControlHandedness(), kelvadrin::SpinCounterPossibilities::LeftHandSpinCounter);
  EXPECT_TRUE(Counter().Font()->Bold());
}

TEST_F(Refresh, RefreshValueGoesToTheCounterRoundedAndToTheTimerInMilliseconds) {
  timer->RefreshValue(2.5f);
  EXPECT_EQ(timer->RefreshValue(), 2.5f);
  // The counter rounds halves to the even neighbour: 2.5 shows as 2 and 3.5 as 4. The timer gets
  // seconds x 1000, so 2.5 becomes 2500.
  EXPECT_EQ(Counter().CounterValue(), 2);
  EXPECT_EQ(Ticks().Interval(), 2500);
  timer->RefreshValue(3.5f);
  EXPECT_EQ(Counter().CounterValue(), 4);
  // The longest interval the counter offers is taken; beyond it, nothing changes.
  timer->RefreshValue(999);
  EXPECT_EQ(Counter().CounterValue(), 999);
  EXPECT_EQ(Ticks().Interval(), 999000);
  // A value beyond 999 or below 0 raises InvalidPropertyValue and leaves the value and the counter
  // at 999.
  for (float bad : {999.5f, -1.0f, 40000.0f}) {
    EXPECT_EQ(ErrorOf([&] { timer->RefreshValue(bad); }), rt::err::InvalidPropertyValue) << bad;
    EXPECT_EQ(timer->RefreshValue(), 999.0f);
    EXPECT_EQ(Counter().CounterValue(), 999);
  }
}

TEST_F(Refresh, ASpinStopsTheTimerAndBecomesTheInterval) {
  // StartTimer sets the interval and enables the timer in one call.
  timer->StartTimer(10);
  EXPECT_TRUE(timer->TimerEnabled());
  EXPECT_EQ(Counter().CounterValue(), 10);
  SpinUp();
  // A spin disables the timer, and the counter's new value of 11 becomes 11,000 ms.
  EXPECT_FALSE(timer->TimerEnabled());
  EXPECT_EQ(timer->RefreshValue(), 11.0f);
  EXPECT_EQ(Ticks().Interval(), 11000);
}

TEST_F(Refresh, RunsUntilStoppedAndResumesWithTheSameInterval) {
  QSignalSpy ticks(timer, &RefreshTimer::theTimerWentOff);
  timer->StartTimer(0.01f);
  // 0.01 s becomes an interval of 10 ms.
  EXPECT_EQ(Ticks().Interval(), 10);
  QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 5000);
  timer->StopTimer();
  EXPECT_FALSE(timer->TimerEnabled());
  EXPECT_EQ(timer->RefreshValue(), 0.01f);
  ticks.clear();
  // Enabling the timer again reuses the 10 ms interval that StopTimer left in place.
  timer->TimerEnabled(true);
  EXPECT_EQ(Ticks().Interval(), 10);
  QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 5000);
  timer->StopTimer();
}

TEST_F(Refresh, StartedAt0SecondsItRaisesNothingUntilGivenAnInterval) {
  QSignalSpy ticks(timer, &RefreshTimer::theTimerWentOff);
  timer->StartTimer(0);
  EXPECT_TRUE(timer->TimerEnabled());
  // Started at 0 seconds, the timer is enabled but its interval is 0, so no tick arrives in 100
  // ms. Setting a nonzero value starts the ticks.
  EXPECT_EQ(Ticks().Interval(), 0);
  QTest::qWait(100);
  EXPECT_EQ(ticks.count(), 0);
  timer->RefreshValue(0.01f);
  QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 5000);
  timer->StopTimer();
}

}  // namespace
