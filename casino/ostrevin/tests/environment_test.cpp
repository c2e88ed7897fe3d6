// The casino environment's counters and their 12-byte record at a channel position, and
// the list of recent environment files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ostrevin/EnvironmentObject.h"
#include "ostrevin/EnvironmentRecords.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "testsupport.h"

namespace ostrevin {
namespace {

using rt::testing::ErrorOf;

// Every field gets a distinct value, including both ends of the int16_t range and a negative, so a
// swapped, truncated or sign-lost field changes the encoding. 0x0304 has two unequal bytes, so it
// shows the byte order.
EnvironmentSpecs Sample() { return EnvironmentSpecs{1, -2, 0x0304, 32767, -32768, 7}; }

TEST(EnvironmentSpecs, TwelveBytesInFieldOrder) {
  // A default record already encodes to the full fixed length, so the size does not depend on the
  // values.
  EXPECT_EQ(EncodedSize(EnvironmentSpecs{}), kEnvironmentSpecsLength);
  // Six little-endian 16-bit fields in declaration order: 1 is 01 00, -2 in two's complement is FE
  // FF, 0x0304 is 04 03, 32767 is FF 7F, -32768 is 00 80 and 7 is 07 00.
  const std::vector<uint8_t> expected = {0x01, 0x00, 0xFE, 0xFF, 0x04, 0x03, 0xFF, 0x7F, 0x00, 0x80, 0x07, 0x00};
  EXPECT_EQ(Encode(Sample()), expected);
  EXPECT_EQ(Decode<EnvironmentSpecs>(expected), Sample());
  // Eleven bytes, one short of the record, make Decode raise error 62 instead of filling a partial
  // record.
  EXPECT_EQ(ErrorOf([&] { Decode<EnvironmentSpecs>(std::span(expected).first(11)); }), 62);
}

TEST(EnvironmentObject, NewObjectHasEveryCounterAtZero) {
  EnvironmentObject env;
  // A default-constructed object reports the same record as a value-initialised EnvironmentSpecs.
  EXPECT_EQ(env.GiveMeYourData(), EnvironmentSpecs{});
  EXPECT_EQ(env.MaxHands(), 0);
  EXPECT_EQ(env.MaxTables(), 0);
  EXPECT_EQ(env.TablesLeft(), 0);
  EXPECT_EQ(env.MaxOccupancy(), 0);
  EXPECT_EQ(env.MaxTableSeats(), 0);
  EXPECT_EQ(env.PlayersInCasino(), 0);
}

TEST(EnvironmentObject, CountersAreIndependentAndUnchecked) {
  EnvironmentObject env;
  // Each setter stores its value as given, with no check against the other counters or against
  // sign.
  env.MaxHands(3);
  env.MaxTables(2);
  env.TablesLeft(9);  // more tables left than tables: not checked
  env.MaxOccupancy(5);
  env.MaxTableSeats(-7);
  env.PlayersInCasino(40);
  // The record lists the counters in this order: MaxHands, MaxTables, TablesLeft, MaxOccupancy,
  // MaxTableSeats, PlayersInCasino.
  EXPECT_EQ(env.GiveMeYourData(), (EnvironmentSpecs{3, 2, 9, 5, -7, 40}));
  env.BumpTablesLeft();
  env.BumpPlayersInCasino();
  // BumpMaxOccupancy adds its argument, 5 + 10 = 15, while the other two bumps add one each:
  // TablesLeft 9 to 10 and PlayersInCasino 40 to 41.
  env.BumpMaxOccupancy(10);
  EXPECT_EQ(env.GiveMeYourData(), (EnvironmentSpecs{3, 2, 10, 15, -7, 41}));
  env.DecrementTablesLeft();
  env.DecrementPlayersInCasino();
  EXPECT_EQ(env.GiveMeYourData(), (EnvironmentSpecs{3, 2, 9, 15, -7, 40}));
  // HereIsYourData replaces all six counters at once, so it undoes the steps above.
  env.HereIsYourData(Sample());
  EXPECT_EQ(env.GiveMeYourData(), Sample());
}

TEST(EnvironmentObject, CounterLimits) {
  EnvironmentObject env;
  env.PlayersInCasino(32767);
  env.TablesLeft(32767);
  // The one-step bumps saturate at 32767 without raising.
  env.BumpPlayersInCasino();  // stays at the top
  env.BumpTablesLeft();
  EXPECT_EQ(env.PlayersInCasino(), 32767);
  EXPECT_EQ(env.TablesLeft(), 32767);

  env.MaxOccupancy(32767);
  // 32767 + 1 does not fit in int16_t, so BumpMaxOccupancy raises 6 instead of wrapping, and the
  // next check shows the counter was left as it was.
  EXPECT_EQ(ErrorOf([&] { env.BumpMaxOccupancy(1); }), 6);
  EXPECT_EQ(env.MaxOccupancy(), 32767);
  env.MaxOccupancy(-32768);
  // The same check holds in the negative direction: -32768 + (-1) raises 6.
  EXPECT_EQ(ErrorOf([&] { env.BumpMaxOccupancy(-1); }), 6);
  EXPECT_EQ(env.MaxOccupancy(), -32768);

  env.PlayersInCasino(-32768);
  env.TablesLeft(-32768);
  // At -32768 the decrements raise 6, unlike the bumps, which stay put at the top.
  EXPECT_EQ(ErrorOf([&] { env.DecrementPlayersInCasino(); }), 6);
  EXPECT_EQ(ErrorOf([&] { env.DecrementTablesLeft(); }), 6);
  EXPECT_EQ(env.PlayersInCasino(), -32768);
  EXPECT_EQ(env.TablesLeft(), -32768);
}

// Saved and loaded at a position the caller chose, between other bytes of the file.
TEST(EnvironmentObject, SavedAndLoadedAtTheChannelsPosition) {
  rt::testing::TempStartFolder folder;
  // Twenty filler bytes let the test check that bytes on both sides of the record survive the
  // save.
  folder.WriteFile("Casino.Env", std::string(20, 'x'));
  EnvironmentObject env;
  env.HereIsYourData(Sample());
  {
    rt::ScopedChannel ch("Casino.Env", rt::OpenMode::Binary);
    // Channel positions count from 1. Seeking to 5 puts the record at byte offsets 4 through 15,
    // and writing twelve bytes leaves the position at 17 (5 + 12).
    rt::Seek(ch, 5);
    env.SaveYourData(ch);
    // Seek called without a position returns the current one.
    EXPECT_EQ(rt::Seek(ch), 17);
  }
  // The channel closed at the end of the inner scope, so the written bytes are in the file before
  // it is read back.
  const std::string bytes = folder.ReadFile("Casino.Env");
  // The size is still 20, so the save overwrote bytes in place and neither truncated nor extended
  // the file.
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_EQ(bytes.substr(0, 4), "xxxx");
  EXPECT_EQ(bytes.substr(16), "xxxx");
  const std::vector<uint8_t> record(bytes.begin() + 4, bytes.begin() + 16);
  EXPECT_EQ(record, Encode(Sample()));

  EnvironmentObject again;
  // Loading from the same position reads the same twelve bytes and also stops at 17.
  rt::ScopedChannel ch("Casino.Env", rt::OpenMode::Binary);
  rt::Seek(ch, 5);
  again.LoadYourData(ch);
  EXPECT_EQ(again.GiveMeYourData(), Sample());
  EXPECT_EQ(rt::Seek(ch), 17);
}

// Fewer than 12 bytes left: 62, the counters as they were and nothing read.
TEST(EnvironmentObject, ShortRecordLeavesTheCounters) {
  rt::testing::TempStartFolder folder;
  // Eleven bytes, one short of a record. The empty file is the zero-byte case of the same failure.
  folder.WriteFile("Short.Env", std::string(11, '\x01'));
  folder.WriteFile("Empty.Env", "");
  for (const char* name : {"Short.Env", "Empty.Env"}) {
    EnvironmentObject env;
    env.HereIsYourData(Sample());
    rt::ScopedChannel ch(name, rt::OpenMode::Binary);
    EXPECT_EQ(ErrorOf([&] { env.LoadYourData(ch); }), 62) << name;
    EXPECT_EQ(env.GiveMeYourData(), Sample()) << name;
    // The position is still 1 after the failure, so the load consumed nothing from the channel.
    EXPECT_EQ(rt::Seek(ch), 1) << name;
  }
  {
    folder.WriteFile("Late.Env", std::string(15, '\x01'));
    EnvironmentObject env;
    rt::ScopedChannel ch("Late.Env", rt::OpenMode::Binary);
    // A 15-byte file read from position 5 has positions 5 through 15 left, eleven bytes.
    rt::Seek(ch, 5);  // 11 bytes left
    EXPECT_EQ(ErrorOf([&] { env.LoadYourData(ch); }), 62);
    // The fresh object stays all zero after the failed load.
    EXPECT_EQ(env.GiveMeYourData(), EnvironmentSpecs{});
  }
}

TEST(EnvironmentObject, ChannelNotOpen) {
  rt::testing::TempStartFolder folder;
  EnvironmentObject env;
  // Channel 9 was never opened, so both loading and saving raise 52.
  EXPECT_EQ(ErrorOf([&] { env.LoadYourData(9); }), 52);
  EXPECT_EQ(ErrorOf([&] { env.SaveYourData(9); }), 52);
}

// ---------------------------------------------------------------- recent files

std::vector<std::string> Names(const aListOfENVFiles& list) {
  std::vector<std::string> out;
  // Positions run from 1 to NumberOfENVFiles, with 1 the newest. Each entry comes back as a
  // Variant and is turned into text.
  for (int16_t i = 1; i <= list.NumberOfENVFiles(); ++i) out.push_back(list.GiveMeThisFilename(i).ToText());
  return out;
}

TEST(aListOfENVFiles, NewestFirstUpToTheCapacity) {
  aListOfENVFiles list;
  // A new list allows no names until a capacity is set.
  EXPECT_EQ(list.MaximumENVsAllowed(), 0);
  list.MaximumENVsAllowed(3);
  // Each new name goes to the front. The fourth add, with capacity 3, pushes the oldest, A, off
  // the end.
  for (const char* name : {"A.Env", "B.Env", "C.Env", "D.Env"}) list.HereIsAFileName(name);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"D.Env", "C.Env", "B.Env"}));
  list.HereIsAFileName("C.Env");  // already held: keeps its place
  EXPECT_EQ(Names(list), (std::vector<std::string>{"D.Env", "C.Env", "B.Env"}));
  list.HereIsAFileName("b.ENV");  // letter case does not make a new name
  EXPECT_EQ(Names(list), (std::vector<std::string>{"D.Env", "C.Env", "B.Env"}));
  list.HereIsAFileName("A.Env");  // A was pushed out, so it comes back in front
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A.Env", "D.Env", "C.Env"}));
}

TEST(aListOfENVFiles, CapacityZeroKeepsNothing) {
  aListOfENVFiles list;
  for (const char* name : {"A.Env", "B.Env", "A.Env"}) {
    // With capacity zero no name is kept, not even after A repeats.
    list.HereIsAFileName(name);
    EXPECT_EQ(list.NumberOfENVFiles(), 0) << name;
  }
}

TEST(aListOfENVFiles, LoweringTheCapacityRemovesOneNameAtMostPerAdd) {
  aListOfENVFiles list;
  list.MaximumENVsAllowed(4);
  for (const char* name : {"A", "B", "C", "D"}) list.HereIsAFileName(name);
  // Lowering the capacity does not trim the list at once: it still holds four names.
  list.MaximumENVsAllowed(1);
  EXPECT_EQ(list.NumberOfENVFiles(), 4);
  // The add puts E in front but drops only one name, the oldest, A, so the list stays at four,
  // above its capacity of one.
  list.HereIsAFileName("E");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"E", "D", "C", "B"}));
  list.HereIsAFileName("D");  // held already: the add is skipped, one name still goes
  // The name dropped is the oldest, B, which leaves three names against a capacity of one.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"E", "D", "C"}));
}

TEST(aListOfENVFiles, GiveMeThisFilenameOutsideTheList) {
  aListOfENVFiles list;
  list.MaximumENVsAllowed(3);
  list.HereIsAFileName("Only.Env");
  // Index 1 is the newest name, returned as a String variant.
  const rt::Variant name = list.GiveMeThisFilename(1);
  EXPECT_EQ(name.Type(), rt::VarType::String);
  EXPECT_EQ(name.ToText(), "Only.Env");
  // Indexes past the held names, up to 32767, give an Empty variant rather than an error.
  EXPECT_TRUE(list.GiveMeThisFilename(2).IsEmpty());
  EXPECT_TRUE(list.GiveMeThisFilename(32767).IsEmpty());
  // Only indexes of zero or below raise 9.
  EXPECT_EQ(ErrorOf([&] { list.GiveMeThisFilename(0); }), 9);
  EXPECT_EQ(ErrorOf([&] { list.GiveMeThisFilename(-1); }), 9);
  aListOfENVFiles empty;
  // A list that never had a capacity set also answers Empty for index 1.
  EXPECT_TRUE(empty.GiveMeThisFilename(1).IsEmpty());
}

// The snapshot records are declared for hosts only: they start zeroed and their arrays
// keep the bounds they were declared with.
TEST(EnvironmentRecords, DeclaredWithTheirBounds) {
  auto record = std::make_unique<EnvironmentRecord>();
  // These arrays have negative lower bounds: Vigorish accepts -1 and BreakCount accepts -30, the
  // same value as CountDataLowerLimit below.
  EXPECT_EQ(record->ENVTable.Control.Vigorish(-1).VigorishAmount, 0.0f);
  EXPECT_EQ(record->ENVTable.BreakCount(-30).CardCount(55).TrueCount, 0);
  EXPECT_EQ(record->ENVPlayerSeats(7, 1), 0);
  EXPECT_EQ(record->ENVDealerCards(8).Raw, 0);
  // ENVShoe's upper bound is 416.
  EXPECT_EQ(record->ENVShoe.UBound(), 416);
  // 17 lies outside TrackStiff's declared bounds, so that index raises 9 even on a zeroed record.
  EXPECT_EQ(ErrorOf([&] { record->ENVTable.ShoeStats.TrackStiff(17); }), 9);
  EXPECT_EQ(static_cast<int32_t>(BJTableRelatedEnums::ChipTrayColumns), 14);
  EXPECT_EQ(static_cast<int32_t>(CardCountLimits::CountDataLowerLimit), -30);
  EXPECT_EQ(static_cast<int32_t>(ENVFormatPossibilities::CurrentCDFENVFormat), 8192005);
}

}  // namespace
}  // namespace ostrevin
