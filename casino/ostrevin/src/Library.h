#pragma once
// What the library's classes share: its fixed channels and the reading of one record at
// a channel's current position.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ostrevin/RecordCodec.h"
#include "rt/channel.h"

namespace ostrevin::detail {

// The fixed channels of the library (the casino descriptor file and the names file),
// reserved on the first use of a class that opens them.
int16_t CasinoDataChannel();
int16_t NameFileChannel();

// Room for one record with `texts` texts (or text variants) of any length: the record's
// size with empty texts (measured once) and the longest text each can hold.
template <class T, size_t texts>
size_t MostBytesOf() {
  static const size_t most = EncodedSize(T{}) + texts * (0xFFFFu + 4u);
  return most;
}

// Reads one record at the channel's current position from the bytes that are there, at
// most `most` of them. The position moves past the record only when the record decodes
// whole; a record cut short raises 62 (an unknown variant code 458) with the position
// where it was, and never reads past the file.
template <class T>
T ReadRecordAt(int16_t channel, size_t most) {
  const int64_t at = rt::Seek(channel);
  const int64_t length = rt::Lof(channel);
  const int64_t left = std::max<int64_t>(0, length - (at - 1));
  std::vector<uint8_t> bytes(static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(most))));
  if (!bytes.empty()) rt::Get(channel, bytes);
  rt::RecordReader reader(bytes);
  T rec{};
  try {
    rt::ReadFields(reader, rec);
  } catch (...) {
    rt::Seek(channel, at);
    throw;
  }
  rt::Seek(channel, at + static_cast<int64_t>(reader.Position()));
  return rec;
}

// Writes a record whole at the channel's current position.
template <class T>
void WriteRecordAt(int16_t channel, const T& rec) {
  rt::Put(channel, Encode(rec));
}

}  // namespace ostrevin::detail
