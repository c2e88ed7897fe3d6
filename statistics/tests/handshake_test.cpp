/*
 * Tests the statistics handshake and small math helpers. StatsEnableability holds independent
 * on/off flags. StatsObject stores request settings and a finished flag:
 * IndicateStatisticsAreFinished sets the flag, and WaitForStatisticsToFinish pumps events until it
 * is set, then clears it. MiniMathRoutines gives increments that stop at the largest value and an
 * add that raises error 6 on overflow.
 */
#include <gtest/gtest.h>

#include <climits>

#include "MiniMathRoutines.h"
#include "lumarick/StatsEnableability.h"
#include "lumarick/StatsObject.h"
#include "rt/pump.h"
#include "testsupport.h"

using namespace lumarick;
using rt::testing::ErrorOf;

namespace {
// Installs an event pump for one test and takes it away again.
struct PumpGuard {
  // The installed pump runs each time pending events are processed, so a test can act as the
  // answering side.
  explicit PumpGuard(std::function<void()> pump) { rt::SetEventPump(std::move(pump)); }
  // Removing the pump keeps one test's callback from reaching the next test.
  ~PumpGuard() { rt::SetEventPump(nullptr); }
};
}  // namespace

TEST(StatsEnableability, EveryFlagStartsFalseAndStandsAlone) {
  using Get = bool (StatsEnableability::*)() const;
  using Set = void (StatsEnableability::*)(bool);
  // Getter and setter overloads are paired by member pointer, so every flag goes through the same
  // checks.
  const std::vector<std::pair<Get, Set>> flags = {
      {&StatsEnableability::BSViolations, &StatsEnableability::BSViolations},
      {&StatsEnableability::CardTrackStats, &StatsEnableability::CardTrackStats},
      {&StatsEnableability::ClumpStats, &StatsEnableability::ClumpStats},
      {&StatsEnableability::CountingStats, &StatsEnableability::CountingStats},
      {&StatsEnableability::DealerStats, &StatsEnableability::DealerStats},
      {&StatsEnableability::GraphCardCounts, &StatsEnableability::GraphCardCounts},
      {&StatsEnableability::QuorlStats, &StatsEnableability::QuorlStats},
      {&StatsEnableability::PatStats, &StatsEnableability::PatStats},
      {&StatsEnableability::ProgressionStats, &StatsEnableability::ProgressionStats},
      {&StatsEnableability::StiffStats, &StatsEnableability::StiffStats},
      {&StatsEnableability::StreakStats, &StatsEnableability::StreakStats},
      {&StatsEnableability::TableStats, &StatsEnableability::TableStats},
  };
  for (size_t i = 0; i < flags.size(); ++i) {
    StatsEnableability e;
    for (auto [get, set] : flags) EXPECT_FALSE((e.*get)());
    (e.*flags[i].second)(true);
    // Only the flag just set reads true.
    for (size_t k = 0; k < flags.size(); ++k) EXPECT_EQ((e.*flags[k].first)(), k == i) << i << " " << k;
    (e.*flags[i].second)(false);
    EXPECT_FALSE((e.*flags[i].first)());
  }
}

TEST(StatsObject, FieldsKeepWhatWasStored) {
  StatsObject s;
  EXPECT_FALSE(s.StatisticsAreFinished());
  EXPECT_FALSE(s.WaitingForStatistics());
  EXPECT_EQ(s.StatisticsRequest(), 0);
  s.StatisticsRequest(3);
  s.TableStatisticsType(-4);
  s.PlayerStatisticsType(5);
  s.StatSeatNo(8);
  s.BreakAnalysis(2);
  s.WaitingForStatistics(true);
  EXPECT_EQ(s.StatisticsRequest(), 3);
  EXPECT_EQ(s.TableStatisticsType(), -4);
  EXPECT_EQ(s.PlayerStatisticsType(), 5);
  EXPECT_EQ(s.StatSeatNo(), 8);
  EXPECT_EQ(s.BreakAnalysis(), 2);
  EXPECT_TRUE(s.WaitingForStatistics());
}

TEST(StatsObject, AnIndicationBeforeTheWaitReleasesItAtOnce) {
  StatsObject s;
  s.IndicateStatisticsAreFinished();
  EXPECT_TRUE(s.StatisticsAreFinished());
  const int64_t pumped = rt::DoEventsCount();
  // The flag was already set, so the wait returns at once and clears it for the next wait.
  s.WaitForStatisticsToFinish();
  EXPECT_EQ(rt::DoEventsCount(), pumped);  // no yield at all
  EXPECT_FALSE(s.StatisticsAreFinished());
}

TEST(StatsObject, OneIndicationReleasesOneWaitAndAQueuedEventTheNext) {
  StatsObject s;
  int pumps = 0;
  // The answering side finishes on the third round of pending events.
  PumpGuard guard([&] {
    if (++pumps == 3) s.IndicateStatisticsAreFinished();
  });
  // This indication is used up by the first wait, which pumps nothing.
  s.IndicateStatisticsAreFinished();
  s.WaitForStatisticsToFinish();
  EXPECT_EQ(pumps, 0);
  s.WaitingForStatistics(true);  // plays no part in the wait
  // The second wait finds the flag clear and pumps until the third pump sets it, then clears it
  // again.
  s.WaitForStatisticsToFinish();
  EXPECT_EQ(pumps, 3);
  EXPECT_FALSE(s.StatisticsAreFinished());
}

TEST(MiniMathRoutines, GreaterAndLesser) {
  using namespace lumarick::MiniMathRoutines;
  EXPECT_EQ(GreaterInteger(-3, 2), 2);
  EXPECT_EQ(LesserInteger(-3, 2), -3);
  EXPECT_EQ(GreaterLong(INT32_MIN, INT32_MAX), INT32_MAX);
  EXPECT_EQ(LesserLong(7, 7), 7);
}

TEST(MiniMathRoutines, IncrementsStopAtTheLargestValue) {
  using namespace lumarick::MiniMathRoutines;
  int16_t i = 32766;
  // IncrementInteger stops at 32767 instead of wrapping.
  IncrementInteger(i);
  EXPECT_EQ(i, 32767);
  IncrementInteger(i);
  EXPECT_EQ(i, 32767);
  int16_t n = -1;
  IncrementInteger(n);
  EXPECT_EQ(n, 0);
  int32_t l = INT32_MAX - 1;
  IncrementLong(l);
  IncrementLong(l);
  EXPECT_EQ(l, INT32_MAX);
}

TEST(MiniMathRoutines, AddIntoRaisesOverflowAndKeepsTheTarget) {
  using namespace lumarick::MiniMathRoutines;
  int32_t target = INT32_MAX;
  // The overflowing add raises error 6 and leaves the target as it was.
  EXPECT_EQ(ErrorOf([&] { AddLongInto(1, target); }), 6);
  EXPECT_EQ(target, INT32_MAX);
  target = 5;
  AddLongInto(-7, target);
  EXPECT_EQ(target, -2);
  target = INT32_MIN;
  // An add that would go below INT32_MIN raises the same error.
  EXPECT_EQ(ErrorOf([&] { AddLongInto(-1, target); }), 6);
}
