/*
 * Drives the arithmetic helpers through table-driven rows: each row names a call, runs it, and
 * compares either its result or the integer it changed. Further tables check that overflowing
 * calls raise their error number and leave the target untouched, that variant arithmetic widens
 * its result type, that wrapping counters cycle in the expected order, and that the random helpers
 * make their draws in a fixed order against a scripted source. A single const MathSubs serves
 * every test, so each member used here must be callable on a const object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "ebbrith/MathSubs.h"
#include "rt/error.h"
#include "rt/random.h"
#include "testsupport.h"

using ebbrith::MathSubs;

namespace {

using rt::testing::ErrorOf;

const MathSubs m;

// Runs a member on a 16-bit target and gives the target afterwards.
template <class F>
double On16(int16_t start, F f) {
  // start is the function's own copy, so the callee changes only that copy. The changed copy is
  // returned widened to double, which lets 16-bit and 32-bit rows share one table.
  f(start);
  return start;
}
template <class F>
double On32(int32_t start, F f) {
  f(start);
  return start;
}

// The rounding, wrapping, saturating and card cases, one row each: what a member gives
// (its result, or its target after the call).
TEST(MathSubs, EdgeCases) {
  // Each row stores its call as a closure returning double, so integer, single and variant results
  // compare in one loop. HalfInteger, IDivide, the decimal shifts and ValuePlusPercent round
  // halves to the even neighbour: 7/2 gives 4 but 5/2 gives 2, and 10 plus 25% is 12.5 and gives
  // 12 while 10 plus 35% is 13.5 and gives 14. Rounded instead takes halves upward, so 2.5 gives 3
  // and -2.5 gives -2.
  struct Case {
    // The name is streamed into every failure message, so a broken row can be found.
    const char* name;
    std::function<double()> run;
    double expected;
  } cases[] = {
      {"HalfInteger 5", [] { return On16(5, [](int16_t& v) { m.HalfInteger(v); }); }, 2},
      {"HalfInteger 7", [] { return On16(7, [](int16_t& v) { m.HalfInteger(v); }); }, 4},
      {"HalfInteger -3", [] { return On16(-3, [](int16_t& v) { m.HalfInteger(v); }); }, -2},
      {"IDivide 7/2", [] { return On16(7, [](int16_t& v) { m.IDivide(v, 2); }); }, 4},
      {"IDivide 5/2", [] { return On16(5, [](int16_t& v) { m.IDivide(v, 2); }); }, 2},
      {"LDivide 100001/2", [] { return On32(100001, [](int32_t& v) { m.LDivide(v, 2); }); }, 50000},
      {"ILeftShift 12,2", [] { return On16(12, [](int16_t& v) { m.ILeftShift(v, 2); }); }, 1200},
      {"IRightShift 1250,2", [] { return On16(1250, [](int16_t& v) { m.IRightShift(v, 2); }); }, 12},
      {"IRightShift 1350,2", [] { return On16(1350, [](int16_t& v) { m.IRightShift(v, 2); }); }, 14},
      {"LLeftShift 5,6", [] { return On32(5, [](int32_t& v) { m.LLeftShift(v, 6); }); }, 5000000},
      {"LRightShift 2500000,6", [] { return On32(2500000, [](int32_t& v) { m.LRightShift(v, 6); }); }, 2},
      {"ValuePlusPercent 10,15", [] { return double(m.ValuePlusPercent(10, 15)); }, 12},
      {"ValuePlusPercent 10,25", [] { return double(m.ValuePlusPercent(10, 25)); }, 12},
      {"ValuePlusPercent 10,35", [] { return double(m.ValuePlusPercent(10, 35)); }, 14},
      {"Exponentiate 2,-1", [] { return double(m.Exponentiate(2, -1)); }, 0},
      {"Exponentiate -3,3", [] { return double(m.Exponentiate(-3, 3)); }, -27},
      {"Rounded 2.5", [] { return double(m.Rounded(2.5f)); }, 3},
      {"Rounded -2.5", [] { return double(m.Rounded(-2.5f)); }, -2},
      {"Rounded 2.49", [] { return double(m.Rounded(2.49f)); }, 2},
      {"NextHigher 2.1", [] { return double(m.NextHigher(2.1f)); }, 3},
      {"NextHigher 2.0", [] { return double(m.NextHigher(2.0f)); }, 2},
      {"NextHigher -2.5", [] { return double(m.NextHigher(-2.5f)); }, -2},
      {"Negate -32768", [] { return On16(-32768, [](int16_t& v) { m.Negate(v); }); }, -32768},
      {"Negate 5", [] { return On16(5, [](int16_t& v) { m.Negate(v); }); }, -5},
      {"Increment 32767", [] { return On16(32767, [](int16_t& v) { m.Increment(v); }); }, 32767},
      {"IncrementToMaxInteger 32767", [] { return On16(32767, [](int16_t& v) { m.IncrementToMaxInteger(v); }); }, 32767},
      {"MakeThisEven 32767", [] { int16_t v = 32767; return double(m.MakeThisEven(v)); }, 32767},
      {"MakeThisEven 3", [] { int16_t v = 3; return double(m.MakeThisEven(v)); }, 4},
      {"MakeThisEven -3", [] { int16_t v = -3; return double(m.MakeThisEven(v)); }, -2},
      {"DecrementABS 0", [] { return On16(0, [](int16_t& v) { m.DecrementABS(v); }); }, -1},
      {"DecrementABS -5", [] { return On16(-5, [](int16_t& v) { m.DecrementABS(v); }); }, -4},
      {"DecrementABS 5", [] { return On16(5, [](int16_t& v) { m.DecrementABS(v); }); }, 4},
      {"DecrementToZero 0", [] { return On16(0, [](int16_t& v) { m.DecrementToZero(v); }); }, 0},
      {"DecrementToZero -5", [] { return On16(-5, [](int16_t& v) { m.DecrementToZero(v); }); }, 0},
      {"LDecrementToZero 100000", [] { return On32(100000, [](int32_t& v) { m.LDecrementToZero(v); }); }, 99999},
      {"LDecrementToZero 0", [] { return On32(0, [](int32_t& v) { m.LDecrementToZero(v); }); }, 0},
      {"IncrementToMaximum at limit", [] { return On16(9, [](int16_t& v) { m.IncrementToMaximum(v, 9); }); }, 9},
      {"SetMaxValue", [] { return On16(12, [](int16_t& v) { m.SetMaxValue(v, 10); }); }, 10},
      {"AddToMaximum past the limit", [] { return On16(8, [](int16_t& v) { m.AddToMaximum(3, v, 10); }); }, 8},
      {"AddToMaximum to the limit", [] { return On16(7, [](int16_t& v) { m.AddToMaximum(3, v, 10); }); }, 10},
      {"IncrementToLimit 32767,5", [] { return On16(32767, [](int16_t& v) { m.IncrementToLimit(v, 5); }); }, 32767},
      {"IncrementToLimit 5,5", [] { return On16(5, [](int16_t& v) { m.IncrementToLimit(v, 5); }); }, 1},
      {"IncrementToLimit 7,5", [] { return On16(7, [](int16_t& v) { m.IncrementToLimit(v, 5); }); }, 1},
      {"ZincrementToLimit 5,5", [] { return On16(5, [](int16_t& v) { m.ZincrementToLimit(v, 5); }); }, 0},
      {"ZdecrementToLimit 1,5", [] { return On16(1, [](int16_t& v) { m.ZdecrementToLimit(v, 5); }); }, 5},
      {"retZdecrementToLimit 1,5", [] { int16_t v = 1; return double(m.retZdecrementToLimit(v, 5)); }, 0},
      {"retZdecrementToLimit 0,5", [] { int16_t v = 0; return double(m.retZdecrementToLimit(v, 5)); }, 5},
      {"retZincrementToLimit 5,5", [] { int16_t v = 5; return double(m.retZincrementToLimit(v, 5)); }, 0},
      {"IncrementToBottomLimit", [] { return On16(5, [](int16_t& v) { m.IncrementToBottomLimit(v, 5, 2); }); }, 2},
      {"DecrementToBottomLimit", [] { return On16(2, [](int16_t& v) { m.DecrementToBottomLimit(v, 2, 9); }); }, 9},
      {"AddToBottomLimit", [] { return On16(8, [](int16_t& v) { m.AddToBottomLimit(3, v, 10, 4); }); }, 4},
      {"SubtractToTopLimit", [] { return On16(3, [](int16_t& v) { m.SubtractToTopLimit(2, v, 2, 20); }); }, 20},
      {"LincrementToLimit", [] { return On32(70000, [](int32_t& v) { m.LincrementToLimit(v, 70000); }); }, 1},
      {"LDecrementToLimit", [] { return On32(1, [](int32_t& v) { m.LDecrementToLimit(v, 70000); }); }, 70000},
      {"LDecrementToBottomLimit", [] { return On32(3, [](int32_t& v) { m.LDecrementToBottomLimit(v, 3, 8); }); }, 8},
      {"LAddToLimit 5,8,10", [] { return On32(8, [](int32_t& v) { m.LAddToLimit(5, v, 10); }); }, 1},
      {"LAddToLimit 5,8,10,3", [] { return On32(8, [](int32_t& v) { m.LAddToLimit(5, v, 10, 3); }); }, 3},
      {"LSubtractToLimit 5,5,99", [] { return On32(5, [](int32_t& v) { m.LSubtractToLimit(5, v, 99); }); }, 99},
      {"GreaterOfTheTwo 4,4", [] { return double(m.GreaterOfTheTwo(4, 4)); }, 4},
      {"LesserOfTheTwo 4,4", [] { return double(m.LesserOfTheTwo(4, 4)); }, 4},
      {"GreaterOfTheTwoLongs", [] { return double(m.GreaterOfTheTwoLongs(-70000, 70000)); }, 70000},
      {"LesserOfTheTwoBytes", [] { return double(m.LesserOfTheTwoBytes(200, 7)); }, 7},
      {"GreaterOfTheTwoBytes", [] { return double(m.GreaterOfTheTwoBytes(200, 7)); }, 200},
      {"LesserOfTheTwoSingles", [] { return double(m.LesserOfTheTwoSingles(1.5f, -2.5f)); }, -2.5},
      {"SGreaterOfTheTwo", [] { return double(m.SGreaterOfTheTwo(1.5f, -2.5f)); }, 1.5},
      {"AdjustToInBetween 12,1,10", [] { return double(m.AdjustToInBetween(12, 1, 10)); }, 10},
      {"AdjustToInBetween -3,1,10", [] { return double(m.AdjustToInBetween(-3, 1, 10)); }, 1},
      {"AdjustToInBetween 4,1,10", [] { return double(m.AdjustToInBetween(4, 1, 10)); }, 4},
      {"getFirstCardValue 1", [] { return double(m.getFirstCardValue(1)); }, 11},
      {"getFirstCardValue 2", [] { return double(m.getFirstCardValue(2)); }, 12},
      {"getFirstCardValue 3", [] { return double(m.getFirstCardValue(3)); }, 3},
      {"MakeFaceCardATen 13", [] { return On16(13, [](int16_t& v) { m.MakeFaceCardATen(v); }); }, 10},
      {"OppositeOf 0", [] { return double(m.OppositeOf(0)); }, -1},
      {"OppositeOf -1", [] { return double(m.OppositeOf(-1)); }, 0},
      {"OppositeOf 5", [] { return double(m.OppositeOf(5)); }, 0},
      {"getReverse 0", [] { int16_t v = 0; return double(m.getReverse(v)); }, -1},
      {"LIsOdd -3", [] { return double(m.LIsOdd(-3)); }, -1},
      {"LIsEven -4", [] { return double(m.LIsEven(-4)); }, -1},
      {"LIsEven -3", [] { return double(m.LIsEven(-3)); }, 0},
      {"IsEven -4", [] { return double(m.IsEven(-4)); }, 1},
      {"IsOdd -3", [] { return double(m.IsOdd(-3)); }, 1},
      {"PercentValueOf 50", [] { return double(m.PercentValueOf(50)); }, 0.5},
      {"PercentValueOf 0", [] { return double(m.PercentValueOf(0)); }, 0},
      {"PercentValueOf -10", [] { return double(m.PercentValueOf(-10)); }, 0},
      {"PercentOfIncrease 100,125",
       [] { return double(m.PercentOfIncrease(rt::Variant(int16_t{100}), rt::Variant(int16_t{125}))); }, 0.25},
      {"Radians 180", [] { return m.Radians(180).ToDouble(); }, 3.1415926537},
      {"ESummation 1,4", [] { return double(m.ESummation(1, 4)); }, 10},
      {"ESummation 5,4", [] { return double(m.ESummation(5, 4)); }, 0},
      {"ESummation -3,3", [] { return double(m.ESummation(-3, 3)); }, 0},
      {"MaxInteger", [] { return double(m.MaxInteger()); }, 32767},
  };
  // The saturating rows never raise. Negate leaves -32768, and Increment, IncrementToMaxInteger
  // and MakeThisEven leave 32767. IncrementToLimit leaves 32767 rather than wrapping it.
  // AddToMaximum keeps the target when the sum would pass the limit: 8 plus 3 against 10 stays 8,
  // while 7 plus 3 reaches 10.
  for (auto& c : cases) {
    double got = 0;
    // ASSERT ends the test at the first row that raises, since got would then hold no result.
    ASSERT_EQ(ErrorOf([&] { got = c.run(); }), 0) << c.name;
    // The truth rows show two conventions: LIsOdd and LIsEven give -1 for true, while IsEven and
    // IsOdd give 1.
    EXPECT_DOUBLE_EQ(got, c.expected) << c.name;
  }
}

// Every failing row raises its error and leaves the target as it was.
TEST(MathSubs, FailuresLeaveTheTarget) {
  // Each row starts the target at a value where the call raises, and the loop then checks that the
  // target still holds its start.
  struct Case {
    const char* name;
    int16_t start;
    std::function<void(int16_t&)> run;
    int32_t error;
  } cases[] = {
      {"IncrementAndGet 32767", 32767, [](int16_t& v) { m.IncrementAndGet(v); }, 6},
      {"retIncrement 32767", 32767, [](int16_t& v) { m.retIncrement(v); }, 6},
      {"getAndIncrement 32767", 32767, [](int16_t& v) { m.getAndIncrement(v); }, 6},
      {"Add", 32767, [](int16_t& v) { m.Add(1, v); }, 6},
      {"Subtract", -32768, [](int16_t& v) { m.Subtract(1, v); }, 6},
      {"Decrement", -32768, [](int16_t& v) { m.Decrement(v); }, 6},
      {"DecrementToZero", -32768, [](int16_t& v) { m.DecrementToZero(v); }, 6},
      {"AddToMaximum, sum not kept", 32767, [](int16_t& v) { m.AddToMaximum(1, v, 10); }, 6},
      {"IncrementToLimitAndGet", 32767, [](int16_t& v) { m.IncrementToLimitAndGet(v, 5); }, 6},
      {"ZincrementToLimit", 32767, [](int16_t& v) { m.ZincrementToLimit(v, 32767); }, 6},
      {"DecrementToLimit", -32768, [](int16_t& v) { m.DecrementToLimit(v, 5); }, 6},
      {"IncrementAndNegate magnitude", -32768, [](int16_t& v) { m.IncrementAndNegate(v, 5); }, 6},
      {"IncrementAndSetMaximum step", -32768, [](int16_t& v) { int16_t mx = 0; m.IncrementAndSetMaximum(v, mx); }, 6},
      {"IncrementAndSetMaximum magnitude", 4,
       [](int16_t& v) {
         // mx starts at -32768, whose magnitude cannot be formed in 16 bits. The catch checks that
         // mx is unchanged and then rethrows, so ErrorOf still sees the error.
         int16_t mx = -32768;
         try {
           m.IncrementAndSetMaximum(v, mx);
         } catch (...) {
           EXPECT_EQ(mx, -32768);
           throw;
         }
       },
       6},
      {"IDivide by 0", 1, [](int16_t& v) { m.IDivide(v, 0); }, 11},
      {"IDivide 0 by 0", 0, [](int16_t& v) { m.IDivide(v, 0); }, 6},
      {"IDivide out of range", -32768, [](int16_t& v) { m.IDivide(v, -1); }, 6},
      {"ILeftShift", 400, [](int16_t& v) { m.ILeftShift(v, 2); }, 6},
      {"ILeftShift huge power", 1, [](int16_t& v) { m.ILeftShift(v, 400); }, 6},
      {"retDecrementToLimit text limit", 1, [](int16_t& v) { m.retDecrementToLimit(v, rt::Variant("many")); }, 13},
      {"retIncrementToLimit text limit", 1, [](int16_t& v) { m.retIncrementToLimit(v, rt::Variant("many")); }, 13},
      {"retDecrementToLimit limit too big", 1,
       [](int16_t& v) { m.retDecrementToLimit(v, rt::Variant(int32_t{40000})); }, 6},
  };
  // IDivide gives 11 for 1 divided by 0, but 6 for 0 divided by 0 and for -32768 divided by -1.
  // AddToMaximum raises when the sum itself overflows, even though a sum past the limit would
  // otherwise only be ignored. The variant-limit members give 13 for a text that is not a number
  // and 6 for a limit of 40000.
  for (auto& c : cases) {
    int16_t v = c.start;
    EXPECT_EQ(ErrorOf([&] { c.run(v); }), c.error) << c.name;
    // v is passed by reference, so this catches any write that happened before the raise.
    EXPECT_EQ(v, c.start) << c.name;
  }

  // 16384 doubled is 32768, one past the 16-bit top. 2 to the 15th and the sum of 1 to 300 (45150)
  // overflow the same way. 0 to a negative power gives 6 rather than 11.
  EXPECT_EQ(ErrorOf([] { m.IDoubleTheValue(16384); }), 6);
  EXPECT_EQ(ErrorOf([] { m.ValuePlusPercent(200, 200); }), 6);  // 40000 does not fit 16 bits
  EXPECT_EQ(ErrorOf([] { m.Exponentiate(2, 15); }), 6);
  EXPECT_EQ(ErrorOf([] { m.Exponentiate(0, -1); }), 6);
  EXPECT_EQ(ErrorOf([] { m.Rounded(32767.5f); }), 6);
  EXPECT_EQ(ErrorOf([] { m.NextHigher(32767.5f); }), 6);
  EXPECT_EQ(ErrorOf([] { m.ESummation(1, 300); }), 6);
  // Four failing calls run on INT32_MAX in a row, and the single check after them shows that none
  // of them changed l.
  int32_t l = INT32_MAX;
  EXPECT_EQ(ErrorOf([&] { m.LongAdd(1, l); }), 6);
  EXPECT_EQ(ErrorOf([&] { m.Lincrement(l); }), 6);
  EXPECT_EQ(ErrorOf([&] { m.LAddToMaximum(1, l, 5); }), 6);
  EXPECT_EQ(ErrorOf([&] { m.LLeftShift(l, 1); }), 6);
  EXPECT_EQ(l, INT32_MAX);
  int32_t n = 5;
  EXPECT_EQ(ErrorOf([&] { m.LDivide(n, 0); }), 11);
  EXPECT_EQ(n, 5);
}

// The twins and the plain 32-bit steps: each gives its row's value, and at the edge of
// its type raises 6 and keeps the target.
TEST(MathSubs, TwinsAndLongStepsFollowTheirRows) {
  // Each row runs twice: from start it must succeed and give expected, then from edge it must
  // raise 6 and leave the copy e as it was. The amount comes first and the target second, so
  // LSubtract(80000, v) on 70000 gives -10000.
  struct Case {
    const char* name;
    int32_t start;
    std::function<int32_t(int32_t&)> run;  // the member's result, or the target after it
    int32_t expected;
    int32_t edge;  // a start at which the same call overflows
  } cases[] = {
      {"Ladd", 70000, [](int32_t& v) { m.Ladd(-80000, v); return v; }, -10000, INT32_MIN},
      {"LSubtract", 70000, [](int32_t& v) { m.LSubtract(80000, v); return v; }, -10000, INT32_MIN},
      {"ILadd", 70000, [](int32_t& v) { m.ILadd(-5, v); return v; }, 69995, INT32_MIN},
      {"LongSubtract", -70000, [](int32_t& v) { m.LongSubtract(5, v); return v; }, -70005, INT32_MIN},
      {"LDecrement", -70000, [](int32_t& v) { m.LDecrement(v); return v; }, -70001, INT32_MIN},
      {"LincrementAndGet", 70000, [](int32_t& v) { return m.LincrementAndGet(v) == v ? v : -1; }, 70001, INT32_MAX},
  };
  // The LincrementAndGet row returns -1 unless the returned value equals the new target, so one
  // number checks both.
  for (auto& c : cases) {
    int32_t v = c.start;
    int32_t got = 0;
    ASSERT_EQ(ErrorOf([&] { got = c.run(v); }), 0) << c.name;
    EXPECT_EQ(got, c.expected) << c.name;
    int32_t e = c.edge;
    EXPECT_EQ(ErrorOf([&] { c.run(e); }), 6) << c.name;
    EXPECT_EQ(e, c.edge) << c.name;
  }

  int16_t r = 5;
  EXPECT_EQ(m.retDecrement(r), 4);
  EXPECT_EQ(r, 4);
  r = -32768;
  EXPECT_EQ(ErrorOf([&] { m.retDecrement(r); }), 6);
  EXPECT_EQ(r, -32768);

  // Reverse maps 0 to -1 and the other shown values to 0, so 7 becomes 0, not -8.
  int16_t flag = 0;
  m.Reverse(flag);
  EXPECT_EQ(flag, -1);
  m.Reverse(flag);
  EXPECT_EQ(flag, 0);
  flag = 7;
  m.Reverse(flag);
  EXPECT_EQ(flag, 0);

  float a = 1.25f;
  m.Madd(2.5f, a);
  EXPECT_EQ(a, 3.75f);
  m.ISadd(-4, a);
  EXPECT_EQ(a, -0.25f);
  float big = 3e38f;
  // Adding 3e38 to 3e38 passes the single range, so Madd raises and big keeps its value.
  EXPECT_EQ(ErrorOf([&] { m.Madd(3e38f, big); }), 6);
  EXPECT_EQ(big, 3e38f);

  EXPECT_EQ(m.GreaterOfTheTwoSingles(-1.5f, -2.5f), -1.5f);
  EXPECT_EQ(m.GreaterOfTheTwoSingles(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(m.LesserOfTheTwoLongs(-70000, 70000), -70000);
  EXPECT_EQ(m.LesserOfTheTwoLongs(70000, 70000), 70000);
}

// Single arithmetic is checked against the float range. Doubling or adding 3e38 raises 6, and so
// does multiplying it by -2 on the negative side. Adding INT32_MAX (about 2.1e9) vanishes below
// the precision of 3e38 and raises nothing.
TEST(MathSubs, SingleArithmeticIsCheckedAgainstTheSingleRange) {
  float t = 3e38f;
  EXPECT_EQ(ErrorOf([&] { m.SAdd(3e38f, t); }), 6);
  EXPECT_EQ(ErrorOf([&] { m.SMultiply(2, t); }), 6);
  EXPECT_EQ(ErrorOf([&] { m.SMultiplyS(-2.0f, t); }), 6);
  EXPECT_EQ(ErrorOf([&] { m.LMadd(INT32_MAX, t); }), 0);  // small beside 3e38
  t = 3e38f;
  EXPECT_EQ(ErrorOf([&] { m.DoubleTheValue(t); }), 6);
  EXPECT_EQ(t, 3e38f);

  float a = 1.5f;
  m.SAdd(2.25f, a);
  EXPECT_EQ(a, 3.75f);
  m.IMadd(-4, a);
  EXPECT_EQ(a, -0.25f);
  m.SSubtractS(0.75f, a);
  EXPECT_EQ(a, -1.0f);
  // The amount comes first here too: -1 minus -1 gives 0.
  m.MoneySubtract(-1.0f, a);
  EXPECT_EQ(a, 0.0f);
  m.SIncrement(a);
  m.SIncrement(a);
  m.SDecrement(a);
  EXPECT_EQ(a, 1.0f);
  m.HalfSingle(a);
  EXPECT_EQ(a, 0.5f);
  // The sum is formed in double and only then stored as a single: 2^24 + 1 has no single,
  // so adding it to 0.5 in singles would give 2^24; in double it rounds to 2^24 + 2.
  float half = 0.5f;
  m.LMadd(16777217, half);
  EXPECT_EQ(half, 16777218.0f);

  float v1 = 4.0f, v2 = 9.0f;
  // ShiftValues returns the old first value, moves the second value into the first and zeroes the
  // second.
  EXPECT_EQ(m.ShiftValues(v1, v2), 4.0f);
  EXPECT_EQ(v1, 9.0f);
  EXPECT_EQ(v2, 0.0f);
}

// Variant results change type to hold the answer. 7 divided by 2 gives a Double 3.5, 200 times 300
// becomes a Long 60000 because it passes 32767, and 20 times 3 stays an Integer.
TEST(MathSubs, VariantArithmeticWidensInsteadOfOverflowing) {
  rt::Variant v(int16_t{7});
  m.Divide(v, 2);
  EXPECT_EQ(v.Type(), rt::VarType::Double);
  EXPECT_EQ(v.ToDouble(), 3.5);

  rt::Variant z(int16_t{7});
  EXPECT_EQ(ErrorOf([&] { m.Divide(z, 0); }), 11);
  rt::Variant zz(int16_t{0});
  // As with IDivide, 0 divided by 0 gives 6 while 7 divided by 0 gives 11, and z keeps 7 after its
  // failure.
  EXPECT_EQ(ErrorOf([&] { m.Divide(zz, 0); }), 6);
  EXPECT_EQ(z.ToInteger(), 7);

  rt::Variant p(int16_t{200});
  m.Multiply(300, p);
  EXPECT_EQ(p.Type(), rt::VarType::Long);
  EXPECT_EQ(p.ToLong(), 60000);
  rt::Variant q(int16_t{20});
  m.Multiply(3, q);
  EXPECT_EQ(q.Type(), rt::VarType::Integer);
  EXPECT_EQ(q.ToInteger(), 60);
  rt::Variant text("abc");
  EXPECT_EQ(ErrorOf([&] { m.Multiply(3, text); }), 13);

  EXPECT_EQ(ErrorOf([] { m.PercentOfIncrease(rt::Variant(int16_t{0}), rt::Variant(int16_t{5})); }), 11);
  EXPECT_EQ(ErrorOf([] { m.PercentOfIncrease(rt::Variant("x"), rt::Variant(int16_t{5})); }), 13);

  rt::Variant r = m.RaiseTo(3, 4);
  EXPECT_EQ(r.Type(), rt::VarType::Integer);
  EXPECT_EQ(r.ToInteger(), 81);
  EXPECT_EQ(m.Radians(90).Type(), rt::VarType::Double);

  int16_t t = 5;
  // The old value comes back as an Integer variant, while the target wraps from the limit 5 to 1.
  rt::Variant old = m.getAndIncrementToLimit(t, 5);
  EXPECT_EQ(old.Type(), rt::VarType::Integer);
  EXPECT_EQ(old.ToInteger(), 5);
  EXPECT_EQ(t, 1);

  // The variant limit compares by value, also when it is a numeric text.
  int16_t u = 4;
  // The text "5" acts as the limit 5: 4 steps to 5, then 5 wraps to 1.
  EXPECT_EQ(m.retIncrementToLimit(u, rt::Variant("5")), 5);
  EXPECT_EQ(m.retIncrementToLimit(u, rt::Variant("5")), 1);
  int16_t d = 1;
  EXPECT_EQ(m.retDecrementToLimit(d, rt::Variant(12.5)), 12);  // halves to even
  EXPECT_EQ(d, 12);
}

TEST(MathSubs, WrappingCountsRunAsDocumented) {
  // Collects the start and the value after each of n steps, so each expected list holds n + 1
  // values.
  auto run = [](std::function<void(int16_t&)> step, int16_t start, int n) {
    std::vector<int16_t> seen{start};
    int16_t v = start;
    for (int i = 0; i < n; ++i) {
      step(v);
      seen.push_back(v);
    }
    return seen;
  };
  using V = std::vector<int16_t>;
  EXPECT_EQ(run([](int16_t& v) { m.IncrementToLimit(v, 5); }, 1, 5), (V{1, 2, 3, 4, 5, 1}));
  EXPECT_EQ(run([](int16_t& v) { m.ZincrementToLimit(v, 5); }, 0, 6), (V{0, 1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(run([](int16_t& v) { m.DecrementToLimit(v, 5); }, 5, 5), (V{5, 4, 3, 2, 1, 5}));
  // ZincrementToLimit passes through 0, and retZdecrementToLimit reaches 0 before wrapping to 5.
  // ZdecrementToLimit goes from 1 straight back to 5. IncrementAndNegate climbs to the limit,
  // turns it negative and then stays there.
  EXPECT_EQ(run([](int16_t& v) { m.ZdecrementToLimit(v, 5); }, 5, 5), (V{5, 4, 3, 2, 1, 5}));
  EXPECT_EQ(run([](int16_t& v) { m.retZdecrementToLimit(v, 5); }, 5, 6), (V{5, 4, 3, 2, 1, 0, 5}));
  EXPECT_EQ(run([](int16_t& v) { m.IncrementAndNegate(v, 3); }, 1, 4), (V{1, 2, -3, -3, -3}));
}

TEST(MathSubs, MembersThatChangeTwoArguments) {
  // Between reorders its bounds in place so that lo ends up the smaller. IsBetween accepts
  // reversed bounds, includes both ends and leaves its arguments alone.
  int16_t lo = 9, hi = 1;
  EXPECT_TRUE(m.Between(5, lo, hi));
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 9);
  int16_t lo2 = 9, hi2 = 1;
  EXPECT_TRUE(m.IsBetween(5, lo2, hi2));
  EXPECT_EQ(lo2, 9);
  EXPECT_EQ(hi2, 1);
  EXPECT_TRUE(m.IsBetween(9, 9, 1));
  EXPECT_FALSE(m.IsBetween(10, 9, 1));

  // value moves one step away from zero (-4 to -5). maximum takes the new value, sign included,
  // only when its magnitude is larger (5 beside 3). A value of 0 does not move.
  int16_t value = -4, maximum = 3;
  m.IncrementAndSetMaximum(value, maximum);
  EXPECT_EQ(value, -5);
  EXPECT_EQ(maximum, -5);
  value = 2;
  m.IncrementAndSetMaximum(value, maximum);  // 3 is not beyond 5 in magnitude
  EXPECT_EQ(value, 3);
  EXPECT_EQ(maximum, -5);
  value = 0;
  m.IncrementAndSetMaximum(value, maximum);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(maximum, -5);

  // The byte climbs to 255 and stops there, and bmax follows it up.
  uint8_t b = 254, bmax = 100;
  m.BincrementAndSetMax(b, bmax);
  EXPECT_EQ(b, 255);
  EXPECT_EQ(bmax, 255);
  m.BincrementAndSetMax(b, bmax);  // stops at 255
  EXPECT_EQ(b, 255);

  // Each target saturates on its own: x steps to 32767, while y, already there, stays.
  int16_t x = 32766, y = 32767;
  m.DualIncrement(x, y);
  EXPECT_EQ(x, 32767);
  EXPECT_EQ(y, 32767);

  int16_t g = 8;
  EXPECT_EQ(m.getAndDecrement(g), 8);
  EXPECT_EQ(g, 7);
  EXPECT_EQ(m.DecrementAndGet(g), 6);
  // IDoubleTheValue returns 12 but leaves g at 6.
  EXPECT_EQ(m.IDoubleTheValue(g), 12);
  EXPECT_EQ(g, 6);
}

// Each row scripts the two draws PlusOrMinus makes: first an amount up to the spread, then a sign
// from -1 to 1. The rows fit base plus sign times amount, so 10 + (-1 * 2) gives 8, and a sign of
// 0 keeps the base. The recorded calls fix the order and arguments of the draws.
TEST(MathSubs, PlusOrMinusMakesItsTwoDrawsInOrder) {
  struct Case {
    int16_t upTo, sign, result;
  } cases[] = {{2, -1, 8}, {2, 1, 12}, {1, 0, 10}};
  using Call = rt::ScriptedRandomSource::Call;
  for (auto c : cases) {
    auto script = rt::testing::ScriptDraws("ebbrith", {c.upTo, c.sign});
    EXPECT_EQ(m.PlusOrMinus(10, 2), c.result);
    EXPECT_EQ(script->Calls(), (std::vector<Call>{{Call::UpTo, 2, 0}, {Call::Between, -1, 1}}));
  }

  // PlusOrMinusValue makes only the sign draw.
  auto script = rt::testing::ScriptDraws("ebbrith", {-1});
  EXPECT_EQ(m.PlusOrMinusValue(7), -7);
  EXPECT_EQ(script->Calls(), (std::vector<Call>{{Call::Between, -1, 1}}));

  // Script reloads the same source. Both -32768 times -1 and 32765 plus 5 pass the 16-bit top.
  script->Script({-1});
  EXPECT_EQ(ErrorOf([] { m.PlusOrMinusValue(-32768); }), 6);
  script->Script({5, 1});
  EXPECT_EQ(ErrorOf([] { m.PlusOrMinus(32765, 5); }), 6);
}

// Non-random members leave the library's random source uncreated, and PlusOrMinus creates it. The
// 200 unscripted draws must all stay within 10 plus or minus 2.
TEST(MathSubs, OnlyTheRandomMembersCreateTheSource) {
  int16_t v = 3;
  m.IncrementToLimit(v, 5);
  m.ValuePlusPercent(10, 15);
  EXPECT_FALSE(rt::LibraryRandom("ebbrith").Created());
  for (int i = 0; i < 200; ++i) {
    int16_t r = m.PlusOrMinus(10, 2);
    EXPECT_GE(r, 8);
    EXPECT_LE(r, 12);
  }
  EXPECT_TRUE(rt::LibraryRandom("ebbrith").Created());
}

}  // namespace
