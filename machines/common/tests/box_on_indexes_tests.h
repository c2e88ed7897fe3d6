/*
 * A typed googletest suite runs each library's box on lists of card indexes, with the library's
 * random slot either seeded and recorded or scripted draw by draw. It checks that each list comes
 * back holding 1 to n once each and that the box keeps no cards afterwards. It also checks which
 * draws the shuffle makes as the list size and the forced repetition and intertwine change. One
 * shuffle of four indexes is fully scripted, and a last test checks that the forced values are
 * read from the ini file in the start folder.
 */
#pragma once
// Tests of the box on card indexes both libraries carry, written once and instantiated
// in each library's test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "machines/Types.h"
#include "rt/error.h"
#include "rt/random.h"
#include "testsupport.h"
#include "ulvarine/aBunchOfCardIndexes.h"

namespace machines::testing {

// A seeded source that records every call it answers.
class RecordingRandom : public rt::RandomNumberSource {
 public:
  explicit RecordingRandom(int32_t seed) { Seed(seed); }
  // Records the bounds of each draw before answering from the seeded source, so Count can tell
  // draws apart by their range, such as 5 to 60 for the clump.
  int16_t RandomBetween(int16_t Low, int16_t High) override {
    calls.emplace_back(Low, High);
    return rt::RandomNumberSource::RandomBetween(Low, High);
  }
  // RandomUpTo calls are kept apart in upTo, and Count never counts them.
  int16_t RandomUpTo(int16_t Count) override {
    upTo.push_back(Count);
    return rt::RandomNumberSource::RandomUpTo(Count);
  }
  int Count(int16_t low, int16_t high) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), std::pair<int16_t, int16_t>(low, high)));
  }
  std::vector<std::pair<int16_t, int16_t>> calls;
  std::vector<int16_t> upTo;
};

template <class Case>
class BoxOnIndexes : public ::testing::Test {
 protected:
  using Box = typename Case::Box;
  // The folder the box reads ShuffleMachines.Ini from; the ini test writes its file here before it
  // builds a box.
  rt::testing::TempStartFolder start;

  // The box draws from the library's slot, so the recording source is put there before the box is
  // built.
  std::shared_ptr<RecordingRandom> Seeded(int32_t seed) {
    auto s = std::make_shared<RecordingRandom>(seed);
    rt::LibraryRandom(Case::kRandomSlot).Replace(s);
    return s;
  }
  std::shared_ptr<rt::ScriptedRandomSource> Script(std::vector<int16_t> draws) {
    return rt::testing::ScriptDraws(Case::kRandomSlot, std::move(draws));
  }
  static std::shared_ptr<ulvarine::aBunchOfCardIndexes> List(int n) {
    auto l = std::make_shared<ulvarine::aBunchOfCardIndexes>();
    for (int i = 1; i <= n; ++i) l->HereIsACardIndex(static_cast<ulvarine::CardIndexPossibilities>(i));
    return l;
  }
  static std::vector<int32_t> Read(const ulvarine::aBunchOfCardIndexes& l) {
    std::vector<int32_t> out;
    for (auto v : l.NewEnum()) out.push_back(static_cast<int32_t>(v));
    return out;
  }
  // Gives 1 to n in order; an n of 0 gives an empty vector.
  static std::vector<int32_t> Upto(int n) {
    std::vector<int32_t> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
  }
  // The list holds 1..n once each and the box's stacks are empty (a shuffle of the empty
  // box draws nothing).
  void ExpectPermutationAndEmptyBox(Box& box, const ulvarine::aBunchOfCardIndexes& l, int n) {
    auto got = Read(l);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, Upto(n));
    auto s = Script({});
    box.ShuffleTheCards();
    EXPECT_TRUE(s->Calls().empty()) << n;
  }
};

TYPED_TEST_SUITE_P(BoxOnIndexes);

TYPED_TEST_P(BoxOnIndexes, LargeListsComeBackAsPermutations) {
  // Each size uses its own seed, and its order has to change while still being a permutation.
  for (int n : {312, 416}) {
    this->Seeded(n);
    typename TestFixture::Box box;
    auto l = this->List(n);
    box.ShuffleTheseCardIndexes(l);
    EXPECT_NE(this->Read(*l), this->Upto(n));
    this->ExpectPermutationAndEmptyBox(box, *l, n);
  }
}

TYPED_TEST_P(BoxOnIndexes, TheClumpIsDrawnAbove104Only) {
  struct Case {
    int n;
    int clumpDraws;
  };
  // With five forced repetitions, 104 indexes make no draw from 5 to 60, and 105 make one per
  // repetition, five in all.
  for (Case c : {Case{104, 0}, Case{105, 1}}) {
    auto s = this->Seeded(5);
    typename TestFixture::Box box;
    box.ForcedRepetition(SMBoxShuffleRepetitions::SMBoxShuffleRepeat5Times);
    box.ForcedIntertwine(SMBoxTypesOfIntertwine::ShouldBeLoose);  // packets 5..10, not 5..60
    auto l = this->List(c.n);
    box.ShuffleTheseCardIndexes(l);
    EXPECT_EQ(s->Count(5, 60), 5 * c.clumpDraws) << c.n;
    this->ExpectPermutationAndEmptyBox(box, *l, c.n);
  }
}

TYPED_TEST_P(BoxOnIndexes, ForcedRepetition5SplitsFiveTimes) {
  auto s = this->Seeded(9);
  typename TestFixture::Box box;
  box.ForcedRepetition(SMBoxShuffleRepetitions::SMBoxShuffleRepeat5Times);
  box.ForcedIntertwine(SMBoxTypesOfIntertwine::ShouldBeLoose);
  box.ShuffleTheseCardIndexes(this->List(52));
  EXPECT_EQ(s->Count(1, 5), 5);  // the split's first draw; loose packets draw 5..10
  EXPECT_EQ(s->Count(5, 6), 0);  // the repetition count is not drawn
}

TYPED_TEST_P(BoxOnIndexes, ShortListsLoseNothing) {
  // Every size from 0 to 12 runs under 20 seeds. Lists of 0 or 1 come back unchanged without a
  // single draw, and the longer ones lose no index.
  for (int n = 0; n <= 12; ++n) {
    for (int seed = 1; seed <= 20; ++seed) {
      auto s = this->Seeded(seed);
      typename TestFixture::Box box;
      auto l = this->List(n);
      box.ShuffleTheseCardIndexes(l);
      if (n < 2) {
        EXPECT_EQ(this->Read(*l), this->Upto(n));
        EXPECT_TRUE(s->calls.empty());
      }
      this->ExpectPermutationAndEmptyBox(box, *l, n);
    }
  }
}

TYPED_TEST_P(BoxOnIndexes, UnknownForcedValuesAreDrawn) {
  auto s = this->Seeded(2);
  typename TestFixture::Box box;
  box.ForcedIntertwine(static_cast<SMBoxTypesOfIntertwine>(7));
  box.ForcedRepetition(static_cast<SMBoxShuffleRepetitions>(3));
  auto l = this->List(60);
  box.ShuffleTheseCardIndexes(l);
  // Seven is no intertwine value and three is no repetition count, so both are drawn: the
  // intertwine at least once from -1 to 1, and the repetition once from 5 to 6.
  EXPECT_EQ(s->Count(-1, 1) >= 1, true);
  EXPECT_EQ(s->Count(5, 6), 1);
  this->ExpectPermutationAndEmptyBox(box, *l, 60);
}

TYPED_TEST_P(BoxOnIndexes, AScriptedShuffleOfFourIndexes) {
  // Each split draws 1 and -1: 4 / 2 - 1 = 1 index to the left, 3 to the right. Tight
  // packets: 1 from the left, then 5 (all 3) from the right. Five repetitions forced.
  std::vector<int16_t> draws{1, -1, -1, 1, 5};
  // The first repetition takes five draws and each later one four, 21 in all; a Remaining of 0
  // shows that the shuffle used every one.
  for (int rep = 2; rep <= 5; ++rep) draws.insert(draws.end(), {1, -1, 1, 5});
  auto s = this->Script(draws);
  typename TestFixture::Box box;
  box.ForcedRepetition(SMBoxShuffleRepetitions::SMBoxShuffleRepeat5Times);
  auto l = this->List(4);
  box.ShuffleTheseCardIndexes(l);
  EXPECT_EQ(s->Remaining(), 0u);
  // The center after each repetition: 4 1 2 3, 3 4 1 2, 2 3 4 1, 1 2 3 4, 4 1 2 3 (bottom
  // first), handed back bottom first.
  EXPECT_EQ(this->Read(*l), (std::vector<int32_t>{4, 1, 2, 3}));
}

TYPED_TEST_P(BoxOnIndexes, CreationAndEntries) {
  typename TestFixture::Box box;
  // The box reports machine type 3; an array of 208 cards passes the check and one of 60 does not.
  EXPECT_EQ(static_cast<int32_t>(box.TypeOfShuffleMachine()), 3);
  rt::Array<int16_t> cards(1, 208);
  EXPECT_TRUE(box.CardsAreOK(cards));
  rt::Array<int16_t> odd(1, 60);
  EXPECT_FALSE(box.CardsAreOK(odd));
  using Entry = typename TestFixture::Box::Entry;
  EXPECT_EQ(box.CurrentShuffleData(PreviousShuffleIndexes::SMBoxPreviousShuffle1), Entry{});
  EXPECT_EQ(box.PreviousShuffleData(PreviousShuffleIndexes::SMBoxPreviousShuffle3), Entry{});
  // CurrentShuffle is index 0, which PreviousShuffleData rejects with SubscriptOutOfRange (9). The
  // entries at indexes 1 and 3 start empty.
  EXPECT_EQ(rt::testing::ErrorOf([&] { box.PreviousShuffleData(PreviousShuffleIndexes::CurrentShuffle); }),
            rt::err::SubscriptOutOfRange);
}

TYPED_TEST_P(BoxOnIndexes, ForcedParametersComeFromTheIniFile) {
  // The file's lines end in CR LF, and the box takes -1, 6 and 20 as its forced intertwine,
  // repetition and clump when it is built.
  this->start.WriteFile("ShuffleMachines.Ini",
                        "[BOX Parameters]\r\nIntertwineFactor=-1\r\nShuffleRepetitions=6\r\nUnShuffledClump=20\r\n");
  typename TestFixture::Box box;
  EXPECT_EQ(box.ForcedIntertwine(), SMBoxTypesOfIntertwine::ShouldBeTight);
  EXPECT_EQ(box.ForcedRepetition(), SMBoxShuffleRepetitions::SMBoxShuffleRepeat6Times);
  EXPECT_EQ(static_cast<int32_t>(box.ForcedUnshuffledClump()), 20);
}

// Names every test in the suite, as googletest requires.
REGISTER_TYPED_TEST_SUITE_P(BoxOnIndexes, LargeListsComeBackAsPermutations, TheClumpIsDrawnAbove104Only,
                            ForcedRepetition5SplitsFiveTimes, ShortListsLoseNothing, UnknownForcedValuesAreDrawn,
                            AScriptedShuffleOfFourIndexes, CreationAndEntries, ForcedParametersComeFromTheIniFile);

}  // namespace machines::testing
