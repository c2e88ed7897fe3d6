// The pick buffer: drop tables, the cursor, pairs of drops, rotation and recommendations.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "olmarest/aPickBuffer.h"
#include "rt/random.h"
#include "testsupport.h"

namespace olmarest {
namespace {

using rt::testing::ErrorOf;
using V = std::vector<int16_t>;
using Call = rt::ScriptedRandomSource::Call;

std::shared_ptr<rt::ScriptedRandomSource> Script(V draws) {
  return rt::testing::ScriptDraws("olmarest", std::move(draws));
}

V Drops(aPickBuffer& buffer, int n) {
  V out;
  for (int i = 0; i < n; ++i) out.push_back(buffer.DropThisNumberOfCards());
  return out;
}

// Entries 1..31 of the quarter-deck table and 1..36 of the half-deck table.
const V kQuarter = {2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 1, 2, 3, 1, 1, 1, 1, 2, 1, 1, 2};
const V kHalf = {1, 2, 3, 1, 2, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1, 3};

TEST(PickBuffer, ANewBufferHandsOutTheQuarterDeckEntriesInTurn) {
  aPickBuffer buffer;
  EXPECT_EQ(buffer.Picksize(), AvailablePickSizes::QuarterDeckPicks);
  EXPECT_FALSE(buffer.SloppyIntertwineIndicator());
  EXPECT_EQ(Drops(buffer, 31), kQuarter);
  EXPECT_EQ(buffer.DropThisNumberOfCards(), 2);  // the 32nd is entry 1 again
}

TEST(PickBuffer, EveryAcceptedPickSizeAppendsItsEntries) {
  aPickBuffer buffer;
  buffer.Picksize(AvailablePickSizes::HalfDeckPicks);
  EXPECT_EQ(buffer.Picksize(), AvailablePickSizes::HalfDeckPicks);
  V expected = kQuarter;
  expected.insert(expected.end(), kHalf.begin(), kHalf.end());
  expected.push_back(2);  // 67 entries, then entry 1 again
  EXPECT_EQ(Drops(buffer, 68), expected);

  buffer.Picksize(AvailablePickSizes::HalfDeckPicks);  // the same size again: 36 more
  buffer.StartOver();
  V twice = Drops(buffer, 104);
  EXPECT_EQ(V(twice.begin() + 67, twice.begin() + 103), kHalf);
  EXPECT_EQ(twice[103], 2);
}

TEST(PickBuffer, OtherPickSizesAreIgnored) {
  for (int32_t size : {40, 0, -25, 101}) {
    aPickBuffer buffer;
    buffer.Picksize(static_cast<AvailablePickSizes>(size));
    EXPECT_EQ(buffer.Picksize(), AvailablePickSizes::QuarterDeckPicks) << size;
    Drops(buffer, 31);
    EXPECT_EQ(buffer.DropThisNumberOfCards(), 2) << size;  // still 31 entries
  }
}

TEST(PickBuffer, NumericPicksizeIsAFractionOfADeck) {
  aPickBuffer buffer;
  EXPECT_FLOAT_EQ(buffer.NumericPicksize(), 0.25f);
  buffer.NumericPicksize(0.3f);
  EXPECT_EQ(buffer.Picksize(), AvailablePickSizes::QuarterDeckPicks);
  buffer.NumericPicksize(0.333f);
  EXPECT_EQ(buffer.Picksize(), AvailablePickSizes::ThirdDeckPicks);
  EXPECT_FLOAT_EQ(buffer.NumericPicksize(), 0.33f);
  buffer.NumericPicksize(1.0f);
  EXPECT_EQ(buffer.Picksize(), AvailablePickSizes::FullDeckPicks);
  EXPECT_EQ(ErrorOf([&] { buffer.NumericPicksize(400.0f); }), 6);
}

TEST(PickBuffer, PickYourNosePassesOverAThirdEntry) {
  aPickBuffer buffer;
  int16_t left = 0, right = 0;
  buffer.PickYourNose(left, right);
  EXPECT_EQ(left, 2);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(buffer.DropThisNumberOfCards(), 1);  // entry 4; entry 3 was passed over
}

TEST(PickBuffer, SloppyDropsAreLoosenedByTheSettingsBounds) {
  auto settings = std::make_shared<wystrel::SoftwareSettings>();
  settings->SloppyIntertwine(1, rt::Variant(int16_t{5}));
  settings->SloppyIntertwine(2, rt::Variant(int16_t{5}));
  auto draws = Script({5, 5, 5, 5});
  aPickBuffer buffer;
  buffer.HereAreTheOPSettings(settings);
  buffer.SloppyIntertwineIndicator(true);
  int16_t left = 0, right = 0;
  buffer.PickYourNose(left, right);  // entries 1 and 2: drops 2 and 1
  EXPECT_EQ(left, 3);
  EXPECT_EQ(right, 2);  // 1.5 rounds to 2
  Drops(buffer, 18);
  buffer.PickYourNose(left, right);  // entries 22 and 23: drops 2 and 3
  EXPECT_EQ(left, 3);
  EXPECT_EQ(right, 4);  // 4.5 rounds to 4
  EXPECT_EQ(draws->Calls(), std::vector<Call>(4, Call{Call::Between, 5, 5}));

  // A negative factor tightens: 2 - 0.3 x 2 = 1.4.
  settings->SloppyIntertwine(1, rt::Variant(int16_t{-3}));
  settings->SloppyIntertwine(2, rt::Variant(int16_t{0}));
  Script({-3, 0});
  buffer.StartOver();
  Drops(buffer, 21);
  buffer.PickYourNose(left, right);  // drops 2 and 3
  EXPECT_EQ(left, 1);  // 1.4
  EXPECT_EQ(right, 3);
}

TEST(PickBuffer, SloppyDropsWithoutSettingsRaise91AndKeepTheDropsTaken) {
  aPickBuffer buffer;
  buffer.SloppyIntertwineIndicator(true);
  int16_t left = -7, right = -7;
  EXPECT_EQ(ErrorOf([&] { buffer.PickYourNose(left, right); }), 91);
  EXPECT_EQ(left, -7);
  EXPECT_EQ(buffer.DropThisNumberOfCards(), 2);  // entry 3: two were taken
}

TEST(PickBuffer, Rotation) {
  {
    aPickBuffer buffer;
    buffer.RotateCollection(PickBufferRotation::RotatePickBufferLeft);
    buffer.StartOver();
    EXPECT_EQ(buffer.DropThisNumberOfCards(), 1);  // the former entry 2
    Drops(buffer, 29);
    EXPECT_EQ(buffer.DropThisNumberOfCards(), 2);  // the former entry 1, now last
  }
  {
    aPickBuffer buffer;
    buffer.RotateCollection(PickBufferRotation::RotatePickBufferRight);
    buffer.StartOver();
    EXPECT_EQ(Drops(buffer, 4), (V{2, 2, 1, 2}));  // entry 31 first
  }
  {
    // The cursor keeps its number: the next drop is the entry now at position 2.
    aPickBuffer buffer;
    buffer.DropThisNumberOfCards();
    buffer.RotateCollection(PickBufferRotation::RotatePickBufferLeft);
    EXPECT_EQ(buffer.DropThisNumberOfCards(), 2);  // former entry 3
  }
  for (auto nothing : {PickBufferRotation::DoNotRotatePickBuffer, PickBufferRotation::RotationConversion}) {
    aPickBuffer buffer;
    buffer.RotateCollection(nothing);
    EXPECT_EQ(Drops(buffer, 31), kQuarter);
  }
}

TEST(PickBuffer, RandomRotationDrawsOneToThree) {
  auto draws = Script({1, 2});
  aPickBuffer buffer;
  buffer.RotateYourSelfRandomly();  // 1: left
  buffer.RotateYourSelfRandomly();  // 2: none
  EXPECT_EQ(draws->Calls(), (std::vector<Call>{{Call::Between, 1, 3}, {Call::Between, 1, 3}}));
  EXPECT_EQ(buffer.DropThisNumberOfCards(), 1);
}

TEST(PickBuffer, PickRecommendationDrawsNearTheDepthUntilACandidateFits) {
  // A new buffer reads the default table: positions 9 to 12 hold 1, 2, 3, 1.
  auto draws = Script({2, 1, 1, 1,     // p = 10 + 2 = 12: value 1, candidate 2 > 1
                       1, -1, 1, 0});  // p = 9: value 1, candidate 1
  aPickBuffer buffer;
  EXPECT_EQ(buffer.PickRecommendation(1, 10), 1);
  EXPECT_EQ(draws->Calls(), (std::vector<Call>{{Call::UpTo, 2, 0},
                                               {Call::Between, -1, 1},
                                               {Call::UpTo, 1, 0},
                                               {Call::Between, -1, 1},
                                               {Call::UpTo, 2, 0},
                                               {Call::Between, -1, 1},
                                               {Call::UpTo, 1, 0},
                                               {Call::Between, -1, 1}}));

  // After a build the table is the pick size's: half-deck position 36 holds 3.
  Script({1, 0, 1, -1});
  buffer.Picksize(AvailablePickSizes::HalfDeckPicks);
  EXPECT_EQ(buffer.PickRecommendation(5, 36), 2);
}

TEST(PickRecommendation, RefusesASearchThatCannotEnd) {
  struct Case {
    int16_t size, depth;
    int32_t error;
  };
  const Case cases[] = {
      {0, 10, 5},    // no candidate is 1 or more and at most 0
      {-3, 10, 5},
      {2, 53, 5},    // only position 51 is in reach: 4, candidates 3 to 5
      {2, 300, 5},   // no position in reach at all
      {1, 53, 5},
  };
  for (const auto& c : cases) {
    auto draws = Script({});
    aPickBuffer buffer;
    EXPECT_EQ(ErrorOf([&] { buffer.PickRecommendation(c.size, c.depth); }), c.error) << c.size << " " << c.depth;
    EXPECT_TRUE(draws->Calls().empty());
  }
  // One candidate within reach: the draws go as given, and one beyond the table raises 9.
  auto draws = Script({1, 1});
  aPickBuffer buffer;
  EXPECT_EQ(ErrorOf([&] { buffer.PickRecommendation(2, 52); }), 9);  // position 53
  EXPECT_EQ(draws->Calls().size(), 2u);
}

TEST(PickBuffer, DropsWithoutAPickSizeRaiseTheEventOnly) {
  // The let refuses NoPickSizeSpecified, so a buffer always has a size; the event stays quiet.
  aPickBuffer buffer;
  int raised = 0;
  buffer.PickSizeNotSpecified.Connect([&] { ++raised; });
  buffer.Picksize(AvailablePickSizes::NoPickSizeSpecified);
  EXPECT_EQ(buffer.DropThisNumberOfCards(), 2);
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace olmarest
