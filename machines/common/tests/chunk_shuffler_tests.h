/*
 * A typed googletest suite runs each library's chunk machine with the library's random slot either
 * scripted or seeded. It checks how ShuffleInThisChunk draws cards off a hopper collection into an
 * output collection. It checks how ShuffleThisCardArray ejects an array's elements: bounds,
 * element 0, alternating ejectors and a full permutation. It also checks that cards loaded by
 * ShuffleTheseCards wait in the machine and come out with the next array. The helpers convert
 * between vectors, CardValues collections and arrays whose elements equal their indexes.
 */
#pragma once
// Tests of the hopper and ejection machines both libraries carry, written once and
// instantiated in each library's test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "machines/ChunkShufflers.h"
#include "rt/error.h"
#include "rt/random.h"
#include "testsupport.h"

namespace machines::testing {

template <class Case>
class ChunkShufflers : public ::testing::Test {
 protected:
  std::shared_ptr<rt::ScriptedRandomSource> Script(std::vector<int16_t> draws) {
    return rt::testing::ScriptDraws(Case::kRandomSlot, std::move(draws));
  }
  // Each value goes into the collection as an integer Variant; Read converts them back with
  // ToInteger, in collection order.
  static std::shared_ptr<CardValues> Values(std::vector<int16_t> v) {
    auto c = std::make_shared<CardValues>();
    for (int16_t x : v) c->Add(rt::Variant(x));
    return c;
  }
  static std::vector<int16_t> Read(const CardValues& c) {
    std::vector<int16_t> out;
    for (const auto& v : c) out.push_back(v.ToInteger());
    return out;
  }
  // Element i holds i for any bounds, so an unchanged array reads from lower to upper.
  static rt::Array<int16_t> Numbers(int32_t lower, int32_t upper) {
    rt::Array<int16_t> a(lower, upper);
    for (int32_t i = lower; i <= upper; ++i) a(i) = static_cast<int16_t>(i);
    return a;
  }
  static std::vector<int16_t> Elements(const rt::Array<int16_t>& a) {
    std::vector<int16_t> out;
    for (int32_t i = a.LBound(); i <= a.UBound(); ++i) out.push_back(a(i));
    return out;
  }
};

TYPED_TEST_SUITE_P(ChunkShufflers);

TYPED_TEST_P(ChunkShufflers, AnEmptyHopperAddsNothingAndDrawsNothing) {
  // The script records every call, so an empty call list shows that the empty hopper drew nothing
  // and left the 7 alone.
  auto s = this->Script({});
  typename TypeParam::Machine m;
  auto into = this->Values({7});
  m.ShuffleInThisChunk(this->Values({}), into);
  EXPECT_EQ(this->Read(*into), (std::vector<int16_t>{7}));
  EXPECT_TRUE(s->Calls().empty());
}

TYPED_TEST_P(ChunkShufflers, ThreeCardsGiveTheBottomOrTheTopFirst) {
  // Draw 1: 6 above nothing, the bottom; 0 and -1: 6 or 12 above the bottom, past the top.
  struct Case {
    int16_t draw;
    int16_t first;
  };
  for (Case c : {Case{1, 3}, Case{0, 1}, Case{-1, 1}}) {
    // Three cards take three draws, and only the first draw varies between cases.
    this->Script({c.draw, 0, 0});
    typename TypeParam::Machine m;
    auto hopper = this->Values({1, 2, 3});
    auto into = this->Values({99});
    m.ShuffleInThisChunk(hopper, into);
    EXPECT_EQ(hopper->Count(), 0);
    // The hopper is emptied, and its three cards go after the 99 already in the output.
    ASSERT_EQ(into->Count(), 4);
    EXPECT_EQ(into->Item(1).ToInteger(), 99);
    EXPECT_EQ(into->Item(2).ToInteger(), c.first) << c.draw;
  }
}

TYPED_TEST_P(ChunkShufflers, HopperDrawOfALongChunk) {
  // 20 cards, draw 0: the card 6 above the bottom (item 14), then item 13 of 19 ...
  this->Script({0, -1});
  typename TypeParam::Machine m;
  std::vector<int16_t> cards(20);
  std::iota(cards.begin(), cards.end(), 1);
  auto hopper = this->Values(cards);
  auto into = std::make_shared<CardValues>();
  // The script holds only two draws, so the third card's draw raises InvalidCall (5), and the two
  // cards already taken stay in the output.
  EXPECT_EQ(rt::testing::ErrorOf([&] { m.ShuffleInThisChunk(hopper, into); }), rt::err::InvalidCall);  // draws ran out
  EXPECT_EQ(this->Read(*into), (std::vector<int16_t>{14, 7}));  // then 12 above the bottom of 19: item 7
}

TYPED_TEST_P(ChunkShufflers, ThirtyNineCardsComeBackInTheirOrder) {
  // With a draw of 1 for every card, each ejection takes the bottom card, and the 39 come back in
  // their order.
  this->Script(std::vector<int16_t>(39, 1));
  typename TypeParam::Machine m;
  auto a = this->Numbers(1, 39);
  m.ShuffleThisCardArray(a);
  EXPECT_EQ(this->Elements(a), this->Elements(this->Numbers(1, 39)));
}

TYPED_TEST_P(ChunkShufflers, TheSameEjectorIsNeverChosenTwiceInARow) {
  // Two ejectors while 40 or more cards wait (13 ejections); each draw that repeats the
  // last ejector is drawn again.
  std::vector<int16_t> draws{1};
  int16_t last = 1;
  for (int i = 2; i <= 13; ++i) {
    const int16_t other = static_cast<int16_t>(3 - last);
    draws.push_back(last);   // refused
    draws.push_back(other);  // taken
    last = other;
  }
  // The last 39 cards use one ejector, each drawn from 1 to 1 and answered with 1.
  draws.insert(draws.end(), 39, 1);
  auto s = this->Script(draws);
  typename TypeParam::Machine m;
  auto a = this->Numbers(1, 52);
  m.ShuffleThisCardArray(a);
  EXPECT_EQ(s->Remaining(), 0u);
  // The call count equals the draw count, so each scripted draw was asked for exactly once.
  EXPECT_EQ(s->Calls().size(), draws.size());
  EXPECT_EQ(s->Calls().front(), (rt::ScriptedRandomSource::Call{rt::ScriptedRandomSource::Call::Between, 1, 2}));
  EXPECT_EQ(s->Calls().back(), (rt::ScriptedRandomSource::Call{rt::ScriptedRandomSource::Call::Between, 1, 1}));
  // First ejected: the bottom card (52), then the card 39 above the bottom of 51 (12).
  EXPECT_EQ(a(52), 52);
  EXPECT_EQ(a(51), 12);
  auto sorted = this->Elements(a);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, this->Elements(this->Numbers(1, 52)));
}

TYPED_TEST_P(ChunkShufflers, ALargeArrayIsAPermutation) {
  auto src = std::make_shared<rt::RandomNumberSource>();
  src->Seed(11);
  rt::LibraryRandom(TypeParam::kRandomSlot).Replace(src);
  typename TypeParam::Machine m;
  auto a = this->Numbers(1, 416);
  m.ShuffleThisCardArray(a);
  auto got = this->Elements(a);
  EXPECT_NE(got, this->Elements(this->Numbers(1, 416)));
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, this->Elements(this->Numbers(1, 416)));
}

TYPED_TEST_P(ChunkShufflers, OneElementAndElementZeroStay) {
  // A one-element array takes one draw and keeps its element.
  this->Script({1});
  typename TypeParam::Machine m;
  auto one = this->Numbers(1, 1);
  m.ShuffleThisCardArray(one);
  EXPECT_EQ(one(1), 1);

  auto src = std::make_shared<rt::RandomNumberSource>();
  src->Seed(3);
  rt::LibraryRandom(TypeParam::kRandomSlot).Replace(src);
  auto zero = this->Numbers(0, 52);
  zero(0) = -5;
  // With a lower bound of 0, element 0 keeps its -5 while elements 1 to 52 are shuffled among
  // themselves.
  m.ShuffleThisCardArray(zero);
  EXPECT_EQ(zero(0), -5);
  auto rest = this->Elements(zero);
  rest.erase(rest.begin());
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(rest, this->Elements(this->Numbers(1, 52)));
}

TYPED_TEST_P(ChunkShufflers, ALowerBoundAbove1Raises9) {
  // An empty script raises 5 on any draw, so getting 9 shows that the bound is checked before any
  // draw.
  this->Script({});
  typename TypeParam::Machine m;
  auto a = this->Numbers(2, 10);
  EXPECT_EQ(rt::testing::ErrorOf([&] { m.ShuffleThisCardArray(a); }), rt::err::SubscriptOutOfRange);
}

TYPED_TEST_P(ChunkShufflers, LoadedCardsAreEjectedWithTheNextArrayAndTheExtraWaitBehind) {
  this->Script({1, 1, 1, 1, 1});
  typename TypeParam::Machine m;
  auto input = this->Values({1});
  auto into = this->Values({10, 20, 30});
  // Loading empties the output collection and leaves the input untouched.
  m.ShuffleTheseCards(input, into);
  EXPECT_EQ(into->Count(), 0);
  EXPECT_EQ(input->Count(), 1);  // not read
  // The hopper holds 30, 20, 10; with 5 after them every ejection takes the bottom.
  auto a = this->Numbers(1, 1);
  a(1) = 5;
  m.ShuffleThisCardArray(a);
  // One element comes out for each element of the array, so only 30 is handed back and the rest
  // stay in the machine.
  EXPECT_EQ(a(1), 30);
  a(1) = 7;
  m.ShuffleThisCardArray(a);
  EXPECT_EQ(a(1), 7);  // 20, 10 and 5 wait at the back of the output
}

// Names every test in the suite, as googletest requires.
REGISTER_TYPED_TEST_SUITE_P(ChunkShufflers, AnEmptyHopperAddsNothingAndDrawsNothing,
                            ThreeCardsGiveTheBottomOrTheTopFirst, HopperDrawOfALongChunk,
                            ThirtyNineCardsComeBackInTheirOrder, TheSameEjectorIsNeverChosenTwiceInARow,
                            ALargeArrayIsAPermutation, OneElementAndElementZeroStay, ALowerBoundAbove1Raises9,
                            LoadedCardsAreEjectedWithTheNextArrayAndTheExtraWaitBehind);

}  // namespace machines::testing
