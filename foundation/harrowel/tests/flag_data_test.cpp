/*
 * Tests BooleanData's set, reset and toggle members and the Boolean and Orvane stack members. The
 * stacks are shared by the whole process, so each test counts its own pushes, pops and drops and
 * relies on the stacks starting empty. Error cases go through DescriptionOf, which also checks the
 * stack error number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ebbrith/StackManipulation.h"
#include "harrowel/BooleanData.h"
#include "harrowel/LongData.h"
#include "harrowel/OrvaneData.h"
#include "rt/error.h"

using harrowel::BooleanData;
using harrowel::LongData;
using harrowel::OrvaneData;
using harrowel::OrvaneIndentificationData;

namespace {

// Runs f and returns the description of the RuntimeError it throws, after checking that the error
// carries the stack error number; returns an empty string when nothing is thrown.
template <class F>
std::string DescriptionOf(F f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), ebbrith::StackErrorNumber());
    return e.Description();
  }
  return {};
}

TEST(BooleanData, SetAndResetMembers) {
  BooleanData b;
  EXPECT_FALSE(b.Value());
  EXPECT_FALSE(b.Default());
  b.Yes();
  EXPECT_TRUE(b.Value());
  EXPECT_TRUE(b.Default());
  b.No();
  EXPECT_FALSE(b.Value());
  b.SetThis();
  b.Reset();
  EXPECT_FALSE(b.Default());
  b.Default(true);
  b.ResetThis();
  EXPECT_FALSE(b.Value());
  // The toggles set the value rather than invert it.
  b.Toggle();
  EXPECT_TRUE(b.Value());
  b.Toggle();
  EXPECT_TRUE(b.Value());
  b.ToggleThis();
  EXPECT_TRUE(b.Value());
}

TEST(BooleanData, StackMembersMoveTheCallersValuesNotTheObjects) {
  BooleanData b;
  // Push takes the caller's true and leaves b's own value false; a fresh BooleanData pops it on
  // the next line, since the stack belongs to no single object.
  b.Push(true);
  EXPECT_FALSE(b.Value());
  EXPECT_TRUE(BooleanData().Pop());
  EXPECT_FALSE(b.Value());

  bool flag = true;
  // PushAndSet pushes flag's true and then sets flag to false, again leaving b's value alone.
  b.PushAndSet(flag, false);
  EXPECT_FALSE(flag);
  EXPECT_FALSE(b.Value());
  // Drop does nothing at all: the pushed True is still there.
  b.Drop();
  EXPECT_TRUE(b.Pop());
  b.Drop();  // nor does it fail on an empty stack

  EXPECT_EQ(DescriptionOf([&] { b.Pop(); }), "*Orvane: Boolean Stack Underflow");
  // The stack is empty here, so 100 pushes fill it and the next push overflows.
  for (int i = 0; i < 100; ++i) b.Push(false);
  EXPECT_EQ(DescriptionOf([&] { b.Push(true); }), "*Orvane: Boolean Stack Overflow");
  flag = true;
  EXPECT_EQ(DescriptionOf([&] { b.PushAndSet(flag, false); }), "*Orvane: Boolean Stack Overflow");
  // The failed PushAndSet did not set flag.
  EXPECT_TRUE(flag);
}

TEST(OrvaneData, StampMembers) {
  OrvaneData o;
  EXPECT_EQ(o.Value(), OrvaneIndentificationData::isNotAValidOrvaneStamp);
  EXPECT_NE(static_cast<int32_t>(OrvaneIndentificationData::isAValidOrvaneStamp), 0);
  o.SetThis();
  EXPECT_EQ(o.Default(), OrvaneIndentificationData::isAValidOrvaneStamp);
  o.Reset();
  EXPECT_EQ(o.Value(), OrvaneIndentificationData::isNotAValidOrvaneStamp);
  o.Yes();
  EXPECT_EQ(o.Value(), OrvaneIndentificationData::isAValidOrvaneStamp);
  o.ResetThis();
  EXPECT_EQ(o.Default(), OrvaneIndentificationData::isNotAValidOrvaneStamp);
  o.Value(static_cast<OrvaneIndentificationData>(-12345));
  EXPECT_EQ(static_cast<int32_t>(o.Value()), -12345);
}

TEST(OrvaneData, SharesTheLongStackWithLongData) {
  OrvaneData o;
  o.Yes();
  o.Push(static_cast<OrvaneIndentificationData>(5));
  // Push takes its argument, so o still holds its stamp, and the pushed 5 comes off the long stack
  // through LongData.
  EXPECT_EQ(o.Value(), OrvaneIndentificationData::isAValidOrvaneStamp);
  LongData l;
  l.Pop();
  EXPECT_EQ(l.Value(), 5);

  l.Value(70000);
  l.Push();
  EXPECT_EQ(static_cast<int32_t>(o.Pop()), 70000);

  // PushAndSet pushes the stamp's old value and then sets it; LongData pops that old value back.
  auto stamp = OrvaneIndentificationData::isAValidOrvaneStamp;
  o.PushAndSet(stamp, OrvaneIndentificationData::isNotAValidOrvaneStamp);
  EXPECT_EQ(stamp, OrvaneIndentificationData::isNotAValidOrvaneStamp);
  l.Pop();
  EXPECT_EQ(l.Value(), static_cast<int32_t>(OrvaneIndentificationData::isAValidOrvaneStamp));

  EXPECT_EQ(DescriptionOf([&] { o.Pop(); }), "*Orvane: Long Stack Underflow");
  // One stack of 100 for both classes.
  for (int i = 0; i < 60; ++i) l.Push();
  for (int i = 0; i < 40; ++i) o.Push(OrvaneIndentificationData::isAValidOrvaneStamp);
  EXPECT_EQ(DescriptionOf([&] { o.Push(OrvaneIndentificationData::isAValidOrvaneStamp); }),
            "*Orvane: Long Stack Overflow");
  // The stamp is set again so the check below can show that the failed PushAndSet leaves it
  // unchanged.
  stamp = OrvaneIndentificationData::isAValidOrvaneStamp;
  EXPECT_EQ(DescriptionOf([&] { o.PushAndSet(stamp, OrvaneIndentificationData::isNotAValidOrvaneStamp); }),
            "*Orvane: Long Stack Overflow");
  EXPECT_EQ(stamp, OrvaneIndentificationData::isAValidOrvaneStamp);
  EXPECT_EQ(DescriptionOf([&] { l.Push(); }), "*Orvane: Long Stack Overflow");
}

}  // namespace
