/*
 * Tests the stack class through its shared process-wide stacks. Each new object resets the limit
 * to 100 and sets up storage again while keeping pushed values, so the tests also check what
 * happens when the limit and the storage disagree. Stack failures are read through ErrorText,
 * which checks their number and source along the way.
 */
#include <gtest/gtest.h>

#include "ebbrith/StackManipulation.h"
#include "rt/error.h"

using ebbrith::StackManipulation;

namespace {

// Returns the description of a raised runtime error after checking its number and source. Any
// other exception type propagates out of the test.
std::string ErrorText(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kObjectErrorBase + 172);
    EXPECT_EQ(e.Source(), "Orvane_MathAndData");
    return e.Description();
  }
  return "no error";
}

TEST(StackManipulation, FreshObjectHasLimit100AndEmptyStacks) {
  StackManipulation s;
  EXPECT_EQ(s.theStackLimit(), 100);
  EXPECT_EQ(ErrorText([&] { s.IPop(); }), "*Orvane: Integer Stack Underflow");
  EXPECT_EQ(ErrorText([&] { s.BPop(); }), "*Orvane: Boolean Stack Underflow");
  EXPECT_EQ(ErrorText([&] { s.CDrop(); }), "*Orvane: String Stack Underflow");
  EXPECT_EQ(ErrorText([&] { s.DPop(); }), "*Orvane: Double Stack Underflow");
  EXPECT_EQ(ErrorText([&] { s.LDrop(); }), "*Orvane: Long Stack Underflow");
  EXPECT_EQ(ErrorText([&] { s.SDrop(); }), "*Orvane: Single Stack Underflow");
  EXPECT_EQ(ErrorText([&] { s.Pop(); }), "*Orvane: Variant Stack Underflow");
  // Snag on an empty stack gives 0 or an empty variant instead of raising, unlike Pop and Drop.
  EXPECT_EQ(s.ISnag(), 0);
  EXPECT_EQ(s.DSnag(), 0);
  EXPECT_TRUE(s.Snag().IsEmpty());
}

TEST(StackManipulation, HundredPushesThenOverflowThenLifo) {
  StackManipulation s;
  for (int16_t i = 1; i <= 100; ++i) s.IPush(i);
  // The 101st push fails against the limit of 100 and leaves the top value at 100.
  EXPECT_EQ(ErrorText([&] { s.IPush(101); }), "*Orvane: Integer Stack Overflow");
  EXPECT_EQ(s.ISnag(), 100);
  for (int16_t i = 100; i >= 1; --i) ASSERT_EQ(s.IPop(), i);
  EXPECT_EQ(ErrorText([&] { s.IPop(); }), "*Orvane: Integer Stack Underflow");
}

TEST(StackManipulation, PushTwoAndPushAndSet) {
  StackManipulation s;
  s.IPush2(3, 8);
  EXPECT_EQ(s.IPop(), 8);
  EXPECT_EQ(s.IPop(), 3);
  int16_t v = 5;
  s.IPushAndSet(v, 9);
  EXPECT_EQ(v, 9);
  EXPECT_EQ(s.IPop(), 5);
  // A failed push leaves the caller's variable alone.
  s.theStackLimit(0);
  double d = 1.5;
  EXPECT_EQ(ErrorText([&] { s.DPushAndSet(d, 2.5); }), "*Orvane: Double Stack Overflow");
  EXPECT_EQ(d, 1.5);
}

TEST(StackManipulation, StacksAreSeparateAndStringsAreCopies) {
  StackManipulation s;
  s.IPush(4);
  s.LPush(70000);
  EXPECT_EQ(s.LPop(), 70000);
  EXPECT_EQ(s.ISnag(), 4);
  std::string text = "abc";
  s.CPush(text);
  text = "changed";
  EXPECT_EQ(s.CPop(), "abc");
  s.Push(rt::Variant(int16_t{3}));
  EXPECT_EQ(s.Snag().ToInteger(), 3);
  EXPECT_EQ(s.Pop().ToInteger(), 3);
}

TEST(StackManipulation, AnotherObjectSharesTheStacksAndKeepsTheirValues) {
  StackManipulation a;
  a.IPush(42);
  a.SPush(2.5f);
  // Constructing b resets the limit but keeps the values that a pushed.
  StackManipulation b;
  EXPECT_EQ(b.IPop(), 42);
  EXPECT_EQ(b.SPop(), 2.5f);
  EXPECT_EQ(ErrorText([&] { b.SDrop(); }), "*Orvane: Single Stack Underflow");
}

TEST(StackManipulation, RaisedLimitWithoutNewStorageRaisesSubscriptError) {
  StackManipulation s;
  // The limit now allows a 101st push, but the storage still has 100 slots, so that push raises 9.
  // SetupTheStacks then resizes the storage with the values kept, as false and then true popping
  // back shows.
  s.theStackLimit(101);
  for (int16_t i = 0; i < 100; ++i) s.BPush(true);
  try {
    s.BPush(true);
    FAIL();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
  s.SetupTheStacks();
  s.BPush(false);
  EXPECT_FALSE(s.BPop());
  EXPECT_TRUE(s.BPop());
}

TEST(StackManipulation, StorageMadeSmallerThanATopRaisesSubscriptErrorAndChangesNothing) {
  StackManipulation s;
  s.theStackLimit(150);
  s.SetupTheStacks();
  for (int16_t i = 1; i <= 120; ++i) s.IPush(i);
  // Another object puts the limit back to 100 and makes the storage anew, values kept.
  StackManipulation other;
  EXPECT_EQ(s.theStackLimit(), 100);
  // The unary plus turns each capture-free lambda into a function pointer, so both share one type
  // in the initializer list. With the top at 120 and only 100 slots, both popping and snagging
  // raise 9.
  for (auto op : {+[](StackManipulation& m) { m.IPop(); }, +[](StackManipulation& m) { m.ISnag(); }}) {
    try {
      op(other);
      ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
  }
  // Dropping needs no slot; once the top is back inside the storage the values come back.
  for (int i = 0; i < 20; ++i) other.IDrop();
  // After 20 drops the top is 100 again, the last slot, so 100 and then 99 come back.
  EXPECT_EQ(other.IPop(), 100);
  EXPECT_EQ(other.ISnag(), 99);
}

}  // namespace
