/*
 * Sets up the four-deck shelf machine on the shared continuous-machine code: each card is fed onto
 * a drawn shelf from 1 to 19, or the next with room, up to 14 a shelf. When the shoe is empty, the
 * first stocked shelf from a drawn start gives its packet, which replaces the shoe whole. The
 * state record keeps 19 shelves and up to 21 shoe cards.
 */
#include "vantorel/KINGShuffler3.h"

#include "library.h"
#include "rt/error.h"
#include "vantorel/MathRoutineLeftovers.h"
#include "vantorel/ShufflerContents.h"

namespace vantorel {

namespace {
// Shelf searches give up after 38 shelves, two passes over 19; nothing is fed onto shelf 0 or
// delivered from it.
constexpr detail::MachineLayout kKingLayout{
    .firstList = 0,
    .lastList = 19,
    .maxListSize = 14,
    .maxShoeSize = 21,
    .roomSearchBound = 38,
    .drawsDelivery = true,
    .replacesShoe = true,
    .source = "J5:KingShuffler3",
    .description = "Maximum Shelf-passes Exceeded - Object Terminating...",
    .fileName = "King_Shuffler.cDB",
    .channel = kKingShufflerChannel,
    .recordLength = kKingShufflerContentsLength,
};
}  // namespace

KINGShuffler3::KINGShuffler3() : machine_(kKingLayout) {
  machine_.type = ShuffleMachineTypes::AVarurozEzivadKingShuffler;
  StartupTheShuffleMachine();
  machine_.recordNumber = 1;
}

void KINGShuffler3::StartupTheShuffleMachine() {
  machine_.decks = 4;
  machine_.delivery.SetTheLimits(1, 19);
  machine_.delivery.Value(MathRoutineLeftovers::PlusOrMinus(10, 1));
  machine_.input.SetTheLimits(1, 19);
  machine_.input.Value(machine_.delivery.Value());
  machine_.input.ModuloAdd(10);
  machine_.EmptyTheLists();
}

void KINGShuffler3::HereIsSomeCardIndexes(const std::shared_ptr<SomeCardIndexes>& ThisBunchOfCards) {
  machine_.Feed(rt::Need(ThisBunchOfCards));
}

void KINGShuffler3::SnapshotYourShelves(int32_t toRecord) {
  // Raises 9 before anything is written if a shelf holds more than 14 cards or the shoe more than
  // 21.
  detail::MachineImage image = machine_.TakeImage();
  KingShufflerContents c;
  c.ShufflerRecord = toRecord;
  for (size_t i = 0; i < image.lists.size(); ++i) {
    auto& shelf = c.ShelfCards[i];
    detail::PutEntries(image.lists[i], shelf.ShelfCount, shelf.ShelfCard);
    c.ShufflerCardCount = static_cast<int16_t>(c.ShufflerCardCount + shelf.ShelfCount);
  }
  detail::PutEntries(image.shoe, c.DealingShoeCards.ShelfCount, c.DealingShoeCards.ShelfCard);
  c.ShufflerCardCount = static_cast<int16_t>(c.ShufflerCardCount + c.DealingShoeCards.ShelfCount);
  // Record 3, for example, starts at byte (3 - 1) * 620 + 1 = 1241; the file's other records are
  // kept.
  machine_.WriteRecord(toRecord, rt::Encode(c));
}

void KINGShuffler3::ReloadYourShelves(int32_t fromRecord) {
  KingShufflerContents c = rt::Decode<KingShufflerContents>(machine_.ReadRecord(fromRecord));
  c.ShufflerRecord = fromRecord;
  // Every count is checked before a card is added.
  detail::MachineImage image;
  for (const auto& shelf : c.ShelfCards) image.lists.push_back(detail::EntriesOf(shelf.ShelfCount, shelf.ShelfCard));
  image.shoe = detail::EntriesOf(c.DealingShoeCards.ShelfCount, c.DealingShoeCards.ShelfCard);
  // A record past the file's end reads as zeros, so every count is 0 and nothing is added;
  // otherwise the cards go below those already held.
  machine_.AddImage(image);
}

}  // namespace vantorel
