#pragma once
// What the two continuous machines share: lists of card indexes (shelves or slots) that
// cards are fed onto, a shoe that takes one list's packet at a time and deals from its
// top, the two pointers, the seeding rule and the state file. The machines differ only in
// the numbers and texts of their layout.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "harrowel/IntegerData.h"
#include "rt/error.h"
#include "sandrevel/SomeCardIndexes.h"
#include "vantorel/Types.h"

namespace vantorel {
using sandrevel::SomeCardIndexes;
using ulvarine::CardIndexPossibilities;
}  // namespace vantorel

namespace vantorel::detail {

struct MachineLayout {
  int16_t firstList;        // the lowest list number that exists (0: a shelf that never fills)
  int16_t lastList;         // lists firstList..lastList; cards go onto 1..lastList
  int16_t maxListSize;      // most cards a list takes
  int16_t maxShoeSize;      // most cards the state record keeps for the shoe
  int16_t roomSearchBound;  // lists examined in a row before feeding gives up
  bool drawsDelivery;       // the delivery search starts at a drawn list (else where it stopped)
  bool replacesShoe;        // a delivered packet replaces the shoe (else goes under it)
  const char* source;       // of the error raised when no list has room or none has cards
  const char* description;
  const char* fileName;     // in the ShuffleMachines folder of the current folder
  int16_t channel;
  int32_t recordLength;
};

// The machine's cards as its state file keeps them: the shoe and lists 1..lastList, each
// top first.
struct MachineImage {
  std::vector<int16_t> shoe;
  std::vector<std::vector<int16_t>> lists;  // [0] is list 1
};

class ContinuousMachine {
 public:
  using List = sandrevel::SomeCardIndexes;

  explicit ContinuousMachine(const MachineLayout& layout);

  // A list by number (firstList..lastList, else 9); the shoe.
  List& ListAt(int16_t number) const;
  List& Shoe() const { return *shoe_; }
  bool ThereIsRoom(int16_t number) const;
  // Replaces lists 1..lastList with new empty ones; the shoe keeps its cards.
  void EmptyTheLists();

  // Feeds every card of the list onto drawn lists with room, emptying it.
  void Feed(List& cards);
  // The delivery search: the first list with cards from the drawn list (or from where the
  // last search stopped) on; its packet goes into the shoe. No list with cards after a
  // full pass raises the machine's error.
  void Deliver();
  // Delivers when the shoe is empty, then takes the shoe's top card out.
  CardIndexPossibilities Deal();
  // Copies of the cards of lists 1..lastList, in order; the machine keeps them.
  std::shared_ptr<List> AllCards() const;
  bool HasCards() const;

  void GameNumber(int16_t v);
  int16_t GameNumber() const { return gameNumber_; }
  void Rotate(int16_t by);

  // The cards as the state file keeps them; a list or shoe beyond its record's room
  // raises 9.
  MachineImage TakeImage() const;
  // Adds the cards of an image below those the lists and the shoe hold.
  void AddImage(const MachineImage& image);
  // Writes and reads one record of the state file; both set RecordNumber first.
  void WriteRecord(int32_t record, std::span<const uint8_t> bytes);
  std::vector<uint8_t> ReadRecord(int32_t record);

  int16_t decks = 0;
  int32_t recordNumber = 1;
  ShuffleMachineTypes type{};
  VarurozEzivadUnit unit{};
  harrowel::IntegerData input;
  harrowel::IntegerData delivery;

 private:
  [[noreturn]] void RaiseMachineError() const;
  std::string FilePath() const;

  MachineLayout layout_;
  int16_t gameNumber_ = 0;
  std::shared_ptr<List> shoe_;
  std::vector<std::shared_ptr<List>> lists_;  // [0] is list firstList
};

// A count and its entries from a state record as a list of cards: a count beyond the
// entries raises 9, one below 1 gives no card.
template <size_t N>
std::vector<int16_t> EntriesOf(int16_t count, const std::array<int16_t, N>& entries) {
  if (count > static_cast<int16_t>(N)) rt::Raise(rt::err::SubscriptOutOfRange);
  if (count < 1) return {};
  return std::vector<int16_t>(entries.begin(), entries.begin() + count);
}

// The other way: the cards into a record's count and entries (unused entries zero).
template <size_t N>
void PutEntries(const std::vector<int16_t>& cards, int16_t& count, std::array<int16_t, N>& entries) {
  if (cards.size() > N) rt::Raise(rt::err::SubscriptOutOfRange);
  count = static_cast<int16_t>(cards.size());
  entries.fill(0);
  std::copy(cards.begin(), cards.end(), entries.begin());
}

}  // namespace vantorel::detail
