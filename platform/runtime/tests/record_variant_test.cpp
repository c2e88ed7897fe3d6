// Variants inside records and the inline bounded arrays of records.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "rt/bounded.h"
#include "rt/error.h"
#include "rt/fields.h"
#include "rt/record.h"
#include "rt/variant.h"
#include "testsupport.h"

using namespace rt;

namespace {

using rt::testing::ErrorOf;

// Each variant is written as a two-byte type code, low byte first (the refused codes at the next
// test are built that way), followed by its value. The bytes are compared exactly, so any change
// to the layout fails here.
TEST(RecordVariants, TypeCodeThenValue) {
  struct Case {
    Variant v;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {Variant(), {0, 0}},
      {Variant::Null(), {1, 0}},
      {Variant(int16_t{-2}), {2, 0, 0xFE, 0xFF}},
      {Variant(int32_t{70000}), {3, 0, 0x70, 0x11, 0x01, 0x00}},
      {Variant(1.5f), {4, 0, 0x00, 0x00, 0xC0, 0x3F}},
      {Variant(2.0), {5, 0, 0, 0, 0, 0, 0, 0, 0, 0x40}},
      {Variant(Date{1.0}), {7, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {Variant(std::string("ab")), {8, 0, 2, 0, 'a', 'b'}},
      {Variant(true), {11, 0, 0xFF, 0xFF}},
      {Variant(uint8_t{9}), {17, 0, 9}},
  };
  for (const auto& c : cases) {
    RecordWriter w;
    w.VariantValue(c.v);
    EXPECT_EQ(w.Bytes(), c.bytes) << static_cast<int>(c.v.Type());
    // A record's variant field: the same bytes.
    EXPECT_EQ(Encode(c.v), c.bytes) << static_cast<int>(c.v.Type());
    RecordReader r(w.Bytes());
    const Variant back = r.VariantValue();
    EXPECT_EQ(back.Type(), c.v.Type());
    // A Null variant is checked by its type alone, not with ==.
    if (!c.v.IsNull()) {
      EXPECT_TRUE(back == c.v);
    }
    // Reading back must take exactly the bytes that were written, with nothing left over.
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

TEST(RecordVariants, UnknownCodesAndObjectsAreRefused) {
  // A code the reader has no layout for raises UnsupportedVariantType whatever bytes follow it;
  // negative -1 is refused too.
  for (int16_t code : {6, 9, 10, 12, 14, 99, -1}) {
    const std::vector<uint8_t> b = {static_cast<uint8_t>(code & 0xFF), static_cast<uint8_t>((code >> 8) & 0xFF), 1, 2};
    RecordReader r(b);
    EXPECT_EQ(ErrorOf([&] { r.VariantValue(); }), err::UnsupportedVariantType) << code;
  }
  RecordWriter w;
  EXPECT_EQ(ErrorOf([&] { w.VariantValue(Variant(std::make_shared<Object>())); }), err::UnsupportedVariantType);
  // The refused object leaves the writer empty, so nothing of its type code was kept.
  EXPECT_EQ(w.Size(), 0u);
  EXPECT_EQ(ErrorOf([] { Encode(Variant(std::make_shared<Object>())); }), err::UnsupportedVariantType);
  // Text carries a two-byte length, so 0x10000 characters overflow it while 0xFFFF fit: 0xFFFF
  // characters plus two bytes of type code and two of length make 0x10003 bytes.
  EXPECT_EQ(ErrorOf([] { Encode(Variant(std::string(0x10000, 'x'))); }), err::Overflow);
  EXPECT_EQ(Encode(Variant(std::string(0xFFFF, 'x'))).size(), 0x10003u);
  // A value cut short reads as the end of the record.
  const std::vector<uint8_t> shortText = {8, 0, 5, 0, 'a'};
  RecordReader rs(shortText);
  EXPECT_EQ(ErrorOf([&] { rs.VariantValue(); }), err::InputPastEndOfFile);
}

TEST(BoundedArrays, BoundsAndLastIndexFastest) {
  // Under the default order the last index varies fastest: (1,1) lies at (1-1)*2 + (1-0) = 1 and
  // (2,0) at (2-1)*2 + 0 = 2, as the Data() checks confirm.
  BoundedArray<int32_t, Dim<1, 7>, Dim<0, 1>> a;
  EXPECT_EQ(a.LBound(1), 1);
  EXPECT_EQ(a.UBound(2), 1);
  a(1, 1) = 11;
  a(2, 0) = 20;
  EXPECT_EQ(a.Data()[1], 11);
  EXPECT_EQ(a.Data()[2], 20);
  EXPECT_EQ(ErrorOf([&] { a(0, 0); }), err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { a(7, 2); }), err::SubscriptOutOfRange);
  // With a lower bound of -1, v(-1) is the first cell. A copy compares equal to its source.
  BoundedArray<int16_t, Dim<-1, 1>> v;
  v(-1) = 5;
  EXPECT_EQ(v.Data()[0], 5);
  auto copy = v;
  EXPECT_TRUE(copy == v);
}

TEST(BoundedArrays, TheIndexOrderIsAParameter) {
  // The same cells, (1 to 3, 0 to 1): where each lies in memory under either order.
  BoundedArray<int16_t, Dim<1, 3>, Dim<0, 1>> last;
  BoundedArray<int16_t, LastIndexFastest, Dim<1, 3>, Dim<0, 1>> named;
  BoundedArray<int16_t, FirstIndexFastest, Dim<1, 3>, Dim<0, 1>> first;
  // kSize is the product of the extents, 3*2, and kRank counts the Dim parameters; the order tag
  // counts toward neither.
  static_assert(decltype(first)::kSize == 6 && decltype(first)::kRank == 2);
  for (int16_t i = 1; i <= 3; ++i)
    for (int16_t j = 0; j <= 1; ++j) last(i, j) = named(i, j) = first(i, j) = static_cast<int16_t>(10 * i + j);
  EXPECT_EQ(last.Data(), (std::array<int16_t, 6>{10, 11, 20, 21, 30, 31}));
  EXPECT_EQ(named.Data(), last.Data());
  // With the first index fastest, cell (i,j) sits at (i-1) + 3*j, so the j=0 column 10,20,30 comes
  // before the j=1 column.
  EXPECT_EQ(first.Data(), (std::array<int16_t, 6>{10, 20, 30, 11, 21, 31}));
  EXPECT_EQ(first.LBound(1), 1);
  EXPECT_EQ(first.UBound(2), 1);
  EXPECT_EQ(ErrorOf([&] { first(4, 0); }), err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { first(1, -1); }), err::SubscriptOutOfRange);
}

}  // namespace
