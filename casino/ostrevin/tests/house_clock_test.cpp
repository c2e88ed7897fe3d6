// The house percentage and the clock without a window.
#include <gtest/gtest.h>

#include "ostrevin/HousePCObject.h"
#include "ostrevin/mhClock.h"
#include "rt/error.h"
#include "testsupport.h"

namespace ostrevin {
namespace {

// The rules of Compute with everything off but the three hard doubles and doubling on
// any two cards, split limit 3: the arguments every row starts from.
struct Rules {
  // The defaults are six decks, 3:2 pays, doubling on hard 9, 10 and 11 and on any two cards, and
  // split limit 3. Every other rule is off.
  int16_t decks = 6;
  float pays = 1.5f;
  bool pushes = false, exposure = false, h9 = true, h10 = true, h11 = true, early = false, late = false,
       noHole = false, any2 = true, three = false, dsplit = false, resplit = false, drawAces = false, h17 = false;
  int16_t splitLimit = 3;
  // Compute takes seventeen arguments in this fixed order. Wrapping them lets each test row change
  // one field and keep the rest at these defaults.
  float Compute(const HousePCObject& o) const {
    return o.Compute(decks, pays, pushes, exposure, h9, h10, h11, early, late, noHole, any2, three, dsplit, resplit,
                     drawAces, h17, splitLimit);
  }
};

TEST(HousePCObject, SixDecksStandardRulesAndOneDeckBareRules) {
  HousePCObject o;
  // The six-deck defaults give exactly -0.57f, checked with exact equality.
  EXPECT_EQ(Rules{}.Compute(o), -0.57f);
  Rules bare;
  bare.decks = 1;
  bare.h9 = bare.h10 = bare.h11 = bare.any2 = false;
  bare.splitLimit = 0;
  // One deck with no hard doubles, no doubling on any two cards and split limit 0 gives -1.84,
  // checked within float tolerance.
  EXPECT_FLOAT_EQ(bare.Compute(o), -1.84f);
}

TEST(HousePCObject, EachRuleMovesTheTotal) {
  HousePCObject o;
  // Each row's effect is an offset from this default total, not an absolute percentage.
  const float base = Rules{}.Compute(o);
  struct Row {
    const char* what;
    void (*set)(Rules&);
    float effect;
  };
  // Some rows add up more than one effect. One deck with late surrender expects the one-deck
  // change +0.57 plus +0.02, and 0 decks expects the same. Two decks expect +0.57 - 0.35 + 0.07.
  // Pays of 1.25 and exactly 4/3 expect no change, while 1.33 expects -1.13.
  const Row rows[] = {
      {"3 decks", [](Rules& r) { r.decks = 3; }, +0.57f},
      {"7 decks", [](Rules& r) { r.decks = 7; }, +0.57f},
      {"8 decks", [](Rules& r) { r.decks = 8; }, -0.07f},
      {"pays 1.25", [](Rules& r) { r.pays = 1.25f; }, 0.0f},
      {"pays 1", [](Rules& r) { r.pays = 1.0f; }, -2.33f},
      {"pays 2", [](Rules& r) { r.pays = 2.0f; }, +2.3f},
      {"pays 1.2", [](Rules& r) { r.pays = 1.2f; }, -1.27f},
      {"pays 1.33", [](Rules& r) { r.pays = 1.33f; }, -1.13f},
      {"pays 4/3", [](Rules& r) { r.pays = 4.0f / 3.0f; }, 0.0f},
      {"split limit 2", [](Rules& r) { r.splitLimit = 2; }, -0.05f},
      {"split limit 1", [](Rules& r) { r.splitLimit = 1; }, -0.19f},
      {"late surrender, 6 decks", [](Rules& r) { r.late = true; }, +0.07f},
      {"late surrender, 1 deck", [](Rules& r) { r.late = true; r.decks = 1; }, +0.57f + 0.02f},
      {"late surrender, 0 decks", [](Rules& r) { r.late = true; r.decks = 0; }, +0.57f + 0.02f},
      {"late surrender, 2 decks", [](Rules& r) { r.late = true; r.decks = 2; }, +0.57f - 0.35f + 0.07f},
      {"dealer takes pushes", [](Rules& r) { r.pushes = true; }, -9.09f},
      {"early surrender", [](Rules& r) { r.early = true; }, +0.624f},
      {"hits soft 17", [](Rules& r) { r.h17 = true; }, -0.2f},
  };
  for (const auto& row : rows) {
    Rules r;
    row.set(r);
    // The 1e-5 tolerance absorbs float rounding in base + effect.
    EXPECT_NEAR(r.Compute(o), base + row.effect, 1e-5f) << row.what;
  }
}

TEST(HousePCObject, PropertiesAreStoredAndComputeLeavesThem) {
  HousePCObject o;
  EXPECT_EQ(o.HousePercentage(), 0.0f);
  EXPECT_FALSE(o.DisallowSplits(10));
  o.HousePercentage(1.25f);
  o.BlackjackPays(3);
  o.DisallowSplits(10, true);
  o.LateSurrender(true);
  // Compute works only from its arguments: the properties set just before it are unchanged after
  // it.
  Rules{}.Compute(o);
  EXPECT_EQ(o.HousePercentage(), 1.25f);
  EXPECT_EQ(o.BlackjackPays(), 3);
  EXPECT_TRUE(o.DisallowSplits(10));
  EXPECT_TRUE(o.LateSurrender());
  // DisallowSplits accepts index 10 but raises the subscript error for 11 and for 0.
  EXPECT_EQ(rt::testing::ErrorOf([&] { o.DisallowSplits(11, true); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(rt::testing::ErrorOf([&] { o.DisallowSplits(0); }), rt::err::SubscriptOutOfRange);
}

TEST(mhClock, StoresWhatItIsGiven) {
  mhClock c;
  EXPECT_EQ(c.Hour(), 0);
  EXPECT_FALSE(c.Visible());
  // The clock stores values without range checks: hour 25, a negative width and second 75 are all
  // kept.
  c.Hour(25);
  c.Width(-40);
  c.Second(75);
  c.Visible(true);
  EXPECT_EQ(c.Hour(), 25);
  EXPECT_EQ(c.Width(), -40);
  EXPECT_EQ(c.Second(), 75);
  // Minute, never set, stays 0. A new clock is not enabled and has no canvas.
  EXPECT_EQ(c.Minute(), 0);
  EXPECT_TRUE(c.Visible());
  EXPECT_FALSE(c.Enabled());
  EXPECT_FALSE(c.HasACanvas());
}

}  // namespace
}  // namespace ostrevin
