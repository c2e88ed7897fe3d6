#pragma once
// The records of the continuous machines' state files, one record a machine:
// King_Shuffler.cDB (620 bytes) and One2Six_Shuffler.cDB (1044 bytes), fields back to
// back, little-endian. Entries are numbered from 1; element [0] is entry 1. Entries past
// a count mean nothing and are written as zero. A record read from fewer bytes raises 62.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "rt/fields.h"

namespace vantorel {

struct ShoeCardData {
  int16_t ShelfCount = 0;
  std::array<int16_t, 21> ShelfCard{};
  RT_FIELDS(ShelfCount, ShelfCard)
  bool operator==(const ShoeCardData&) const = default;
};

struct ShelfCardData {
  int16_t ShelfCount = 0;
  std::array<int16_t, 14> ShelfCard{};
  RT_FIELDS(ShelfCount, ShelfCard)
  bool operator==(const ShelfCardData&) const = default;
};

struct KingShufflerContents {
  int32_t ShufflerRecord = 0;
  int16_t ShufflerCardCount = 0;
  ShoeCardData DealingShoeCards;
  std::array<ShelfCardData, 19> ShelfCards{};
  RT_FIELDS(ShufflerRecord, ShufflerCardCount, DealingShoeCards, ShelfCards)
  bool operator==(const KingShufflerContents&) const = default;
};

struct One2SixShoeData {
  int16_t ShelfCount = 0;
  std::array<int16_t, 18> ShelfCard{};
  RT_FIELDS(ShelfCount, ShelfCard)
  bool operator==(const One2SixShoeData&) const = default;
};

struct SlotCardData {
  int16_t SlotCount = 0;
  std::array<int16_t, 9> SlotCard{};
  RT_FIELDS(SlotCount, SlotCard)
  bool operator==(const SlotCardData&) const = default;
};

struct One2SixShufflerContents {
  int32_t ShufflerRecord = 0;
  int16_t ShufflerCardCount = 0;
  One2SixShoeData DealingShoeCards;
  std::array<SlotCardData, 50> SlotCards{};
  RT_FIELDS(ShufflerRecord, ShufflerCardCount, DealingShoeCards, SlotCards)
  bool operator==(const One2SixShufflerContents&) const = default;
};

inline constexpr int32_t kKingShufflerContentsLength = 620;
inline constexpr int32_t kOne2SixShufflerContentsLength = 1044;

static_assert(rt::RecordSize<KingShufflerContents> == kKingShufflerContentsLength);
static_assert(rt::RecordSize<One2SixShufflerContents> == kOne2SixShufflerContentsLength);

}  // namespace vantorel
