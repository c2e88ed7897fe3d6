#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "rt/date.h"
#include "rt/file.h"
#include "rt/testing/processes.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"
#include "ulvarine/IncrementalShoeObject.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using rt::testing::ChildProcess;
using ulvarine::testing::ErrorOf;

namespace {

constexpr const char* kIsf = "DeckShoe/ShoeFiles.Isf";

// A shoe array as the members take it: elements (0, 1..n).
rt::Array<int16_t> ShoeArray(const std::vector<int16_t>& entries) {
  rt::Array<int16_t> a({{0, 0}, {0, static_cast<int32_t>(entries.size())}});
  for (size_t i = 0; i < entries.size(); ++i) a(0, static_cast<int32_t>(i + 1)) = entries[i];
  return a;
}

std::vector<int16_t> Entries(const rt::Array<int16_t>& a, int32_t n) {
  std::vector<int16_t> out;
  for (int32_t i = 1; i <= n; ++i) out.push_back(a(0, i));
  return out;
}

int16_t I16At(const std::string& bytes, size_t offset) {
  int16_t v;
  std::memcpy(&v, bytes.data() + offset, 2);
  return v;
}

int32_t I32At(const std::string& bytes, size_t offset) {
  int32_t v;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

std::string SlotBytes(const ShoeDataBlock& b) {
  rt::RecordWriter w;
  rt::WriteFields(w, b);
  std::string s(w.Bytes().begin(), w.Bytes().end());
  s.resize(kShoeDataBlockLength, '\0');
  return s;
}

class IncrementalShoeFile : public ::testing::Test {
 protected:
  IncrementalShoeFile() { start.MakeFolder("DeckShoe"); }
  // The file as it stands on disk, with what a live object has written flushed first.
  std::string FileBytes() const {
    if (rt::IsOpen(111)) rt::Flush(111);
    return start.ReadFile(kIsf);
  }

  rt::testing::TempStartFolder start;
  rt::Array<int16_t> shoe = ShoeArray(std::vector<int16_t>(416, -1));
  rt::Array<int16_t> discards = ShoeArray(std::vector<int16_t>(416, -1));
};

TEST(ShoeDataBlockRecord, EncodedSizesAndByteLayout) {
  ShoeDataBlock b;
  b.ShoeNumber = 0x01020304;
  b.ShoeSize = 3;
  b.BoxOrder = 1000;
  b.ShoeTimeStamp = rt::Variant(rt::Date{45000.75});
  b.ShoeData[1] = 5;
  b.ShoeData[416] = -7;

  rt::RecordWriter w;
  rt::WriteFields(w, b);
  EXPECT_EQ(w.Size(), 854u);  // empty description, a date
  std::string s(w.Bytes().begin(), w.Bytes().end());
  EXPECT_EQ(I32At(s, 0), 0x01020304);
  EXPECT_EQ(I16At(s, 4), 3);
  EXPECT_EQ(I16At(s, 6), 1000);
  EXPECT_EQ(I16At(s, 8), 0);   // description length
  EXPECT_EQ(I16At(s, 10), 7);  // a date and time
  double serial;
  std::memcpy(&serial, s.data() + 12, 8);
  EXPECT_EQ(serial, 45000.75);
  EXPECT_EQ(I16At(s, 20 + 2), 5);
  EXPECT_EQ(I16At(s, 20 + 2 * 416), -7);

  b.ShoeDescription = "Shoe 12";
  b.ShoeTimeStamp = rt::Variant();
  rt::RecordWriter empty;
  rt::WriteFields(empty, b);
  EXPECT_EQ(empty.Size(), 846u + 7u);  // type code 0 and no value
  std::string e(empty.Bytes().begin(), empty.Bytes().end());
  EXPECT_EQ(e.substr(10, 7), "Shoe 12");
  EXPECT_EQ(I16At(e, 17), 0);
}

TEST(ShoeDataBlockRecord, RoundTrip) {
  ShoeDataBlock b;
  b.ShoeNumber = -12;
  b.ShoeSize = 416;
  b.BoxOrder = 999;
  b.ShoeDescription = "eight ch";
  b.ShoeTimeStamp = rt::Variant(rt::Date::FromYMD(2004, 2, 29, 13, 14, 15));
  for (size_t i = 0; i < b.ShoeData.size(); ++i) b.ShoeData[i] = static_cast<int16_t>(i * 3 - 600);

  std::string slot = SlotBytes(b);
  ShoeDataBlock r = ReadShoeDataBlock(std::span(reinterpret_cast<const uint8_t*>(slot.data()), slot.size()));
  EXPECT_EQ(r.ShoeNumber, b.ShoeNumber);
  EXPECT_EQ(r.ShoeSize, b.ShoeSize);
  EXPECT_EQ(r.BoxOrder, b.BoxOrder);
  EXPECT_EQ(r.ShoeDescription, b.ShoeDescription);
  ASSERT_EQ(r.ShoeTimeStamp.Type(), rt::VarType::Date);
  EXPECT_EQ(r.ShoeTimeStamp.ToDate(), b.ShoeTimeStamp.ToDate());
  EXPECT_EQ(r.ShoeData, b.ShoeData);
}

TEST(ShoeDataBlockRecord, AStampThatIsNoDateCannotBeWritten) {
  ShoeDataBlock b;
  b.ShoeTimeStamp = rt::Variant(int16_t{3});
  rt::RecordWriter w;
  EXPECT_EQ(ErrorOf([&] { rt::WriteFields(w, b); }), 13);
}

TEST_F(IncrementalShoeFile, WhicheverCardEntryIsNotZero) {
  IncrementalShoeObject isf;
  struct Case {
    int16_t a, b, expected;
  } cases[] = {{0, 0, 0}, {3, 8, 3}, {0, 8, 8}, {-1, 4, 4}, {-1, -4, 0}, {1, 0, 1}, {0, -2, 0}};
  for (const auto& c : cases) EXPECT_EQ(isf.WhicheverCardEntryIsNotZero(c.a, c.b), c.expected) << c.a << "," << c.b;
}

TEST_F(IncrementalShoeFile, ARecordCompactsTheEntriesShoeFirst) {
  {
    IncrementalShoeObject isf;
    isf.OutputThisShoeCombo(ShoeArray({5, 0, 7, -1, 0}), ShoeArray({0, 9, 0, 4, 0}));
  }
  std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 862u);
  EXPECT_EQ(I16At(bytes, 4), 5);  // the positions looked at
  std::vector<int16_t> data;
  for (int i = 0; i <= 5; ++i) data.push_back(I16At(bytes, 20 + 2 * i));
  EXPECT_EQ(data, (std::vector<int16_t>{0, 5, 9, 7, 4, 0}));
}

TEST_F(IncrementalShoeFile, SlotsLieAt862BytesWithADateStamp) {
  double before = rt::Date::Now().serial;
  {
    IncrementalShoeObject isf;
    isf.OutputThisShoeArray(ShoeArray({11, 12}));
    isf.OutputThisShoeArray(ShoeArray({21, 22, 23}));
  }
  double after = rt::Date::Now().serial;
  std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 2u * 862u);
  for (size_t slot : {size_t{0}, size_t{862}}) {
    EXPECT_EQ(I16At(bytes, slot + 8), 0);   // no description
    EXPECT_EQ(I16At(bytes, slot + 10), 7);  // a date
    double serial;
    std::memcpy(&serial, bytes.data() + slot + 12, 8);
    EXPECT_GE(serial, before - 1e-6);
    EXPECT_LE(serial, after + 1e-6);
  }
  EXPECT_EQ(I16At(bytes, 4), 2);
  EXPECT_EQ(I16At(bytes, 862 + 4), 3);
  EXPECT_EQ(I16At(bytes, 862 + 20 + 2 * 3), 23);
}

TEST_F(IncrementalShoeFile, WrittenRecordsReadBackInOrderAndTheEndIsFalse) {
  IncrementalShoeObject isf;
  isf.OutputThisShoeCombo(ShoeArray({101, 0, 313}), ShoeArray({0, 205, 0}));
  isf.OutputThisShoeArray(ShoeArray({401, 402}));
  isf.Reset();

  ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
  EXPECT_EQ(Entries(shoe, 4), (std::vector<int16_t>{101, 205, 313, -1}));
  EXPECT_EQ(Entries(discards, 4), (std::vector<int16_t>{0, 0, 0, -1}));
  ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
  EXPECT_EQ(Entries(shoe, 3), (std::vector<int16_t>{401, 402, 313}));

  // Past the last record a read says so at once, and keeps saying so without touching
  // the arrays.
  shoe(0, 1) = 77;
  EXPECT_FALSE(isf.InputIncrementalShoe(shoe, discards));
  EXPECT_FALSE(isf.InputIncrementalShoe(shoe, discards));
  EXPECT_EQ(shoe(0, 1), 77);

  // Reset starts over even after the end was reached.
  isf.Reset();
  ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
  EXPECT_EQ(shoe(0, 1), 101);
}

TEST_F(IncrementalShoeFile, AnEmptyFileHasNoRecord) {
  IncrementalShoeObject isf;
  EXPECT_FALSE(isf.InputIncrementalShoe(shoe, discards));
  EXPECT_EQ(start.ReadFile(kIsf).size(), 0u);
}

TEST_F(IncrementalShoeFile, AShorterRecordCarriesNothingOfTheOneBefore) {
  {
    IncrementalShoeObject isf;
    isf.OutputThisShoeArray(ShoeArray({1, 2, 3, 4, 5}));
    isf.OutputThisShoeArray(ShoeArray({9, 9}));
  }
  std::string bytes = FileBytes();
  for (int i = 3; i <= 416; ++i) EXPECT_EQ(I16At(bytes, 862 + 20 + 2 * i), 0) << "entry " << i;

  // Also after a read has filled the buffer with a longer record.
  IncrementalShoeObject isf;
  ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));  // 1 2 3 4 5
  ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));  // 9 9
  isf.Reset();
  ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));  // the long one again
  isf.OutputThisShoeCombo(ShoeArray({0, 0, 0}), ShoeArray({0, 8, 0}));  // overwrites record 2
  bytes = FileBytes();
  EXPECT_EQ(I16At(bytes, 862 + 20 + 2), 8);
  for (int i = 2; i <= 416; ++i) EXPECT_EQ(I16At(bytes, 862 + 20 + 2 * i), 0) << "entry " << i;
}

TEST_F(IncrementalShoeFile, AWriteFollowsTheLastReadNotTheCounter) {
  {
    IncrementalShoeObject isf;
    for (int16_t r = 1; r <= 3; ++r) isf.OutputThisShoeArray(ShoeArray({r}));
  }
  IncrementalShoeObject isf;
  ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
  isf.OutputThisShoeArray(ShoeArray({42}));  // lands in slot 2
  std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 3u * 862u);
  EXPECT_EQ(I16At(bytes, 20 + 2), 1);
  EXPECT_EQ(I16At(bytes, 862 + 20 + 2), 42);
  EXPECT_EQ(I16At(bytes, 2 * 862 + 20 + 2), 3);
}

TEST_F(IncrementalShoeFile, OnlyOneObjectHoldsTheFile) {
  auto first = std::make_unique<IncrementalShoeObject>();
  EXPECT_EQ(ErrorOf([] { IncrementalShoeObject second; }), 55);
  first->OutputThisShoeArray(ShoeArray({7}));  // the first one still works
  first.reset();
  EXPECT_FALSE(rt::IsOpen(111));
  IncrementalShoeObject again;
  EXPECT_TRUE(again.InputIncrementalShoe(shoe, discards));
  EXPECT_EQ(shoe(0, 1), 7);
}

// Arrays of any bounds that hold row 0 from 1 on are read and written in place: the record
// and the elements read back are those of element-by-element access, the rest of each
// array untouched, and one array given as both ends all zero.
TEST_F(IncrementalShoeFile, RowsOfArraysWithOtherBoundsReadAndWriteInPlace) {
  std::mt19937 random(8);
  for (int round = 0; round < 60; ++round) {
    std::filesystem::remove(start.Path() / "DeckShoe" / "ShoeFiles.Isf");
    IncrementalShoeObject isf;
    const int32_t lo1 = -static_cast<int32_t>(random() % 3), hi1 = static_cast<int32_t>(random() % 3);
    const int32_t lo2 = static_cast<int32_t>(random() % 2), n = 1 + static_cast<int32_t>(random() % 200);
    // Places left empty; every place taken by the shoe; every place taken by one of the
    // two; and the shoe alone, without discards.
    const int kind = round % 4;
    rt::Array<int16_t> a({{lo1, hi1}, {lo2, n + (kind == 3 ? 0 : static_cast<int32_t>(random() % 3))}});
    rt::Array<int16_t> d({{lo1, hi1}, {lo2, n}});
    const auto entry = [&random](bool taken) {
      return static_cast<int16_t>(taken ? 1 + static_cast<int>(random() % 9) : static_cast<int>(random() % 9) - 2);
    };
    for (auto& v : a.Data()) v = entry(kind == 1);
    for (int32_t i = lo2; i <= n; ++i) d(0, i) = entry(kind == 2);
    std::vector<int16_t> expected;
    for (int32_t i = 1; i <= n; ++i) {
      const int16_t v = isf.WhicheverCardEntryIsNotZero(a(0, i), kind == 3 ? int16_t{0} : d(0, i));
      if (v != 0) expected.push_back(v);
    }
    if (kind == 3) isf.OutputThisShoeArray(a);
    else isf.OutputThisShoeCombo(a, d);
    isf.Reset();
    rt::Array<int16_t> readShoe = a, readDiscards = d;
    ASSERT_TRUE(isf.InputIncrementalShoe(readShoe, readDiscards));
    std::vector<int16_t> got = Entries(readShoe, static_cast<int32_t>(expected.size()));
    ASSERT_EQ(got, expected) << round;
    for (int32_t r = lo1; r <= hi1; ++r)
      for (int32_t i = lo2; i <= n; ++i) {
        const bool read = r == 0 && i >= 1;
        if (read) {
          ASSERT_EQ(readDiscards(r, i), 0);
        } else {
          ASSERT_EQ(readDiscards(r, i), d(r, i));
          ASSERT_EQ(readShoe(r, i), a(r, i));
        }
      }
    rt::Array<int16_t> both = a;
    isf.Reset();
    ASSERT_TRUE(isf.InputIncrementalShoe(both, both));
    for (int32_t i = 1; i <= n; ++i) ASSERT_EQ(both(0, i), 0);
  }
}

TEST(IncrementalShoeFolder, AMissingDeckShoeFolderRaises76) {
  rt::testing::TempStartFolder start;
  EXPECT_EQ(ErrorOf([] { IncrementalShoeObject isf; }), 76);
  EXPECT_FALSE(rt::IsOpen(111));
}

TEST_F(IncrementalShoeFile, ArraysTooSmallRaise9BeforeAnyElementIsWritten) {
  {
    IncrementalShoeObject isf;
    isf.OutputThisShoeArray(ShoeArray({1, 2, 3}));
  }
  IncrementalShoeObject isf;
  rt::Array<int16_t> small = ShoeArray({-1, -1});
  EXPECT_EQ(ErrorOf([&] { isf.InputIncrementalShoe(small, discards); }), 9);
  EXPECT_EQ(Entries(small, 2), (std::vector<int16_t>{-1, -1}));
  EXPECT_EQ(Entries(discards, 3), (std::vector<int16_t>{-1, -1, -1}));

  rt::Array<int16_t> oneDimension(1, 3);
  EXPECT_EQ(ErrorOf([&] { isf.OutputThisShoeArray(oneDimension); }), 9);
}

TEST_F(IncrementalShoeFile, MoreThan416EntriesRaise9AndWriteNothing) {
  IncrementalShoeObject isf;
  EXPECT_EQ(ErrorOf([&] { isf.OutputThisShoeArray(ShoeArray(std::vector<int16_t>(417, 5))); }), 9);
  EXPECT_EQ(FileBytes().size(), 0u);
  // 416 entries fit; positions beyond them that hold nothing do not count.
  std::vector<int16_t> many(500, 0);
  for (size_t i = 0; i < 416; ++i) many[i] = static_cast<int16_t>(i + 1);
  isf.OutputThisShoeArray(ShoeArray(many));
  EXPECT_EQ(FileBytes().size(), 862u);
}

// Slots as a damaged or foreign file may hold them: each is refused with a numbered
// error and leaves the caller's arrays as they were.
TEST_F(IncrementalShoeFile, BadRecordsRaiseNumberedErrors) {
  auto base = [] {
    ShoeDataBlock b;
    b.ShoeSize = 2;
    b.ShoeData[1] = 101;
    b.ShoeData[2] = 102;
    return SlotBytes(b);
  };
  struct Case {
    const char* name;
    std::string slot;
    int32_t error;
  };
  std::vector<Case> cases;
  {
    std::string s = base();
    int16_t big = 417;
    std::memcpy(s.data() + 4, &big, 2);
    cases.push_back({"ShoeSize above 416", s, 9});
  }
  {
    std::string s = base();
    uint16_t len = 0xFFFF;
    std::memcpy(s.data() + 8, &len, 2);
    cases.push_back({"description longer than the slot", s, 59});
  }
  {
    std::string s = base();
    uint16_t len = 20;  // fits, but leaves no room for the entries
    std::memcpy(s.data() + 8, &len, 2);
    cases.push_back({"entries pushed past the slot", s, 59});
  }
  {
    std::string s = base();
    int16_t type = 8;
    std::memcpy(s.data() + 10, &type, 2);
    cases.push_back({"a stamp that is no date", s, 13});
  }
  for (const auto& c : cases) {
    start.WriteFile(kIsf, c.slot);
    IncrementalShoeObject isf;
    rt::Array<int16_t> s = ShoeArray({-1, -1, -1});
    rt::Array<int16_t> d = ShoeArray({-1, -1, -1});
    EXPECT_EQ(ErrorOf([&] { isf.InputIncrementalShoe(s, d); }), c.error) << c.name;
    EXPECT_EQ(Entries(s, 3), (std::vector<int16_t>{-1, -1, -1})) << c.name;
    EXPECT_EQ(Entries(d, 3), (std::vector<int16_t>{-1, -1, -1})) << c.name;
  }
}

// A last slot that the end of the file cuts short (an append that never finished) is no
// shoe: its read raises 62 and changes nothing, again and again; the slots before it read
// as before; the next write fills the whole slot at its place, from the record read last.
TEST_F(IncrementalShoeFile, ALastSlotCutShortIsRefusedAndTheNextWriteFillsIt) {
  ShoeDataBlock first;
  first.ShoeNumber = 7;
  first.BoxOrder = 3;
  first.ShoeDescription = "first";
  first.ShoeSize = 3;
  first.ShoeData[1] = 101;
  first.ShoeData[2] = 102;
  first.ShoeData[3] = 103;
  ShoeDataBlock torn;
  torn.ShoeNumber = 8;
  torn.ShoeSize = 416;
  torn.ShoeTimeStamp = rt::Variant(rt::Date{45000.5});
  for (int i = 1; i <= 416; ++i) torn.ShoeData[static_cast<size_t>(i)] = static_cast<int16_t>(200 + i);
  const std::string whole = SlotBytes(first), cut = SlotBytes(torn);
  // Within the header, within the entries, one byte short; and a file of only a cut slot.
  const struct {
    size_t kept;
    bool alone;
  } cases[] = {{1, false}, {10, false}, {358, false}, {861, false}, {358, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kept << (c.alone ? " bytes alone" : " bytes after a whole slot"));
    const std::string before = c.alone ? "" : whole;
    start.WriteFile(kIsf, before + cut.substr(0, c.kept));
    IncrementalShoeObject isf;
    shoe = ShoeArray(std::vector<int16_t>(416, -1));
    discards = ShoeArray(std::vector<int16_t>(416, -1));
    if (!c.alone) {
      ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
      EXPECT_EQ(Entries(shoe, 4), (std::vector<int16_t>{101, 102, 103, -1}));
    }
    const auto shoeBefore = shoe.Data(), discardsBefore = discards.Data();
    for (int again = 0; again < 2; ++again) {
      EXPECT_EQ(ErrorOf([&] { isf.InputIncrementalShoe(shoe, discards); }), 62);
      EXPECT_EQ(shoe.Data(), shoeBefore);
      EXPECT_EQ(discards.Data(), discardsBefore);
    }
    EXPECT_EQ(FileBytes(), before + cut.substr(0, c.kept));

    isf.OutputThisShoeArray(ShoeArray({31, 32}));
    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), before.size() + 862u);
    EXPECT_EQ(bytes.substr(0, before.size()), before);
    const std::string slot = bytes.substr(before.size());
    // Number, order and description come from the record read last, none from the cut one.
    EXPECT_EQ(I32At(slot, 0), c.alone ? 0 : 7);
    EXPECT_EQ(I16At(slot, 4), 2);
    EXPECT_EQ(I16At(slot, 6), c.alone ? 0 : 3);
    const size_t entries = c.alone ? 20 : 25;  // past the description and the stamp
    EXPECT_EQ(I16At(slot, entries + 2), 31);
    EXPECT_EQ(I16At(slot, entries + 4), 32);
    for (int i = 3; i <= 416; ++i) ASSERT_EQ(I16At(slot, entries + 2 * static_cast<size_t>(i)), 0) << "entry " << i;

    isf.Reset();
    if (!c.alone) {
      ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
    }
    ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
    EXPECT_EQ(Entries(shoe, 3), (std::vector<int16_t>{31, 32, c.alone ? int16_t{-1} : int16_t{103}}));
    EXPECT_FALSE(isf.InputIncrementalShoe(shoe, discards));
  }
}

TEST_F(IncrementalShoeFile, ShoesOfCardsAndSaveYourSelfStoreNothing) {
  IncrementalShoeObject isf;
  isf.OutputThisShoeOfCards(ulvarine::testing::Numbered(5));
  isf.SaveYourSelf(3);
  EXPECT_EQ(FileBytes().size(), 0u);
  EXPECT_EQ(ErrorOf([&] { isf.OutputThisShoeOfCards(nullptr); }), 91);
}

// A slot of the file written anew goes into a copy of the file that replaces it only once
// on the disk: a failure keeps every slot and the object's count.
TEST_F(IncrementalShoeFile, AFailedRewriteKeepsTheFileAndTheObject) {
  std::optional<IncrementalShoeObject> isf;
  rt::testing::ExpectSafeUnderEveryFault({kIsf,
                                          [&] {
                                            isf.reset();
                                            std::filesystem::remove(start.Path() / kIsf);
                                            isf.emplace();
                                            isf->OutputThisShoeArray(ShoeArray({11, 12}));
                                            isf->OutputThisShoeArray(ShoeArray({21, 22, 23}));
                                            isf.reset();
                                            isf.emplace();  // writes from the first slot again
                                          },
                                          [&] { isf->OutputThisShoeArray(ShoeArray({31})); },
                                          [&] { return FileBytes(); }});
}

// A slot added at the end that fails leaves the slots before it and nothing of itself; the
// next write goes where the failed one would have.
TEST_F(IncrementalShoeFile, AFailedAdditionLeavesNothingOfItself) {
  IncrementalShoeObject isf;
  isf.OutputThisShoeArray(ShoeArray({11}));
  const std::string before = FileBytes();
  for (int error : {ENOSPC, EIO}) {
    rt::testing::FileFault fault(rt::testing::FileStep::Write, 1, error);
    EXPECT_EQ(ErrorOf([&] { isf.OutputThisShoeArray(ShoeArray({21})); }), error == ENOSPC ? 61 : 57);
    EXPECT_EQ(FileBytes(), before);
  }
  isf.OutputThisShoeArray(ShoeArray({31}));
  isf.Reset();
  std::vector<int16_t> firsts;
  while (isf.InputIncrementalShoe(shoe, discards)) firsts.push_back(shoe(0, 1));
  EXPECT_EQ(firsts, (std::vector<int16_t>{11, 31}));
}

// A file that may only be read still gives its shoes; a shoe added to it, or written over
// one of its shoes, raises 54 and leaves the file as it was.
TEST_F(IncrementalShoeFile, AShoeWrittenToAFileThatMayOnlyBeReadRaises54) {
  {
    IncrementalShoeObject isf;
    isf.OutputThisShoeArray(ShoeArray({11, 12}));
  }
  const std::string before = FileBytes();
  namespace fs = std::filesystem;
  fs::permissions(start.Path() / kIsf, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // In a process of its own, as another user where this one may write any file.
  ChildProcess reader(
      [&] {
        if (rt::testing::CanActAsAnotherUser() && !rt::testing::BecomeAnotherUser()) return 2;
        {
          IncrementalShoeObject isf;
          if (!isf.InputIncrementalShoe(shoe, discards) || shoe(0, 1) != 11) return 3;
          if (isf.InputIncrementalShoe(shoe, discards)) return 3;
          if (ErrorOf([&] { isf.OutputThisShoeArray(ShoeArray({21})); }) != 54) return 4;
        }
        IncrementalShoeObject isf;  // stands on slot 1
        return ErrorOf([&] { isf.OutputThisShoeArray(ShoeArray({21})); }) == 54 ? 0 : 5;
      },
      30);
  EXPECT_EQ(reader.Wait(), 0) << "2: no other user, 3: the shoe not read, 4: not 54 adding, 5: not 54 writing over";
  EXPECT_EQ(FileBytes(), before);
}

// An object at the end of a file that another writer added to meanwhile: its shoe goes
// after the last whole shoe, over a slot the end of the file cuts short, and its position
// and count follow it (the next shoe goes right after, the next read finds the end).
TEST_F(IncrementalShoeFile, AShoeAddedAtTheEndGoesAfterShoesAddedMeanwhile) {
  ShoeDataBlock other;
  other.ShoeSize = 1;
  other.ShoeData[1] = 77;
  const std::string theirs = SlotBytes(other);
  const struct {
    const char* name;
    std::string added;
    size_t whole;
  } cases[] = {{"a shoe", theirs, 1},
               {"two shoes", theirs + theirs, 2},
               {"a cut slot", theirs.substr(0, 300), 0},
               {"a shoe and a cut slot", theirs + theirs.substr(0, 861), 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(start.Path() / kIsf);
    IncrementalShoeObject isf;
    isf.OutputThisShoeArray(ShoeArray({1}));
    std::ofstream(start.Path() / kIsf, std::ios::binary | std::ios::app) << c.added;
    isf.OutputThisShoeArray(ShoeArray({2}));
    isf.OutputThisShoeArray(ShoeArray({3}));
    EXPECT_FALSE(isf.InputIncrementalShoe(shoe, discards));
    std::vector<int16_t> expected{1};
    expected.insert(expected.end(), c.whole, 77);
    expected.insert(expected.end(), {2, 3});
    EXPECT_EQ(FileBytes().size(), expected.size() * kShoeDataBlockLength);
    isf.Reset();
    std::vector<int16_t> firsts;
    while (isf.InputIncrementalShoe(shoe, discards)) firsts.push_back(shoe(0, 1));
    EXPECT_EQ(firsts, expected);
  }
}

// Where the file no longer holds this object's slot whole when it writes, the shoe is added
// just after the last whole shoe: a file cut back since the object wrote leaves no gap of
// slots that read as empty shoes; and a slot that was cut short when the object read it,
// another writer's shoe whole by the time of the write, is not written over.
TEST_F(IncrementalShoeFile, AShoeTheFileDoesNotHoldWholeIsAddedAfterTheLastWholeShoe) {
  ShoeDataBlock other;
  other.ShoeSize = 1;
  other.ShoeData[1] = 77;
  const std::string theirs = SlotBytes(other);
  {
    SCOPED_TRACE("the file cut back");
    IncrementalShoeObject isf;
    for (int16_t n = 1; n <= 3; ++n) isf.OutputThisShoeArray(ShoeArray({n}));
    rt::Flush(111);
    std::filesystem::resize_file(start.Path() / kIsf, kShoeDataBlockLength);
    isf.OutputThisShoeArray(ShoeArray({4}));
    EXPECT_EQ(FileBytes().size(), 2u * kShoeDataBlockLength);
    isf.Reset();
    std::vector<int16_t> firsts;
    while (isf.InputIncrementalShoe(shoe, discards)) firsts.push_back(shoe(0, 1));
    EXPECT_EQ(firsts, (std::vector<int16_t>{1, 4}));
  }
  {
    SCOPED_TRACE("a slot cut short when read, whole by the write");
    std::filesystem::remove(start.Path() / kIsf);
    start.WriteFile(kIsf, theirs + theirs.substr(0, 400));
    IncrementalShoeObject isf;
    ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
    EXPECT_EQ(ErrorOf([&] { isf.InputIncrementalShoe(shoe, discards); }), 62);
    // The other writer's shoe, whole now.
    std::ofstream(start.Path() / kIsf, std::ios::binary | std::ios::app) << theirs.substr(400);
    isf.OutputThisShoeArray(ShoeArray({5}));
    EXPECT_EQ(FileBytes().size(), 3u * kShoeDataBlockLength);
    isf.Reset();
    std::vector<int16_t> firsts;
    while (isf.InputIncrementalShoe(shoe, discards)) firsts.push_back(shoe(0, 1));
    EXPECT_EQ(firsts, (std::vector<int16_t>{77, 77, 5}));
  }
}

// Another program cuts the file back in place, or renames a shorter file over it, after this
// object has read two shoes (it stands on slot 3, knowing the old length). Its write goes
// where the file as it is under the lock says: its slot, still held whole, is written in
// place; otherwise the shoe goes just after the last whole shoe, never past a gap, and the
// slots before it stay as they are. Either way its next read finds no shoe (the file ends
// there), and its next shoe goes right after.
TEST_F(IncrementalShoeFile, AShoeWrittenAfterTheFileWasCutOrReplacedGoesWhereTheFileUnderTheLockSays) {
  namespace fs = std::filesystem;
  const fs::path isfPath = start.Path() / kIsf;
  constexpr size_t kSlot = kShoeDataBlockLength;
  ShoeDataBlock other;
  other.ShoeSize = 1;
  other.ShoeData[1] = 77;
  const std::string theirs = SlotBytes(other);
  const auto cut = [&](size_t length) { return [&isfPath, length] { fs::resize_file(isfPath, length); }; };
  const auto replaced = [&](std::string bytes) {
    return [this, &isfPath, bytes] {
      start.WriteFile("DeckShoe/Replacement.Isf", bytes);
      fs::rename(start.Path() / "DeckShoe/Replacement.Isf", isfPath);
    };
  };
  const struct {
    const char* name;
    int16_t shoes;  // whole shoes, numbered 1 on, before the object reads two
    std::function<void()> change;
    std::vector<int16_t> firsts;  // each shoe's first entry at the end: 9 the shoe written, 10 the next
  } cases[] = {
      {"cut to one whole shoe and part of the second", 3, cut(kSlot + 30), {1, 9, 10}},
      {"cut to one whole shoe", 3, cut(kSlot), {1, 9, 10}},
      {"cut, its own slot still whole", 4, cut(3 * kSlot), {1, 2, 9, 10}},
      {"replaced by one whole shoe and part of another", 3, replaced(theirs + theirs.substr(0, 30)), {77, 9, 10}},
      {"replaced, its own slot still whole", 3, replaced(theirs + theirs + theirs), {77, 77, 9, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(isfPath);
    {
      IncrementalShoeObject writer;
      for (int16_t n = 1; n <= c.shoes; ++n) writer.OutputThisShoeArray(ShoeArray({n}));
    }
    IncrementalShoeObject isf;
    ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
    ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
    c.change();
    const std::string before = start.ReadFile(kIsf);

    isf.OutputThisShoeCombo(ShoeArray({9, 0}), ShoeArray({0, 2}));
    const size_t at = static_cast<size_t>(std::find(c.firsts.begin(), c.firsts.end(), 9) - c.firsts.begin());
    const std::string bytes = FileBytes();
    EXPECT_EQ(bytes.size(), (at + 1) * kSlot);
    if (bytes.size() < (at + 1) * kSlot) continue;
    EXPECT_EQ(bytes.substr(0, at * kSlot), before.substr(0, at * kSlot)) << "the slots before it";
    EXPECT_EQ(I16At(bytes, at * kSlot + 20 + 2), 9);
    EXPECT_EQ(I16At(bytes, at * kSlot + 20 + 4), 2);
    EXPECT_FALSE(isf.InputIncrementalShoe(shoe, discards));

    isf.OutputThisShoeArray(ShoeArray({10}));
    EXPECT_EQ(FileBytes().size(), c.firsts.size() * kSlot);
    isf.Reset();
    std::vector<int16_t> firsts;
    while (isf.InputIncrementalShoe(shoe, discards)) firsts.push_back(shoe(0, 1));
    EXPECT_EQ(firsts, c.firsts);
  }
}

// After Reset, where the file was cut back or replaced by a shorter one since the object
// read it through, a shoe goes just after the last whole shoe, before the slot the object
// stood on: the count stays at the start, so the reads that follow give the shoes from the
// first on and then the end, never an error.
TEST_F(IncrementalShoeFile, AShoeWrittenBeforeTheSlotReadLastAfterResetLeavesTheCountAtTheStart) {
  namespace fs = std::filesystem;
  const fs::path isfPath = start.Path() / kIsf;
  ShoeDataBlock other;
  other.ShoeSize = 1;
  other.ShoeData[1] = 77;
  const std::string theirs = SlotBytes(other);
  const auto cut = [&](size_t length) { return [&isfPath, length] { fs::resize_file(isfPath, length); }; };
  const struct {
    const char* name;
    std::function<void()> change;
    std::vector<int16_t> firsts;  // each shoe's first entry afterwards: 9 the shoe written
  } cases[] = {
      {"cut to one whole shoe", cut(kShoeDataBlockLength), {1, 9}},
      {"cut to nothing", cut(0), {9}},
      {"replaced by one whole shoe",
       [&] {
         start.WriteFile("DeckShoe/Replacement.Isf", theirs);
         fs::rename(start.Path() / "DeckShoe/Replacement.Isf", isfPath);
       },
       {77, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(isfPath);
    {
      IncrementalShoeObject writer;
      for (int16_t n = 1; n <= 3; ++n) writer.OutputThisShoeArray(ShoeArray({n}));
    }
    IncrementalShoeObject isf;
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(isf.InputIncrementalShoe(shoe, discards));
    isf.Reset();
    c.change();

    isf.OutputThisShoeArray(ShoeArray({9}));
    EXPECT_EQ(FileBytes().size(), c.firsts.size() * kShoeDataBlockLength);
    std::vector<int16_t> firsts;
    for (bool more = true; more && firsts.size() <= c.firsts.size();) {
      const int32_t error = ErrorOf([&] { more = isf.InputIncrementalShoe(shoe, discards); });
      EXPECT_EQ(error, 0) << "after " << firsts.size() << " shoes";
      if (error != 0) break;
      if (more) firsts.push_back(shoe(0, 1));
    }
    EXPECT_EQ(firsts, c.firsts);
  }
}

// ---- Other processes writing the same file

// Shoes of two entries, a writer's marker and its sequence number, as the tests below
// write them; the file read back as those pairs, slot by slot (a slot of any other size
// reads as {0, 0}).
using MarkedShoe = std::pair<int16_t, int16_t>;
std::vector<MarkedShoe> MarkedShoes() {
  std::vector<MarkedShoe> out;
  IncrementalShoeObject isf;
  for (;;) {
    rt::Array<int16_t> shoe = ShoeArray(std::vector<int16_t>(416, -1)), discards = shoe;
    if (!isf.InputIncrementalShoe(shoe, discards)) return out;
    const auto entries = Entries(shoe, 3);
    out.push_back(entries[1] != -1 && entries[2] == -1 ? MarkedShoe{entries[0], entries[1]} : MarkedShoe{0, 0});
  }
}

// A write killed as each of its temporary files appears at its name leaves at most one
// temporary file beside the file, and the file as it was; the next write of the same kind
// goes on, replacing what was left, and leaves none. Writes over a slot the file holds
// whole, over one the file was cut back from since the object read it, and shoes added at
// the end; each killed in a process of its own.
TEST_F(IncrementalShoeFile, AKilledWriteLeavesAtMostOneTemporaryFile) {
  namespace fs = std::filesystem;
  const fs::path isfPath = start.Path() / kIsf;
  const struct {
    const char* name;
    int reads;     // shoes read before the write; more than the file holds reads to its end
    size_t cutTo;  // whole shoes the file is cut back to after the reads (3: not cut)
    std::vector<int16_t> firsts;  // each shoe's first entry after the next write (9 its shoe)
  } cases[] = {
      {"a slot held whole", 1, 3, {1, 9, 3}},
      {"a slot cut back from", 1, 1, {1, 9}},
      {"a shoe added at the end", 4, 3, {1, 2, 3, 9}},
  };
  for (const auto& c : cases) {
    // Killed at the first temporary file's naming, then at the second's, and so on until the
    // write makes no more.
    int kills = 0;
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(::testing::Message() << c.name << ", killed as temporary file " << nth << " is named");
      fs::remove(isfPath);
      {
        IncrementalShoeObject writer;
        for (int16_t n = 1; n <= 3; ++n) writer.OutputThisShoeArray(ShoeArray({n}));
      }
      const std::string kept = start.ReadFile(kIsf).substr(0, c.cutTo * kShoeDataBlockLength);
      const auto write = [&] {
        IncrementalShoeObject isf;
        for (int n = 0; n < c.reads; ++n) (void)isf.InputIncrementalShoe(shoe, discards);
        fs::resize_file(isfPath, kept.size());
        isf.OutputThisShoeArray(ShoeArray({9}));
      };
      ChildProcess killed(
          [&] {
            rt::detail::SetFileFaultHook([named = 0, nth](rt::testing::FileStep step) mutable {
              if (step == rt::testing::FileStep::Named && ++named == nth) raise(SIGKILL);
              return 0;
            });
            write();
            return 0;
          },
          30);
      const int status = killed.Wait();
      if (status == 0) break;  // the write names no more temporary files
      ASSERT_EQ(status, 128 + SIGKILL);
      ++kills;
      EXPECT_LE(rt::testing::LeftoverTemporaryFiles("DeckShoe"), 1);
      EXPECT_EQ(start.ReadFile(kIsf), kept);

      write();
      EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("DeckShoe"), 0);
      IncrementalShoeObject isf;
      std::vector<int16_t> firsts;
      while (isf.InputIncrementalShoe(shoe, discards)) firsts.push_back(shoe(0, 1));
      EXPECT_EQ(firsts, c.firsts);
    }
    // A write that named no temporary file would have been checked at nothing.
    EXPECT_GT(kills, 0) << c.name << ": never killed, as the write named no temporary file";
  }
}

// Shoes added by one process while another rewrites slot 1 over and over, each time
// through an object of its own, in rounds that overlap: the adder adds a few shoes and says
// so; the rewriter then starts a rewrite and says so, and the adder adds the next few while
// it runs. Every added shoe is found once and in order after slot 1, and slot 1 holds the
// other's last shoe.
TEST_F(IncrementalShoeFile, ShoesAddedWhileAnotherProcessRewritesTheFirstAreAllKept) {
  constexpr int16_t kAdder = 1, kRewriter = 2, kRounds = 100, kShoesARound = 4;
  {
    IncrementalShoeObject isf;
    isf.OutputThisShoeArray(ShoeArray({kAdder, 0}));
  }
  rt::testing::Gate added, rewriting;
  ChildProcess adder(
      [&] {
        IncrementalShoeObject isf;
        while (isf.InputIncrementalShoe(shoe, discards)) {
        }
        int16_t n = 0;
        for (int16_t round = 1; round <= kRounds; ++round) {
          if (round > 1 && !rewriting.PassWithin(60)) return 2;
          for (int i = 0; i < kShoesARound; ++i) isf.OutputThisShoeArray(ShoeArray({kAdder, ++n}));
          added.Open();
        }
        return 0;
      },
      180);
  ChildProcess rewriter(
      [&] {
        for (int16_t round = 1; round <= kRounds; ++round) {
          if (!added.PassWithin(60)) return 2;
          rewriting.Open();
          IncrementalShoeObject isf;  // stands on slot 1
          isf.OutputThisShoeArray(ShoeArray({kRewriter, round}));
        }
        return 0;
      },
      180);
  ASSERT_EQ(adder.Wait(), 0) << "2: the other stopped, 14 + 128: it hung";
  ASSERT_EQ(rewriter.Wait(), 0) << "2: the other stopped, 14 + 128: it hung";
  std::vector<MarkedShoe> expected{{kRewriter, kRounds}};
  for (int16_t n = 1; n <= kRounds * kShoesARound; ++n) expected.emplace_back(kAdder, n);
  EXPECT_EQ(FileBytes().size(), expected.size() * kShoeDataBlockLength);
  EXPECT_EQ(MarkedShoes(), expected);
}

// A reader whose file another process replaces once it has opened it (a rewrite of a shoe
// puts a new file at the name) and then adds shoes to: it reads the shoes of the file it
// opened, and then finds no shoe where the new file has more, never an empty shoe that no
// one wrote; a shoe it writes then goes after the new file's last.
TEST_F(IncrementalShoeFile, AReaderOfAFileReplacedByALongerOneGetsOnlyShoesSomeoneWrote) {
  constexpr int16_t kFirst = 1, kOther = 2, kReader = 3;
  {
    IncrementalShoeObject isf;
    for (int16_t n = 1; n <= 2; ++n) isf.OutputThisShoeArray(ShoeArray({kFirst, n}));
  }
  std::optional<IncrementalShoeObject> isf;
  isf.emplace();
  std::vector<MarkedShoe> read;
  const auto readOne = [&] {
    rt::Array<int16_t> one = ShoeArray(std::vector<int16_t>(416, -1)), none = one;
    if (!isf->InputIncrementalShoe(one, none)) return false;
    const auto entries = Entries(one, 3);
    read.push_back(entries[1] != -1 && entries[2] == -1 ? MarkedShoe{entries[0], entries[1]} : MarkedShoe{0, 0});
    return true;
  };
  ChildProcess other([&] {
    rt::CloseAll();  // the parent's channel, which this process does not use
    IncrementalShoeObject theirs;
    theirs.OutputThisShoeArray(ShoeArray({kOther, 1}));  // rewrites slot 1: a new file
    while (theirs.InputIncrementalShoe(shoe, discards)) {
    }
    for (int16_t n = 2; n <= 4; ++n) theirs.OutputThisShoeArray(ShoeArray({kOther, n}));
    return 0;
  });
  ASSERT_EQ(other.Wait(), 0);
  while (readOne()) {
  }
  EXPECT_EQ(read, (std::vector<MarkedShoe>{{kFirst, 1}, {kFirst, 2}}));
  isf->OutputThisShoeArray(ShoeArray({kReader, 1}));
  isf.reset();
  EXPECT_EQ(MarkedShoes(), (std::vector<MarkedShoe>{{kOther, 1}, {kFirst, 2}, {kOther, 2}, {kOther, 3}, {kOther, 4},
                                                    {kReader, 1}}));
}

// Two processes adding shoes, each after reading to the end and each saving another file
// between its shoes: one shoe each in turn, and both as fast as they can at once. Every
// shoe of each is found whole and once, each process's in its own order.
TEST_F(IncrementalShoeFile, TwoProcessesAddingShoesKeepEachOthers) {
  constexpr int16_t kShoes = 300;
  for (const bool inTurn : {true, false}) {
    SCOPED_TRACE(inTurn ? "in turn" : "at once");
    start.WriteFile(kIsf, "");
    rt::testing::Gate ready, go, turn[3];
    auto add = [&](int16_t marker) {
      IncrementalShoeObject isf;
      if (isf.InputIncrementalShoe(shoe, discards)) return 3;
      ready.Open();
      if (!go.PassWithin(20)) return 2;
      for (int16_t n = 1; n <= kShoes; ++n) {
        if (inTurn && !turn[marker].PassWithin(20)) return 4;
        isf.OutputThisShoeArray(ShoeArray({marker, n}));
        // Another file saved between shoes, as a program does: the run time learns the
        // lengths of its files anew.
        rt::SaveFileSafely(marker == 1 ? "first.txt" : "second.txt", std::to_string(n));
        if (inTurn) turn[3 - marker].Open();
      }
      return 0;
    };
    ChildProcess first([&] { return add(1); }, 30);
    ChildProcess second([&] { return add(2); }, 30);
    // Both have read to the end of the empty file before either adds a shoe.
    EXPECT_TRUE(ready.PassWithin(20) && ready.PassWithin(20));
    go.Open();
    go.Open();
    turn[1].Open();
    ASSERT_EQ(first.Wait(), 0) << "2: never started, 3: the file was not empty, 4: no turn, 14 + 128: it hung";
    ASSERT_EQ(second.Wait(), 0);
    EXPECT_EQ(FileBytes().size(), 2u * kShoes * kShoeDataBlockLength);
    int16_t next[3] = {0, 1, 1};
    int foreign = 0;
    for (const auto& [marker, n] : MarkedShoes()) {
      if ((marker == 1 || marker == 2) && n == next[marker]) {
        ++next[marker];
      } else {
        ++foreign;
      }
    }
    EXPECT_EQ(foreign, 0) << "shoes out of order, twice or of neither";
    EXPECT_EQ(next[1], kShoes + 1);
    EXPECT_EQ(next[2], kShoes + 1);
  }
}

// Four processes of a user who may write the shoe file (through its group) but not make
// files in its folder add shoes at once: every shoe each reports written is found whole,
// once and in its order, and nothing else is.
TEST_F(IncrementalShoeFile, ProcessesOfAUserWhoMayNotMakeFilesAddingShoesKeepEachOthers) {
  if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  constexpr int16_t kShoes = 150, kProcesses = 4;
  start.WriteFile(kIsf, "");
  const std::string file = (start.Path() / kIsf).string(), folder = (start.Path() / "DeckShoe").string();
  ASSERT_EQ(::chown(file.c_str(), 0, rt::testing::kOtherGroup), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  ::chmod(start.Path().c_str(), 0755);
  rt::testing::Gate ready, go;
  std::vector<std::unique_ptr<ChildProcess>> adders;
  for (int16_t marker = 1; marker <= kProcesses; ++marker) {
    adders.push_back(std::make_unique<ChildProcess>(
        [&, marker] {
          if (!rt::testing::BecomeAnotherUser()) return 250;
          IncrementalShoeObject isf;
          while (isf.InputIncrementalShoe(shoe, discards)) {
          }
          ready.Open();
          if (!go.PassWithin(20)) return 2;
          for (int16_t n = 1; n <= kShoes; ++n) {
            if (ErrorOf([&] { isf.OutputThisShoeArray(ShoeArray({marker, n})); }) != 0) return 3;
          }
          return 0;
        },
        60));
  }
  for (int i = 0; i < kProcesses; ++i) ASSERT_TRUE(ready.PassWithin(20));
  for (int i = 0; i < kProcesses; ++i) go.Open();
  for (auto& adder : adders) ASSERT_EQ(adder->Wait(), 0) << "2: never started, 3: a shoe refused, 250: no user";
  std::vector<int16_t> next(kProcesses + 1, 1);
  int foreign = 0;
  for (const auto& [marker, n] : MarkedShoes()) {
    if (marker >= 1 && marker <= kProcesses && n == next[marker]) {
      ++next[marker];
    } else {
      ++foreign;
    }
  }
  EXPECT_EQ(foreign, 0) << "shoes out of order, twice or of none";
  for (int16_t marker = 1; marker <= kProcesses; ++marker) EXPECT_EQ(next[marker], kShoes + 1) << "process " << marker;
  EXPECT_EQ(FileBytes().size(), size_t{kProcesses} * kShoes * kShoeDataBlockLength);
}

// Four processes adding shoes at once, each through an object of its own that reads to
// the end first: on a file none of them finds there, each making it as it opens it; and
// on a file there, while a fifth process rewrites its first slot again and again. Every
// shoe of each is found whole, once and in its order, and nothing else is.
TEST_F(IncrementalShoeFile, FourProcessesAddingAtOnceKeepEveryShoe) {
  constexpr int16_t kAdders = 4, kShoes = 200, kRewriter = 9, kRewrites = 40;
  for (const bool rewritten : {false, true}) {
    SCOPED_TRACE(rewritten ? "a file there, its first slot rewritten meanwhile" : "a file not there yet");
    std::filesystem::remove(start.Path() / kIsf);
    if (rewritten) {
      IncrementalShoeObject isf;
      isf.OutputThisShoeArray(ShoeArray({kRewriter, 0}));
    }
    rt::testing::Gate ready, go;
    auto add = [&](int16_t marker) {
      ready.Open();
      if (!go.PassWithin(60)) return 2;
      IncrementalShoeObject isf;
      // A slot that another process is adding may read as cut short for a moment (the
      // file's length grows a page at a time): read again, the length learned anew.
      for (int cut = 0;;) {
        bool more = false;
        const int32_t error = ErrorOf([&] { more = isf.InputIncrementalShoe(shoe, discards); });
        if (error == 62 && ++cut < 1000) {
          rt::FilesChangedOutsideChannels();
          continue;
        }
        if (error != 0) return 3;
        if (!more) break;
      }
      for (int16_t n = 1; n <= kShoes; ++n) isf.OutputThisShoeArray(ShoeArray({marker, n}));
      return 0;
    };
    auto rewrite = [&] {
      ready.Open();
      if (!go.PassWithin(60)) return 2;
      for (int16_t round = 1; round <= kRewrites; ++round) {
        IncrementalShoeObject isf;  // stands on slot 1
        isf.OutputThisShoeArray(ShoeArray({kRewriter, round}));
      }
      return 0;
    };
    std::optional<ChildProcess> adders[kAdders], rewriter;
    for (int16_t m = 1; m <= kAdders; ++m) adders[m - 1].emplace([&add, m] { return add(m); }, 120);
    if (rewritten) rewriter.emplace(rewrite, 120);
    // All have started before any opens the file.
    const int processes = kAdders + (rewritten ? 1 : 0);
    for (int i = 0; i < processes; ++i) ASSERT_TRUE(ready.PassWithin(60));
    for (int i = 0; i < processes; ++i) go.Open();
    for (auto& adder : adders)
      EXPECT_EQ(adder->Wait(), 0) << "2: never started, 3: the file not read to its end, 14 + 128: it hung";
    if (rewritten) {
      EXPECT_EQ(rewriter->Wait(), 0);
    }

    std::vector<MarkedShoe> shoes = MarkedShoes();
    if (rewritten) {
      ASSERT_FALSE(shoes.empty());
      EXPECT_EQ(shoes.front(), MarkedShoe(kRewriter, kRewrites));
      shoes.erase(shoes.begin());
    }
    std::vector<int16_t> seen[kAdders + 1], all;
    for (int16_t n = 1; n <= kShoes; ++n) all.push_back(n);
    for (const auto& [marker, n] : shoes) seen[marker >= 1 && marker <= kAdders ? marker : 0].push_back(n);
    EXPECT_EQ(seen[0].size(), 0u) << "slots of no process (an empty one reads as 0)";
    for (int16_t m = 1; m <= kAdders; ++m) EXPECT_EQ(seen[m], all) << seen[m].size() << " shoes of process " << m;
  }
}

// ---- What stands at the file's name

// Another user's link in a shared sticky folder, a pipe, or no file where the file was:
// the object writes through no such link (70, what it names neither made nor changed),
// never waits for a pipe's reader (75), and never makes the file again holding only its
// own shoe with empty ones before it (53): at its open, between its open and a shoe added
// at the end, and between its open and a shoe written over a slot. Each in a process of
// its own, under a watchdog.
TEST_F(IncrementalShoeFile, WhatTakesTheFilesNameIsNeitherWrittenThroughNorWaitedFor) {
  namespace fs = std::filesystem;
  const fs::path isf = start.Path() / kIsf, theirs = start.Path() / "Home/Theirs.Isf";
  const bool asAnother = rt::testing::CanActAsAnotherUser();
  // A shared folder: anyone may make a file there, only its owner remove it.
  fs::permissions(start.Path() / "DeckShoe", fs::perms::all | fs::perms::sticky_bit);
  auto link = [&] { return rt::testing::PlantAnotherUsersLink(isf, theirs); };
  auto pipe = [&] { return fs::remove(isf) && rt::testing::PlantPipe(isf); };
  auto remove = [&] { return fs::remove(isf); };
  enum class Before { Open, AddingAShoe, WritingOverAShoe };
  struct Case {
    const char* name;
    Before before;
    std::function<bool()> change;
    bool theirsThere;  // the file the link names
    int raised;
    fs::file_type stays;  // at the name afterwards
  };
  const Case cases[] = {
      {"another user's link to no file", Before::Open, link, false, 70, fs::file_type::symlink},
      {"another user's link to their file", Before::Open, link, true, 70, fs::file_type::symlink},
      {"a pipe", Before::Open, [&] { return rt::testing::PlantPipe(isf); }, false, 75, fs::file_type::fifo},
      {"the file removed before a shoe is added", Before::AddingAShoe, remove, false, 53, fs::file_type::not_found},
      {"a pipe in its place before a shoe is added", Before::AddingAShoe, pipe, false, 75, fs::file_type::fifo},
      {"the file removed before a shoe is written over", Before::WritingOverAShoe, remove, false, 53,
       fs::file_type::not_found},
      {"a pipe in its place before a shoe is written over", Before::WritingOverAShoe, pipe, false, 75,
       fs::file_type::fifo},
  };
  for (const Case& c : cases) {
    if (c.stays == fs::file_type::symlink && !asAnother) continue;  // no other user to own a link
    SCOPED_TRACE(c.name);
    fs::remove_all(start.Path() / "Home");
    start.MakeFolder("Home");
    if (c.theirsThere) start.WriteFile("Home/Theirs.Isf", "theirs");
    fs::remove(isf);
    if (c.before != Before::Open) {
      IncrementalShoeObject two;
      two.OutputThisShoeArray(ShoeArray({11}));
      two.OutputThisShoeArray(ShoeArray({12}));
    }
    ChildProcess writer(
        [&] {
          if (c.before == Before::Open && !c.change()) return 200;
          std::optional<IncrementalShoeObject> object;
          const int opened = ErrorOf([&] { object.emplace(); });
          if (c.before == Before::Open || opened) return opened;
          // At the end of the file, or on its second slot.
          while (object->InputIncrementalShoe(shoe, discards) && c.before == Before::AddingAShoe) {
          }
          if (!c.change()) return 200;
          return static_cast<int>(ErrorOf([&] { object->OutputThisShoeArray(ShoeArray({9})); }));
        },
        20);
    EXPECT_EQ(writer.Wait(), c.raised) << "0: it wrote, 200: not set up, 14 + 128: it waited";
    EXPECT_EQ(fs::symlink_status(isf).type(), c.stays);
    EXPECT_EQ(fs::exists(theirs), c.theirsThere);
    if (c.theirsThere) {
      EXPECT_EQ(start.ReadFile("Home/Theirs.Isf"), "theirs");
    }
    EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("DeckShoe"), 0);
  }
}

}  // namespace
