// The two records of the casino database: their lengths, their round trips byte for byte,
// every field's offset (a golden dump), and the bytes of the index record's landmarks.
#include <gtest/gtest.h>

#include <cstring>

#include "draventh/CasinoRecords.h"
#include "draventh_test_support.h"
#include "entryfields.h"
#include "rt/error.h"
#include "testsupport.h"

namespace {

using namespace draventh;
using rt::testing::ErrorOf;

// A default entry encodes to exactly the data record's length, with no padding or trimming.
TEST(CasinoRecords, TheIndexRecordIs302BytesAndTheDataRecord758) {
  EXPECT_EQ(rt::RecordSize<CasinoIndexRecord>, 302u);
  EXPECT_EQ(rt::RecordSize<detail::CasinoEntryFields>, 758u);
  EXPECT_EQ(EncodeCasinoEntry(ostrevin::CasinoDescriptorEntry{}).size(), 758u);
}

// Every field holds a different value, so a field written at the wrong place changes the bytes.
// Decoding and re-encoding must give the same bytes, and the field-by-field dumps must match.
TEST(CasinoRecords, AnEntryOfDistinctValuesRoundTripsByteForByte) {
  const ostrevin::CasinoDescriptorEntry e = draventh_test::DistinctEntry();
  const std::vector<uint8_t> bytes = EncodeCasinoEntry(e);
  ostrevin::CasinoDescriptorEntry back;
  DecodeCasinoEntry(bytes, back);
  EXPECT_EQ(EncodeCasinoEntry(back), bytes);
  EXPECT_EQ(DumpCasinoEntry(back), DumpCasinoEntry(e));
  // Every field at its offset, with its value.
  draventh_test::ExpectGoldenText(DumpCasinoEntry(e), "CasinoDataRecord.fields.txt");
}

// One value is set in each of several regions, and the test checks the bytes where each lands.
// 0x01020304 giving 0x04 at byte 0 and 0x01 at byte 3 shows the little-endian order.
TEST(CasinoRecords, LandmarksOfTheDataRecord) {
  ostrevin::CasinoDescriptorEntry e{};
  e.Control.ActuallyCreated = 0x01020304;
  e.Control.CasinoFont(1).fontName(1) = 'A';
  e.Control.PlayerIndex(7, 1) = 200;
  e.Control.WaitingPlayers.Back = -2;
  e.Shuffle.AllowDetailedShuffleDisplay = true;
  e.Game.AutoWin = 9;
  e.Game.DeckCount = 6;
  e.CasinoType = -2;
  const auto b = EncodeCasinoEntry(e);
  // Copies two bytes into an int16_t through memcpy, so any offset can be read without a
  // misaligned access.
  auto i16 = [&](size_t at) {
    int16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
  };
  EXPECT_EQ(b[0], 0x04);
  EXPECT_EQ(b[3], 0x01);
  EXPECT_EQ(b[64], 'A');
  EXPECT_EQ(b[329 + 13], 200);  // the pair of seat 7, index 1
  EXPECT_EQ(i16(437), -2);
  // The one flag set true, AllowDetailedShuffleDisplay, is expected here as -1 in two bytes.
  EXPECT_EQ(i16(459), -1);
  EXPECT_EQ(b[595], 9);
  EXPECT_EQ(i16(638), 6);
  EXPECT_EQ(i16(756), -2);
}

// 757 bytes is one short of 758. Decoding raises error 62, and DeckCount keeps its 4, so the entry
// is untouched.
TEST(CasinoRecords, AShortDataRecordRaises62AndLeavesTheEntry) {
  ostrevin::CasinoDescriptorEntry e = draventh_test::NamedEntry("Kept", 4);
  const std::vector<uint8_t> bytes(757, 0xFF);
  EXPECT_EQ(ErrorOf([&] { DecodeCasinoEntry(bytes, e); }), 62);
  EXPECT_EQ(e.Game.DeckCount, 4);
}

// The layout traced here: count at 0 in two bytes, Bytes2 at 2-3, date as a double at 4, record
// number in four bytes at 24, type in four bytes at 28 (-2 is FE FF FF FF), Bytes34[7] at 41, so
// the array starts at 34. Then the two 130-byte texts fill 42-171 and 172-301, which totals 302.
TEST(CasinoRecords, TheIndexRecordsCountDataNumberAndTypeSitAtTheirOffsets) {
  CasinoIndexRecord r;
  r.EntryCount = 3;
  r.Bytes2 = {0xA1, 0xA2};
  r.DateStamp = rt::Date{45000.5};
  r.DataRecordNumber = 5;
  r.CasinoType = -2;
  r.Bytes34[7] = 0xB7;
  r.FirstText = std::string(130, 'f');
  r.SecondText = std::string(130, 's');
  const auto b = rt::Encode(r);
  ASSERT_EQ(b.size(), 302u);
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), (std::vector<uint8_t>{3, 0, 0xA1, 0xA2}));
  double stamp;
  std::memcpy(&stamp, b.data() + 4, 8);
  EXPECT_EQ(stamp, 45000.5);
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 24, b.begin() + 32), (std::vector<uint8_t>{5, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(b[41], 0xB7);
  EXPECT_EQ(b[42], 'f');
  EXPECT_EQ(b[171], 'f');
  EXPECT_EQ(b[172], 's');
  EXPECT_EQ(b[301], 's');
  // The decoded encoding must equal the record it came from.
  EXPECT_EQ(rt::Decode<CasinoIndexRecord>(b), r);
}

}  // namespace
