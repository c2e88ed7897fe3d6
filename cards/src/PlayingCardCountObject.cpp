/*
 * Keeps a table of 16-bit card counters, indexed 0 to 51 by rank and suit, and stores it as one
 * fixed-length record in a file under DeckShoe in the current directory. Every accessor passes its
 * rank and suit through Slot, which range-checks them and picks the entry. LoadYourData fills the
 * whole table from record 1, and SaveYourData writes the whole table back as record 1, so counters
 * are never read or written one at a time.
 */
#include "ulvarine/PlayingCardCountObject.h"

#include <vector>

#include "rt/arith.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/safesave.h"

namespace ulvarine {


PlayingCardCountObject::PlayingCardCountObject()
    : path_((rt::CurDir() / "DeckShoe" / "CardDesignCounters.Bjf").string()) {}

// Rank 1 to 13 and suit 1 to 4 map to 0 to 51, with the ranks of one suit side by side: rank 1
// suit 1 is 0, rank 13 suit 1 is 12, rank 1 suit 2 is 13, and rank 13 suit 4 is 51.
size_t PlayingCardCountObject::Slot(int32_t rank, int32_t suit) {
  if (rank < 1 || rank > 13 || suit < 1 || suit > 4) rt::Raise(rt::err::SubscriptOutOfRange);
  return static_cast<size_t>((rank - 1) + 13 * (suit - 1));
}

int16_t PlayingCardCountObject::NumberOfCards(CardCountObjectPossibilities CardNumber,
                                              CardCountSuitPossibilities CardSuit) const {
  // The suit value is divided by ten before the check, so 30 and 39 both become suit 3, while the
  // InStack forms take the value as given; both pairs address the same counters.
  return counters_[Slot(static_cast<int32_t>(CardNumber), static_cast<int32_t>(CardSuit) / 10)];
}

void PlayingCardCountObject::NumberOfCards(CardCountObjectPossibilities CardNumber,
                                           CardCountSuitPossibilities CardSuit, int16_t v) {
  counters_[Slot(static_cast<int32_t>(CardNumber), static_cast<int32_t>(CardSuit) / 10)] = v;
}

int16_t PlayingCardCountObject::NumberOfCardsInStack(CardCountObjectPossibilities CardNumber,
                                                     CardCountSuitPossibilities CardSuit) const {
  return counters_[Slot(static_cast<int32_t>(CardNumber), static_cast<int32_t>(CardSuit))];
}

void PlayingCardCountObject::NumberOfCardsInStack(CardCountObjectPossibilities CardNumber,
                                                  CardCountSuitPossibilities CardSuit, int16_t v) {
  counters_[Slot(static_cast<int32_t>(CardNumber), static_cast<int32_t>(CardSuit))] = v;
}

void PlayingCardCountObject::NumberOfCardsInStackDecreased(CardCountObjectPossibilities CardNumber,
                                                           CardCountSuitPossibilities CardSuit, int16_t v) {
  // The slot is looked up and checked once, and the counter is changed in place through the
  // reference.
  int16_t& counter = counters_[Slot(static_cast<int32_t>(CardNumber), static_cast<int32_t>(CardSuit))];
  counter = rt::Sub16(counter, v);
}

void PlayingCardCountObject::NumberOfCardsInStackIncreased(CardCountObjectPossibilities CardNumber,
                                                           CardCountSuitPossibilities CardSuit, int16_t v) {
  int16_t& counter = counters_[Slot(static_cast<int32_t>(CardNumber), static_cast<int32_t>(CardSuit))];
  counter = rt::Add16(counter, v);
}

void PlayingCardCountObject::OpenCountDataFile() {
  channel_ = rt::FreeFile();
  rt::Open(path_, channel_, rt::OpenMode::Random, rt::OpenAccess::ReadWrite, kCardCountRecordLength);
}

void PlayingCardCountObject::LoadYourData() {
  // Read only; an absent file is made (and reads as zeros), as the read-write open did.
  const auto access = rt::FileExists(path_) ? rt::OpenAccess::Read : rt::OpenAccess::ReadWrite;
  rt::ScopedChannel file(path_, rt::OpenMode::Random, access, kCardCountRecordLength);
  channel_ = file;
  std::vector<uint8_t> record(kCardCountRecordLength);
  // A record the file cuts short was torn by a failed write: it is refused, not zero-filled.
  const int64_t length = rt::Lof(channel_);
  if (length > 0 && length < static_cast<int64_t>(record.size())) rt::Raise(rt::err::InputPastEndOfFile);
  rt::Get(channel_, record, 1);
  counters_ = rt::Decode<CardDesignCounters>(record);
}

void PlayingCardCountObject::SaveYourData() {
  // The table is encoded before the file is opened, and it lands in record 1, the record
  // LoadYourData reads.
  const std::vector<uint8_t> bytes = rt::Encode(counters_);
  channel_ = rt::FreeFile();
  rt::UpdateFileSafely(path_, channel_, rt::OpenMode::Random, kCardCountRecordLength,
                       [&] { rt::Put(channel_, bytes, 1); });
}

}  // namespace ulvarine
