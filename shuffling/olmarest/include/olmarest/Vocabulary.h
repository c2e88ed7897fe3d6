#pragma once
// The named numbers and small records by which a host describes a hand shuffle: shuffle
// codes (letter row times 10 plus a digit), step operations, canned shuffles, pre-strips,
// swaps, pick-buffer sizes, wash times, rotations and the numbers of the shuffles on card
// arrays. Several names share a value; either may be used.
#include <cstdint>
#include <string>

#include "rt/fields.h"

namespace olmarest {

enum class ShuffleDescriptorCodes : int32_t {
  noShuffleCode = 0,
  A1Shuffle = 11,
  A2Shuffle = 12,
  A3Shuffle = 13,
  A4Shuffle = 14,
  A5Shuffle = 15,
  A6Shuffle = 16,
  A7Shuffle = 17,
  A8Shuffle = 18,
  A9Shuffle = 19,
  B1Shuffle = 21,
  B9Shuffle = 29,
  C1Shuffle = 31,
  C9Shuffle = 39,
  D1Shuffle = 41,
  D9Shuffle = 49,
  E1Shuffle = 51,
  E9Shuffle = 59,
  F1Shuffle = 61,
  F9Shuffle = 69,
  G1Shuffle = 71,
  G9Shuffle = 79,
  H1Shuffle = 81,
  H9Shuffle = 89,
  I1Shuffle = 91,
  I9Shuffle = 99,
  J1Shuffle = 101,
  J9Shuffle = 109,
  K1Shuffle = 111,
  K9Shuffle = 119,
  L1Shuffle = 121,
  L9Shuffle = 129,
  M1Shuffle = 131,
  M9Shuffle = 139,
  N1Shuffle = 141,
  N9Shuffle = 149,
  O1Shuffle = 151,
  O9Shuffle = 159,
  P1Shuffle = 161,
  P9Shuffle = 169,
  Q1Shuffle = 171,
  Q9Shuffle = 179,
};

enum class SubShuffleCodes : int32_t {
  SubShuffle1 = 1,
  SubShuffle2 = 2,
  SubShuffle3 = 3,
  SubShuffle4 = 4,
  SubShuffle5 = 5,
  SubShuffle6 = 6,
  SubShuffle7 = 7,
  SubShuffle8 = 8,
  SubShuffle9 = 9,
};

enum class AShuffleStepCode : int32_t {
  ShuffleStep = 1000,
  ShuffleUsingStutterShuffle = 1,
  ShuffleUsingStraightThru = 2,
  ShuffleUsingAV2Shuffle = 2,
  ShuffleUsingAV3Shuffle = 3,
  ShuffleUsingAV4Shuffle = 4,
  ShuffleUsingAV6Shuffle = 6,
  ShuffleUsingAV8Shuffle = 8,
  ShuffleUsingRiffleSplit = 9,
  ShuffleUsingAZoneShuffle = 10,
  ShuffleUsingAVeeShuffle = 11,
};

// The canned shuffles, and the constants of the extended codes (there are no canned
// shuffles 1017 and 1019 to 1021).
enum class CannedShufflePossibilities : int32_t {
  ExtendedShuffleCodeDivisor = 100,
  ExtendedShuffleCodeLetter = 10,
  ExtendedShuffleCodes = 1000,
  FluidStutter7Sthru4 = 1011,
  FluidStutter9Sthru4 = 1012,
  FluidStutter9Sthru6 = 1013,
  FluidStutter11Sthru6 = 1014,
  FluidStutter11Sthru4 = 1015,
  FluidSThruShuffleNTimes = 1016,
  FluidStutter3PlusShuffle = 1018,
  Zone2FDPandSThru = 1022,
};

enum class PreStripPossibilities : int32_t {
  CardStripFine = 1,
  CardStripMedium = 2,
  CardStripAverage = 3,
  CardStripCoarse = 4,
  CardStripTopHalf = 1,
  CardStripBottomHalf = 2,
};

enum class SwapQConstants : int32_t {
  SwapRandom = -1,
  SwapNone = 0,
  NoSwapQ = 0,
  SwapTier1 = 1,
  SwapTier2 = 2,
  SwapTier3 = 3,
  SwapTier4 = 4,
  SwapTier5 = 5,
  SwapTier6 = 6,
  SwapTier7 = 7,
  SwapTier8 = 8,
  SwapQLeft = 1,
  SwapQRight = 2,
};

enum class WashTimePossibilities : int32_t {
  noWashTimeSpent = 0,
  WashTimeIsShort = 1,
  WashTimeIsMedium = 2,
  WashTimeIsLong = 3,
  WashTimeIsDoubleLong = 4,
};

// The pick-buffer's pick size in per cent of a deck (not a number of cards).
enum class AvailablePickSizes : int32_t {
  NoPickSizeSpecified = 0,
  QuarterDeckPicks = 25,
  ThirdDeckPicks = 33,
  HalfDeckPicks = 50,
  ThreeQuarterDeckPicks = 75,
  FullDeckPicks = 100,
  WholeDeckPicks = 100,
};

enum class PickBufferRotation : int32_t {
  RotatePickBufferLeft = -1,
  DoNotRotatePickBuffer = 0,
  RotatePickBufferRight = 1,
  RotationConversion = 2,
};

enum class WhichPickToChoose : int32_t {
  FromTheLeft = -1,
  FromTheRight = 1,
};

enum class VRiffleDirection : int32_t {
  FromTheOutsideIn = -1,
  FromTheInsideOut = 1,
};

enum class oldRandomShufflePossibilities : int32_t {
  oldRandomShuffle0 = -1,
  oldRandomShuffleNo1 = 1,
  oldRandomShuffleNo2 = 2,
  oldRandomShuffleNo3 = 3,
  oldRandomShuffleNo4 = 4,
  oldRandomShuffleNo5 = 5,
  oldRandomShuffleNo6 = 6,
  oldRandomShuffleNo7 = 7,
  oldRandomShuffleNo8 = 8,
  oldRandomShuffleNo9 = 9,
};

// The records are plain values, copied whole.
struct ShuffleInstructions {
  int16_t Riffles = 0;
  int16_t WeShouldStrip = 0;
  RT_FIELDS(Riffles, WeShouldStrip)
  bool operator==(const ShuffleInstructions&) const = default;
};

struct FullShuffleInstructions {
  int16_t Riffles = 0;
  int16_t WeShouldStrip = 0;
  int16_t RifflesAfter = 0;
  bool operator==(const FullShuffleInstructions&) const = default;
};

struct ShuffleStepDescriptor {
  int16_t Riffles = 0;
  int16_t Strips = 0;
  int16_t RifflesAfter = 0;
  bool operator==(const ShuffleStepDescriptor&) const = default;
};

struct ShuffleInstructionSet {
  ShuffleInstructions InstructionStep1;
  ShuffleInstructions InstructionStep2;
  ShuffleInstructions InstructionStep3;
  bool operator==(const ShuffleInstructionSet&) const = default;
};

struct ShuffleCodeDescriptor {
  int16_t theShuffleCode = 0;
  std::string theShuffleDescription;
  bool operator==(const ShuffleCodeDescriptor&) const = default;
};

// One shuffle step: its operation (an AShuffleStepCode), pick size, pre-strip (a
// PreStripPossibilities) and swap (a SwapQConstants), with a text.
struct SSDE_Data {
  int16_t Operation = 0;
  float Picksize = 0.0f;
  int16_t PreStrip = 0;
  int16_t SwapQZone = 0;
  std::string Text;
  bool operator==(const SSDE_Data&) const = default;
};

// One finger drop of the pick buffer: its place in the drop table and its size in cards.
struct PickBufferEntry {
  int16_t SlotNumber = 0;
  int16_t CardsDroppedForThisFinger = 0;
  bool operator==(const PickBufferEntry&) const = default;
};

}  // namespace olmarest
