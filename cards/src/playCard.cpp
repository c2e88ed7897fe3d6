/*
 * Loads, converts and saves one card's record. The card keeps its current-format record in data_.
 * It can read that record, or an older 2003-format record, from the shared card file, and it
 * writes the current format back. A 2003 record is decoded into old_ and then copied field by
 * field onto data_, so any field the old layout lacks keeps the value data_ already held. Location
 * helpers swap the card's origin with its current place and derive a stack number from the current
 * place. Per-shoe history is reached by a 1-based shoe number that must lie in 1..25.
 */
#include "ulvarine/playCard.h"

#include <array>
#include <utility>

#include "ebbrith/DataManipulationSUBS.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "ulvarine/CardPersistence.h"

namespace ulvarine {

namespace {

// A single helper object, built on first use and shared by every call in this file.
const ebbrith::DataManipulationSUBS& DataHelpers() {
  static const ebbrith::DataManipulationSUBS helpers;
  return helpers;
}

// Turns a 1-based shoe number into a 0-based slot, so 25 gives slot 24. Any number below 1 or
// above 25, including 0, raises SubscriptOutOfRange before the array is touched.
size_t ShoeSlot(int16_t WhichShoe) {
  if (WhichShoe < 1 || WhichShoe > 25) rt::Raise(rt::err::SubscriptOutOfRange);
  return static_cast<size_t>(WhichShoe - 1);
}

}  // namespace

// `into` is taken by value, so fields the 2003 layout lacks come back unchanged. Only slot 0 of
// the per-shoe history is filled, from the old single value.
CardData FromCardData2003(const CardData2003& old, CardData into) {
  into.aCardExists = old.aCardExists;
  into.ActualValue = old.ActualValue;
  into.CardInDeck = old.CardInDeck;
  into.CardInPreviousShoe[0] = old.CardInPreviousShoe;
  into.CardInShoe = old.CardInShoe;
  into.CardType = old.CardType;
  into.PersistenceFactor = old.PersistenceFactor;
  into.RawValue = old.RawValue;
  into.Suit = old.Suit;
  into.DeckNumber = old.DeckNumber;
  into.CardNumber = old.CardNumber;
  into.ShoeRoundNumber = old.ShoeRoundNumber;
  into.WhereCardCameFrom = static_cast<CardLocationPossibilities>(old.WhereCardCameFrom);
  into.WhereCardIsLocated = static_cast<CardLocationPossibilities>(old.WhereCardIsLocated);
  return into;
}

// Both locations go through 32-bit ints because SWAPLong works on that type. Afterwards the old
// origin is the current place and the old place is the origin.
void playCard::CardHasBeenMovedBack() {
  auto from = static_cast<int32_t>(data_.WhereCardCameFrom);
  auto at = static_cast<int32_t>(data_.WhereCardIsLocated);
  DataHelpers().SWAPLong(from, at);
  data_.WhereCardCameFrom = static_cast<CardLocationPossibilities>(from);
  data_.WhereCardIsLocated = static_cast<CardLocationPossibilities>(at);
}

int16_t playCard::CardInPreviousShoe(int16_t WhichShoe) const { return data_.CardInPreviousShoe[ShoeSlot(WhichShoe)]; }

void playCard::CardInPreviousShoe(int16_t WhichShoe, int16_t v) { data_.CardInPreviousShoe[ShoeSlot(WhichShoe)] = v; }

// Computes (location - 1000) / 100 with the rt arithmetic helpers, so a location of 1234 gives 234
// / 100 = 2.
CardLocationPossibilities playCard::CardStackLocation() const {
  int32_t offset = rt::Sub32(static_cast<int32_t>(data_.WhereCardIsLocated), 1000);
  return static_cast<CardLocationPossibilities>(rt::IntDiv32(offset, 100));
}

void playCard::LoadYourSelf() {
  std::array<uint8_t, kCardDataLength> bytes;
  SharedCardFileGet(bytes);
  data_ = rt::Decode<CardData>(bytes);
}

// Reads the shorter 2003 record, keeps it in old_, then merges it onto the current data_.
void playCard::LoadYour2003Self() {
  std::array<uint8_t, kCardData2003Length> bytes;
  SharedCardFileGet(bytes);
  old_ = rt::Decode<CardData2003>(bytes);
  data_ = FromCardData2003(old_, data_);
}

void playCard::SaveYourSelf() const {
  SharedCardFilePut(rt::Encode(data_));
}

}  // namespace ulvarine
