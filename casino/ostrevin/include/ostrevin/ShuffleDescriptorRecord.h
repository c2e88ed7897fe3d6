/*
 * Two flat field lists for the same shuffle settings. Each becomes encodable through RT_FIELDS,
 * which lists its members in declaration order, and each gets a defaulted operator== that compares
 * member by member. The current record carries a version value and gathers the shuffle, wash,
 * holecard-switch and incremental-shoe settings into nested records, while the older one keeps
 * most of them as loose scalars. Nothing here converts between the two; they share only some
 * fields, and some shared names change width.
 */
#pragma once
// How a casino's cards are shuffled and washed: the second record of a casino descriptor
// (164 bytes on disk), and the older arrangement of the same fields (116 bytes).
#include <cstdint>

#include "olmarest/Vocabulary.h"
#include "ostrevin/DescriptorFields.h"
#include "ostrevin/RecordCodec.h"
#include "rt/bounded.h"

namespace ostrevin {

struct ShuffleDescriptorRecord {
  bool AllowDetailedShuffleDisplay = false;
  int32_t OrvaneVersionID = 0;  // a VersionIDPossibilities value
  // Four bytes wide here, where the older record's BoxOrder is an int16_t, so a value carried
  // across is widened.
  int32_t BoxOrder = 0;
  int16_t BurnTheCutoffCards = 0;
  int16_t CardPickupOrder = 0;
  int16_t DealerCards = 0;
  // Where the older record keeps IncrementalShoeOperation, the Shuffle and Shoe point values,
  // SwitchHolecard and the Wash values as loose scalars, this record holds the nested
  // IncrementalShoe, Shuffle, Switch and Wash records.
  IncrementalShoeParticulars IncrementalShoe;
  bool IsAShuffleMachine = false;
  int32_t LastShuffleWasAt = 0;
  int16_t Plugs = 0;
  int16_t RandomEjectionShuffler = 0;
  RetractableStuff Retractable;
  RewashEvery Rewash;
  ShuffleParticulars Shuffle;
  HolecardSwitchActivity Switch;
  WashParticulars Wash;
  int32_t WhoShouldCutTheCards = 0;
  // Ten int32 fields close the record, 40 of its 164 bytes; the older record has only LastMinute4
  // and LastMinute5.
  int32_t LastMinute1 = 0;
  int32_t LastMinute2 = 0;
  int32_t LastMinute3 = 0;
  int32_t LastMinute4 = 0;
  int32_t LastMinute5 = 0;
  int32_t LastMinute6 = 0;
  int32_t LastMinute7 = 0;
  int32_t LastMinute8 = 0;
  int32_t LastMinute9 = 0;
  int32_t LastMinute10 = 0;

  RT_FIELDS(AllowDetailedShuffleDisplay, OrvaneVersionID, BoxOrder, BurnTheCutoffCards, CardPickupOrder,
            DealerCards, IncrementalShoe, IsAShuffleMachine, LastShuffleWasAt, Plugs, RandomEjectionShuffler,
            Retractable, Rewash, Shuffle, Switch, Wash, WhoShouldCutTheCards, LastMinute1, LastMinute2,
            LastMinute3, LastMinute4, LastMinute5, LastMinute6, LastMinute7, LastMinute8, LastMinute9,
            LastMinute10)
  bool operator==(const ShuffleDescriptorRecord&) const = default;
};

// The older shuffle record, read by the conversion of an older casino descriptor file.
struct ShuffleDescriptorRecord44x {
  bool AllowDetailedShuffleDisplay = false;
  int16_t BoxOrder = 0;
  int16_t BurnTheCutoffCards = 0;
  int16_t CardPickupOrder = 0;
  int16_t DealerCards = 0;
  // Bounded 0..3 inclusive, so it holds four olmarest::ShuffleInstructions; the newer record has
  // no field of this name.
  rt::BoundedArray<olmarest::ShuffleInstructions, rt::Dim<0, 3>> Instructions;
  bool IsAShuffleMachine = false;
  int32_t LastShuffleWasAt = 0;
  int16_t Plugs = 0;
  int16_t RandomEjectionShuffler = 0;
  RetractableStuff Retractable;
  RewashEvery Rewash;
  int16_t ShoeEndPoint = 0;
  // The only float in either record; == compares it as a float, so a NaN here makes two otherwise
  // equal records unequal.
  float ShufflePick = 0.0f;
  int16_t ShuffleReps = 0;
  int16_t ShuffleReps2 = 0;
  int16_t ShoeStartPoint = 0;
  int16_t ShuffleType = 0;
  bool SloppyIntertwine = false;
  int16_t StripFlag = 0;
  int16_t SwitchHolecard = 0;
  bool SwitchHolecardVisibly = false;
  int16_t Tiers = 0;
  int16_t Variability = 0;
  int32_t WashCount = 0;
  int16_t WashRifflesAfter = 0;
  int16_t WashRifflesBefore = 0;
  int16_t WashDepth = 0;
  int16_t WashType = 0;
  int32_t WhoShouldCutTheCards = 0;
  int32_t IncrementalShoeOperation = 0;
  int16_t SwapQ1 = 0;
  int16_t SwapQ2 = 0;
  int32_t LastMinute4 = 0;
  int32_t LastMinute5 = 0;

  RT_FIELDS(AllowDetailedShuffleDisplay, BoxOrder, BurnTheCutoffCards, CardPickupOrder, DealerCards,
            Instructions, IsAShuffleMachine, LastShuffleWasAt, Plugs, RandomEjectionShuffler, Retractable,
            Rewash, ShoeEndPoint, ShufflePick, ShuffleReps, ShuffleReps2, ShoeStartPoint, ShuffleType,
            SloppyIntertwine, StripFlag, SwitchHolecard, SwitchHolecardVisibly, Tiers, Variability, WashCount,
            WashRifflesAfter, WashRifflesBefore, WashDepth, WashType, WhoShouldCutTheCards,
            IncrementalShoeOperation, SwapQ1, SwapQ2, LastMinute4, LastMinute5)
  bool operator==(const ShuffleDescriptorRecord44x&) const = default;
};

}  // namespace ostrevin
