/*
 * Tests LongData, SingleData and DoubleData: their zero start and limits, the counting and
 * wrapping members on 32-bit values, rounding in division and halving, which errors leave the
 * value, unchecked powers, ModuloAdd on each type and the typed shared stacks. Table rows start
 * each object through With. Errors are read either as ErrorOf's number or, through DescriptionOf,
 * as the thrown description.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "ebbrith/StackManipulation.h"
#include "harrowel/DoubleData.h"
#include "harrowel/LongData.h"
#include "harrowel/SingleData.h"
#include "rt/error.h"
#include "testsupport.h"

using harrowel::DoubleData;
using harrowel::LongData;
using harrowel::SingleData;

namespace {

using rt::testing::ErrorOf;

// Unlike the flag tests' helper of the same name, this one does not check the error number.
template <class F>
std::string DescriptionOf(F f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.Description();
  }
  return {};
}

// Builds a default D and sets its value to v; the caller names D, and V follows the argument.
template <class D, class V>
D With(V v) {
  D d;
  d.Value(v);
  return d;
}

TEST(LongData, StartsAtZeroAndKeepsItsLimitsApartFromTheValue) {
  LongData d;
  EXPECT_EQ(d.Value(), 0);
  EXPECT_EQ(d.Default(), 0);
  EXPECT_EQ(d.LowerLimit(), 0);
  EXPECT_EQ(d.Limit(), 0);
  EXPECT_EQ(d.UpperLimit(), 0);
  // SetTheLimits leaves 70000 in place, even though it is past the upper limit 9.
  d.Value(70000);
  d.SetTheLimits(3, 9);
  EXPECT_EQ(d.LowerLimit(), 3);
  EXPECT_EQ(d.Limit(), 3);
  EXPECT_EQ(d.UpperLimit(), 9);
  EXPECT_EQ(d.Value(), 70000);
  // Limit(-5) sets the lower limit, which is the one Limit() reads.
  d.Limit(-5);
  EXPECT_EQ(d.LowerLimit(), -5);
  // Setting Default also sets the value.
  d.Default(-1);
  EXPECT_EQ(d.Value(), -1);

  EXPECT_EQ(SingleData().Value(), 0.0f);
  EXPECT_EQ(SingleData().UpperLimit(), 0.0f);
  EXPECT_EQ(DoubleData().Value(), 0.0);
  EXPECT_EQ(DoubleData().Default(), 0.0);
}

// Rows worth tracing: IncrementToLimit 5 from 9 wraps to 1; Divide rounds halves to even (7 / 2
// gives 4, 5 / 2 gives 2), while IDivide and the halving members truncate toward zero (-7 halves
// to -3); 2 ^ -1 = 0.5 rounds to 0; GreaterOfTheTwo and LesserOfTheTwo store their pick.
TEST(LongData, CountsAndWrapsOn32BitValues) {
  struct Case {
    const char* name;
    std::function<void(LongData&)> op;
    int32_t start, result;
  } cases[] = {
      {"IncrementToLimit 5", [](LongData& d) { d.IncrementToLimit(5); }, 5, 1},
      {"IncrementToLimit 5", [](LongData& d) { d.IncrementToLimit(5); }, 4, 5},
      {"IncrementToLimit past", [](LongData& d) { d.IncrementToLimit(5); }, 9, 1},
      {"ZincrementToLimit", [](LongData& d) { d.ZincrementToLimit(70000); }, 70000, 0},
      {"IncrementToZeroLimit", [](LongData& d) { d.IncrementToZeroLimit(3); }, 3, 0},
      {"ZdecrementToLimit", [](LongData& d) { d.ZdecrementToLimit(70000); }, 1, 70000},
      {"IncrementToBottomLimit", [](LongData& d) { d.IncrementToBottomLimit(5, 2); }, 5, 2},
      {"IncrementToMaximum", [](LongData& d) { d.IncrementToMaximum(10); }, 10, 10},
      {"DecrementToZero", [](LongData& d) { d.DecrementToZero(); }, 0, 0},
      {"DecrementToZero", [](LongData& d) { d.DecrementToZero(); }, -4, -4},
      {"IncrementAndGet", [](LongData& d) { d.IncrementAndGet(); }, 99999, 100000},
      {"Divide 7/2", [](LongData& d) { d.Divide(2); }, 7, 4},
      {"Divide 5/2", [](LongData& d) { d.Divide(2); }, 5, 2},
      {"IDivide 7/2", [](LongData& d) { d.IDivide(2); }, 7, 3},
      {"HalveYourself -7", [](LongData& d) { d.HalveYourself(); }, -7, -3},
      {"Halve 7", [](LongData& d) { d.Halve(); }, 7, 3},
      {"RaiseYourself 2^-1", [](LongData& d) { d.RaiseYourself(-1); }, 2, 0},
      {"Raise 10^9", [](LongData& d) { d.Raise(9); }, 10, 1000000000},
      {"GreaterOfTheTwo", [](LongData& d) { d.GreaterOfTheTwo(70000, -3); }, 0, 70000},
      {"LesserOfTheTwo", [](LongData& d) { d.LesserOfTheTwo(70000, -3); }, 0, -3},
      {"Zapp", [](LongData& d) { d.Zapp(); }, 5, -1},
  };
  for (auto& c : cases) {
    LongData d = With<LongData>(c.start);
    c.op(d);
    EXPECT_EQ(d.Value(), c.result) << c.name << " from " << c.start;
  }
}

// Overflow raises 6 and a nonzero value divided by 0 raises 11; 0 / 0 raises 6, INT32_MIN divided
// by -1 has no 32-bit result, and 2 ^ 31 is one past INT32_MAX.
TEST(LongData, OverflowAndDivisionByZeroLeaveTheValue) {
  struct Case {
    const char* name;
    std::function<void(LongData&)> op;
    int32_t start;
    int32_t error;
  } cases[] = {
      {"Increment", [](LongData& d) { d.Increment(); }, INT32_MAX, 6},
      {"Decrement", [](LongData& d) { d.Decrement(); }, INT32_MIN, 6},
      {"DoubleYourself", [](LongData& d) { d.DoubleYourself(); }, 1 << 30, 6},
      {"Multiply", [](LongData& d) { d.Multiply(-3); }, 1 << 30, 6},
      {"Divide out of range", [](LongData& d) { d.Divide(-1); }, INT32_MIN, 6},
      {"IDivide out of range", [](LongData& d) { d.IDivide(-1); }, INT32_MIN, 6},
      {"RaiseYourself", [](LongData& d) { d.RaiseYourself(31); }, 2, 6},
      {"Divide by 0", [](LongData& d) { d.Divide(0); }, 7, 11},
      {"Divide 0 by 0", [](LongData& d) { d.Divide(0); }, 0, 6},
      {"IDivide by 0", [](LongData& d) { d.IDivide(0); }, 7, 11},
  };
  for (auto& c : cases) {
    LongData d = With<LongData>(c.start);
    EXPECT_EQ(ErrorOf([&] { c.op(d); }), c.error) << c.name;
    EXPECT_EQ(d.Value(), c.start) << c.name;
  }
}

// Halving and IDivide first round the value, and for IDivide also the divisor, to a whole number
// with halves to even, then divide and truncate: 5.5 rounds to 6 and halves to 3, 2.5 rounds to 2
// and halves to 1, and -3 halves to -1.
TEST(SingleAndDoubleData, RoundedHalvingAndWholeDivision) {
  struct Case {
    float start;
    float halved;
  } halves[] = {{5.5f, 3}, {2.5f, 1}, {-3, -1}, {3.5f, 2}, {-5.5f, -3}};
  for (auto c : halves) {
    SingleData s = With<SingleData>(c.start);
    s.HalveYourself();
    EXPECT_EQ(s.Value(), c.halved) << c.start;
    DoubleData d = With<DoubleData>(double{c.start});
    d.Halve();
    EXPECT_EQ(d.Value(), double{c.halved}) << c.start;
  }

  DoubleData d = With<DoubleData>(7.5);
  d.IDivide(2);  // 8 divided by 2
  EXPECT_EQ(d.Value(), 4.0);
  SingleData s = With<SingleData>(9.5f);
  s.IDivide(2.5f);  // 10 \ 2
  EXPECT_EQ(s.Value(), 5.0f);
  s.Value(9.0f);
  EXPECT_EQ(ErrorOf([&] { s.IDivide(0.4f); }), 11);  // the divisor rounds to 0
  EXPECT_EQ(s.Value(), 9.0f);
  s.Value(3e9f);
  EXPECT_EQ(ErrorOf([&] { s.HalveYourself(); }), 6);  // no 32-bit whole number
  EXPECT_EQ(s.Value(), 3e9f);

  // Divide does not round.
  s.Value(7.0f);
  s.Divide(2.0f);
  EXPECT_EQ(s.Value(), 3.5f);
  d.Value(1.0);
  d.Divide(4.0);
  EXPECT_EQ(d.Value(), 0.25);
}

// DecrementToZero subtracts a whole 1 whenever the value is above zero, so 0.5 goes to -0.5 and
// then stays there, and 0.25 goes to -0.75.
TEST(SingleAndDoubleData, DecrementToZeroTakesAWholeOne) {
  SingleData s = With<SingleData>(0.5f);
  s.DecrementToZero();
  EXPECT_EQ(s.Value(), -0.5f);
  s.DecrementToZero();
  EXPECT_EQ(s.Value(), -0.5f);
  s.Value(0.0f);
  s.DecrementToZero();
  EXPECT_EQ(s.Value(), 0.0f);
  DoubleData d = With<DoubleData>(0.25);
  d.DecrementToZero();
  EXPECT_EQ(d.Value(), -0.75);
}

// Rows that leave the single range raise 6; adding 1 to 3.4e38 is lost in float rounding and
// raises nothing, and rows with error 0 skip the value check.
TEST(SingleAndDoubleData, FloatingOverflowAndDivisionErrorsLeaveTheValue) {
  struct SCase {
    const char* name;
    std::function<void(SingleData&)> op;
    float start;
    int32_t error;
  } singles[] = {
      {"Add past the single range", [](SingleData& s) { s.Add(3e38f); }, 3e38f, 6},
      {"Subtract past the single range", [](SingleData& s) { s.Subtract(3e38f); }, -3e38f, 6},
      {"Multiply", [](SingleData& s) { s.Multiply(10.0f); }, 1e38f, 6},
      {"DoubleYourself", [](SingleData& s) { s.DoubleYourself(); }, 2e38f, 6},
      {"Increment stays finite", [](SingleData& s) { s.Increment(); }, 3.4e38f, 0},
      {"Divide by 0", [](SingleData& s) { s.Divide(0.0f); }, 1.0f, 11},
      {"Divide 0 by 0", [](SingleData& s) { s.Divide(0.0f); }, 0.0f, 6},
      {"Divide past the range", [](SingleData& s) { s.Divide(1e-10f); }, 1e38f, 6},
  };
  for (auto& c : singles) {
    SingleData s = With<SingleData>(c.start);
    EXPECT_EQ(ErrorOf([&] { c.op(s); }), c.error) << c.name;
    if (c.error != 0) {
      EXPECT_EQ(s.Value(), c.start) << c.name;
    }
  }

  struct DCase {
    const char* name;
    std::function<void(DoubleData&)> op;
    double start;
    int32_t error;
  } doubles[] = {
      {"DoubleYourself", [](DoubleData& d) { d.DoubleYourself(); }, 1e308, 6},
      {"Add", [](DoubleData& d) { d.Add(1e308); }, 1e308, 6},
      {"Multiply", [](DoubleData& d) { d.Multiply(-1e300); }, 1e300, 6},
      {"Divide by 0", [](DoubleData& d) { d.Divide(0.0); }, -2.0, 11},
      {"Divide 0 by 0", [](DoubleData& d) { d.Divide(0.0); }, 0.0, 6},
      {"IDivide beyond 32 bits", [](DoubleData& d) { d.IDivide(2.0); }, 3e9, 6},
  };
  for (auto& c : doubles) {
    DoubleData d = With<DoubleData>(c.start);
    EXPECT_EQ(ErrorOf([&] { c.op(d); }), c.error) << c.name;
    EXPECT_EQ(d.Value(), c.start) << c.name;
  }
}

// Raise and RaiseYourself give no error even when the result leaves the range: 1e20 squared and 0
// ^ -1 both come out infinite.
TEST(SingleAndDoubleData, PowersAreNotRangeChecked) {
  SingleData s = With<SingleData>(1e20f);
  EXPECT_EQ(ErrorOf([&] { s.RaiseYourself(2); }), 0);
  EXPECT_TRUE(std::isinf(s.Value()));
  s.Value(2.0f);
  s.Raise(-2);
  EXPECT_EQ(s.Value(), 0.25f);
  DoubleData d = With<DoubleData>(1.5);
  d.Raise(2);
  EXPECT_EQ(d.Value(), 2.25);
  d.Value(0.0);
  EXPECT_EQ(ErrorOf([&] { d.RaiseYourself(-1); }), 0);
  EXPECT_TRUE(std::isinf(d.Value()));
}

// Single rows follow the integer rule with limits 1 and 19: 10 + 10 passes 19 and gives 19 - 10 =
// 9, 5 + 10 = 15 is kept, and the amounts 0.5 and 20 leave the value.
TEST(NumberData, ModuloAddOnEachType) {
  struct Case {
    float start, add, result;
  } cases[] = {{10, 10, 9}, {15, 10, 9}, {5, 10, 15}, {1, 19, 0}, {10, 0.5f, 10}, {10, 20, 10}};
  for (auto c : cases) {
    SingleData s = With<SingleData>(c.start);
    s.SetTheLimits(1, 19);
    s.ModuloAdd(c.add);
    EXPECT_EQ(s.Value(), c.result) << c.start << " + " << c.add;
  }
  SingleData fraction = With<SingleData>(18.5f);
  fraction.SetTheLimits(1, 19);
  fraction.ModuloAdd(1.25f);  // 19.75 passes 19: 19 - 1.25
  EXPECT_EQ(fraction.Value(), 17.75f);

  struct LCase {
    int32_t start, add, result;
  } longs[] = {{10, 10, 9}, {15, 10, 9}, {5, 10, 15}, {1, 19, 0}, {5, 0, 5}, {5, 20, 5}};
  for (auto c : longs) {
    LongData l = With<LongData>(c.start);
    l.SetTheLimits(1, 19);
    l.ModuloAdd(c.add);
    EXPECT_EQ(l.Value(), c.result) << c.start << " + " << c.add;
  }
  // The sum INT32_MAX + 5 has no 32-bit value, so ModuloAdd raises 6 and keeps INT32_MAX.
  LongData big = With<LongData>(INT32_MAX);
  big.SetTheLimits(1, 19);
  EXPECT_EQ(ErrorOf([&] { big.ModuloAdd(5); }), 6);
  EXPECT_EQ(big.Value(), INT32_MAX);
}

// Long, single and double values go on separate stacks, so popping them in a different order from
// the pushes still returns each one.
TEST(NumberData, EachTypePushesOnItsOwnSharedStack) {
  LongData a = With<LongData>(70000);
  a.Push();
  SingleData s = With<SingleData>(1.25f);
  s.Push();
  DoubleData d = With<DoubleData>(1e100);
  d.Push();

  LongData b;
  b.Pop();
  EXPECT_EQ(b.Value(), 70000);
  DoubleData e;
  e.Pop();
  EXPECT_EQ(e.Value(), 1e100);
  SingleData t;
  t.Pop();
  EXPECT_EQ(t.Value(), 1.25f);

  // b's PushAndSet pushes b's 70000 and sets b to 5, and a then pops that 70000.
  b.PushAndSet(5);
  EXPECT_EQ(b.Value(), 5);
  a.Pop();
  EXPECT_EQ(a.Value(), 70000);
  s.PushAndSet(-2.5f);
  EXPECT_EQ(s.Value(), -2.5f);
  // The Drops discard the values that PushAndSet pushed, leaving the single and double stacks
  // empty.
  s.Drop();
  d.PushAndSet(0.5);
  EXPECT_EQ(d.Value(), 0.5);
  d.Drop();

  const int32_t stackError = ebbrith::StackErrorNumber();
  // Every stack is empty now, so each Pop or Drop underflows, and the failed Pop keeps b's 5.
  EXPECT_EQ(ErrorOf([&] { b.Pop(); }), stackError);
  EXPECT_EQ(b.Value(), 5);
  EXPECT_EQ(DescriptionOf([&] { b.Drop(); }), "*Orvane: Long Stack Underflow");
  EXPECT_EQ(DescriptionOf([&] { t.Pop(); }), "*Orvane: Single Stack Underflow");
  EXPECT_EQ(DescriptionOf([&] { e.Drop(); }), "*Orvane: Double Stack Underflow");

  // 100 pushes fill each stack; the failed PushAndSet keeps t's 8.
  for (int i = 0; i < 100; ++i) t.Push();
  t.Value(8.0f);
  EXPECT_EQ(DescriptionOf([&] { t.PushAndSet(9.0f); }), "*Orvane: Single Stack Overflow");
  EXPECT_EQ(t.Value(), 8.0f);
  for (int i = 0; i < 100; ++i) e.Push();
  EXPECT_EQ(DescriptionOf([&] { e.Push(); }), "*Orvane: Double Stack Overflow");
}

}  // namespace
