// The blink wait of the decision controls taken for real, outside the zero-time mode: a
// time that rounds to 0 ms lets pending events run once and returns, and a longer one ends
// at its timer's tick.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "forms/timer.h"
#include "kelvadrin/AdviceButton.h"
#include "kelvadrin/Decision.h"
#include "kelvadrin/DecisionBAR.h"
#include "kelvadrin_test_support.h"
#include "rt/pump.h"

namespace {

using namespace kelvadrin;
using kelvadrin_test::Child;

struct BlinkWait : kelvadrin_test::PickListFixture {
  BlinkWait() { WriteStrategyIni({{-1, "s,Seat,0 -1 "}, {0, "m,Manual Play,0 -1 "}}, 1); }

  struct Outcome {
    bool watchdog = false;   // the wait did not end by itself within 5 s
    int64_t passes = 0;      // passes of pending events it let run
    bool pending = false;    // an event queued before the wait ran
  };
  // Waits `seconds` through `blink`, the zero-time mode off. A watchdog ends a wait still
  // going after 5 s by setting the control's blink timer to 1 ms, so the test fails
  // instead of hanging.
  Outcome Wait(QWidget& control, const std::function<void(float&)>& blink, float seconds) {
    Outcome out;
    QTimer dog;
    dog.setSingleShot(true);
    QObject::connect(&dog, &QTimer::timeout, [&] {
      out.watchdog = true;
      Child<forms::Timer>(control, "BlinkTimer").Interval(1);
    });
    QMetaObject::invokeMethod(&control, [&] { out.pending = true; }, Qt::QueuedConnection);
    rt::PauseTimer::SetZeroTime(false);
    dog.start(5000);
    const int64_t before = rt::DoEventsCount();
    blink(seconds);
    out.passes = rt::DoEventsCount() - before;
    rt::PauseTimer::SetZeroTime(true);
    return out;
  }
};

TEST_F(BlinkWait, ATimeThatRoundsTo0LetsEventsRunOnceAndATimeAbove0EndsAtTheTick) {
  auto& advice = Place<AdviceButton>("Advice1");
  auto& box = Place<Decision>("Decision1");
  auto& bar = Place<DecisionBAR>("DecisionBAR1");
  auto& bar2 = Place<DecisionBAR2>("DecisionBAR21");
  struct Control {
    const char* name;
    QWidget& widget;
    std::function<void(float&)> blink;
  };
  const Control controls[] = {
      {"advice button", advice, [&](float& s) { advice.BlinkTime(s); }},
      {"decision box", box, [&](float& s) { box.BlinkTime(s); }},
      {"decision tool bar", bar, [&](float& s) { bar.BlinkTime(s); }},
      {"extended decision tool bar", bar2, [&](float& s) { bar2.BlinkTime(s); }},
  };
  for (const Control& c : controls) {
    for (float zero : {0.0f, 0.0004f}) {
      const Outcome out = Wait(c.widget, c.blink, zero);
      EXPECT_FALSE(out.watchdog) << c.name << " " << zero;
      EXPECT_EQ(out.passes, 1) << c.name << " " << zero;
      EXPECT_TRUE(out.pending) << c.name << " " << zero;
    }
    const Outcome out = Wait(c.widget, c.blink, 0.002f);
    EXPECT_FALSE(out.watchdog) << c.name;
    EXPECT_GE(out.passes, 1) << c.name;
    EXPECT_TRUE(out.pending) << c.name;
  }
  EXPECT_TRUE(rt::WaitLog().empty());
}

}  // namespace
