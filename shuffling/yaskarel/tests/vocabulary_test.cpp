// The riffle library's vocabulary: its own enumerations and the types it shares.
#include <gtest/gtest.h>

#include <type_traits>

#include "yaskarel/Vocabulary.h"

namespace yaskarel {
namespace {

// Reads any enumerator as its 32-bit number, so enumerators of different types fit in one table.
template <class E>
constexpr int32_t N(E e) {
  return static_cast<int32_t>(e);
}

// Shared types are the other libraries' own, not copies.
static_assert(std::is_same_v<PickBufferEntry, olmarest::PickBufferEntry>);
// Each alias must be the other library's very type, so values pass between the libraries with no
// conversion.
static_assert(std::is_same_v<AvailablePickSizes, olmarest::AvailablePickSizes>);
static_assert(std::is_same_v<WhichPickToChoose, olmarest::WhichPickToChoose>);
static_assert(std::is_same_v<PickSizePossibilities, sandrevel::PickSizePossibilities>);

// Pins the number of every listed enumerator. A renumbering in the vocabulary fails here, row by
// row.
TEST(Vocabulary, NamedNumbers) {
  using I = AllowableIntertwines;
  using P = PickSizePossibilities;
  using R = RandomShufflePossibilities;
  using X = RandomIndexShufflePossibilities;
  // Each row is the actual number, then the expected one. Both shuffle enumerations skip 0: number
  // zero is -1, and 1 to 9 match their names. PickSizePossibilities counts cards of a 52-card
  // deck, 13, 17, 26, 39 and 52, while AvailablePickSizes counts per cent, 50 and 100.
  const std::pair<int32_t, int32_t> table[] = {
      {N(I::Perfect), 0}, {N(I::Tight), 1}, {N(I::Average), 2}, {N(I::Coarse), 3}, {N(I::Loose), 4},
      {N(P::noPickCards), 0}, {N(P::QuarterDeckPick), 13}, {N(P::ThirdDeckPick), 17}, {N(P::HalfDeckPick), 26},
      {N(P::ThreeQuarterDeckPick), 39}, {N(P::FullDeckPick), 52},
      {N(R::RandomShuffleNo0), -1}, {N(R::RandomShuffleNo1), 1}, {N(R::RandomShuffleNo2), 2},
      {N(R::RandomShuffleNo3), 3}, {N(R::RandomShuffleNo4), 4}, {N(R::RandomShuffleNo5), 5},
      {N(R::RandomShuffleNo6), 6}, {N(R::RandomShuffleNo7), 7}, {N(R::RandomShuffleNo8), 8},
      {N(R::RandomShuffleNo9), 9},
      {N(X::RandomIndexShuffleNo0), -1}, {N(X::RandomIndexShuffleNo1), 1}, {N(X::RandomIndexShuffleNo2), 2},
      {N(X::RandomIndexShuffleNo3), 3}, {N(X::RandomIndexShuffleNo4), 4}, {N(X::RandomIndexShuffleNo5), 5},
      {N(X::RandomIndexShuffleNo6), 6}, {N(X::RandomIndexShuffleNo7), 7}, {N(X::RandomIndexShuffleNo8), 8},
      {N(X::RandomIndexShuffleNo9), 9},
      // The shared ones, by this library's names.
      {N(WashTimePossibilities::noWashTimeSpent), 0}, {N(WashTimePossibilities::WashTimeIsDoubleLong), 4},
      {N(AvailablePickSizes::HalfDeckPicks), 50}, {N(AvailablePickSizes::WholeDeckPicks), 100},
      {N(PickBufferRotation::RotatePickBufferLeft), -1}, {N(PickBufferRotation::RotationConversion), 2},
      {N(WhichPickToChoose::FromTheLeft), -1}, {N(WhichPickToChoose::FromTheRight), 1},
  };
  // Counts rows from 0 as they are checked, so a failure names its row in the table.
  int row = 0;
  for (const auto& [value, expected] : table) EXPECT_EQ(value, expected) << "row " << row++;
  // Per cent of a deck against cards: the same word, different scales.
  EXPECT_NE(N(AvailablePickSizes::HalfDeckPicks), N(P::HalfDeckPick));
}

}  // namespace
}  // namespace yaskarel
