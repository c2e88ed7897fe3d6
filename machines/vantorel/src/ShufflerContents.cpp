/*
 * Converts the two shuffler content records to and from byte vectors through rt's record writer
 * and reader. Each record is its record number written with I32, its card count with I16, the
 * dealing shoe's list, then one list per shelf or slot. Each decoder reads the fields in exactly
 * the order its encoder writes them, so the two must change together. Every list writes all its
 * entries whatever its count, so a record's size depends only on the array sizes.
 */
#include "vantorel/ShufflerContents.h"

#include "rt/record.h"

namespace vantorel {

namespace {

// A count and its entries: the one shape of every shoe, shelf and slot part.
template <size_t N>
void WriteList(rt::RecordWriter& out, int16_t count, const std::array<int16_t, N>& entries) {
  // The count does not limit the loop: unused entries are written too, keeping each list a fixed
  // length.
  out.I16(count);
  for (int16_t e : entries) out.I16(e);
}

template <size_t N>
void ReadList(rt::RecordReader& in, int16_t& count, std::array<int16_t, N>& entries) {
  // Reads back exactly N entries after the count, mirroring WriteList.
  count = in.I16();
  for (auto& e : entries) e = in.I16();
}

}  // namespace

std::vector<uint8_t> EncodeKingShufflerContents(const KingShufflerContents& c) {
  rt::RecordWriter out;
  out.I32(c.ShufflerRecord).I16(c.ShufflerCardCount);
  WriteList(out, c.DealingShoeCards.ShelfCount, c.DealingShoeCards.ShelfCard);
  for (const auto& shelf : c.ShelfCards) WriteList(out, shelf.ShelfCount, shelf.ShelfCard);
  return out.Bytes();
}

KingShufflerContents DecodeKingShufflerContents(std::span<const uint8_t> bytes) {
  rt::RecordReader in(bytes);
  KingShufflerContents c;
  c.ShufflerRecord = in.I32();
  c.ShufflerCardCount = in.I16();
  ReadList(in, c.DealingShoeCards.ShelfCount, c.DealingShoeCards.ShelfCard);
  for (auto& shelf : c.ShelfCards) ReadList(in, shelf.ShelfCount, shelf.ShelfCard);
  return c;
}

std::vector<uint8_t> EncodeOne2SixShufflerContents(const One2SixShufflerContents& c) {
  rt::RecordWriter out;
  out.I32(c.ShufflerRecord).I16(c.ShufflerCardCount);
  WriteList(out, c.DealingShoeCards.ShelfCount, c.DealingShoeCards.ShelfCard);
  for (const auto& slot : c.SlotCards) WriteList(out, slot.SlotCount, slot.SlotCard);
  return out.Bytes();
}

One2SixShufflerContents DecodeOne2SixShufflerContents(std::span<const uint8_t> bytes) {
  rt::RecordReader in(bytes);
  One2SixShufflerContents c;
  c.ShufflerRecord = in.I32();
  c.ShufflerCardCount = in.I16();
  ReadList(in, c.DealingShoeCards.ShelfCount, c.DealingShoeCards.ShelfCard);
  for (auto& slot : c.SlotCards) ReadList(in, slot.SlotCount, slot.SlotCard);
  return c;
}

}  // namespace vantorel
