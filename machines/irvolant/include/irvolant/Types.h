#pragma once
// The enumerations and records of the older shuffle-machine library, and the traits
// through which the code it shares with the other machine library reaches this one. The
// machine types and units are numbered as this library numbers them.
#include <cstdint>

#include "machines/Types.h"
#include "rt/random.h"

namespace irvolant {

using machines::EjectorIDPossibilities;
using machines::ElevatorParameters;
using machines::KingShelfPossibilities;
using machines::KingShufflerShelfDeliveryPossibilities;
using machines::PickParameters;
using machines::PreviousShuffleIndexes;
using machines::ShuffleInputPossibilities;
using machines::ShufflerInputPossibilities;
using machines::SMBoxShuffleRepetitions;
using machines::SMBoxTypesOfIntertwine;
using machines::VRiffleDirection;
using machines::WhichPickToChoose;

enum class ShuffleMachineTypes : int32_t {
  AVarurozEzivadIDevice = 1,
  AVarurozEzivadIIDevice = 2,
  AVarurozEzivadBoxShuffler = 3,
  ARandomEjectionShuffler = 4,
  AQuickDrawShuffler = 5,
  APROShuffler = 6,
  AVarurozEzivadAceShuffler = 7,
  AVarurozEzivadKingShuffler = 8,
};

enum class VarurozEzivadUnit : int32_t {
  AVarurozEzivadIUnit = 1,
  AVarurozEzivadIIUnit = 2,
  AVarurozEzivadBoxUnit = 3,
  AVarurozEzivadAceUnit = 7,
  AVarurozEzivadKingUnit = 8,
};

// The shelves of the shelf-rotating machine (no operation takes them).
enum class AceShelfPossibilities : int32_t {
  Shelf1 = 1,
  MiddleShelf = 10,
  Shelf19 = 19,
};

enum class SMBoxUnshuffledClumpPossibilities : int32_t {
  noUnshuffledClump = 0,
  MinimumUnshuffledClump = 5,
  MaximumUnshuffledClump2Deck = 20,
  MaximumUnshuffledClump = 60,
};

struct SMBoxEntry {
  SMBoxTypesOfIntertwine IntertwineFactor{};
  SMBoxShuffleRepetitions ShuffleRepetitions{};
  SMBoxUnshuffledClumpPossibilities unShuffledClump{};
  bool operator==(const SMBoxEntry&) const = default;
};

struct SMBox3Entry {
  SMBoxTypesOfIntertwine IntertwineFactor{};
  SMBoxShuffleRepetitions ShuffleRepetitions{};
  SMBoxUnshuffledClumpPossibilities unShuffledClump{};
  bool operator==(const SMBox3Entry&) const = default;
};

// Older copies of the box types, kept by name; no operation uses them.
enum class Old_ElevatorParameters : int32_t { Old_LeftElevator = -1, Old_CenterElevator = 0, Old_RightElevator = 1 };
enum class Old_SMBoxTypesOfIntertwine : int32_t {
  Old_ShouldBeTight = -1,
  Old_ShouldBeNormal = 0,
  Old_ShouldBeLoose = 1,
};
enum class Old_SMBoxUnshuffledClumpPossibilities : int32_t {
  Old_noUnshuffledClump = 0,
  Old_MinimumUnshuffledClump = 5,
  Old_MaximumUnshuffledClump2Deck = 20,
  Old_MaximumUnshuffledClump = 60,
};
enum class Old_SMBoxShuffleRepetitions : int32_t {
  Old_noSMBoxShuffleRepeat = 0,
  Old_noForcedRepetition = 0,
  Old_SMBoxShuffleRepeat5Times = 5,
  Old_SMBoxShuffleRepeat6Times = 6,
};
enum class Old_PreviousShuffleIndexes : int32_t {
  Old_noSMBoxPreviousShuffle = 0,
  Old_SMBoxPreviousShuffle1 = 1,
  Old_SMBoxPreviousShuffle2 = 2,
  Old_SMBoxPreviousShuffle3 = 3,
  Old_CurrentShuffle = 0,
};

// The support class of this library: the pick field alone.
class SMSupportData {
 public:
  WhichPickToChoose PickShouldBe{};  // stored, never read
};

// What the shared machine code needs of this library: its types and its own random
// source (a test replaces it through rt::LibraryRandom("irvolant")).
struct Library {
  using ShuffleMachineTypes = irvolant::ShuffleMachineTypes;
  using VarurozEzivadUnit = irvolant::VarurozEzivadUnit;
  using SMBoxUnshuffledClumpPossibilities = irvolant::SMBoxUnshuffledClumpPossibilities;
  using SMBox3Entry = irvolant::SMBox3Entry;
  static rt::RandomNumberSource& Random() {
    static rt::RandomSlot& slot = rt::LibraryRandom("irvolant");  // a slot lives as long as the process
    return slot.Get();
  }
};

}  // namespace irvolant
