#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rt/file.h"
#include "testsupport.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Card;
using ulvarine::testing::ErrorOf;

namespace {

class SharedCardFile : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  CardPersistence persistence;

  // One saved card's record as file bytes.
  std::string RecordOf(int16_t raw) {
    rt::RecordWriter w;
    rt::WriteFields(w, Card(raw)->Data());
    return std::string(w.Bytes().begin(), w.Bytes().end());
  }
};

TEST_F(SharedCardFile, NoChannelBeforeTheFirstOpenAndClosingThenIsHarmless) {
  EXPECT_EQ(SharedCardFileChannel(), 0);
  EXPECT_EQ(ErrorOf([&] { persistence.CloseTheABOCFile(); }), 0);
  EXPECT_EQ(ErrorOf([] { SharedCardFileEOF(); }), 52);
}

TEST_F(SharedCardFile, ASecondOpenWithoutCloseKeepsTheFirstFile) {
  start.WriteFile("first.bin", RecordOf(101));
  persistence.UseThisBOCFileConditionally("first.bin");
  int16_t channel = SharedCardFileChannel();
  EXPECT_GT(channel, 0);
  CardPersistence another;  // every object acts on the one library state
  another.UseThisBOCFileConditionally("second.bin");
  EXPECT_EQ(SharedCardFileChannel(), channel);
  EXPECT_FALSE(rt::FileExists("second.bin"));
  playCard c;
  c.LoadYourSelf();
  EXPECT_EQ(c.RawValue(), 101);
}

TEST_F(SharedCardFile, CloseThenOpenAnotherNameTakesANewChannel) {
  start.WriteFile("first.bin", RecordOf(101));
  start.WriteFile("second.bin", RecordOf(413));
  persistence.UseThisBOCFileConditionally("first.bin");
  int16_t first = SharedCardFileChannel();
  // Another user takes the first channel number while the shared file is closed.
  persistence.CloseTheABOCFile();
  EXPECT_EQ(SharedCardFileChannel(), first);  // the number is kept after closing
  playCard c;
  EXPECT_EQ(ErrorOf([&] { c.LoadYourSelf(); }), 52);
  EXPECT_EQ(c.RawValue(), 0);

  rt::Open("other.bin", first, rt::OpenMode::Binary);
  persistence.UseThisBOCFileConditionally("second.bin");
  EXPECT_NE(SharedCardFileChannel(), first);
  c.LoadYourSelf();
  EXPECT_EQ(c.RawValue(), 413);
}

// After a close the kept number may be handed to another file: the shared file's transfers
// refuse it rather than read that file, and a second close leaves it open.
TEST_F(SharedCardFile, AfterACloseTheKeptNumberReachesNoOtherFile) {
  start.WriteFile("first.bin", RecordOf(101));
  start.WriteFile("other.bin", RecordOf(413));
  persistence.UseThisBOCFileConditionally("first.bin");
  const int16_t kept = SharedCardFileChannel();
  persistence.CloseTheABOCFile();
  rt::Open("other.bin", kept, rt::OpenMode::Binary);

  EXPECT_EQ(SharedCardFileChannel(), kept);
  auto bunch = std::make_shared<BunchOfCards>();
  EXPECT_EQ(ErrorOf([&] { bunch->LoadYourSelf(); }), 52);
  EXPECT_EQ(bunch->NumberOfCards(), 0);
  for (auto transfer : std::vector<std::function<void()>>{
           [] { SharedCardFileEOF(); }, [] { SharedCardFileSeek(1); }, [] { SharedCardFileTruncate(); },
           [] { std::vector<uint8_t> b(1); SharedCardFilePut(b); }})
    EXPECT_EQ(ErrorOf(transfer), 52);

  persistence.CloseTheABOCFile();
  EXPECT_TRUE(rt::IsOpen(kept));
  EXPECT_EQ(rt::Lof(kept), 132);  // the other file kept its bytes
  rt::Close(kept);
}

TEST_F(SharedCardFile, AMissingFileIsCreatedEmptyAndLoadsNoCards) {
  persistence.UseThisBOCFileConditionally("new.bin");
  EXPECT_TRUE(rt::FileExists("new.bin"));
  EXPECT_TRUE(SharedCardFileEOF());
  auto bunch = std::make_shared<BunchOfCards>();
  bunch->LoadYourSelf();
  EXPECT_EQ(bunch->NumberOfCards(), 0);
}

// A failed open must not leave the library believing a file is in use: the next open
// works and loads from the file it names.
TEST_F(SharedCardFile, AFailedOpenLeavesNoFileInUse) {
  start.WriteFile("good.bin", RecordOf(312));
  EXPECT_EQ(ErrorOf([&] { persistence.UseThisBOCFileConditionally("NoSuchFolder\\x.bin"); }), 76);
  EXPECT_EQ(SharedCardFileChannel(), 0);
  persistence.UseThisBOCFileConditionally("good.bin");
  playCard c;
  c.LoadYourSelf();
  EXPECT_EQ(c.RawValue(), 312);
}

TEST_F(SharedCardFile, PathsUseBackslashesAndAnyCase) {
  start.MakeFolder("DeckShoe");
  start.WriteFile("DeckShoe/Shoe.bin", RecordOf(207));
  persistence.UseThisBOCFileConditionally("deckshoe\\SHOE.BIN");
  playCard c;
  c.LoadYourSelf();
  EXPECT_EQ(c.RawValue(), 207);
}

TEST_F(SharedCardFile, AScopeClosesTheFileOnAThrowToo) {
  start.WriteFile("short.bin", "");  // no whole record: the load raises
  start.WriteFile("next.bin", RecordOf(312));
  playCard c;
  EXPECT_EQ(ErrorOf([&] {
              SharedCardFileScope file("short.bin");
              c.LoadYourSelf();
            }),
            62);
  EXPECT_EQ(ErrorOf([] { SharedCardFileEOF(); }), 52);  // no file in use
  EXPECT_FALSE(rt::IsOpen(SharedCardFileChannel()));
  {
    SharedCardFileScope file("next.bin");  // opens its own file, not the one left behind
    c.LoadYourSelf();
  }
  EXPECT_EQ(c.RawValue(), 312);
  EXPECT_FALSE(rt::IsOpen(SharedCardFileChannel()));
}

}  // namespace
