#include "ulvarine/playCard.h"

#include <array>

#include "ebbrith/DataManipulationSUBS.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "ulvarine/CardPersistence.h"

namespace ulvarine {

namespace {

const ebbrith::DataManipulationSUBS& DataHelpers() {
  static const ebbrith::DataManipulationSUBS helpers;
  return helpers;
}

void WriteReceipt(rt::RecordWriter& out, const CardReceiptPossibilities& r) {
  for (int32_t v : {r.NoOne, r.Seat1, r.Seat2, r.Seat3, r.Seat4, r.Seat5, r.Seat6, r.Seat7, r.Seat8, r.Seat9,
                    r.Seat10, r.theDealer})
    out.I32(v);
}

CardReceiptPossibilities ReadReceipt(rt::RecordReader& in) {
  CardReceiptPossibilities r;
  for (int32_t* f : {&r.NoOne, &r.Seat1, &r.Seat2, &r.Seat3, &r.Seat4, &r.Seat5, &r.Seat6, &r.Seat7, &r.Seat8,
                     &r.Seat9, &r.Seat10, &r.theDealer})
    *f = in.I32();
  return r;
}

size_t ShoeSlot(int16_t WhichShoe) {
  if (WhichShoe < 1 || WhichShoe > 25) rt::Raise(rt::err::SubscriptOutOfRange);
  return static_cast<size_t>(WhichShoe - 1);
}

}  // namespace

void WriteCardData(rt::RecordWriter& out, const CardData& d) {
  out.I16(d.aCardExists).I16(d.ActualValue).I16(d.CardInDeck);
  for (int16_t v : d.CardInPreviousShoe) out.I16(v);
  out.I16(d.CardInShoe);
  WriteReceipt(out, d.CardReceivedBy);
  out.I16(d.CardType)
      .I32(static_cast<int32_t>(d.CardVisibility))
      .I16(d.PersistenceFactor)
      .I16(d.RawValue)
      .I16(d.Suit)
      .I16(d.DeckNumber)
      .I16(d.CardNumber)
      .I16(d.ShoeRoundNumber)
      .I32(static_cast<int32_t>(d.WhereCardCameFrom))
      .I32(static_cast<int32_t>(d.WhereCardIsLocated));
}

CardData ReadCardData(rt::RecordReader& in) {
  CardData d;
  d.aCardExists = in.I16();
  d.ActualValue = in.I16();
  d.CardInDeck = in.I16();
  for (int16_t& v : d.CardInPreviousShoe) v = in.I16();
  d.CardInShoe = in.I16();
  d.CardReceivedBy = ReadReceipt(in);
  d.CardType = in.I16();
  d.CardVisibility = static_cast<CardVisibilityPossibilities>(in.I32());
  d.PersistenceFactor = in.I16();
  d.RawValue = in.I16();
  d.Suit = in.I16();
  d.DeckNumber = in.I16();
  d.CardNumber = in.I16();
  d.ShoeRoundNumber = in.I16();
  d.WhereCardCameFrom = static_cast<CardLocationPossibilities>(in.I32());
  d.WhereCardIsLocated = static_cast<CardLocationPossibilities>(in.I32());
  return d;
}

void WriteCardData2003(rt::RecordWriter& out, const CardData2003& d) {
  out.I16(d.aCardExists)
      .I16(d.ActualValue)
      .I16(d.CardInDeck)
      .I16(d.CardInPreviousShoe)
      .I16(d.CardInShoe)
      .I16(d.CardType)
      .I16(d.PersistenceFactor)
      .I16(d.RawValue)
      .I16(d.Suit)
      .I16(d.DeckNumber)
      .I16(d.CardNumber)
      .I16(d.ShoeRoundNumber)
      .I32(d.WhereCardCameFrom)
      .I32(d.WhereCardIsLocated);
}

CardData2003 ReadCardData2003(rt::RecordReader& in) {
  CardData2003 d;
  d.aCardExists = in.I16();
  d.ActualValue = in.I16();
  d.CardInDeck = in.I16();
  d.CardInPreviousShoe = in.I16();
  d.CardInShoe = in.I16();
  d.CardType = in.I16();
  d.PersistenceFactor = in.I16();
  d.RawValue = in.I16();
  d.Suit = in.I16();
  d.DeckNumber = in.I16();
  d.CardNumber = in.I16();
  d.ShoeRoundNumber = in.I16();
  d.WhereCardCameFrom = in.I32();
  d.WhereCardIsLocated = in.I32();
  return d;
}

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

void playCard::CardHasBeenMovedBack() {
  auto from = static_cast<int32_t>(data_.WhereCardCameFrom);
  auto at = static_cast<int32_t>(data_.WhereCardIsLocated);
  DataHelpers().SWAPLong(from, at);
  data_.WhereCardCameFrom = static_cast<CardLocationPossibilities>(from);
  data_.WhereCardIsLocated = static_cast<CardLocationPossibilities>(at);
}

int16_t playCard::CardInPreviousShoe(int16_t WhichShoe) const { return data_.CardInPreviousShoe[ShoeSlot(WhichShoe)]; }

void playCard::CardInPreviousShoe(int16_t WhichShoe, int16_t v) { data_.CardInPreviousShoe[ShoeSlot(WhichShoe)] = v; }

CardLocationPossibilities playCard::CardStackLocation() const {
  int32_t offset = rt::Sub32(static_cast<int32_t>(data_.WhereCardIsLocated), 1000);
  return static_cast<CardLocationPossibilities>(rt::IntDiv32(offset, 100));
}

void playCard::LoadYourSelf() {
  std::array<uint8_t, kCardDataLength> bytes;
  SharedCardFileGet(bytes);
  rt::RecordReader in(bytes);
  data_ = ReadCardData(in);
}

void playCard::LoadYour2003Self() {
  std::array<uint8_t, kCardData2003Length> bytes;
  SharedCardFileGet(bytes);
  rt::RecordReader in(bytes);
  old_ = ReadCardData2003(in);
  data_ = FromCardData2003(old_, data_);
}

void playCard::SaveYourSelf() const {
  rt::RecordWriter out;
  WriteCardData(out, data_);
  SharedCardFilePut(out.Bytes());
}

}  // namespace ulvarine
