#pragma once
// The little-endian writer and reader beneath the record codec (rt/fields.h, where records
// are declared) and the readers of formats that are not records. The field reads and
// writes are inline: a record is dozens of fields, and a call per field would cost more
// than the copying.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rt/currency.h"
#include "rt/date.h"

namespace rt {

class Variant;

namespace detail {
template <class T>
using SameSizeUnsigned = std::conditional_t<
    sizeof(T) == 1, uint8_t,
    std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
// Little-endian bytes of a whole number or a floating-point value and back, byte by byte:
// right on a host of any byte order.
template <class T>
inline void StoreLEBytes(uint8_t* p, T v) {
  SameSizeUnsigned<T> u;
  std::memcpy(&u, &v, sizeof(T));
  for (size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
template <class T>
inline T LoadLEBytes(const uint8_t* p) {
  SameSizeUnsigned<T> u = 0;
  for (size_t i = 0; i < sizeof(T); ++i) u = static_cast<SameSizeUnsigned<T>>(u | static_cast<SameSizeUnsigned<T>>(p[i]) << (8 * i));
  T v;
  std::memcpy(&v, &u, sizeof(T));
  return v;
}
// The same, as the codec uses them: a little-endian host copies the bytes as they are.
template <class T>
inline void StoreLE(uint8_t* p, T v) {
  if constexpr (std::endian::native == std::endian::little)
    std::memcpy(p, &v, sizeof(T));
  else
    StoreLEBytes(p, v);
}
template <class T>
inline T LoadLE(const uint8_t* p) {
  if constexpr (std::endian::native == std::endian::little) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
  } else {
    return LoadLEBytes<T>(p);
  }
}
// Raises 62 (input past end of file): kept out of line, off the fields' fast path.
[[noreturn]] void RaisePastEndOfRecord();
// Raises 6: a variable string longer than its 2-byte length can say.
[[noreturn]] void RaiseStringTooLong();
}  // namespace detail

// Records are packed field by field in little-endian order: 16- and 32-bit whole numbers,
// singles, doubles, 16-bit booleans (-1/0), dates as doubles, currency as its 8-byte count
// of ten-thousandths, fixed-length strings padded
// with blanks, and variable strings with a 2-byte length before their bytes.
class RecordWriter {
 public:
  RecordWriter& I16(int16_t v) { return Put(v); }
  RecordWriter& I32(int32_t v) { return Put(v); }
  RecordWriter& U8(uint8_t v) {
    buf_.push_back(v);
    return *this;
  }
  RecordWriter& F32(float v) { return Put(v); }
  RecordWriter& F64(double v) { return Put(v); }
  RecordWriter& Bool16(bool v) { return I16(v ? -1 : 0); }
  RecordWriter& DateValue(Date v) { return F64(v.serial); }
  RecordWriter& CurrencyValue(Currency v) { return Put(v.TenThousandths()); }
  RecordWriter& FixedString(std::string_view s, size_t length);
  RecordWriter& LString(std::string_view s);
  // A variant as its 16-bit type code followed by its value: the code alone for empty
  // and null, a text with its 2-byte length. An object cannot be stored (458).
  RecordWriter& VariantValue(const Variant& v);
  RecordWriter& Raw(std::span<const uint8_t> bytes) {
    buf_.insert(buf_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  RecordWriter& Zeros(size_t count) {
    buf_.insert(buf_.end(), count, 0);
    return *this;
  }
  // `count` more bytes, zero, for the caller to fill: the start of them.
  uint8_t* Extend(size_t count) {
    const size_t at = buf_.size();
    buf_.resize(at + count);
    return buf_.data() + at;
  }
  // Room for `bytes` more bytes without growing again (the content is unchanged).
  void Reserve(size_t bytes) { buf_.reserve(buf_.size() + bytes); }

  const std::vector<uint8_t>& Bytes() const { return buf_; }
  size_t Size() const { return buf_.size(); }

 private:
  template <class T>
  RecordWriter& Put(T v) {
    const size_t at = buf_.size();
    buf_.resize(at + sizeof(T));
    detail::StoreLE(buf_.data() + at, v);
    return *this;
  }
  std::vector<uint8_t> buf_;
};

// Reads fields in order from a record. Reading past the record raises 62 (input past
// end of file), so a short or foreign record never reads out of bounds.
class RecordReader {
 public:
  explicit RecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  int16_t I16() { return detail::LoadLE<int16_t>(Take(2)); }
  int32_t I32() { return detail::LoadLE<int32_t>(Take(4)); }
  uint8_t U8() { return *Take(1); }
  float F32() { return detail::LoadLE<float>(Take(4)); }
  double F64() { return detail::LoadLE<double>(Take(8)); }
  bool Bool16() { return I16() != 0; }  // any non-zero value is true
  Date DateValue() { return Date{F64()}; }
  Currency CurrencyValue() { return Currency::FromTenThousandths(detail::LoadLE<int64_t>(Take(8))); }
  std::string FixedString(size_t length) {
    const uint8_t* p = Take(length);
    return std::string(reinterpret_cast<const char*>(p), length);
  }
  std::string LString() {
    const uint16_t n = detail::LoadLE<uint16_t>(Take(2));
    const uint8_t* p = Take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
  }
  // A variant written by RecordWriter::VariantValue; a type code it cannot hold (an
  // object or an unknown code) raises 458 and reads nothing after the code.
  Variant VariantValue();
  void Skip(size_t count) { Take(count); }
  size_t Position() const { return pos_; }
  // The next byte to read.
  const uint8_t* Here() const { return bytes_.data() + pos_; }

  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  const uint8_t* Take(size_t n) {
    if (n > bytes_.size() - pos_) detail::RaisePastEndOfRecord();
    const uint8_t* p = bytes_.data() + pos_;
    pos_ += n;
    return p;
  }
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace rt
