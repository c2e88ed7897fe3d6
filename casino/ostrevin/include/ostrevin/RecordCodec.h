#pragma once
// How the records of the casino objects travel to and from a file: field by field in
// declaration order with no gaps, nested records and arrays element by element (the last
// index fastest), 16-bit booleans, texts with a 2-byte length, variants as a type code and
// a value. A record lists its fields once, in a static Fields(self, visit), and Put, Get
// and EncodedSize follow that list, so a record's layout is written in one place.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rt/bounded.h"
#include "rt/record.h"
#include "rt/variant.h"

namespace ostrevin {

inline void Put(rt::RecordWriter& w, int16_t v) { w.I16(v); }
inline void Put(rt::RecordWriter& w, int32_t v) { w.I32(v); }
inline void Put(rt::RecordWriter& w, uint8_t v) { w.U8(v); }
inline void Put(rt::RecordWriter& w, float v) { w.F32(v); }
inline void Put(rt::RecordWriter& w, bool v) { w.Bool16(v); }
inline void Put(rt::RecordWriter& w, const std::string& v) { w.LString(v); }
inline void Put(rt::RecordWriter& w, const rt::Variant& v) { w.VariantValue(v); }

inline void Get(rt::RecordReader& r, int16_t& v) { v = r.I16(); }
inline void Get(rt::RecordReader& r, int32_t& v) { v = r.I32(); }
inline void Get(rt::RecordReader& r, uint8_t& v) { v = r.U8(); }
inline void Get(rt::RecordReader& r, float& v) { v = r.F32(); }
inline void Get(rt::RecordReader& r, bool& v) { v = r.Bool16(); }
inline void Get(rt::RecordReader& r, std::string& v) { v = r.LString(); }
inline void Get(rt::RecordReader& r, rt::Variant& v) { v = r.VariantValue(); }

template <class T, class... Dims>
void Put(rt::RecordWriter& w, const rt::BoundedArray<T, Dims...>& a);
template <class T, class... Dims>
void Get(rt::RecordReader& r, rt::BoundedArray<T, Dims...>& a);

// A record that lists its fields: `static void Fields(Self& self, V&& visit)` calls
// visit(self.A, self.B, ...) for a const or a changeable record alike.
template <class T>
concept FieldRecord = requires(T& t, const T& c) {
  T::Fields(t, [](auto&...) {});
  T::Fields(c, [](const auto&...) {});
};

template <FieldRecord T>
void Put(rt::RecordWriter& w, const T& rec) {
  T::Fields(rec, [&w](const auto&... f) { (Put(w, f), ...); });
}
template <FieldRecord T>
void Get(rt::RecordReader& r, T& rec) {
  T::Fields(rec, [&r](auto&... f) { (Get(r, f), ...); });
}

template <class T, class... Dims>
void Put(rt::RecordWriter& w, const rt::BoundedArray<T, Dims...>& a) {
  for (const T& x : a.Data()) Put(w, x);
}
template <class T, class... Dims>
void Get(rt::RecordReader& r, rt::BoundedArray<T, Dims...>& a) {
  for (T& x : a.Data()) Get(r, x);
}

// The bytes of a record on disk.
template <class T>
std::vector<uint8_t> Encode(const T& rec) {
  rt::RecordWriter w;
  Put(w, rec);
  return w.Bytes();
}
template <class T>
size_t EncodedSize(const T& rec) {
  return Encode(rec).size();
}
// A record read from the whole of `bytes`; 62 when they hold too little.
template <class T>
T Decode(std::span<const uint8_t> bytes) {
  rt::RecordReader r(bytes);
  T rec{};
  Get(r, rec);
  return rec;
}

// Fixed texts held as bytes (a casino name of 25, a font name of 30): the text cut or
// filled with blanks to the array's length, and back as all its bytes.
template <class A>
void SetText(A& bytes, const std::string& text) {
  auto& d = bytes.Data();
  for (size_t i = 0; i < d.size(); ++i) d[i] = i < text.size() ? static_cast<uint8_t>(text[i]) : uint8_t{' '};
}
template <class A>
std::string TextOf(const A& bytes) {
  return std::string(bytes.Data().begin(), bytes.Data().end());
}

}  // namespace ostrevin
