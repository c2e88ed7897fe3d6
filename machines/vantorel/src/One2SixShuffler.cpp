/*
 * Sets up the six-deck slot machine on the shared continuous-machine code: each card goes onto a
 * drawn slot from 1 to 50, or the next with room, up to 9 a slot. Each delivery search resumes at
 * the slot where the last one stopped, and the packet it finds goes under the shoe's cards. The
 * state record keeps 50 slots and up to 18 shoe cards.
 */
#include "vantorel/One2SixShuffler.h"

#include "library.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "vantorel/ShufflerContents.h"

namespace vantorel {

namespace {
// Feeding gives up after 25 full slots in a row, half the machine.
constexpr detail::MachineLayout kOne2SixLayout{
    .firstList = 1,
    .lastList = 50,
    .maxListSize = 9,
    .maxShoeSize = 18,
    .roomSearchBound = 25,
    .drawsDelivery = false,
    .replacesShoe = false,
    .source = "J6:One@SixShuffler",
    .description = "Maximum Slot-passes Exceeded - Object Terminating...",
    .fileName = "One2Six_Shuffler.cDB",
    .channel = kOne2SixShufflerChannel,
    .recordLength = kOne2SixShufflerContentsLength,
};
}  // namespace

One2SixShuffler::One2SixShuffler() : machine_(kOne2SixLayout) {
  machine_.type = ShuffleMachineTypes::AVarurozEzivadOne2SixShuffler;
  // The delivery search steps from a slot that exists; the limits let a rotation move it.
  machine_.delivery.SetTheLimits(1, 50);
  machine_.delivery.Value(1);
  StartupTheShuffleMachine();
  machine_.recordNumber = 1;
}

One2SixShuffler::~One2SixShuffler() { rt::CloseQuietly(kOne2SixShufflerChannel); }

void One2SixShuffler::StartupTheShuffleMachine() {
  machine_.decks = 6;
  // Only the slots are emptied; the shoe and the delivery pointer keep their state, so a restart
  // resumes the search where it stopped.
  machine_.EmptyTheLists();
}

void One2SixShuffler::HereIsSomeCardIndexes(const std::shared_ptr<SomeCardIndexes>& ThisBunchOfCards) {
  machine_.Feed(rt::Need(ThisBunchOfCards));
}

CardIndexPossibilities One2SixShuffler::PeekAtSecondCard() {
  // With one card left, the next stocked slot's packet goes under it, so item 2 is that packet's
  // top card; with no slot stocked the machine error is raised.
  if (machine_.Shoe().NumberOfCardIndexes() <= 1) machine_.Deliver();
  return machine_.Shoe().Item(2);
}

void One2SixShuffler::SnapshotYourSlots(int32_t toRecord) {
  detail::MachineImage image = machine_.TakeImage();
  One2SixShufflerContents c;
  c.ShufflerRecord = toRecord;
  for (size_t i = 0; i < image.lists.size(); ++i) {
    auto& slot = c.SlotCards[i];
    detail::PutEntries(image.lists[i], slot.SlotCount, slot.SlotCard);
    c.ShufflerCardCount = static_cast<int16_t>(c.ShufflerCardCount + slot.SlotCount);
  }
  detail::PutEntries(image.shoe, c.DealingShoeCards.ShelfCount, c.DealingShoeCards.ShelfCard);
  c.ShufflerCardCount = static_cast<int16_t>(c.ShufflerCardCount + c.DealingShoeCards.ShelfCount);
  // Record 2, for example, starts at byte (2 - 1) * 1044 + 1 = 1045.
  machine_.WriteRecord(toRecord, rt::Encode(c));
}

void One2SixShuffler::ReloadYourSlots(int32_t fromRecord) {
  One2SixShufflerContents c = rt::Decode<One2SixShufflerContents>(machine_.ReadRecord(fromRecord));
  c.ShufflerRecord = fromRecord;
  detail::MachineImage image;
  for (const auto& slot : c.SlotCards) image.lists.push_back(detail::EntriesOf(slot.SlotCount, slot.SlotCard));
  image.shoe = detail::EntriesOf(c.DealingShoeCards.ShelfCount, c.DealingShoeCards.ShelfCard);
  machine_.AddImage(image);
}

}  // namespace vantorel
