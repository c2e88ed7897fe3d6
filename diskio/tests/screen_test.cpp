// Screen metrics on an injected screen: scale factors, coordinates, playing speeds and
// form centring.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rt/screen.h"
#include "wystrel/ScreenStuff.h"
#include "wystrel_test_support.h"

namespace wystrel {
namespace {

using testing::DiskTest;
using testing::ErrorOf;

// Each call installs a scripted screen of the given pixel size as the current one, and returns it
// so a test can read the pointers set on it. A ScreenStuff measures the screen when it is built,
// so this call must come first.
struct ScreenTest : DiskTest {
  std::shared_ptr<rt::ScriptedScreenService> Screen(int32_t w, int32_t h) {
    auto s = std::make_shared<rt::ScriptedScreenService>(w, h);
    rt::InstallScreen(s);
    return s;
  }
};

// A form that records where it was moved.
struct FakeForm : rt::ScreenForm {
  // Left and top start at -1 so a test can tell whether Move was ever called.
  FakeForm(float w, float h) : width(w), height(h) {}
  float Width() const override { return width; }
  float Height() const override { return height; }
  void Move(float l, float t) override {
    left = l;
    top = t;
  }
  // Counts each read and always answers false, so a test can check the call was made exactly once.
  bool Initialized() const override {
    ++initializedReads;
    return false;
  }
  float width, height, left = -1, top = -1;
  mutable int initializedReads = 0;
};

// 1024 by 768 gives a factor of 1.6: XCoord(100) is 160, XAddress applies the factor again for
// 256, and the whole multipliers round 1.6 to 2. With the basic resolution on, XCoord stops
// scaling while XAddress still scales once.
TEST_F(ScreenTest, TheReferenceScreenScalesByOnePointSix) {
  Screen(1024, 768);
  ScreenStuff s;
  EXPECT_EQ(s.ScreenWidth(), 1024);
  EXPECT_EQ(s.ScreenHeight(), 768);
  EXPECT_EQ(s.theXMultiplier(), 2);
  EXPECT_EQ(s.theYMultiplier(), 2);
  EXPECT_EQ(s.XCoord(100), 160);
  EXPECT_EQ(s.XAddress(100), 256);
  EXPECT_EQ(s.YCoord(100), 160);
  EXPECT_EQ(s.YAddress(100), 100);
  EXPECT_TRUE(s.LargerScreen());
  s.UsingBasicScreenResolution(true);
  EXPECT_FALSE(s.LargerScreen());
  EXPECT_EQ(s.XCoord(100), 100);
  EXPECT_EQ(s.XAddress(100), 160);
  EXPECT_EQ(s.YCoord(100), 100);
  EXPECT_EQ(s.YAddress(7), 7);
}

// 800 wide gives 800 / 1024 * 1.6 = 1.25. Results round half to even, and 30000 * 1.25 = 37500
// passes the 16-bit limit.
TEST_F(ScreenTest, ASmallerScreenRoundsHalvesToEvenAndOverflowRaises6) {
  Screen(800, 600);
  ScreenStuff s;
  EXPECT_EQ(s.theXMultiplier(), 1);  // 1.25
  EXPECT_EQ(s.theYMultiplier(), 1);
  EXPECT_EQ(s.XCoord(10), 12);  // 12.5
  EXPECT_EQ(s.XCoord(14), 18);  // 17.5
  EXPECT_EQ(s.YCoord(-10), -12);
  EXPECT_EQ(s.XAddress(10), 15);  // 12, then 15
  EXPECT_EQ(ErrorOf([&] { (void)s.XCoord(30000); }), rt::err::Overflow);
  EXPECT_EQ(ErrorOf([&] { (void)s.XAddress(22000); }), rt::err::Overflow);  // 27500, then 34375
}

// Installing a second screen after construction changes none of the values already measured.
TEST_F(ScreenTest, TheScreenIsMeasuredOnceAtCreation) {
  Screen(1024, 768);
  ScreenStuff s;
  Screen(800, 600);
  EXPECT_EQ(s.ScreenWidth(), 1024);
  EXPECT_EQ(s.XCoord(100), 160);
}

// No screen is installed, because these settings need none. Slow rounds half to even (2.5 to 2,
// 3.5 to 4). Fast and Top both name index 3, so a write through Top reads back as Fast.
TEST_F(ScreenTest, PlayingSpeedsAndDisplaySettings) {
  ScreenStuff s;
  EXPECT_EQ(s.BreakPointObject(), "LeftEye");
  EXPECT_FALSE(s.CleanupTheTray());
  EXPECT_EQ(s.visFaceName(), "");
  for (int16_t i = 0; i <= 3; ++i) EXPECT_EQ(s.PlayingSpeedAdjustment(i), 0.0f);
  s.PlayingSpeedAdjustment(1, 2.5f);
  EXPECT_EQ(s.PlayingSpeedSlow(), 2);
  s.PlayingSpeedAdjustment(1, 3.5f);
  EXPECT_EQ(s.PlayingSpeedSlow(), 4);
  s.PlayingSpeedAdjustment(s.valPlayingSpeedTop().ToInteger(), 7.25f);
  EXPECT_EQ(s.PlayingSpeedFast(), 7.25f);
  s.PlayingSpeedAdjustment(s.valPlayingSpeedMedium().ToInteger(), 1.5f);
  EXPECT_EQ(s.PlayingSpeedMedium(), 1.5f);
  const rt::Variant names[] = {s.valPlayingSpeedBottom(), s.valPlayingSpeedSlow(), s.valPlayingSpeedMedium(),
                               s.valPlayingSpeedFast(), s.valPlayingSpeedTop()};
  const int16_t values[] = {0, 1, 2, 3, 3};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(names[i].Type(), rt::VarType::Integer);
    EXPECT_EQ(names[i].ToInteger(), values[i]);
  }
  for (int16_t bad : {-1, 4}) {
    EXPECT_EQ(ErrorOf([&] { s.PlayingSpeedAdjustment(bad, 1.0f); }), rt::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { (void)s.PlayingSpeedAdjustment(bad); }), rt::err::SubscriptOutOfRange);
  }
  s.visFeltName("Green");
  s.BreakPointObject("RightEye");
  s.CleanupTheTray(true);
  EXPECT_EQ(s.visFeltName(), "Green");
  EXPECT_EQ(s.BreakPointObject(), "RightEye");
  EXPECT_TRUE(s.CleanupTheTray());
}

// The screen is 15 twips per pixel. Left is (15360 - 6000) / 2 = 4680 and top is (11520 - 3001) /
// 2 = 4259.5. A form wider than the screen gets a negative left and is not clamped. Each centring
// sets pointer 11 and then 0.
TEST_F(ScreenTest, CenterFormMovesTheFormUnderTheHourglass) {
  auto screen = Screen(1024, 768);  // 15360 x 11520 twips
  ScreenStuff s;
  FakeForm form(6000, 3001);
  s.CenterForm(form);
  EXPECT_EQ(form.left, 4680.0f);
  EXPECT_EQ(form.top, 4259.5f);
  FakeForm wide(20000, 1000);
  s.CenterForm(wide);
  EXPECT_EQ(wide.left, -2320.0f);
  EXPECT_EQ(screen->PointersSet(), (std::vector<int16_t>{11, 0, 11, 0}));
  s.SetMousePointer(1);
  EXPECT_EQ(screen->MousePointer(), 1);
}

// A raise from Width leaves pointer 11 set, with no 0 after it. A form that does not override
// Initialized makes ConditionallyResizeThisForm raise NotSupported.
TEST_F(ScreenTest, AFormWithoutTheMembersRaisesAndLeavesTheHourglass) {
  auto screen = Screen(1024, 768);
  struct NoSize : FakeForm {
    NoSize() : FakeForm(0, 0) {}
    float Width() const override { rt::Raise(rt::err::NotSupported); }
  } noSize;
  ScreenStuff s;
  EXPECT_EQ(ErrorOf([&] { s.CenterForm(noSize); }), rt::err::NotSupported);
  EXPECT_EQ(screen->PointersSet(), std::vector<int16_t>{11});

  struct Bare : rt::ScreenForm {
    float Width() const override { return 0; }
    float Height() const override { return 0; }
    void Move(float, float) override {}
  } bare;
  EXPECT_EQ(ErrorOf([&] { s.ConditionallyResizeThisForm(bare); }), rt::err::NotSupported);
  FakeForm form(1, 1);
  EXPECT_TRUE(s.ConditionallyResizeThisForm(form));
  EXPECT_EQ(form.initializedReads, 1);
}

// The error is 103 with its own text, and the form is never moved.
TEST_F(ScreenTest, ResizeThisFormIsNotImplemented) {
  ScreenStuff s;
  FakeForm form(100, 100);
  try {
    s.ResizeThisForm(form);
    FAIL();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 103);
    EXPECT_EQ(e.Description(), "Feature Not yet Implemented - Nosy aren't we?");
  }
  EXPECT_EQ(form.left, -1.0f);
}

}  // namespace
}  // namespace wystrel
