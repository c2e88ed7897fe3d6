/*
 * Tests the box shuffle over collections, arrays, bunches and shoes. Each test installs a seeded
 * RecordingRandom in the library's slot before building a box, so every draw is recorded. Tests
 * compare object identities before and after a shuffle to show the items are reordered, with none
 * lost or copied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

#include "box_on_indexes_tests.h"
#include "irvolant/SMBOXObject.h"
#include "rt/random.h"
#include "testsupport.h"
#include "ulvarine/aShoeOfCards.h"
#include "ulvarine/playCard.h"

namespace {

using machines::testing::RecordingRandom;

class BoxOnContainers : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;

  // Replacing the slot routes every draw the box makes to the returned recorder, whose calls the
  // tests read.
  std::shared_ptr<RecordingRandom> Seeded(int32_t seed) {
    auto s = std::make_shared<RecordingRandom>(seed);
    rt::LibraryRandom("irvolant").Replace(s);
    return s;
  }
  // Cards numbered 1 to n through RawValue.
  static std::vector<std::shared_ptr<ulvarine::playCard>> Cards(int n) {
    std::vector<std::shared_ptr<ulvarine::playCard>> out;
    for (int i = 1; i <= n; ++i) {
      auto c = std::make_shared<ulvarine::playCard>();
      c->RawValue(static_cast<int16_t>(i));
      out.push_back(c);
    }
    return out;
  }
  // Equal sets with unequal vectors mean the same objects in a new order.
  static std::set<const void*> Objects(const std::vector<const void*>& v) { return {v.begin(), v.end()}; }
};

TEST_F(BoxOnContainers, ACollectionOfCardObjectsEndsWithTheSameObjects) {
  Seeded(4);
  irvolant::SMBOXObject box;
  box.SwitchThePowerON(irvolant::VarurozEzivadUnit::AVarurozEzivadBoxUnit);
  auto cards = Cards(312);
  auto col = std::make_shared<rt::Collection<rt::Variant>>();
  std::vector<const void*> before;
  for (auto& c : cards) {
    col->Add(rt::Variant(std::static_pointer_cast<rt::Object>(c)));
    before.push_back(c.get());
  }
  box.ShuffleTheseCards(col);
  ASSERT_EQ(col->Count(), 312);
  std::vector<const void*> after;
  for (auto& v : *col) after.push_back(v.As<ulvarine::playCard>().get());
  EXPECT_NE(after, before);
  EXPECT_EQ(Objects(after), Objects(before));
}

// With the same seed, the shuffle comes out the same whether or not the power is switched on.
TEST_F(BoxOnContainers, TheUnitChangesNothingInTheShuffle) {
  std::vector<std::vector<int16_t>> results;
  for (bool power : {false, true}) {
    Seeded(8);
    irvolant::SMBOXObject box;
    if (power) box.SwitchThePowerON(irvolant::VarurozEzivadUnit::AVarurozEzivadBoxUnit);
    auto col = std::make_shared<rt::Collection<rt::Variant>>();
    for (int16_t i = 1; i <= 52; ++i) col->Add(rt::Variant(i));
    box.ShuffleTheseCards(col);
    std::vector<int16_t> got;
    for (auto& v : *col) got.push_back(v.ToInteger());
    results.push_back(got);
  }
  EXPECT_EQ(results[0], results[1]);
}

// After sorting, elements 1 to the upper bound must again be 1 to upper, including the lengths 1
// and 2. With lower bound 0, element 0 keeps its -9. Lower bound 2 raises SubscriptOutOfRange.
TEST_F(BoxOnContainers, ArraysArePermutedAndElementZeroStays) {
  struct Case {
    int32_t lower, upper;
  };
  for (Case c : {Case{1, 416}, Case{0, 52}, Case{1, 105}, Case{1, 1}, Case{1, 2}}) {
    Seeded(c.upper);
    irvolant::SMBOXObject box;
    rt::Array<int16_t> a(c.lower, c.upper);
    for (int32_t i = c.lower; i <= c.upper; ++i) a(i) = static_cast<int16_t>(i == 0 ? -9 : i);
    box.ShuffleThisCardArray(a);
    std::vector<int16_t> got;
    for (int32_t i = 1; i <= c.upper; ++i) got.push_back(a(i));
    std::sort(got.begin(), got.end());
    std::vector<int16_t> want(static_cast<size_t>(c.upper));
    std::iota(want.begin(), want.end(), int16_t{1});
    EXPECT_EQ(got, want) << c.upper;
    if (c.lower == 0) {
      EXPECT_EQ(a(0), -9);
    }
  }
  irvolant::SMBOXObject box;
  rt::Array<int16_t> high(2, 60);
  EXPECT_EQ(rt::testing::ErrorOf([&] { box.ShuffleThisCardArray(high); }), rt::err::SubscriptOutOfRange);
}

// Under five forced repetitions with loose intertwine, 105 cards draw five clumps in 5 to 60, one
// per repetition. 104 cards draw none.
TEST_F(BoxOnContainers, TheClumpIsDrawnAt105AndNotAt104) {
  for (int n : {104, 105}) {
    auto s = Seeded(1);
    irvolant::SMBOXObject box;
    box.ForcedRepetition(irvolant::SMBoxShuffleRepetitions::SMBoxShuffleRepeat5Times);
    box.ForcedIntertwine(irvolant::SMBoxTypesOfIntertwine::ShouldBeLoose);
    rt::Array<int16_t> a(1, n);
    box.ShuffleThisCardArray(a);
    EXPECT_EQ(s->Count(5, 60), n > 104 ? 5 : 0) << n;
  }
}

// The 312-card shoe is reshuffled onto the same objects. The bunch shares its first 52 objects
// with the shoe and still holds 52 after its own shuffle.
TEST_F(BoxOnContainers, ABunchAndAShoeKeepTheirObjects) {
  Seeded(6);
  irvolant::SMBOXObject box;
  auto cards = Cards(312);
  auto shoe = std::make_shared<ulvarine::aShoeOfCards>();
  auto bunch = ulvarine::NewBunchOfCards();
  std::vector<const void*> before;
  for (auto& c : cards) {
    shoe->HereIsACard(c);
    before.push_back(c.get());
  }
  for (int i = 0; i < 52; ++i) bunch->HereIsACard(cards[static_cast<size_t>(i)]);
  box.ShuffleThisShoe(shoe);
  ASSERT_EQ(shoe->NumberOfCards(), 312);
  std::vector<const void*> after;
  for (int16_t i = 1; i <= 312; ++i) after.push_back(shoe->Item(i).get());
  EXPECT_NE(after, before);
  EXPECT_EQ(Objects(after), Objects(before));

  box.ShuffleThisBunchOfCards(bunch);
  EXPECT_EQ(bunch->NumberOfCards(), 52);
}

// Empty and one-item collections come back untouched without a single draw. ShuffleTheCards on the
// empty stacks draws nothing either.
TEST_F(BoxOnContainers, ShortAndEmptyContainersAreHandedBack) {
  auto s = Seeded(3);
  irvolant::SMBOXObject box;
  auto col = std::make_shared<rt::Collection<rt::Variant>>();
  box.ShuffleTheseCards(col);
  col->Add(rt::Variant(int16_t{7}));
  box.ShuffleTheseCards(col);
  box.ShuffleTheCards();
  EXPECT_EQ(col->Count(), 1);
  EXPECT_TRUE(s->calls.empty());
}

// SMBOX2Object reports type 3 and accepts 208 cards. After a shuffle its entries still read as
// zeros, and previous index 4 raises SubscriptOutOfRange.
TEST_F(BoxOnContainers, TheSecondBoxReportsZeroEntries) {
  Seeded(2);
  irvolant::SMBOX2Object box;
  EXPECT_EQ(static_cast<int32_t>(box.TypeOfShuffleMachine()), 3);
  rt::Array<int16_t> a(1, 208);
  EXPECT_TRUE(box.CardsAreOK(a));
  box.ShuffleThisCardArray(a);
  EXPECT_EQ(box.CurrentShuffleData(irvolant::PreviousShuffleIndexes::CurrentShuffle), irvolant::SMBoxEntry{});
  EXPECT_EQ(box.PreviousShuffleData(irvolant::PreviousShuffleIndexes::SMBoxPreviousShuffle2), irvolant::SMBoxEntry{});
  EXPECT_EQ(rt::testing::ErrorOf([&] { box.PreviousShuffleData(irvolant::PreviousShuffleIndexes{4}); }),
            rt::err::SubscriptOutOfRange);
}

}  // namespace
