/*
 * Builds and reads the byte layout of records: space-padded fixed strings, strings prefixed with a
 * 16-bit length, and variants written as a 16-bit type tag followed by their value. GetLString and
 * PutLString apply the same string layout to a channel, so both sides agree on it.
 */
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
#include "rt/variant.h"

namespace fs = std::filesystem;

namespace rt {

namespace detail {
void RaisePastEndOfRecord() { Raise(err::InputPastEndOfFile); }
void RaiseStringTooLong() { Raise(err::Overflow); }
}  // namespace detail

RecordWriter& RecordWriter::FixedString(std::string_view s, size_t length) {
  const size_t at = buf_.size();
  // Example: "ab" at length 4 gives "ab  "; a string longer than length is cut.
  buf_.resize(at + length, static_cast<uint8_t>(' '));
  const size_t copied = std::min(s.size(), length);
  if (copied > 0) std::memcpy(buf_.data() + at, s.data(), copied);
  return *this;
}
RecordWriter& RecordWriter::LString(std::string_view s) {
  // The prefix holds at most 65535, so a longer string raises an overflow before any byte is
  // written.
  if (s.size() > 0xFFFF) detail::RaiseStringTooLong();
  Put(static_cast<uint16_t>(s.size()));
  buf_.insert(buf_.end(), s.begin(), s.end());
  return *this;
}

RecordWriter& RecordWriter::VariantValue(const Variant& v) {
  const VarType type = v.Type();
  // An object is refused before the tag is written, so nothing goes into the buffer.
  if (type == VarType::Object) Raise(err::UnsupportedVariantType);
  I16(static_cast<int16_t>(type));
  std::visit(
      [this](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        // An alternative with no branch here writes only the tag.
        if constexpr (std::is_same_v<T, int16_t>) I16(x);
        else if constexpr (std::is_same_v<T, int32_t>) I32(x);
        else if constexpr (std::is_same_v<T, float>) F32(x);
        else if constexpr (std::is_same_v<T, double>) F64(x);
        else if constexpr (std::is_same_v<T, bool>) Bool16(x);
        else if constexpr (std::is_same_v<T, uint8_t>) U8(x);
        else if constexpr (std::is_same_v<T, Date>) DateValue(x);
        else if constexpr (std::is_same_v<T, std::string>) LString(x);
      },
      v.Raw());
  return *this;
}

Variant RecordReader::VariantValue() {
  // Reads the tag, then the value in the width the writer used; any other tag raises.
  switch (static_cast<VarType>(I16())) {
    case VarType::Empty: return Variant();
    case VarType::Null: return Variant::Null();
    case VarType::Integer: return Variant(I16());
    case VarType::Long: return Variant(I32());
    case VarType::Single: return Variant(F32());
    case VarType::Double: return Variant(F64());
    case VarType::Date: return Variant(DateValue());
    case VarType::String: return Variant(LString());
    case VarType::Boolean: return Variant(Bool16());
    case VarType::Byte: return Variant(U8());
    default: Raise(err::UnsupportedVariantType);
  }
}

std::string GetLString(int16_t channel) {
  uint8_t len[2];
  GetExact(channel, len);
  // Two bytes, low byte first: 03 00 reads as 3, and a length of 0 gives an empty string.
  uint16_t n = detail::LoadLE<uint16_t>(len);
  std::string s(n, '\0');
  GetExact(channel, std::span<uint8_t>(reinterpret_cast<uint8_t*>(s.data()), n));
  return s;
}

void PutLString(int16_t channel, std::string_view s) {
  RecordWriter w;
  // Built through RecordWriter, so the channel gets the same layout and the same length check as a
  // record.
  w.LString(s);
  Put(channel, w.Bytes());
}

}  // namespace rt
