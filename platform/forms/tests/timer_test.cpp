// The forms timer and the wait on its tick.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

#include "forms/timer.h"
#include "rt/error.h"
#include "rt/pump.h"
#include "rt/unhandled.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

TEST(FormsTimer, AnIntervalOutsideZeroTo999SecondsIsRefusedAndKeepsTheOld) {
  forms::Timer t;
  t.Interval(960);
  EXPECT_EQ(ErrorOf([&] { t.Interval(-1); }), 380);
  EXPECT_EQ(ErrorOf([&] { t.Interval(forms::Timer::kMaxInterval + 1); }), 380);
  EXPECT_EQ(t.Interval(), 960);
  t.Interval(forms::Timer::kMaxInterval);
  EXPECT_EQ(t.Interval(), forms::Timer::kMaxInterval);
}

TEST(FormsTimer, InZeroTimeAWaitIsLoggedAndLetsEventsRunOnce) {
  rt::ClearWaitLog();
  bool done = false;
  auto before = rt::DoEventsCount();
  forms::Timer t;
  t.Interval(200);
  forms::WaitForTick(t, done, "BlinkTimer", "BlinkTime", 0.2);
  EXPECT_EQ(rt::DoEventsCount(), before + 1);
  EXPECT_EQ(rt::WaitLog(), (std::vector<rt::WaitRecord>{{"BlinkTimer", "BlinkTime", 0.2}}));
}

TEST(FormsTimer, OutsideZeroTimeAWaitEndsAtTheTick) {
  rt::PauseTimer::SetZeroTime(false);
  rt::ClearWaitLog();
  forms::Timer t;
  bool done = false;
  int ticks = 0;
  QObject::connect(&t, &forms::Timer::Tick, [&] { done = true, ++ticks; });
  t.Interval(1);
  t.Enabled(true);
  forms::WaitForTick(t, done, "BlinkTimer", "BlinkTime", 0.001);
  t.Enabled(false);
  rt::PauseTimer::SetZeroTime(true);
  EXPECT_TRUE(done);
  EXPECT_GE(ticks, 1);
  EXPECT_TRUE(rt::WaitLog().empty());
}

TEST(FormsTimer, OutsideZeroTimeAWaitOnATimerAt0LetsEventsRunOnceAndReturns) {
  rt::PauseTimer::SetZeroTime(false);
  rt::ClearWaitLog();
  forms::Timer t;
  bool done = false;
  QObject::connect(&t, &forms::Timer::Tick, [&] { done = true; });
  // A watchdog: a wait that does not end by itself fails the test instead of hanging it.
  bool watchdog = false;
  QTimer dog;
  dog.setSingleShot(true);
  QObject::connect(&dog, &QTimer::timeout, [&] { watchdog = done = true; });
  dog.start(5000);
  bool pending = false;
  QMetaObject::invokeMethod(&t, [&] { pending = true; }, Qt::QueuedConnection);
  t.Interval(0);
  t.Enabled(true);
  const auto before = rt::DoEventsCount();
  forms::WaitForTick(t, done, "BlinkTimer", "BlinkTime", 0.0004);
  rt::PauseTimer::SetZeroTime(true);
  EXPECT_FALSE(watchdog);
  EXPECT_EQ(rt::DoEventsCount(), before + 1);
  EXPECT_TRUE(pending);
  EXPECT_TRUE(rt::WaitLog().empty());
}

// An event during a wait changes the timer. A timer stopped or set to 0 never ticks, so the
// wait ends there without its tick; one disabled on entry that an event starts ends the
// wait at its tick.
TEST(FormsTimer, OutsideZeroTimeAWaitEndsWhenAnEventStopsItsTimerOrSetsItTo0) {
  const struct {
    const char* what;
    int32_t interval;
    bool enabled;
    std::function<void(forms::Timer&)> change;
    bool ticks;
  } cases[] = {
      {"set to 0", 60000, true, [](forms::Timer& t) { t.Interval(0); }, false},
      {"disabled", 60000, true, [](forms::Timer& t) { t.Enabled(false); }, false},
      {"enabled after a wait begun disabled", 1, false, [](forms::Timer& t) { t.Enabled(true); }, true},
  };
  for (const auto& c : cases) {
    rt::PauseTimer::SetZeroTime(false);
    rt::ClearWaitLog();
    forms::Timer t;
    bool done = false;
    int ticks = 0;
    QObject::connect(&t, &forms::Timer::Tick, [&] { done = true, ++ticks; });
    // A watchdog: a wait that does not end by itself fails the test instead of hanging it.
    bool watchdog = false;
    QTimer dog;
    dog.setSingleShot(true);
    QObject::connect(&dog, &QTimer::timeout, [&] { watchdog = done = true; });
    bool changed = false;
    QTimer event;
    event.setSingleShot(true);
    QObject::connect(&event, &QTimer::timeout, [&] { c.change(t), changed = true; });
    t.Interval(c.interval);
    t.Enabled(c.enabled);
    dog.start(5000);
    event.start(20);
    forms::WaitForTick(t, done, "BlinkTimer", "BlinkTime", c.interval / 1000.0);
    t.Enabled(false);
    rt::PauseTimer::SetZeroTime(true);
    EXPECT_FALSE(watchdog) << c.what;
    EXPECT_TRUE(changed) << c.what;
    EXPECT_EQ(ticks > 0, c.ticks) << c.what;
    EXPECT_EQ(done, c.ticks) << c.what;
    EXPECT_TRUE(rt::WaitLog().empty()) << c.what;
  }
}

// Events run for `ms` milliseconds of the clock, or until `ticks` is no longer 0.
void RunEventsFor(int ms, const int& ticks = 0) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms && ticks == 0) {
    rt::DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(FormsTimer, AtInterval0ItDoesNotTickEnabledOrNotAndTicksAgainAtAnInterval) {
  rt::PauseTimer::SetZeroTime(false);
  forms::Timer t;
  int ticks = 0;
  QObject::connect(&t, &forms::Timer::Tick, [&] { ++ticks; });
  // Enabled at 0, and a running timer set to 0.
  t.Interval(0);
  t.Enabled(true);
  RunEventsFor(50);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(t.Enabled());
  t.Interval(1);
  RunEventsFor(5000, ticks);
  ASSERT_GT(ticks, 0);
  t.Interval(0);
  ticks = 0;
  RunEventsFor(50);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(t.Interval(), 0);
  // Enabled again at 0 it stays still; given an interval it ticks without another Enabled.
  t.Enabled(false);
  t.Enabled(true);
  RunEventsFor(20);
  EXPECT_EQ(ticks, 0);
  t.Interval(1);
  RunEventsFor(5000, ticks);
  EXPECT_GT(ticks, 0);
  t.Enabled(false);
  rt::PauseTimer::SetZeroTime(true);
}

TEST(FormsTimer, AnErrorATickHandlerLetsEscapeIsReportedAndTheTimerGoesOn) {
  rt::PauseTimer::SetZeroTime(false);
  forms::Timer t;
  int ticks = 0;
  QObject::connect(&t, &forms::Timer::Tick, [&] {
    if (++ticks == 1) rt::Raise(rt::err::Overflow);
  });
  t.Interval(1);
  t.Enabled(true);
  while (ticks < 2) rt::DoEvents();
  t.Enabled(false);
  rt::PauseTimer::SetZeroTime(true);
  std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::err::Overflow);
}

}  // namespace
