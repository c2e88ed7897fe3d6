#include "ulvarine/playCard.h"

#include <array>
#include <utility>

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

void WriteReceipt(rt::RecordWriter::Fields& out, const CardReceiptPossibilities& r) {
  out.I32(r.NoOne).I32(r.Seat1).I32(r.Seat2).I32(r.Seat3).I32(r.Seat4).I32(r.Seat5).I32(r.Seat6).I32(r.Seat7);
  out.I32(r.Seat8).I32(r.Seat9).I32(r.Seat10).I32(r.theDealer);
}

CardReceiptPossibilities ReadReceipt(rt::RecordReader::Fields& in) {
  return CardReceiptPossibilities{in.I32(), in.I32(), in.I32(), in.I32(), in.I32(), in.I32(),
                                  in.I32(), in.I32(), in.I32(), in.I32(), in.I32(), in.I32()};
}

size_t ShoeSlot(int16_t WhichShoe) {
  if (WhichShoe < 1 || WhichShoe > 25) rt::Raise(rt::err::SubscriptOutOfRange);
  return static_cast<size_t>(WhichShoe - 1);
}

}  // namespace

void WriteCardData(rt::RecordWriter& record, const CardData& d) {
  rt::RecordWriter::Fields out = record.Append(kCardDataLength);
  WriteCardData(out, d);
}

void WriteCardData(rt::RecordWriter::Fields& fields, const CardData& d) {
  // A cursor of this function's own: the bytes written cannot be mistaken for it, so it
  // stays in registers.
  rt::RecordWriter::Fields out = fields;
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
  fields = out;
}

namespace {
template <size_t... I>
std::array<int16_t, sizeof...(I)> ReadI16s(rt::RecordReader::Fields& in, std::index_sequence<I...>) {
  return {{((void)I, in.I16())...}};  // a braced list reads left to right
}
}  // namespace

CardData ReadCardData(rt::RecordReader& record) {
  rt::RecordReader::Fields in = record.TakeFields(kCardDataLength);
  // Built in one piece, field by field in the record's order (a braced list reads left to
  // right), so nothing is cleared first and then written again.
  return CardData{
      in.I16(),
      in.I16(),
      in.I16(),
      ReadI16s(in, std::make_index_sequence<25>()),
      in.I16(),
      ReadReceipt(in),
      in.I16(),
      static_cast<CardVisibilityPossibilities>(in.I32()),
      in.I16(),
      in.I16(),
      in.I16(),
      in.I16(),
      in.I16(),
      in.I16(),
      static_cast<CardLocationPossibilities>(in.I32()),
      static_cast<CardLocationPossibilities>(in.I32()),
  };
}

void WriteCardData2003(rt::RecordWriter& record, const CardData2003& d) {
  record.Append(kCardData2003Length)
      .I16(d.aCardExists)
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

CardData2003 ReadCardData2003(rt::RecordReader& record) {
  rt::RecordReader::Fields in = record.TakeFields(kCardData2003Length);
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
