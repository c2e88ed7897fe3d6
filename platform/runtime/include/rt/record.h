#pragma once
// The record codec every file format of the system goes through.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rt/date.h"

namespace rt {
// Records are packed field by field in little-endian order: 16- and 32-bit whole numbers,
// singles, doubles, 16-bit booleans (-1/0), dates as doubles, fixed-length strings padded
// with blanks, and variable strings with a 2-byte length before their bytes.
class RecordWriter {
 public:
  RecordWriter& I16(int16_t v);
  RecordWriter& I32(int32_t v);
  RecordWriter& U8(uint8_t v);
  RecordWriter& F32(float v);
  RecordWriter& F64(double v);
  RecordWriter& Bool16(bool v);
  RecordWriter& DateValue(Date v);
  RecordWriter& FixedString(std::string_view s, size_t length);
  RecordWriter& LString(std::string_view s);
  RecordWriter& Raw(std::span<const uint8_t> bytes);
  RecordWriter& Zeros(size_t count);
  const std::vector<uint8_t>& Bytes() const { return buf_; }
  size_t Size() const { return buf_.size(); }

 private:
  std::vector<uint8_t> buf_;
};

// Reads fields in order from a record. Reading past the record raises 62 (input past
// end of file), so a short or foreign record never reads out of bounds.
class RecordReader {
 public:
  explicit RecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  int16_t I16();
  int32_t I32();
  uint8_t U8();
  float F32();
  double F64();
  bool Bool16();  // any non-zero value is true
  Date DateValue();
  std::string FixedString(size_t length);
  std::string LString();
  void Skip(size_t count);
  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  const uint8_t* Take(size_t n);
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace rt
