#pragma once
// The enumerations and records of the shuffle-machine library, and the traits through
// which the code it shares with the other machine library reaches this one. The machine
// types and units are numbered as this library numbers them.
#include <cstdint>

#include "machines/Types.h"
#include "rt/random.h"

namespace vantorel {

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
  AVarurozEzivadKingShuffler = 5,
  AVarurozEzivadOne2SixShuffler = 6,
  AVarurozEzivadAceShuffler = 7,
  AQuickDrawShuffler = 8,
  APROShuffler = 9,
};

enum class VarurozEzivadUnit : int32_t {
  AVarurozEzivadIUnit = 1,
  AVarurozEzivadIIUnit = 2,
  AVarurozEzivadBoxUnit = 3,
  AVarurozEzivadKingUnit = 5,
  AVarurozEzivadOne2SixUnit = 6,
  AVarurozEzivadAceUnit = 7,
};

// The shelves of the shelf-rotating machine (no operation takes them).
enum class AceShelfPossibilities : int32_t {
  AceShelf1 = 1,
  AceMiddleShelf = 5,
  AceShelf9 = 9,
};

enum class SMBoxUnshuffledClumpPossibilities : int32_t {
  noUnshuffledClump = 0,
  MinimumUnshuffledClump = 5,
  MaximumUnshuffledClump = 60,
};

enum class ElevatorIDPossibilities : int32_t { isALeftElevator = -1, isACenterElevator = 0, isARightElevator = 1 };

// The parameters of one box shuffle.
struct SMBoxEntry {
  SMBoxTypesOfIntertwine IntertwineFactor{};
  SMBoxShuffleRepetitions ShuffleRepetitions{};
  SMBoxUnshuffledClumpPossibilities unShuffledClump{};
  bool operator==(const SMBoxEntry&) const = default;
};

// The same three fields, for the box on card indexes.
struct SMBox3Entry {
  SMBoxTypesOfIntertwine IntertwineFactor{};
  SMBoxShuffleRepetitions ShuffleRepetitions{};
  SMBoxUnshuffledClumpPossibilities unShuffledClump{};
  bool operator==(const SMBox3Entry&) const = default;
};

// What the shared machine code needs of this library: its types and its own random
// source (a test replaces it through rt::LibraryRandom("vantorel")).
struct Library {
  using ShuffleMachineTypes = vantorel::ShuffleMachineTypes;
  using VarurozEzivadUnit = vantorel::VarurozEzivadUnit;
  using SMBoxUnshuffledClumpPossibilities = vantorel::SMBoxUnshuffledClumpPossibilities;
  using SMBox3Entry = vantorel::SMBox3Entry;
  static rt::RandomNumberSource& Random() {
    static rt::RandomSlot& slot = rt::LibraryRandom("vantorel");  // a slot lives as long as the process
    return slot.Get();
  }
};

}  // namespace vantorel
