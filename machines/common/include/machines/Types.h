#pragma once
// The types both shuffle-machine libraries declare with the same members and values,
// defined once here; each library's namespace takes them in by name. A type whose
// members differ between the two (the machine types and units, the clump sizes) is each
// library's own.
#include <cstdint>

namespace machines {

// The shelves of a shelf machine (no operation takes them).
enum class KingShelfPossibilities : int32_t {
  theInputShelf = 0,
  Shelf1 = 1,
  FirstShelf = 1,
  MiddleShelf = 10,
  LastShelf = 19,
  Shelf19 = 19,
};

enum class KingShufflerShelfDeliveryPossibilities : int32_t {
  ShelfDeliveryIsRandom = 0,
  ShelfDeliveryIsDoubleRandom = 2,
  ShelfDeliveryIsSequential = 3,
  ShelfDeliveryIsTarrowOriented = 4,
  ShelfDeliveryViaShufflesINI = 5,
};

enum class ShufflerInputPossibilities : int32_t {
  FeedCardsFromTheTop = 1,
  FeedCardsFromTheBottom = 2,
  FeedCardsRandomly = 3,
};

// The box parameters; 0 means "drawn at random" to the boxes.
enum class SMBoxTypesOfIntertwine : int32_t { ShouldBeTight = -1, ShouldBeNormal = 0, ShouldBeLoose = 1 };

enum class SMBoxShuffleRepetitions : int32_t {
  noSMBoxShuffleRepeat = 0,
  noForcedRepetition = 0,
  SMBoxShuffleRepeat5Times = 5,
  SMBoxShuffleRepeat6Times = 6,
};

// The elevators of a box, as its events name them.
enum class ElevatorParameters : int32_t { LeftElevator = -1, CenterElevator = 0, RightElevator = 1 };

enum class PreviousShuffleIndexes : int32_t {
  noSMBoxPreviousShuffle = 0,
  SMBoxPreviousShuffle1 = 1,
  SMBoxPreviousShuffle2 = 2,
  SMBoxPreviousShuffle3 = 3,
  CurrentShuffle = 0,
};

enum class WhichPickToChoose : int32_t { FromTheLeft = -1, FromTheRight = 1 };

// How a batch shelf machine might deliver (no operation takes it).
enum class ShuffleInputPossibilities : int32_t { DeliverByCard = 1, DeliverByChunk = 2, MaximumChunkSize = 26 };

// The ejectors of the ejection machine (no operation takes them).
enum class EjectorIDPossibilities : int32_t {
  EjectorNumber1 = 1,
  EjectorNumber2 = 2,
  EjectorNumber3 = 3,
  EjectorNumber4 = 4,
  EjectorNumber5 = 5,
  EjectorNumber6 = 6,
};

// The picks of the two-pick machine.
enum class PickParameters : int32_t { LeftPick = -1, CenterStack = 0, RightPick = 1 };

// No operation uses it.
enum class VRiffleDirection : int32_t { FromTheOutsideIn = -1, FromTheInsideOut = 1 };

}  // namespace machines
