#pragma once
// The box shuffle on a list of card index numbers, without elevators or events: the box
// takes every index into its center stack, splits it between left and right, drops
// packets back alternately from both sides over five or six repetitions, and hands the
// indexes back into the same list. An unshuffled clump opens each repetition only when
// the list holds more than 104 indexes.
//
// Every index that goes in comes back: the split point stays within 1 to count - 1, a
// list of fewer than 2 indexes comes back unchanged, an empty box shuffles nothing, and a
// forced intertwine or repetition that no value stands for is drawn like an unforced one.
//
// Written once for both machine libraries; each derives its SMBOX3Object from this.
#include <cstdint>
#include <memory>
#include <vector>

#include "machines/SM_Ini.h"
#include "machines/Types.h"
#include "rt/array.h"
#include "ulvarine/aBunchOfCardIndexes.h"

namespace machines {

// The box shuffle without elevators over three stacks of any item: what the box on
// indexes and the boxes on collections, bunches, arrays and shoes share.
template <class Library>
class BasicBoxWithoutElevators {
 public:
  using ShuffleMachineTypes = typename Library::ShuffleMachineTypes;
  using VarurozEzivadUnit = typename Library::VarurozEzivadUnit;
  using ClumpType = typename Library::SMBoxUnshuffledClumpPossibilities;

  // Type AVarurozEzivadBoxShuffler; the forced parameters from ShuffleMachines.Ini in the
  // current folder, which is written back when the box ends.
  BasicBoxWithoutElevators();
  BasicBoxWithoutElevators(const BasicBoxWithoutElevators&) = delete;
  BasicBoxWithoutElevators& operator=(const BasicBoxWithoutElevators&) = delete;

  WhichPickToChoose PickShouldBe{};
  ElevatorParameters ThisElevator{};
  SMBoxTypesOfIntertwine Intertwine{};

  // True when the array's upper bound \ 52, else \ 48, else \ 53 is 2, 4, 6 or 8; True
  // also switches the power on as a box unit.
  bool CardsAreOK(const rt::Array<int16_t>& CardsToShuffle);
  SMBoxTypesOfIntertwine ForcedIntertwine() const { return forcedIntertwine_; }
  void ForcedIntertwine(SMBoxTypesOfIntertwine v) { forcedIntertwine_ = v; }
  SMBoxShuffleRepetitions ForcedRepetition() const { return forcedRepetition_; }
  void ForcedRepetition(SMBoxShuffleRepetitions v) { forcedRepetition_ = v; }
  ClumpType ForcedUnshuffledClump() const { return forcedUnshuffledClump_; }
  void ForcedUnshuffledClump(ClumpType v) { forcedUnshuffledClump_ = v; }
  int16_t GameNumber() const { return gameNumber_; }
  // While 0, a set stores the value and seeds the library's random source.
  void GameNumber(int16_t v);
  void SwitchThePowerON(VarurozEzivadUnit ThisShuffleMachineIs) { unit_ = ThisShuffleMachineIs; }
  ShuffleMachineTypes TypeOfShuffleMachine() const { return type_; }
  void TypeOfShuffleMachine(ShuffleMachineTypes v) { type_ = v; }

 protected:
  // The three stacks; each top is its back.
  template <class Item>
  struct Stacks {
    std::vector<Item> left, center, right;
    bool Empty() const { return left.empty() && center.empty() && right.empty(); }
  };
  // One box shuffle of whatever the stacks hold, ending with every item on the center;
  // the card count sets the split and whether a clump is dropped. Empty stacks: nothing.
  template <class Item>
  void ShuffleStacks(Stacks<Item>& stacks);
  int16_t cardCount_ = 0;

 private:
  template <class Item>
  void Split(Stacks<Item>& stacks);
  template <class Item>
  void Drop(Stacks<Item>& stacks, int16_t count);

  ShuffleMachineTypes type_{};
  VarurozEzivadUnit unit_{};
  int16_t gameNumber_ = 0;
  SMBoxTypesOfIntertwine forcedIntertwine_{};
  SMBoxShuffleRepetitions forcedRepetition_{};
  ClumpType forcedUnshuffledClump_{};
  std::unique_ptr<BasicSM_Ini<Library>> parameters_;
  int16_t side_ = 0;
  int32_t intertwine_ = 0;
  int16_t repetitions_ = 0;
  int16_t repetition_ = 0;
  int16_t packetSize_ = 0;
};

template <class Library>
class BasicSMBOX3Object : public BasicBoxWithoutElevators<Library> {
 public:
  using Entry = typename Library::SMBox3Entry;

  // Nothing fills the entries: they read as zeros. The current one ignores the index;
  // a previous one is 1 to 3, else 9.
  Entry CurrentShuffleData(PreviousShuffleIndexes ShuffleIndex) const;
  Entry PreviousShuffleData(PreviousShuffleIndexes ShuffleIndex) const;
  // One box shuffle of whatever the stacks hold (between calls they are empty).
  void ShuffleTheCards() { this->ShuffleStacks(stacks_); }
  // Load (the center holds the list reversed), shuffle, and hand the indexes back into
  // the list: the center's bottom index first.
  void ShuffleTheseCardIndexes(const std::shared_ptr<ulvarine::aBunchOfCardIndexes>& TheseCardIndexes);

 private:
  Entry current_{};
  Entry previous_[3]{};
  typename BasicBoxWithoutElevators<Library>::template Stacks<int32_t> stacks_;
};

}  // namespace machines
