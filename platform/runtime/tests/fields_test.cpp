// Records declared once: the field list's encoder, checked decoder, size and dump.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rt/error.h"
#include "rt/fields.h"
#include "testsupport.h"

using namespace rt;

namespace {

using rt::testing::ErrorOf;

// An enum with a 16-bit base is written as two bytes: Kind sits at offset 6 and counts 2 in
// Fixed's size.
enum class Suit : int16_t { Clubs = 1, Spades = 4 };

// Encoded as 3 bytes, A then B, with no padding between them.
struct Inner {
  int16_t A = 0;
  uint8_t B = 0;
  RT_FIELDS(A, B)
  bool operator==(const Inner&) const = default;
};

// Fixed encodes to 47 bytes. The bool takes two bytes and the name is cut or padded to five. Slots
// is four 16-bit numbers, and Pairs is two Inner records of 3 bytes each.
struct Fixed {
  int32_t Count = 0;
  bool Flag = false;
  Suit Kind = Suit::Clubs;
  float Ratio = 0;
  double Exact = 0;
  std::string Name = "ab";
  std::array<int16_t, 4> Slots{};
  // Dim<1, 2> indexes from 1 to 2, so Pairs(2) is the second element, which the dump names
  // Pairs[1].
  BoundedArray<Inner, Dim<1, 2>> Pairs;
  Currency Money;
  RT_FIELDS(Count, Flag, Kind, Ratio, Exact, FixedText<5>(Name), Slots, Pairs, Money)
  bool operator==(const Fixed&) const = default;
};

// The length depends on content and is measured by EncodedSize. Text is a 2-byte length followed
// by its bytes, and a variant is a 2-byte type tag followed by its value.
struct Variable {
  int16_t Before = 0;
  std::string Text;
  Variant Value;
  Inner Last;
  RT_FIELDS(Before, Text, Value, Last)
  bool operator==(const Variable&) const = default;
};

struct Flat {
  int16_t A = 0;
  int16_t B = 0;
  RT_FIELDS(A, B)
  bool operator==(const Flat&) const = default;
};

struct Stamped {
  Variant When;
  int16_t After = 0;
  // VariantOnly lets When hold only Empty or Date; any other type raises TypeMismatch when encoded
  // or decoded.
  RT_FIELDS(VariantOnly<VarType::Empty, VarType::Date>(When), After)
  bool operator==(const Stamped&) const = default;
};

Fixed SampleFixed() {
  Fixed f;
  f.Count = 0x01020304;
  f.Flag = true;
  f.Kind = Suit::Spades;
  f.Ratio = 1.5f;
  f.Exact = -2.0;
  f.Name = "abcde";
  f.Slots = {1, 1, 1, -1};
  f.Pairs(2) = Inner{7, 9};
  f.Money = Currency::FromTenThousandths(12345);
  return f;
}

TEST(Fields, SizeNamesAndBytes) {
  static_assert(RecordSize<Inner> == 3);
  static_assert(RecordSize<Fixed> == 4 + 2 + 2 + 4 + 8 + 5 + 8 + 6 + 8);
  EXPECT_EQ(FieldNames<Fixed>(),
            (std::vector<std::string_view>{"Count", "Flag", "Kind", "Ratio", "Exact", "Name", "Slots", "Pairs", "Money"}));
  const std::vector<uint8_t> b = Encode(SampleFixed());
  ASSERT_EQ(b.size(), RecordSize<Fixed>);
  // Count 0x01020304 is written low byte first, true is written as 0xFF 0xFF, and Spades as 4, 0.
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 8), (std::vector<uint8_t>{4, 3, 2, 1, 0xFF, 0xFF, 4, 0}));
  // A fixed text is cut or padded with blanks.
  Fixed shortName;
  shortName.Name = "x";
  // The name starts at offset 20, after 4 + 2 + 2 + 4 + 8 bytes of earlier fields.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Encode(shortName).data()) + 20, 5), "x    ");
  Variable v{3, "hi", Variant(int16_t{5}), Inner{1, 2}};
  // Traced: Before 3 gives 3, 0, and "hi" gives length 2, 0 and its letters. The 16-bit variant
  // gives tag 2, 0 then 5, 0, and Inner gives 1, 0, 2, for 13 bytes in all.
  EXPECT_EQ(Encode(v), (std::vector<uint8_t>{3, 0, 2, 0, 'h', 'i', 2, 0, 5, 0, 1, 0, 2}));
  EXPECT_EQ(EncodedSize(v), 13u);
}

TEST(Fields, RoundTrip) {
  const Fixed f = SampleFixed();
  EXPECT_EQ(Decode<Fixed>(Encode(f)), f);
  const Variable v{-1, std::string(300, 'z'), Variant(std::string("text")), Inner{-5, 255}};
  EXPECT_EQ(Decode<Variable>(Encode(v)), v);
  // Through a writer and a reader, one record after another.
  RecordWriter w;
  w.I16(42);
  WriteFields(w, v);
  WriteFields(w, f);
  RecordReader r(w.Bytes());
  EXPECT_EQ(r.I16(), 42);
  Variable v2;
  Fixed f2;
  ReadFields(r, v2);
  ReadFields(r, f2);
  EXPECT_EQ(v2, v);
  EXPECT_EQ(f2, f);
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(Fields, ShortOrBadInputRaisesAndKeepsTheTarget) {
  const std::vector<uint8_t> fb = Encode(SampleFixed());
  const std::vector<uint8_t> vb = Encode(Variable{1, "abc", Variant(2.0), Inner{3, 4}});
  // Every cut length from 0 to one short of the whole raises and leaves the target at its
  // defaults, so a decode writes nothing unless all its fields read.
  for (size_t n = 0; n < fb.size(); ++n) {
    Fixed target;
    EXPECT_EQ(ErrorOf([&] { DecodeInto(std::span(fb).first(n), target); }), err::InputPastEndOfFile) << n;
    EXPECT_EQ(target, Fixed{}) << n;
  }
  for (size_t n = 0; n < vb.size(); ++n) {
    Variable target;
    EXPECT_EQ(ErrorOf([&] { DecodeInto(std::span(vb).first(n), target); }), err::InputPastEndOfFile) << n;
    EXPECT_EQ(target, Variable{}) << n;
  }
  // A text whose length runs past the end; a variant that cannot be held (an object).
  EXPECT_EQ(ErrorOf([&] { Decode<Variable>(std::vector<uint8_t>{0, 0, 0xFF, 0xFF, 'a'}); }), err::InputPastEndOfFile);
  Variable target;
  EXPECT_EQ(ErrorOf([&] { DecodeInto(std::vector<uint8_t>{0, 0, 0, 0, 9, 0, 0, 0, 0}, target); }), 458);
  EXPECT_EQ(target, Variable{});
  // A reader is not moved by a record that does not read.
  RecordReader r(std::span<const uint8_t>(fb).first(10));
  Fixed f;
  EXPECT_EQ(ErrorOf([&] { ReadFields(r, f); }), err::InputPastEndOfFile);
  // The position stays 0: a failed ReadFields does not consume the bytes it did manage to read.
  EXPECT_EQ(r.Position(), 0u);
}

TEST(Fields, AVariantLimitedToSomeTypesRaises13ForOthers) {
  const Stamped dated{Variant(Date{2.5}), 7};
  EXPECT_EQ(Decode<Stamped>(Encode(dated)), dated);
  // An Empty variant writes only its tag, 0, 0, before After's 1, 0.
  EXPECT_EQ(Encode(Stamped{Variant(), 1}), (std::vector<uint8_t>{0, 0, 1, 0}));
  EXPECT_EQ(ErrorOf([] { Encode(Stamped{Variant(int16_t{1}), 0}); }), err::TypeMismatch);
  Stamped target;
  EXPECT_EQ(ErrorOf([&] { DecodeInto(std::vector<uint8_t>{2, 0, 1, 0, 0, 0}, target); }), err::TypeMismatch);
  EXPECT_EQ(target, Stamped{});
}

TEST(Fields, ArraysOfRecordsAreTheirRecordsBackToBack) {
  // Inner has a byte after a 16-bit number: its memory is not its bytes, so it goes field
  // by field; a record of plain numbers may be copied whole. Both give the same bytes.
  const std::array<Inner, 2> inner{Inner{1, 2}, Inner{-1, 3}};
  const std::array<Flat, 2> flat{Flat{1, 2}, Flat{-1, 3}};
  std::vector<uint8_t> innerBytes(6), flatBytes(8);
  EncodeArrayTo(innerBytes.data(), std::span<const Inner>(inner));
  EncodeArrayTo(flatBytes.data(), std::span<const Flat>(flat));
  EXPECT_EQ(innerBytes, (std::vector<uint8_t>{1, 0, 2, 0xFF, 0xFF, 3}));
  EXPECT_EQ(flatBytes, (std::vector<uint8_t>{1, 0, 2, 0, 0xFF, 0xFF, 3, 0}));
  EXPECT_EQ(Encode(flat), flatBytes);
  std::array<Flat, 2> back{};
  // The Flat records are read back from the same eight bytes.
  DecodeArray(flatBytes, std::span<Flat>(back));
  EXPECT_EQ(back, flat);
  std::array<Flat, 2> untouched{};
  // Seven bytes hold one whole Flat and part of the next; the decode raises and neither element is
  // written.
  EXPECT_EQ(ErrorOf([&] { DecodeArray(std::span<const uint8_t>(flatBytes).first(7), std::span<Flat>(untouched)); }), err::InputPastEndOfFile);
  EXPECT_EQ(untouched, (std::array<Flat, 2>{}));
}

TEST(Fields, DumpByNameWithOffsets) {
  // Each line gives the field's offset right-aligned in six columns, then its name and value. True
  // shows as True, a run of equal Slots entries as 1*3, array elements by zero-based index, and
  // Money as its count of ten-thousandths. The offsets follow the sizes: Pairs at 25 + 8 = 33 and
  // Money at 33 + 6 = 39.
  EXPECT_EQ(Dump(SampleFixed()),
            "     0 Count = 16909060\n"
            "     4 Flag = True\n"
            "     6 Kind = 4\n"
            "     8 Ratio = 1.5\n"
            "    12 Exact = -2\n"
            "    20 Name = \"abcde\"\n"
            "    25 Slots = 1*3 -1\n"
            "    33 Pairs[0].A = 0\n"
            "    35 Pairs[0].B = 0\n"
            "    36 Pairs[1].A = 7\n"
            "    38 Pairs[1].B = 9\n"
            "    39 Money = 12345\n");
  // A quote and a control character in text show as \x22 and \x01. Value starts at 7, after 2
  // bytes of Before and 2 + 3 of text. Last starts at 9, so the Null variant takes only its
  // two-byte tag, shown as (1).
  EXPECT_EQ(Dump(Variable{0, "a\"\x01", Variant::Null(), Inner{}}),
            "     0 Before = 0\n"
            "     2 Text = \"a\\x22\\x01\"\n"
            "     7 Value = (1)\n"
            "     9 Last.A = 0\n"
            "    11 Last.B = 0\n");
}

}  // namespace
