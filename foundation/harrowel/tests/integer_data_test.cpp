/*
 * Tests IntegerData: its zero start and unclamped limits, the wrapping counts, overflow, division
 * and powers, the reading members and the shared integer stack. Table rows build each object with
 * With and check the value after one member. Error cases compare ErrorOf's number: 6 for overflow
 * and 11 for dividing a nonzero value by zero.
 */
#include <gtest/gtest.h>

#include <functional>

#include "harrowel/IntegerData.h"
#include "rt/error.h"
#include "testsupport.h"

using harrowel::IntegerData;

namespace {

using rt::testing::ErrorOf;

// Builds an IntegerData holding v, for the table rows.
IntegerData With(int16_t v) {
  IntegerData d;
  d.Value(v);
  return d;
}

// SetTheLimits only stores the limits: the value 20 stays above the upper limit 9, and Limit reads
// the lower limit.
TEST(IntegerData, StartsAtZeroAndLimitsNeverClamp) {
  IntegerData d;
  EXPECT_EQ(d.Value(), 0);
  EXPECT_EQ(d.Default(), 0);
  EXPECT_EQ(d.LowerLimit(), 0);
  EXPECT_EQ(d.Limit(), 0);
  EXPECT_EQ(d.UpperLimit(), 0);
  d.Value(20);
  d.SetTheLimits(3, 9);
  EXPECT_EQ(d.LowerLimit(), 3);
  EXPECT_EQ(d.Limit(), 3);
  EXPECT_EQ(d.UpperLimit(), 9);
  EXPECT_EQ(d.Value(), 20);
  // Setting Default also sets the value.
  d.Default(-4);
  EXPECT_EQ(d.Value(), -4);
}

// Every row of the wrapping-count family, as (member, argument(s), start value, result).
TEST(IntegerData, WrappingCounts) {
  using Op = std::function<void(IntegerData&)>;
  // Rows worth tracing: IncrementToLimit 5 wraps to 1 from 5 or from anything past 5;
  // DecrementToUpperLimit 5 wraps to 5 from 1 or below; IncrementToMaximum stops at 10 but leaves
  // 12 alone; DecrementABS steps toward zero except at 0, which goes to -1.
  struct Case {
    const char* name;
    Op op;
    int16_t start;
    int16_t result;
  } cases[] = {
      {"IncrementToLimit 5", [](IntegerData& d) { d.IncrementToLimit(5); }, 4, 5},
      {"IncrementToLimit 5", [](IntegerData& d) { d.IncrementToLimit(5); }, 5, 1},
      {"IncrementToLimit 5", [](IntegerData& d) { d.IncrementToLimit(5); }, 7, 1},
      {"ZincrementToLimit 3", [](IntegerData& d) { d.ZincrementToLimit(3); }, 3, 0},
      {"ZincrementToLimit 3", [](IntegerData& d) { d.ZincrementToLimit(3); }, 2, 3},
      {"IncrementToZeroLimit 3", [](IntegerData& d) { d.IncrementToZeroLimit(3); }, 3, 0},
      {"IncrementToBottomLimit 5,2", [](IntegerData& d) { d.IncrementToBottomLimit(5, 2); }, 5, 2},
      {"IncrementToBottomLimit 5,2", [](IntegerData& d) { d.IncrementToBottomLimit(5, 2); }, 4, 5},
      {"AddToBottomLimit 3,10,1", [](IntegerData& d) { d.AddToBottomLimit(3, 10, 1); }, 8, 1},
      {"AddToBottomLimit 3,10,1", [](IntegerData& d) { d.AddToBottomLimit(3, 10, 1); }, 7, 10},
      {"DecrementToUpperLimit 5", [](IntegerData& d) { d.DecrementToUpperLimit(5); }, 2, 1},
      {"DecrementToUpperLimit 5", [](IntegerData& d) { d.DecrementToUpperLimit(5); }, 1, 5},
      {"DecrementToUpperLimit 5", [](IntegerData& d) { d.DecrementToUpperLimit(5); }, 0, 5},
      {"DecrementToUpperLimit 5", [](IntegerData& d) { d.DecrementToUpperLimit(5); }, -3, 5},
      {"ZdecrementToLimit 3", [](IntegerData& d) { d.ZdecrementToLimit(3); }, 1, 3},
      {"ZdecrementToLimit 3", [](IntegerData& d) { d.ZdecrementToLimit(3); }, 2, 1},
      {"DecrementToBottomLimit 2,9", [](IntegerData& d) { d.DecrementToBottomLimit(2, 9); }, 2, 9},
      {"DecrementToBottomLimit 2,9", [](IntegerData& d) { d.DecrementToBottomLimit(2, 9); }, 3, 2},
      {"IncrementToMaximum 10", [](IntegerData& d) { d.IncrementToMaximum(10); }, 10, 10},
      {"IncrementToMaximum 10", [](IntegerData& d) { d.IncrementToMaximum(10); }, 9, 10},
      {"IncrementToMaximum 10", [](IntegerData& d) { d.IncrementToMaximum(10); }, 12, 12},
      {"AddToMaximum 5,10", [](IntegerData& d) { d.AddToMaximum(5, 10); }, 6, 6},
      {"AddToMaximum 5,10", [](IntegerData& d) { d.AddToMaximum(5, 10); }, 5, 10},
      {"DecrementToZero", [](IntegerData& d) { d.DecrementToZero(); }, 1, 0},
      {"DecrementToZero", [](IntegerData& d) { d.DecrementToZero(); }, 0, 0},
      {"DecrementToZero", [](IntegerData& d) { d.DecrementToZero(); }, -4, -4},
      {"DecrementABS", [](IntegerData& d) { d.DecrementABS(); }, 3, 2},
      {"DecrementABS", [](IntegerData& d) { d.DecrementABS(); }, 0, -1},
      {"DecrementABS", [](IntegerData& d) { d.DecrementABS(); }, -3, -2},
  };
  for (auto& c : cases) {
    IntegerData d = With(c.start);
    c.op(d);
    EXPECT_EQ(d.Value(), c.result) << c.name << " from " << c.start;
  }
}

// Every row but one expects error 6 with the start value left in place.
TEST(IntegerData, OverflowLeavesTheValue) {
  struct Case {
    const char* name;
    std::function<void(IntegerData&)> op;
    int16_t start;
  } cases[] = {
      {"Increment", [](IntegerData& d) { d.Increment(); }, 32767},
      {"DecrementYourself", [](IntegerData& d) { d.DecrementYourself(); }, -32768},
      {"AddToMaximum kept or not", [](IntegerData& d) { d.AddToMaximum(1, 10); }, 32767},
      {"ValueBe4Increment", [](IntegerData& d) { d.ValueBe4Increment(); }, 32767},
      {"DoubleYourself", [](IntegerData& d) { d.DoubleYourself(); }, 20000},
      {"Multiply", [](IntegerData& d) { d.Multiply(-2); }, -20000},
      {"IncrementToLimit", [](IntegerData& d) { d.IncrementToLimit(32767); }, 32766 + 0},
      {"RaiseYourself", [](IntegerData& d) { d.RaiseYourself(2); }, 200},
      {"ZdecrementToLimit", [](IntegerData& d) { d.ZdecrementToLimit(3); }, -32768},
  };
  for (auto& c : cases) {
    IntegerData d = With(c.start);
    // This row's start is not used: at 32767 with the limit 32767 the count wraps to 1, so no
    // overflow occurs and the row checks that instead.
    if (std::string(c.name) == "IncrementToLimit") {
      d.Value(32767);
      d.IncrementToLimit(32767);  // at the limit it wraps to 1, no overflow
      EXPECT_EQ(d.Value(), 1);
      continue;
    }
    EXPECT_EQ(ErrorOf([&] { c.op(d); }), 6) << c.name;
    EXPECT_EQ(d.Value(), c.start) << c.name;
  }
}

// With limits 1 and 19, a sum past 19 gives 19 minus the amount (10 + 10 gives 9, 1 + 19 gives 0),
// a sum up to 19 is kept (5 + 10 gives 15), and an amount of 0 or 20 leaves the value.
TEST(IntegerData, ModuloAdd) {
  struct Case {
    int16_t start, add, result;
  } cases[] = {{5, 10, 15}, {10, 10, 9}, {15, 10, 9}, {1, 19, 0}, {5, 0, 5}, {5, 20, 5}, {0, 19, 19}};
  for (auto c : cases) {
    IntegerData d = With(c.start);
    d.SetTheLimits(1, 19);
    d.ModuloAdd(c.add);
    EXPECT_EQ(d.Value(), c.result) << c.start << "+" << c.add;
  }
  IntegerData m = With(3);
  // ModuloAddToThisLimit(7) sets the upper limit to 7 and adds 7 by the same rule: 3 + 7 passes 7
  // and gives 7 - 7 = 0, while -2 + 7 = 5 is kept.
  m.ModuloAddToThisLimit(7);
  EXPECT_EQ(m.UpperLimit(), 7);
  EXPECT_EQ(m.Value(), 0);
  IntegerData n = With(-2);
  n.ModuloAddToThisLimit(7);
  EXPECT_EQ(n.Value(), 5);
}

// Divide rounds halves to even (3.5 gives 4, 2.5 gives 2, -3.5 gives -4), while IDivide truncates
// toward zero (7 gives 3, -7 gives -3).
TEST(IntegerData, DivisionAndPowers) {
  struct Case {
    int16_t start, by, divide, idivide;
  } cases[] = {{7, 2, 4, 3}, {5, 2, 2, 2}, {-5, 2, -2, -2}, {9, 3, 3, 3}, {-7, 2, -4, -3}};
  for (auto c : cases) {
    IntegerData d = With(c.start);
    d.Divide(c.by);
    EXPECT_EQ(d.Value(), c.divide);
    IntegerData i = With(c.start);
    i.IDivide(c.by);
    EXPECT_EQ(i.Value(), c.idivide);
  }
  EXPECT_EQ(ErrorOf([] { With(0).Divide(0); }), 6);
  EXPECT_EQ(ErrorOf([] { With(7).Divide(0); }), 11);
  EXPECT_EQ(ErrorOf([] { With(7).IDivide(0); }), 11);
  EXPECT_EQ(ErrorOf([] { With(-32768).IDivide(-1); }), 6);
  // Halving truncates toward zero like IDivide: -7 gives -3 and 7 gives 3.
  IntegerData h = With(-7);
  h.HalveYourself();
  EXPECT_EQ(h.Value(), -3);
  h.Value(7);
  h.Halve();
  EXPECT_EQ(h.Value(), 3);
  IntegerData p = With(2);
  // 2 ^ -1 is 0.5, which rounds to the even 0.
  p.RaiseYourself(-1);
  EXPECT_EQ(p.Value(), 0);
  p.Value(3);
  p.Raise(4);
  EXPECT_EQ(p.Value(), 81);
}

TEST(IntegerData, ReadsAndChoices) {
  IntegerData d = With(7);
  // ValueBe4Increment returns the old value and then adds one; ValueAfterIncrement and
  // IncrementAndGet return the new value.
  EXPECT_EQ(d.ValueBe4Increment(), 7);
  EXPECT_EQ(d.Value(), 8);
  EXPECT_EQ(d.ValueAfterIncrement(), 9);
  EXPECT_EQ(d.Value(), 9);
  EXPECT_EQ(d.IncrementAndGet(), 10);
  d.Value(3);
  // IsBetween takes the upper bound first here and includes it: 3 and 5 lie in 1..5, and 6 does
  // not.
  EXPECT_TRUE(d.IsBetween(5, 1));
  d.Value(5);
  EXPECT_TRUE(d.IsBetween(5, 1));
  d.Value(6);
  EXPECT_FALSE(d.IsBetween(5, 1));
  d.Value(-3);
  EXPECT_TRUE(d.IsOdd());
  EXPECT_FALSE(d.IsEven());
  // GreaterOfTheTwo and LesserOfTheTwo store their pick in the value.
  d.GreaterOfTheTwo(4, 4);
  EXPECT_EQ(d.Value(), 4);
  d.GreaterOfTheTwo(9, 2);
  EXPECT_EQ(d.Value(), 9);
  d.LesserOfTheTwo(9, 2);
  EXPECT_EQ(d.Value(), 2);
  int16_t var = 5;
  d.Swap(var);
  EXPECT_EQ(d.Value(), 5);
  EXPECT_EQ(var, 2);
  d.Zapp();
  EXPECT_EQ(d.Value(), -1);
  d.Zero();
  EXPECT_EQ(d.Value(), 0);
  d.Add(-5);
  d.Subtract(5);
  EXPECT_EQ(d.Value(), -10);
}

// The integer stack is one last-in-first-out stack for all IntegerData objects, so a pops the 9
// that b pushed, and a pushed value outlives its object.
TEST(IntegerData, SharedIntegerStack) {
  IntegerData a = With(4), b = With(9);
  a.Push();
  b.Push();
  a.Pop();
  b.Pop();
  EXPECT_EQ(a.Value(), 9);
  EXPECT_EQ(b.Value(), 4);

  IntegerData c = With(12);
  c.PushAndSet(0);
  EXPECT_EQ(c.Value(), 0);
  c.Pop();
  EXPECT_EQ(c.Value(), 12);

  {
    IntegerData gone = With(77);
    gone.Push();
  }
  IntegerData later;
  later.Pop();
  EXPECT_EQ(later.Value(), 77);

  IntegerData e = With(3);
  // An underflowing Pop raises kObjectErrorBase + 172 and leaves e's value at 3.
  try {
    e.Pop();
    FAIL();
  } catch (const rt::RuntimeError& err) {
    EXPECT_EQ(err.Number(), rt::kObjectErrorBase + 172);
    EXPECT_EQ(err.Description(), "*Orvane: Integer Stack Underflow");
  }
  EXPECT_EQ(e.Value(), 3);
  // Unlike BooleanData's Drop, this Drop raises the same error on an empty stack.
  EXPECT_EQ(ErrorOf([&] { e.Drop(); }), rt::kObjectErrorBase + 172);
  // 100 pushes fill the stack, so PushAndSet overflows and must not set the value to 9.
  for (int i = 0; i < 100; ++i) e.Push();
  e.Value(5);
  EXPECT_EQ(ErrorOf([&] { e.PushAndSet(9); }), rt::kObjectErrorBase + 172);
  EXPECT_EQ(e.Value(), 5);
}

}  // namespace
