#pragma once
// The riffle library's vocabulary: the pick-buffer types and the pick side it shares with
// the shuffling library, the pick sizes in cards it shares with the second card library,
// and its own intertwines and shuffle numbers.
#include <cstdint>

#include "olmarest/Vocabulary.h"
#include "sandrevel/PickManipulation.h"

namespace yaskarel {

using olmarest::AvailablePickSizes;
using olmarest::PickBufferEntry;
using olmarest::PickBufferRotation;
using olmarest::WashTimePossibilities;
using olmarest::WhichPickToChoose;
using sandrevel::PickSizePossibilities;

// How tightly a riffle interleaves.
enum class AllowableIntertwines : int32_t {
  Perfect = 0,
  Tight = 1,
  Average = 2,
  Coarse = 3,
  Loose = 4,
};

// The numbers of the shuffles on bunches of cards.
enum class RandomShufflePossibilities : int32_t {
  RandomShuffleNo0 = -1,
  RandomShuffleNo1 = 1,
  RandomShuffleNo2 = 2,
  RandomShuffleNo3 = 3,
  RandomShuffleNo4 = 4,
  RandomShuffleNo5 = 5,
  RandomShuffleNo6 = 6,
  RandomShuffleNo7 = 7,
  RandomShuffleNo8 = 8,
  RandomShuffleNo9 = 9,
};

// The numbers of the shuffles on card-index lists.
enum class RandomIndexShufflePossibilities : int32_t {
  RandomIndexShuffleNo0 = -1,
  RandomIndexShuffleNo1 = 1,
  RandomIndexShuffleNo2 = 2,
  RandomIndexShuffleNo3 = 3,
  RandomIndexShuffleNo4 = 4,
  RandomIndexShuffleNo5 = 5,
  RandomIndexShuffleNo6 = 6,
  RandomIndexShuffleNo7 = 7,
  RandomIndexShuffleNo8 = 8,
  RandomIndexShuffleNo9 = 9,
};

// Card washing is not modelled: a placeholder without members.
class CardWashObject {};

}  // namespace yaskarel
