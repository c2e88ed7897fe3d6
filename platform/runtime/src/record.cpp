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

namespace {
template <class T>
void PutLE(std::vector<uint8_t>& buf, T v) {
  uint8_t b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));  // the machines we build for are little-endian
  buf.insert(buf.end(), b, b + sizeof(T));
}
}  // namespace

RecordWriter& RecordWriter::I16(int16_t v) { return PutLE(buf_, v), *this; }
RecordWriter& RecordWriter::I32(int32_t v) { return PutLE(buf_, v), *this; }
RecordWriter& RecordWriter::U8(uint8_t v) { return buf_.push_back(v), *this; }
RecordWriter& RecordWriter::F32(float v) { return PutLE(buf_, v), *this; }
RecordWriter& RecordWriter::F64(double v) { return PutLE(buf_, v), *this; }
RecordWriter& RecordWriter::Bool16(bool v) { return I16(v ? -1 : 0); }
RecordWriter& RecordWriter::DateValue(Date v) { return F64(v.serial); }
RecordWriter& RecordWriter::FixedString(std::string_view s, size_t length) {
  for (size_t i = 0; i < length; ++i) buf_.push_back(i < s.size() ? static_cast<uint8_t>(s[i]) : ' ');
  return *this;
}
RecordWriter& RecordWriter::LString(std::string_view s) {
  if (s.size() > 0xFFFF) Raise(err::Overflow);
  PutLE(buf_, static_cast<uint16_t>(s.size()));
  buf_.insert(buf_.end(), s.begin(), s.end());
  return *this;
}
RecordWriter& RecordWriter::Raw(std::span<const uint8_t> bytes) {
  buf_.insert(buf_.end(), bytes.begin(), bytes.end());
  return *this;
}
RecordWriter& RecordWriter::Zeros(size_t count) {
  buf_.insert(buf_.end(), count, 0);
  return *this;
}

const uint8_t* RecordReader::Take(size_t n) {
  if (n > Remaining()) Raise(err::InputPastEndOfFile);
  const uint8_t* p = bytes_.data() + pos_;
  pos_ += n;
  return p;
}

namespace {
template <class T>
T GetLE(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}
}  // namespace

int16_t RecordReader::I16() { return GetLE<int16_t>(Take(2)); }
int32_t RecordReader::I32() { return GetLE<int32_t>(Take(4)); }
uint8_t RecordReader::U8() { return *Take(1); }
float RecordReader::F32() { return GetLE<float>(Take(4)); }
double RecordReader::F64() { return GetLE<double>(Take(8)); }
bool RecordReader::Bool16() { return I16() != 0; }
Date RecordReader::DateValue() { return Date{F64()}; }
std::string RecordReader::FixedString(size_t length) {
  const uint8_t* p = Take(length);
  return std::string(reinterpret_cast<const char*>(p), length);
}
std::string RecordReader::LString() {
  uint16_t n = GetLE<uint16_t>(Take(2));
  const uint8_t* p = Take(n);
  return std::string(reinterpret_cast<const char*>(p), n);
}
void RecordReader::Skip(size_t count) { Take(count); }

std::string GetLString(int16_t channel) {
  uint8_t len[2];
  GetExact(channel, len);
  uint16_t n = GetLE<uint16_t>(len);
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
