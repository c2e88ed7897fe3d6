/*
 * Tests for the .CardsDB file object, which reads the file named "Filename" in the start folder.
 * Its header check accepts the first stamp paired with either of two second stamps; anything else,
 * including a file under eight bytes, raises 2114. A header that passes raises 59, because no
 * record layout follows it. The check leaves the bytes unchanged, closes its own channel and
 * leaves the shared card file open where it was. Saving raises 59, and the held collection works
 * like any bunch except that loading and stacking do nothing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rt/file.h"
#include "testsupport.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aCardsDBFile.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Raws;

namespace {

// Writes both stamps as native 32-bit integers, then pads with zeros to length. A length under 8
// cuts the second stamp short, as in the six-byte case.
std::string Stamps(int32_t first, int32_t second, size_t length = 18) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &first, 4);
  std::memcpy(s.data() + 4, &second, 4);
  s.resize(length, '\0');
  return s;
}

class CardsDBFile : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  aCardsDBFile file;
};

// The ID block is two 32-bit fields, 8 bytes in all, and reads back equal.
TEST(CardsDBFileIDBlockRecord, EightBytesRoundTrip) {
  rt::RecordWriter w;
  rt::WriteFields(w, CardsDBFileIDBlock{21692169, 216921});
  ASSERT_EQ(w.Size(), 8u);
  EXPECT_EQ(std::string(w.Bytes().begin(), w.Bytes().begin() + 4), "\x09\xFF\x4A\x01");
  rt::RecordReader r(w.Bytes());
  EXPECT_EQ(rt::ReadRecord<CardsDBFileIDBlock>(r), (CardsDBFileIDBlock{21692169, 216921}));
}

TEST_F(CardsDBFile, TheHeaderCheckPassesOnlyTheTwoStampPairs) {
  struct Case {
    const char* name;
    std::string bytes;
    bool passes;
  } cases[] = {
      {"stamp 69216921", Stamps(21692169, 69216921), true},
      {"stamp 216921", Stamps(21692169, 216921), true},
      {"eight bytes only", Stamps(21692169, 216921, 8), true},
      {"a .Cards stamp", Stamps(21692169, 692169), false},
      {"wrong first stamp", Stamps(21692168, 69216921), false},
      {"no stamps", Stamps(0, 0), false},
      {"shorter than eight bytes", Stamps(21692169, 69216921, 6), false},
      {"empty", "", false},
  };
  // The free channel number taken before the loop must be the same after every case, showing each
  // check closed what it opened.
  const int16_t free = rt::FreeFile();
  for (const auto& c : cases) {
    start.WriteFile("Filename", c.bytes);
    try {
      file.ReadYourRecentCards();
      // Every case raises, so reaching this line counts as a failure.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const rt::RuntimeError& e) {
      if (c.passes) {
        // Past the header the record itself has no layout to read.
        EXPECT_EQ(e.Number(), 59) << c.name;
      } else {
        EXPECT_EQ(e.Number(), 2114) << c.name;
        EXPECT_EQ(e.Description(), "Orvane-2114 (CardsDB Error) - Invalid/Empty .CardsDB File.") << c.name;
        EXPECT_EQ(e.Source(), "") << c.name;
      }
    }
    EXPECT_EQ(start.ReadFile("Filename"), c.bytes) << c.name;
    EXPECT_EQ(rt::FreeFile(), free) << c.name;  // nothing left open
  }
}

// A missing file raises 53, and the check does not create it.
TEST_F(CardsDBFile, CheckingAMissingFileCreatesNothing) {
  EXPECT_EQ(ErrorOf([&] { file.ReadDataBaseRecord(3); }), 53);
  EXPECT_FALSE(rt::FileExists("Filename"));
}

// The shared file is opened and moved to 133 first. The failing check on another file must neither
// close it nor move it.
TEST_F(CardsDBFile, TheCheckLeavesTheSharedCardFileAlone) {
  CardPersistence persistence;
  start.WriteFile("cards.bin", std::string(300, '\x01'));
  persistence.UseThisBOCFileConditionally("cards.bin");
  SharedCardFileSeek(133);
  start.WriteFile("Filename", Stamps(0, 0));
  EXPECT_EQ(ErrorOf([&] { file.ReadYourRecentCards(); }), 2114);
  EXPECT_TRUE(rt::IsOpen(SharedCardFileChannel()));
  EXPECT_EQ(SharedCardFilePosition(), 133);
}

// Saving raises 59 when no file exists, creating none, and also when a valid file exists, which
// keeps its 18 bytes. The same holds through a base-class pointer.
TEST_F(CardsDBFile, SavingIsRefusedAndWritesNoRecord) {
  EXPECT_EQ(ErrorOf([&] { file.SaveYourSelf(); }), 59);
  EXPECT_FALSE(rt::FileExists("Filename"));
  start.WriteFile("Filename", Stamps(21692169, 69216921));
  std::shared_ptr<aBunchOfCards> asBunch = std::make_shared<aCardsDBFile>();
  EXPECT_EQ(ErrorOf([&] { asBunch->SaveYourSelf(); }), 59);
  EXPECT_EQ(start.ReadFile("Filename").size(), 18u);
}

// Both getters return the same held collection, so cards added through it and through
// HereAreSomeCards join one list.
TEST_F(CardsDBFile, TheHeldCollection) {
  EXPECT_EQ(file.GimmeSomeCards(), file.GimmeTheCards());
  file.GimmeSomeCards()->HereIsACard(ulvarine::testing::Card(101));
  file.HereAreSomeCards(Bunch({202, 303}));
  EXPECT_EQ(file.NumberOfCards(), 3);

  // Loading from the shared file and stacking onto the file object do nothing.
  file.LoadYourSelf();
  auto other = Bunch({404});
  file.StackThisBunchOfCardsToOurCards(other);
  EXPECT_EQ(other->NumberOfCards(), 1);
  EXPECT_EQ(Raws(file), (std::vector<int16_t>{101, 202, 303}));

  auto list = file.GiveMeYourCardCollection();
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->Item(3)->RawValue(), 303);
  EXPECT_EQ(file.NumberOfCards(), 0);
  EXPECT_EQ(file.StarDotCards(), "*.Cards");
}

}  // namespace
