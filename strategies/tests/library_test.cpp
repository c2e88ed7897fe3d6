/*
 * Checks the strategy library's shared state in detail::Lib(). It covers sizing the
 * resident-object and slot arrays from the software settings, conditional loads that share one
 * object per strategy through a user count, and unconditional loads that leave the slots alone. It
 * also checks the integer stack, which must be empty again after PlayingAdvice, and the release
 * done by TerminateStrategiesDLL. Initialize must run before any load; the test that skips it
 * expects 9.
 */
#include <gtest/gtest.h>

#include "pellarow/DLLGoodies.h"
#include "pellarow/StrategyObject.h"
#include "pellarow_test_support.h"
#include "rt/channel.h"

namespace pellarow {
namespace {

using test_support::ErrorOf;
using test_support::StrategyTest;

TEST_F(StrategyTest, ArraysAreSizedFromTheSettings) {
  struct Case {
    int16_t resident, maxPlaying;
    int32_t residentUpper, slotsUpper;
  } cases[] = {{20, 30, 55, 48}, {80, 60, 80, 60}};
  for (const Case& c : cases) {
    settings->ResidentStrategies(c.resident);
    settings->MaxPlayingStrategies(c.maxPlaying);
    Initialize();
    detail::Library& lib = detail::Lib();
    EXPECT_TRUE(lib.ArraysAreSized);
    EXPECT_EQ(lib.ResidentStrategyObjects.LBound(), 0);
    EXPECT_EQ(lib.ResidentStrategyObjects.UBound(), c.residentUpper);
    EXPECT_EQ(lib.StrategySlots.LBound(), 0);
    EXPECT_EQ(lib.StrategySlots.UBound(), c.slotsUpper);
  }
}

TEST_F(StrategyTest, ConditionalLoadsReadTheDatabaseOnce) {
  Initialize();
  StrategyObject w;
  w.StrategyID(12);
  w.StrategyTableEntry(2, 2, 2, 3000000);
  // Strategy 12 is written to the database first, so the conditional load has a record to read.
  w.OutPutSDTData();
  DLLGoodies goodies;
  Mode6Wrappers wrappers;
  // Number 0 loads nothing and reads nothing.
  goodies.ConditionallyLoadStrategy(0);
  EXPECT_EQ(detail::Lib().databaseReads, 0);
  // Before any load, strategy 12's slot points at object 0.
  EXPECT_EQ(wrappers.PlayingStrategyObject(12), nullptr);
  goodies.ConditionallyLoadStrategy(12);
  goodies.ConditionallyLoadStrategy(12);
  // The second load of 12 neither reads the database again nor raises UserCount past 1.
  EXPECT_EQ(detail::Lib().databaseReads, 1);
  EXPECT_EQ(detail::Lib().StrategySlots(12).UserCount, 1);
  EXPECT_EQ(detail::Lib().StrategySlots(12).StrategyIndex, 12);
  auto loaded = wrappers.PlayingStrategyObject(12);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->StrategyTableEntry(2, 2, 2), 3000000);
  EXPECT_EQ(loaded->Record().PlayingStrategyIs, 12);
  // The load leaves channel 1 closed.
  EXPECT_FALSE(rt::IsOpen(1));
  // An unconditional load leaves the slots alone.
  EXPECT_EQ(goodies.LoadPlayingStrategy(5), 0);
  EXPECT_EQ(detail::Lib().StrategySlots(5).UserCount, 0);
  EXPECT_EQ(wrappers.PlayingStrategyObject(5), nullptr);  // slot 5 still points at object 0
  EXPECT_NE(detail::Lib().ResidentStrategyObjects(5), nullptr);
  // Record 0 does not exist: the database refuses it.
  EXPECT_EQ(ErrorOf([&] { goodies.LoadPlayingStrategy(0); }), 63);
  EXPECT_EQ(wrappers.BettingStrategyObject(1), nullptr);
  wrappers.CreatePlayingStrategyObjects();
  // After CreatePlayingStrategyObjects, strategy 12 answers null again.
  EXPECT_EQ(wrappers.PlayingStrategyObject(12), nullptr);
  // 56 is one past the 55 playing strategies the fixture sets, so it raises 9.
  EXPECT_EQ(ErrorOf([&] { goodies.ConditionallyLoadStrategy(56); }), 9);
}

TEST_F(StrategyTest, LoadsBeforeSizingRaise9) {
  DLLGoodies goodies;
  goodies.HereIsAStrategiesDLL_FileSystem(fileSystem);
  // Without Initialize the arrays are unsized, and both kinds of load raise 9.
  EXPECT_EQ(ErrorOf([&] { goodies.ConditionallyLoadStrategy(3); }), 9);
  EXPECT_EQ(ErrorOf([&] { goodies.LoadPlayingStrategy(3); }), 9);
}

TEST_F(StrategyTest, PlayingAdviceRestoresTheHand) {
  Initialize();
  StrategyObject s;
  s.StrategyTableEntry(6, 5, 6, 4031012);
  s.TableEntriesRepresent(1);
  s.DoubleAny2Cards(true);
  s.HandNumber(1);
  s.HardTotal(11);
  s.NumberOfCards(2);
  s.HereIsACard(rt::Variant(int16_t{6}));
  s.HereIsACard(rt::Variant(int16_t{5}));
  s.UpCardValue(6);
  s.Card1(9);
  s.Card2(8);
  s.StrategyType(77);
  s.RunningCount(0);
  // Strategy 12 counts: at 0 the count falls below both thresholds.
  EXPECT_EQ(s.PlayingAdvice(12, 0).ToInteger(), 2);
  // A non-counting number ignores the counts.
  EXPECT_EQ(s.PlayingAdvice(0, 0).ToInteger(), 4);
  // PlayingAdvice must leave Card1, Card2 and StrategyType as they were and the integer stack
  // empty.
  EXPECT_EQ(s.Card1(), 9);
  EXPECT_EQ(s.Card2(), 8);
  EXPECT_EQ(s.StrategyType(), 77);
  EXPECT_EQ(detail::StackDepth(), 0);
  // Afterwards objects for strategies 12 and 4 are loaded.
  EXPECT_NE(Mode6Wrappers().PlayingStrategyObject(12), nullptr);
  EXPECT_NE(Mode6Wrappers().PlayingStrategyObject(4), nullptr);
}

TEST(StrategyLibrary, IntegerStack) {
  // The stack holds 100 values and the 101st raises 9; values come back last in, first out, and
  // popping an empty stack gives 0.
  for (int16_t i = 1; i <= 100; ++i) detail::Push(i);
  EXPECT_EQ(ErrorOf([] { detail::Push(101); }), 9);
  for (int16_t i = 100; i >= 1; --i) EXPECT_EQ(detail::Pop(), i);
  EXPECT_EQ(detail::Pop(), 0);
  int16_t target = 4;
  // PushAndSet saves the old value, 4, before setting 9, so a Pop gets it back.
  detail::PushAndSet(target, 9);
  EXPECT_EQ(target, 9);
  EXPECT_EQ(detail::Pop(), 4);
}

TEST_F(StrategyTest, TerminateReleasesEverything) {
  Initialize();
  DLLGoodies goodies;
  EXPECT_NE(goodies.StrategyINIFile(), nullptr);
  goodies.ConditionallyLoadStrategy(3);
  // Termination releases the INI file, the host file control and the loaded objects, and the
  // library cannot be initialised again: that raises 91.
  goodies.TerminateStrategiesDLL();
  EXPECT_EQ(goodies.StrategyINIFile(), nullptr);
  EXPECT_EQ(detail::Lib().HostFileControl, nullptr);
  EXPECT_EQ(detail::Lib().ResidentStrategyObjects(3), nullptr);
  EXPECT_EQ(ErrorOf([&] { Initialize(); }), 91);
}

TEST(StrategyLibrary, PlayFunctionsAnswerZeroAndCut33Is35) {
  EXPECT_EQ(TriPointStrategy().PlayWCBTripoint(), 0);
  EXPECT_EQ(QuorlStrategies().PlayQuorlThirdBase(), 0);
  EXPECT_EQ(static_cast<int16_t>(CuttingStrategyPossibilities::cut33Percent), 35);
  EXPECT_EQ(static_cast<int16_t>(PlayingStrategyPossibilities::KemryDovanMethod1), 49);
}

}  // namespace
}  // namespace pellarow
