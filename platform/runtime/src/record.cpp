#include "rt/record.h"
#include "rt/channel.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <system_error>

#include "rt/error.h"
#include "rt/format.h"
#include "rt/state.h"

namespace fs = std::filesystem;

namespace rt {

namespace detail {
void RaisePastEndOfRecord() { Raise(err::InputPastEndOfFile); }
void RaiseStringTooLong() { Raise(err::Overflow); }
void RaiseRecordOverrun() { Raise(err::SubscriptOutOfRange); }
}  // namespace detail

RecordWriter& RecordWriter::FixedString(std::string_view s, size_t length) {
  const size_t at = buf_.size();
  buf_.resize(at + length, static_cast<uint8_t>(' '));
  const size_t copied = std::min(s.size(), length);
  if (copied > 0) std::memcpy(buf_.data() + at, s.data(), copied);
  return *this;
}
RecordWriter& RecordWriter::LString(std::string_view s) {
  if (s.size() > 0xFFFF) detail::RaiseStringTooLong();
  Put(static_cast<uint16_t>(s.size()));
  buf_.insert(buf_.end(), s.begin(), s.end());
  return *this;
}

std::string GetLString(int16_t channel) {
  uint8_t len[2];
  GetExact(channel, len);
  uint16_t n = detail::LoadLE<uint16_t>(len);
  std::string s(n, '\0');
  GetExact(channel, std::span<uint8_t>(reinterpret_cast<uint8_t*>(s.data()), n));
  return s;
}

void PutLString(int16_t channel, std::string_view s) {
  RecordWriter w;
  w.LString(s);
  Put(channel, w.Bytes());
}

}  // namespace rt
