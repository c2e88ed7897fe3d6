#pragma once
// Records declared once. A record lists its fields in file order with RT_FIELDS:
//
//   struct Pats {
//     int32_t HandCount = 0;
//     int32_t Wins = 0;
//     RT_FIELDS(HandCount, Wins)
//   };
//
// and that one list gives the record its encoder (Encode, WriteFields), its checked
// decoder (Decode, DecodeInto, ReadFields: a short or bad input raises the numbered error
// and leaves the target as it was), its size (RecordSize for a record of fixed length,
// EncodedSize for any) and a dump by field name with each field's offset (Dump), for
// golden files and test failure messages.
//
// Fields are packed as rt/record.h packs them, in list order without gaps: 16- and 32-bit
// whole numbers, bytes, singles, doubles, 16-bit booleans (-1/0), enumerations as their
// underlying type, dates as doubles, currency as its 8-byte count, texts with a 2-byte
// length, variants as a type code and a value, std::array and rt::BoundedArray element by
// element in Data() order, nested records field by field. A field whose bytes are not its
// type's own is listed through an adaptor: FixedText<N>(field) for a text of exactly N
// bytes padded with blanks.
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "rt/bounded.h"
#include "rt/currency.h"
#include "rt/date.h"
#include "rt/record.h"
#include "rt/variant.h"

// Inside a record: the fields in file order, each a data member's name or an adaptor
// over one. The names are taken from the list itself.
#define RT_FIELDS(...)                                                                         \
  auto FieldTie() { return ::rt::detail::TieFields(__VA_ARGS__); }                             \
  auto FieldTie() const { return ::rt::detail::TieFields(__VA_ARGS__); }                       \
  static constexpr std::string_view kFieldList = #__VA_ARGS__;

namespace rt {

// A record declared with RT_FIELDS.
template <class T>
concept FieldRecord = requires(T& t, const T& c) {
  t.FieldTie();
  c.FieldTie();
  { T::kFieldList } -> std::convertible_to<std::string_view>;
};

// A text of exactly N bytes: written cut or padded with blanks, read as all N bytes.
template <size_t N, class S>
struct FixedTextField {
  S& text;
};
template <size_t N, class S>
FixedTextField<N, S> FixedText(S& text) {
  return {text};
}

// A variant that may hold only the listed types (a time stamp that is empty or a date):
// written and read as a variant, any other type raising 13 either way.
template <class V, VarType... Types>
struct VariantOnlyField {
  V& value;
};
template <VarType... Types, class V>
VariantOnlyField<V, Types...> VariantOnly(V& value) {
  return {value};
}

namespace detail {

template <class... A>
std::tuple<A...> TieFields(A&&... fields) {
  return std::tuple<A...>(std::forward<A>(fields)...);
}

// The names of a field list, split at its top-level commas; an adaptor's name is the
// field it wraps (the last name in the item).
std::vector<std::string_view> SplitFieldList(std::string_view list);

// The dump under construction: one line a field, "offset name = value".
struct DumpOut {
  std::string text;
  size_t offset = 0;
  void Line(const std::string& name, std::string_view value, size_t size);
};
std::string DumpNumber(float v);
std::string DumpNumber(double v);
std::string DumpNumber(int64_t v);
std::string DumpText(std::string_view s);
std::string DumpVariant(const Variant& v);
[[noreturn]] void RaiseTypeMismatch();

// Reads from [p, end); a checked cursor raises 62 before reading past end. The codec reads
// a record of fixed length unchecked after checking its whole length once.
template <bool Checked>
struct In {
  const uint8_t* p;
  const uint8_t* end;
  const uint8_t* Take(size_t n) {
    if constexpr (Checked)
      if (static_cast<size_t>(end - p) < n) [[unlikely]] RaisePastEndOfRecord();
    const uint8_t* at = p;
    p += n;
    return at;
  }
};

template <class T, class = void>
struct Codec;

template <class T>
using Bare = std::remove_cvref_t<T>;

// Whole numbers, bytes, singles, doubles and enumerations: their own bytes.
template <class T>
struct Codec<T, std::enable_if_t<(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
  static constexpr bool kFixed = true;
  static constexpr size_t kMinSize = sizeof(T);
  static size_t Size(const T&) { return sizeof(T); }
  static void Put(uint8_t*& p, const T& v) {
    StoreLE(p, v);
    p += sizeof(T);
  }
  template <bool C>
  static void Load(In<C>& in, T& v) {
    v = LoadLE<T>(in.Take(sizeof(T)));
  }
  static void Dump(DumpOut& out, const std::string& name, const T& v) {
    if constexpr (std::is_floating_point_v<T>)
      out.Line(name, DumpNumber(v), sizeof(T));
    else
      out.Line(name, DumpNumber(static_cast<int64_t>(v)), sizeof(T));
  }
};

// A boolean: 16 bits, -1 or 0; any non-zero value reads true.
template <>
struct Codec<bool> {
  static constexpr bool kFixed = true;
  static constexpr size_t kMinSize = 2;
  static size_t Size(const bool&) { return 2; }
  static void Put(uint8_t*& p, const bool& v) {
    StoreLE<int16_t>(p, v ? -1 : 0);
    p += 2;
  }
  template <bool C>
  static void Load(In<C>& in, bool& v) {
    v = LoadLE<int16_t>(in.Take(2)) != 0;
  }
  static void Dump(DumpOut& out, const std::string& name, const bool& v) { out.Line(name, v ? "True" : "False", 2); }
};

template <>
struct Codec<Date> {
  static constexpr bool kFixed = true;
  static constexpr size_t kMinSize = 8;
  static size_t Size(const Date&) { return 8; }
  static void Put(uint8_t*& p, const Date& v) {
    StoreLE(p, v.serial);
    p += 8;
  }
  template <bool C>
  static void Load(In<C>& in, Date& v) {
    v = Date{LoadLE<double>(in.Take(8))};
  }
  static void Dump(DumpOut& out, const std::string& name, const Date& v) { out.Line(name, DumpNumber(v.serial), 8); }
};

template <>
struct Codec<Currency> {
  static constexpr bool kFixed = true;
  static constexpr size_t kMinSize = 8;
  static size_t Size(const Currency&) { return 8; }
  static void Put(uint8_t*& p, const Currency& v) {
    StoreLE(p, v.TenThousandths());
    p += 8;
  }
  template <bool C>
  static void Load(In<C>& in, Currency& v) {
    v = Currency::FromTenThousandths(LoadLE<int64_t>(in.Take(8)));
  }
  static void Dump(DumpOut& out, const std::string& name, const Currency& v) {
    out.Line(name, DumpNumber(static_cast<int64_t>(v.TenThousandths())), 8);
  }
};

// A text with its 2-byte length; longer than 65535 bytes raises 6.
template <>
struct Codec<std::string> {
  static constexpr bool kFixed = false;
  static constexpr size_t kMinSize = 2;
  static size_t Size(const std::string& v) {
    if (v.size() > 0xFFFF) RaiseStringTooLong();
    return 2 + v.size();
  }
  static void Put(uint8_t*& p, const std::string& v) {
    StoreLE(p, static_cast<uint16_t>(v.size()));
    if (!v.empty()) std::memcpy(p + 2, v.data(), v.size());
    p += 2 + v.size();
  }
  template <bool C>
  static void Load(In<C>& in, std::string& v) {
    const uint16_t n = LoadLE<uint16_t>(in.Take(2));
    const uint8_t* s = in.Take(n);
    v.assign(reinterpret_cast<const char*>(s), n);
  }
  static void Dump(DumpOut& out, const std::string& name, const std::string& v) { out.Line(name, DumpText(v), 2 + v.size()); }
};

// A variant as RecordWriter::VariantValue writes it; an object or an unknown code raises 458.
template <>
struct Codec<Variant> {
  static constexpr bool kFixed = false;
  static constexpr size_t kMinSize = 2;
  static std::vector<uint8_t> Bytes(const Variant& v) {
    RecordWriter w;
    w.VariantValue(v);
    return w.Bytes();
  }
  // The bytes after the type code of a value that is neither a text nor an object.
  template <class T>
  static constexpr size_t kPlainSize = std::is_same_v<T, Date> ? 8
                                       : std::is_same_v<T, bool> ? 2
                                       : std::is_arithmetic_v<T> ? sizeof(T)
                                                                 : 0;
  // Sized and written in place, as Bytes would have them; an object goes through Bytes,
  // which refuses it.
  static size_t Size(const Variant& v) {
    return std::visit(
        [&v](const auto& x) -> size_t {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, std::string>) {
            if (x.size() > 0xFFFF) RaiseStringTooLong();
            return 4 + x.size();
          } else if constexpr (std::is_same_v<T, std::shared_ptr<Object>>) {
            return Bytes(v).size();
          } else {
            return 2 + kPlainSize<T>;
          }
        },
        v.Raw());
  }
  static void Put(uint8_t*& p, const Variant& v) {
    std::visit(
        [&p, &v](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, std::shared_ptr<Object>>) {
            const std::vector<uint8_t> b = Bytes(v);
            std::memcpy(p, b.data(), b.size());
            p += b.size();
            return;
          } else {
            if constexpr (std::is_same_v<T, std::string>)
              if (x.size() > 0xFFFF) RaiseStringTooLong();
            StoreLE(p, static_cast<int16_t>(v.Type()));
            p += 2;
            if constexpr (std::is_same_v<T, std::string>) {
              StoreLE(p, static_cast<uint16_t>(x.size()));
              if (!x.empty()) std::memcpy(p + 2, x.data(), x.size());
              p += 2 + x.size();
            } else if constexpr (std::is_same_v<T, bool>) {
              StoreLE(p, static_cast<int16_t>(x ? -1 : 0));
            } else if constexpr (std::is_same_v<T, Date>) {
              StoreLE(p, x.serial);
            } else if constexpr (std::is_arithmetic_v<T>) {
              StoreLE(p, x);
            }
            p += kPlainSize<T>;
          }
        },
        v.Raw());
  }
  template <bool C>
  static void Load(In<C>& in, Variant& v) {
    RecordReader r(std::span<const uint8_t>(in.p, static_cast<size_t>(in.end - in.p)));
    v = r.VariantValue();
    in.p += r.Position();
  }
  static void Dump(DumpOut& out, const std::string& name, const Variant& v) { out.Line(name, DumpVariant(v), Size(v)); }
};

template <class V, VarType... Types>
struct Codec<VariantOnlyField<V, Types...>> {
  static constexpr bool kFixed = false;
  static constexpr size_t kMinSize = 2;
  static void Check(const Variant& v) {
    if (((v.Type() != Types) && ...)) RaiseTypeMismatch();
  }
  static size_t Size(const VariantOnlyField<V, Types...>& f) {
    Check(f.value);
    return Codec<Variant>::Size(f.value);
  }
  static void Put(uint8_t*& p, const VariantOnlyField<V, Types...>& f) { Codec<Variant>::Put(p, f.value); }
  template <bool C>
  static void Load(In<C>& in, const VariantOnlyField<V, Types...>& f) {
    // The type code first: a code not listed raises before its value is read.
    In<C> peek = in;
    const int16_t code = LoadLE<int16_t>(peek.Take(2));
    if (((code != static_cast<int16_t>(Types)) && ...)) RaiseTypeMismatch();
    Codec<Variant>::Load(in, f.value);
  }
  static void Dump(DumpOut& out, const std::string& name, const VariantOnlyField<V, Types...>& f) {
    Codec<Variant>::Dump(out, name, f.value);
  }
};

template <size_t N, class S>
struct Codec<FixedTextField<N, S>> {
  static constexpr bool kFixed = true;
  static constexpr size_t kMinSize = N;
  static size_t Size(const FixedTextField<N, S>&) { return N; }
  static void Put(uint8_t*& p, const FixedTextField<N, S>& f) {
    const size_t copied = std::min(f.text.size(), N);
    if (copied > 0) std::memcpy(p, f.text.data(), copied);
    std::memset(p + copied, ' ', N - copied);
    p += N;
  }
  template <bool C>
  static void Load(In<C>& in, const FixedTextField<N, S>& f) {
    const uint8_t* s = in.Take(N);
    f.text.assign(reinterpret_cast<const char*>(s), N);
  }
  static void Dump(DumpOut& out, const std::string& name, const FixedTextField<N, S>& f) {
    out.Line(name, DumpText(f.text), N);
  }
};

template <class R>
using TieOf = decltype(std::declval<R&>().FieldTie());

template <class Tuple>
struct AllPlainRefs : std::false_type {};
template <class... F>
struct AllPlainRefs<std::tuple<F...>>
    : std::bool_constant<((std::is_lvalue_reference_v<F> &&
                           ((std::is_arithmetic_v<Bare<F>> && !std::is_same_v<Bare<F>, bool>) || std::is_enum_v<Bare<F>>)) &&
                          ...)> {};

// Whether a value's bytes in memory are its bytes on file: a little-endian host, and a
// plain number (not a boolean) or a flat record of whole numbers, singles and doubles laid out in list order with nothing
// between them. Arrays of such records are copied whole.
template <class E>
bool IsBitwise() {
  if constexpr (std::endian::native != std::endian::little || !std::is_trivially_copyable_v<E>) {
    return false;
  } else if constexpr ((std::is_arithmetic_v<E> && !std::is_same_v<E, bool>) || std::is_enum_v<E>) {
    return true;
  } else if constexpr (!requires { typename TieOf<E>; }) {
    return false;
  } else if constexpr (!AllPlainRefs<TieOf<E>>::value || sizeof(E) != Codec<E>::kMinSize) {
    return false;
  } else {
    static const bool bitwise = [] {
      E e{};
      const auto* base = reinterpret_cast<const unsigned char*>(&e);
      size_t at = 0;
      bool inOrder = true;
      std::apply(
          [&](auto&... f) {
            ((inOrder = inOrder && reinterpret_cast<const unsigned char*>(&f) == base + at, at += sizeof(f)), ...);
          },
          e.FieldTie());
      return inOrder;
    }();
    return bitwise;
  }
}

template <class E>
void PutMany(uint8_t*& p, const E* items, size_t n) {
  if (IsBitwise<E>()) {
    if (n > 0) std::memcpy(p, items, n * sizeof(E));
    p += n * sizeof(E);
  } else {
    for (size_t i = 0; i < n; ++i) Codec<E>::Put(p, items[i]);
  }
}
template <class E, bool C>
void LoadMany(In<C>& in, E* items, size_t n) {
  if (IsBitwise<E>()) {
    const uint8_t* from = in.Take(n * sizeof(E));
    if (n > 0) std::memcpy(static_cast<void*>(items), from, n * sizeof(E));
  } else {
    for (size_t i = 0; i < n; ++i) Codec<E>::Load(in, items[i]);
  }
}

// Element by element; a dump shows a run of plain values on one line ("0*1300" for a
// run of equal values) and an element that is a record by its index.
template <class E, class A>
struct ElementsCodec {
  static constexpr bool kFixed = Codec<E>::kFixed;
  static size_t Size(const A& a) {
    if constexpr (kFixed) return Codec<E>::kMinSize * std::size(Items(a));
    size_t n = 0;
    for (const E& x : Items(a)) n += Codec<E>::Size(x);
    return n;
  }
  static void Put(uint8_t*& p, const A& a) { PutMany(p, std::data(Items(a)), std::size(Items(a))); }
  template <bool C>
  static void Load(In<C>& in, A& a) {
    LoadMany(in, std::data(Items(a)), std::size(Items(a)));
  }
  static void Dump(DumpOut& out, const std::string& name, const A& a);
  static auto& Items(A& a) {
    if constexpr (requires { a.Data(); }) return a.Data();
    else return a;
  }
  static const auto& Items(const A& a) {
    if constexpr (requires { a.Data(); }) return a.Data();
    else return a;
  }
};

template <class E, size_t N>
struct Codec<std::array<E, N>> : ElementsCodec<E, std::array<E, N>> {
  static constexpr size_t kMinSize = Codec<E>::kMinSize * N;
};
template <class E, class... D>
struct Codec<BoundedArray<E, D...>> : ElementsCodec<E, BoundedArray<E, D...>> {
  static constexpr size_t kMinSize = Codec<E>::kMinSize * BoundedArray<E, D...>::kSize;
};

template <class Tuple>
struct TupleSizes;
template <class... F>
struct TupleSizes<std::tuple<F...>> {
  static constexpr bool kFixed = (Codec<Bare<F>>::kFixed && ...);
  static constexpr size_t kMinSize = (size_t{0} + ... + Codec<Bare<F>>::kMinSize);
};

// A nested record: its fields in order.
template <FieldRecord R>
struct Codec<R> {
  static constexpr bool kFixed = TupleSizes<TieOf<R>>::kFixed;
  static constexpr size_t kMinSize = TupleSizes<TieOf<R>>::kMinSize;
  static size_t Size(const R& r) {
    if constexpr (kFixed) {
      return kMinSize;
    } else {
      return std::apply([](const auto&... f) { return (size_t{0} + ... + Codec<Bare<decltype(f)>>::Size(f)); },
                        r.FieldTie());
    }
  }
  static void Put(uint8_t*& p, const R& r) {
    std::apply([&p](const auto&... f) { (Codec<Bare<decltype(f)>>::Put(p, f), ...); }, r.FieldTie());
  }
  template <bool C>
  static void Load(In<C>& in, R& r) {
    std::apply([&in](auto&&... f) { (Codec<Bare<decltype(f)>>::Load(in, f), ...); }, r.FieldTie());
  }
  static void Dump(DumpOut& out, const std::string& prefix, const R& r) {
    static const std::vector<std::string_view> names = SplitFieldList(R::kFieldList);
    size_t i = 0;
    std::apply(
        [&](const auto&... f) {
          ((Codec<Bare<decltype(f)>>::Dump(out, prefix.empty() ? std::string(names[i]) : prefix + "." + std::string(names[i]), f),
            ++i),
           ...);
        },
        r.FieldTie());
  }
};

template <class E, class A>
void ElementsCodec<E, A>::Dump(DumpOut& out, const std::string& name, const A& a) {
  const auto& items = Items(a);
  if constexpr (std::is_arithmetic_v<E> || std::is_enum_v<E>) {
    std::string values;
    size_t k = 0;
    while (k < std::size(items)) {
      size_t run = 1;
      while (k + run < std::size(items) && items[k + run] == items[k]) ++run;
      DumpOut one;
      Codec<E>::Dump(one, "", items[k]);
      // one.text is "offset  = value\n": keep the value.
      std::string v = one.text.substr(one.text.find("= ") + 2);
      v.pop_back();
      if (!values.empty()) values += ' ';
      values += v;
      if (run > 1) values += "*" + std::to_string(run);
      k += run;
    }
    out.Line(name, values, Size(a));
  } else {
    for (size_t k = 0; k < std::size(items); ++k) Codec<E>::Dump(out, name + "[" + std::to_string(k) + "]", items[k]);
  }
}

// Unchecked cursor after the whole fixed length was checked; per-field checks otherwise.
template <class R>
void LoadRecord(const uint8_t*& p, const uint8_t* end, R& rec) {
  if constexpr (Codec<R>::kFixed) {
    if (static_cast<size_t>(end - p) < Codec<R>::kMinSize) RaisePastEndOfRecord();
    In<false> in{p, end};
    Codec<R>::Load(in, rec);
    p = in.p;
  } else {
    In<true> in{p, end};
    Codec<R>::Load(in, rec);
    p = in.p;
  }
}

}  // namespace detail

// A record or a single field the codec can write: a plain value, a text, a variant, an
// array of those, or a FieldRecord.
template <class T>
concept Field = requires { detail::Codec<T>::kMinSize; };

// The length of a record of fixed length (no texts or variants).
template <Field R>
  requires detail::Codec<R>::kFixed
inline constexpr size_t RecordSize = detail::Codec<R>::kMinSize;

// The bytes a record takes with every text empty (and every variant empty).
template <FieldRecord R>
inline constexpr size_t MinimumRecordSize = detail::Codec<R>::kMinSize;

// The bytes this record takes.
template <Field R>
size_t EncodedSize(const R& rec) {
  return detail::Codec<R>::Size(rec);
}

// The record's bytes.
template <Field R>
std::vector<uint8_t> Encode(const R& rec) {
  std::vector<uint8_t> out(detail::Codec<R>::Size(rec));
  uint8_t* p = out.data();
  detail::Codec<R>::Put(p, rec);
  return out;
}

// Written into a buffer of at least EncodedSize(rec) bytes; returns the end of the record.
template <Field R>
uint8_t* EncodeTo(uint8_t* p, const R& rec) {
  detail::Codec<R>::Put(p, rec);
  return p;
}

// Appended to a record being written.
template <Field R>
void WriteFields(RecordWriter& w, const R& rec) {
  uint8_t* p = w.Extend(detail::Codec<R>::Size(rec));
  detail::Codec<R>::Put(p, rec);
}

// Read from the reader's next bytes into rec. A short or bad input raises (62 past the
// end, 458 a variant that cannot be held) with the reader not moved; rec may then hold
// some fields read: DecodeInto keeps its target whole.
template <Field R>
void ReadFields(RecordReader& r, R& rec) {
  const uint8_t* p = r.Here();
  detail::LoadRecord(p, p + r.Remaining(), rec);
  r.Skip(static_cast<size_t>(p - r.Here()));
}

// Records back to back, written into a buffer of room enough for them; returns the end.
template <Field R>
  requires detail::Codec<R>::kFixed
uint8_t* EncodeArrayTo(uint8_t* p, std::span<const R> records) {
  detail::PutMany(p, records.data(), records.size());
  return p;
}

// Records back to back read from the start of bytes; fewer bytes than they take raise 62
// before any record changes.
template <Field R>
  requires detail::Codec<R>::kFixed
void DecodeArray(std::span<const uint8_t> bytes, std::span<R> records) {
  if (bytes.size() / detail::Codec<R>::kMinSize < records.size()) detail::RaisePastEndOfRecord();
  detail::In<false> in{bytes.data(), bytes.data() + bytes.size()};
  detail::LoadMany(in, records.data(), records.size());
}

// The next record of a reader, as ReadFields reads it.
template <Field R>
R ReadRecord(RecordReader& r) {
  R rec{};
  ReadFields(r, rec);
  return rec;
}

// A record read from the start of bytes (bytes after it are left alone).
template <Field R>
R Decode(std::span<const uint8_t> bytes) {
  R rec{};
  const uint8_t* p = bytes.data();
  detail::LoadRecord(p, p + bytes.size(), rec);
  return rec;
}

// Reads into target only when the whole record reads; returns the bytes it took.
template <Field R>
size_t DecodeInto(std::span<const uint8_t> bytes, R& target) {
  R rec{};
  const uint8_t* p = bytes.data();
  detail::LoadRecord(p, p + bytes.size(), rec);
  target = std::move(rec);
  return static_cast<size_t>(p - bytes.data());
}

// One line a field, "offset name = value", nested fields as "Outer.Inner", elements that
// are records as "Name[i].Field", runs of plain elements on one line.
template <FieldRecord R>
std::string Dump(const R& rec) {
  detail::DumpOut out;
  detail::Codec<R>::Dump(out, "", rec);
  return std::move(out.text);
}

// The names of a record's fields in order.
template <FieldRecord R>
std::vector<std::string_view> FieldNames() {
  return detail::SplitFieldList(R::kFieldList);
}

}  // namespace rt
