/*
 * Typed tests of the two-pick shuffling machine that both libraries carry, run with each library's
 * Case. Seeded puts a seeded recording source in the library's random slot so a test can count the
 * kinds of draws. Script fixes the exact draw sequence instead. Numbers builds a deck whose values
 * match their indexes, with element 0 set to -4 as a marker. ExpectPermutation checks that, after
 * a shuffle, elements 1 onward hold exactly the numbers 1 to n. The tests cover unit choice and
 * riffle counts by deck size, rejected inputs, and the members that do nothing.
 */
#pragma once
// Tests of the two-pick machine both libraries carry, written once and instantiated in
// each library's test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "box_on_indexes_tests.h"
#include "rt/error.h"
#include "rt/random.h"
#include "testsupport.h"

namespace machines::testing {

template <class Case>
class TwoPick : public ::testing::Test {
 protected:
  using Machine = typename Case::Machine;
  using Unit = typename Machine::VarurozEzivadUnit;

  // The seeded source replaces the slot for the rest of the test and is returned so its recorded
  // draws can be inspected.
  std::shared_ptr<RecordingRandom> Seeded(int32_t seed) {
    auto s = std::make_shared<RecordingRandom>(seed);
    rt::LibraryRandom(Case::kRandomSlot).Replace(s);
    return s;
  }
  std::shared_ptr<rt::ScriptedRandomSource> Script(std::vector<int16_t> draws) {
    return rt::testing::ScriptDraws(Case::kRandomSlot, std::move(draws));
  }
  // Element 0, when present, gets -4 so a test can see whether it moved; every other element holds
  // its own index.
  static rt::Array<int16_t> Numbers(int32_t lower, int32_t upper) {
    rt::Array<int16_t> a(lower, upper);
    for (int32_t i = lower; i <= upper; ++i) a(i) = static_cast<int16_t>(i == 0 ? -4 : i);
    return a;
  }
  // Starts at index 1 whatever the lower bound is, so element 0 is never compared.
  static std::vector<int16_t> From1(const rt::Array<int16_t>& a) {
    std::vector<int16_t> out;
    for (int32_t i = 1; i <= a.UBound(); ++i) out.push_back(a(i));
    return out;
  }
  // With 52 cards the sorted values must be 1 to 52 exactly, so a lost or duplicated card fails.
  static void ExpectPermutation(const rt::Array<int16_t>& a) {
    auto got = From1(a);
    std::sort(got.begin(), got.end());
    std::vector<int16_t> want(got.size());
    std::iota(want.begin(), want.end(), int16_t{1});
    EXPECT_EQ(got, want);
  }
};

TYPED_TEST_SUITE_P(TwoPick);

TYPED_TEST_P(TwoPick, OneDeckIsUnitIWithAPickOf19To21) {
  // Split draws: up to 1 deck, then sign +1: pick B 26 + 6 + 1 = 33, pick A 19. Four
  // riffles; every fall is of 2 cards, so each riffle takes 10 rounds (20 draws) to
  // empty pick A of 19, and each later riffle's split draws 1 and +1 again.
  std::vector<int16_t> draws{1, 1, 4};
  for (int r = 1; r <= 4; ++r) {
    if (r > 1) draws.insert(draws.end(), {1, 1});
    draws.insert(draws.end(), 20, 2);
  }
  auto s = this->Script(draws);
  typename TestFixture::Machine m;
  // The machine is powered on as unit II, yet the 52-card deck makes it report unit I.
  m.SwitchThePowerON(TestFixture::Unit::AVarurozEzivadIIUnit);
  auto a = this->Numbers(1, 52);
  m.ShuffleThisCardArray(a);
  EXPECT_EQ(m.VarurozEzivadType, TestFixture::Unit::AVarurozEzivadIUnit);
  // Every draw is used: 3 + 20 + 3 × (2 + 20) = 89 draws, with none asked for beyond the script.
  EXPECT_EQ(s->Remaining(), 0u);
  EXPECT_EQ(s->Calls()[0], (rt::ScriptedRandomSource::Call{rt::ScriptedRandomSource::Call::UpTo, 1, 0}));
  // The third draw is the riffle count, bounded 4 to 6 for one deck; the scripted 4 gives four
  // riffles.
  EXPECT_EQ(s->Calls()[2], (rt::ScriptedRandomSource::Call{rt::ScriptedRandomSource::Call::Between, 4, 6}));
  this->ExpectPermutation(a);
}

TYPED_TEST_P(TwoPick, APickOf21TakesOneRoundMore) {
  // Sign -1: pick A 21, so 11 rounds (22 draws); four riffles.
  std::vector<int16_t> draws{1, -1, 4};
  for (int r = 1; r <= 4; ++r) {
    if (r > 1) draws.insert(draws.end(), {1, -1});
    draws.insert(draws.end(), 22, 2);
  }
  auto s = this->Script(draws);
  typename TestFixture::Machine m;
  auto a = this->Numbers(1, 52);
  m.ShuffleThisCardArray(a);
  // 3 + 22 + 3 × (2 + 22) = 97 draws, all consumed.
  EXPECT_EQ(s->Remaining(), 0u);
  this->ExpectPermutation(a);
}

TYPED_TEST_P(TwoPick, TwoDecksAreUnitIIWithSixToEightRiffles) {
  auto s = this->Seeded(12);
  typename TestFixture::Machine m;
  auto a = this->Numbers(1, 104);
  m.ShuffleThisCardArray(a);
  EXPECT_EQ(m.VarurozEzivadType, TestFixture::Unit::AVarurozEzivadIIUnit);
  // Exactly one riffle count is drawn between 6 and 8 for two decks, and none with the one-deck
  // bounds.
  EXPECT_EQ(s->Count(6, 8), 1);
  EXPECT_EQ(s->Count(4, 6), 0);
  // One split before the riffles and one before each riffle after the first.
  const auto splits = s->upTo.size();
  EXPECT_GE(splits, 6u);
  EXPECT_LE(splits, 8u);
  // The first split draws up to 2 for two decks, where one deck draws up to 1.
  EXPECT_EQ(s->upTo.front(), 2);
  this->ExpectPermutation(a);
}

TYPED_TEST_P(TwoPick, ThreeDecksChangeNothing) {
  auto s = this->Seeded(1);
  typename TestFixture::Machine m;
  auto a = this->Numbers(1, 156);
  // 156 cards are three decks, which DataIsOK rejects.
  EXPECT_FALSE(m.DataIsOK(a));
  m.ShuffleThisCardArray(a);
  EXPECT_EQ(this->From1(a), this->From1(this->Numbers(1, 156)));
  EXPECT_EQ(m.VarurozEzivadType, TestFixture::Unit::AVarurozEzivadIUnit);
  // A rejected deck takes no draws at all.
  EXPECT_TRUE(s->calls.empty());
}

TYPED_TEST_P(TwoPick, ElementZeroStaysAndAHighLowerBoundRaises9) {
  this->Seeded(7);
  typename TestFixture::Machine m;
  auto a = this->Numbers(0, 52);
  m.ShuffleThisCardArray(a);
  // Only elements 1 onward are shuffled, so the -4 marker stays in place.
  EXPECT_EQ(a(0), -4);
  this->ExpectPermutation(a);
  auto high = this->Numbers(2, 60);
  // A lower bound above 1 raises subscript out of range.
  EXPECT_EQ(rt::testing::ErrorOf([&] { m.ShuffleThisCardArray(high); }), rt::err::SubscriptOutOfRange);
}

TYPED_TEST_P(TwoPick, TheMembersWithoutEffect) {
  auto s = this->Seeded(1);
  typename TestFixture::Machine m;
  auto col = std::make_shared<rt::Collection<rt::Variant>>();
  col->Add(rt::Variant(int16_t{5}));
  col->Add(rt::Variant(int16_t{6}));
  // ShuffleTheseCards returns nullptr and leaves the collection as it was, like the calls after
  // it.
  EXPECT_EQ(m.ShuffleTheseCards(col), nullptr);
  m.ShuffleThisCardCollection(col);
  m.CutTheseCards(3);
  m.BoxTheCards(3);
  m.SwitchPicks();
  EXPECT_EQ(col->Count(), 2);
  EXPECT_EQ(col->Item(1).ToInteger(), 5);
  EXPECT_TRUE(s->calls.empty());
  m.SwitchThePowerOff();
  // Powering off sets the unit type to 0.
  EXPECT_EQ(static_cast<int32_t>(m.VarurozEzivadType), 0);
  m.GameNumber(0);
  m.GameNumber(3);
  m.GameNumber(4);
  // Setting 4 after 3 leaves 3 in place.
  EXPECT_EQ(m.GameNumber(), 3);
}

REGISTER_TYPED_TEST_SUITE_P(TwoPick, OneDeckIsUnitIWithAPickOf19To21, APickOf21TakesOneRoundMore,
                            TwoDecksAreUnitIIWithSixToEightRiffles, ThreeDecksChangeNothing,
                            ElementZeroStaysAndAHighLowerBoundRaises9, TheMembersWithoutEffect);

}  // namespace machines::testing
