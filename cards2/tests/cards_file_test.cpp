/*
 * Tests how a card file saves its cards to, and loads them from, the shared card file that the
 * persistence object opens and closes. The helpers build bytes with the record writer: a header of
 * two stamps, a descriptor and a count, then one record per card in the new or the old kind. With
 * these, a test can compare a saved file byte for byte, or feed a load hand-made and damaged
 * files. Loads and saves here run between opening the shared file and closing it; with no shared
 * file open, both raise 52. The last tests check the file's own members and the ones it passes on
 * to its held cards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rt/channel.h"
#include "rt/msgbox.h"
#include "rt/record.h"
#include "rt/testing/savefaults.h"
#include "sandrevel_test_support.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aCardsFile.h"

using namespace sandrevel;
using namespace sandrevel::testing;

namespace {

// Copies the writer's bytes into a string, so written files and expected contents compare with ==.
std::string Bytes(const rt::RecordWriter& w) { return std::string(w.Bytes().begin(), w.Bytes().end()); }

// One record of the new kind for a card with this raw value, as a save writes it.
std::string Record(int16_t raw) {
  rt::RecordWriter w;
  rt::WriteFields(w, Card(raw)->Data());
  return Bytes(w);
}

// One record of the old kind; CardInDeck is set to 7 so a test can see that field survive a load.
std::string OldRecord(int16_t raw) {
  ulvarine::CardData2003 d;
  d.RawValue = raw;
  d.CardInDeck = 7;
  rt::RecordWriter w;
  rt::WriteFields(w, d);
  return Bytes(w);
}

// The stamps go first as a pair, then the descriptor, then the count of cards the header claims.
std::string Header(int32_t fileStamp, int32_t kind, const std::string& descriptor, int16_t count) {
  rt::RecordWriter w;
  rt::WriteFields(w, CardsFileHeaderBlock{{fileStamp, kind}, descriptor, count});
  return Bytes(w);
}

// The two record kinds as the 32-bit values that stand in the header's kind field.
constexpr int32_t kNew = static_cast<int32_t>(CardsFileGoodies::CardsFileStampID2004);
constexpr int32_t kOld = static_cast<int32_t>(CardsFileGoodies::CardsFileStampID);

// start gives each test its own folder to write and read files in; persistence opens the named
// file there as the shared card file and closes it.
class SecondCardsFile : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  ulvarine::CardPersistence persistence;

  // Loads a file of these bytes into a new card file object, through the shared card file.
  std::shared_ptr<aCardsFile> Load(const std::string& bytes) {
    // The order matters: the file must exist before it is opened, and it must be opened before
    // LoadYourSelf, which reads only through the shared file.
    start.WriteFile("in.Cards", bytes);
    persistence.UseThisBOCFileConditionally("in.Cards");
    auto file = std::make_shared<aCardsFile>();
    file->LoadYourSelf();
    persistence.CloseTheABOCFile();
    return file;
  }

  // Saves through the shared file under this name and closes it, so the bytes can be read back
  // with start.ReadFile.
  void Save(aBunchOfCards2& file, const std::string& name) {
    persistence.UseThisBOCFileConditionally(name);
    file.SaveYourSelf();
    persistence.CloseTheABOCFile();
  }
};

TEST_F(SecondCardsFile, ThreeCardsSaveAsTheHeaderAndThreeRecords) {
  aCardsFile file;
  for (int16_t raw : {101, 212, 413}) file.HereIsACard(Card(raw));
  Save(file, "three.Cards");
  const std::string bytes = start.ReadFile("three.Cards");
  // 421 bytes is the 25-byte header plus three records of 132 bytes each.
  ASSERT_EQ(bytes.size(), 421u);
  // The header's 25 bytes are the 10 fixed bytes, the 13-character descriptor and a 2-byte count
  // of 3.
  const std::string header = bytes.substr(0, 25);
  EXPECT_EQ(header, std::string("\x09\xFF\x4A\x01\xC9\x8F\x0A\x00\x0D\x00", 10).append("a .Cards File").append("\x03\x00", 2));
  EXPECT_EQ(bytes.substr(25), Record(101) + Record(212) + Record(413));
  // Saving writes the cards out without taking them from the file.
  EXPECT_EQ(file.NumberOfCards(), 3);  // the file keeps its cards

  auto loaded = Load(bytes);
  EXPECT_EQ(Raws(*loaded), (V{101, 212, 413}));
}

// Each case is a file image and the raw values a load must yield from the top.
TEST_F(SecondCardsFile, ReadsBothRecordKindsAndFilesWithoutAHeader) {
  struct Case {
    const char* name;
    std::string bytes;
    V expected;
  };
  // A file without a .Cards header whose first record happens to carry the new kind's stamp
  // where the record kind would stand: its records are read from the first byte.
  std::string bare = Record(101);
  bare.replace(0, 8, std::string("\x01\x02\x03\x04\xC9\x8F\x0A\x00", 8));
  const Case cases[] = {
      {"new kind", Header(kOrvaneFileStamp, kNew, "x", 2) + Record(101) + Record(202), {101, 202}},
      {"old kind", Header(kOrvaneFileStamp, kOld, "old", 2) + OldRecord(303) + OldRecord(104), {303, 104}},
      {"no header", bare + Record(202), {101, 202}},
      {"blank records skipped", Header(kOrvaneFileStamp, kNew, "", 4) + Record(0) + Record(101) + Record(0) + Record(213),
       {101, 213}},
      {"count not a limit", Header(kOrvaneFileStamp, kNew, "", 1) + Record(101) + Record(102), {101, 102}},
      {"unknown kind", Header(kOrvaneFileStamp, 12345, "", 1) + Record(101), {}},
  };
  // Each case loads into a fresh card file object, so no case sees another's cards.
  for (const auto& c : cases) EXPECT_EQ(Raws(*Load(c.bytes)), c.expected) << c.name;
  auto old = Load(Header(kOrvaneFileStamp, kOld, "", 1) + OldRecord(303));
  // An old-kind record keeps its CardInDeck of 7 through the load.
  EXPECT_EQ(old->Item(1)->CardInDeck(), 7);
}

TEST_F(SecondCardsFile, KeepsAt416Cards) {
  std::string bytes = Header(kOrvaneFileStamp, kNew, "big", 500);
  // 500 records, with raw values cycling through 101 to 113, and a header that claims 500.
  for (int i = 0; i < 500; ++i) bytes += Record(static_cast<int16_t>(101 + i % 13));
  // The load stops at 416 cards, whatever the header's count says.
  EXPECT_EQ(Load(bytes)->NumberOfCards(), 416);
}

TEST_F(SecondCardsFile, LoadAppendsBelowTheCardsHeld) {
  start.WriteFile("in.Cards", Header(kOrvaneFileStamp, kNew, "", 1) + Record(202));
  persistence.UseThisBOCFileConditionally("in.Cards");
  aCardsFile file;
  file.HereIsACard(Card(101));
  // LoadYourSelf adds the loaded card after the 101 the file already held.
  file.LoadYourSelf();
  EXPECT_EQ(Raws(file), (V{101, 202}));
  // ReadYourCards reads records where the file stands, without a header.
  ulvarine::SharedCardFileSeek(13);
  // Reading from there adds 202 a second time, below the cards already held.
  file.ReadYourCards();
  EXPECT_EQ(Raws(file), (V{101, 202, 202}));
  persistence.CloseTheABOCFile();
}

// A save over a longer file leaves no old record behind to come back as a card.
TEST_F(SecondCardsFile, SavingOverALongerFileCutsIt) {
  aCardsFile ten;
  for (int16_t i = 1; i <= 10; ++i) ten.HereIsACard(Card(static_cast<int16_t>(100 + i)));
  // Ten cards make a file of 25 + 10 × 132 = 1345 bytes.
  Save(ten, "f.Cards");
  aCardsFile three;
  for (int16_t raw : {301, 302, 303}) three.HereIsACard(Card(raw));
  Save(three, "f.Cards");
  // 421 bytes is exactly the three-card file, so nothing of the longer file is left past its end.
  EXPECT_EQ(start.ReadFile("f.Cards").size(), 421u);
  EXPECT_EQ(Raws(*Load(start.ReadFile("f.Cards"))), (V{301, 302, 303}));
}

// A save that fails at any step raises and keeps the file saved before.
TEST_F(SecondCardsFile, AFailedSaveKeepsThePreviousFile) {
  std::optional<aCardsFile> file;
  // The arguments are the file's name, a setup, the save to be faulted, and a probe that reports
  // the saved file as the number of cards it loads.
  rt::testing::ExpectSafeUnderEveryFault({"f.Cards",
                                          [&] {
                                            // Setup saves ten cards, then swaps in a new file
                                            // holding one card, so a kept file reads as 10 and a
                                            // finished save as 1.
                                            file.emplace();
                                            for (int16_t i = 1; i <= 10; ++i) file->HereIsACard(Card(static_cast<int16_t>(100 + i)));
                                            Save(*file, "f.Cards");
                                            file.emplace();
                                            file->HereIsACard(Card(301));
                                          },
                                          [&] {
                                            try {
                                              Save(*file, "f.Cards");
                                            } catch (...) {
                                              // Closes the shared file before rethrowing, so a
                                              // failed save does not leave it open for the next
                                              // run.
                                              persistence.CloseTheABOCFile();
                                              throw;
                                            }
                                          },
                                          [&] { return std::to_string(Load(start.ReadFile("f.Cards"))->NumberOfCards()); }});
}

TEST_F(SecondCardsFile, FilesOfEitherLibraryLoadInTheOther) {
  aCardsFile mine;
  for (int16_t raw : {101, 202}) mine.HereIsACard(Card(raw));
  Save(mine, "mine.Cards");
  persistence.UseThisBOCFileConditionally("mine.Cards");
  ulvarine::aCardsFile theirs;
  theirs.LoadYourSelf();
  persistence.CloseTheABOCFile();
  EXPECT_EQ(Raws(theirs.NewEnum()), (V{101, 202}));

  theirs.HereIsACard(Card(303));
  persistence.UseThisBOCFileConditionally("theirs.Cards");
  theirs.SaveYourSelf();
  persistence.CloseTheABOCFile();
  EXPECT_EQ(Raws(*Load(start.ReadFile("theirs.Cards"))), (V{101, 202, 303}));
}

TEST_F(SecondCardsFile, WithoutASharedFileLoadAndSaveRaise52) {
  aCardsFile file;
  file.HereIsACard(Card(101));
  // Nothing has opened a shared card file yet.
  EXPECT_EQ(ErrorOf([&] { file.LoadYourSelf(); }), 52);
  EXPECT_EQ(ErrorOf([&] { file.SaveYourSelf(); }), 52);
  // Nor after a close, even with the old number open on another file.
  persistence.UseThisBOCFileConditionally("a.Cards");
  // Keeps the channel number the shared file used, so another file can be opened on that same
  // number after the close.
  const int16_t kept = ulvarine::SharedCardFileChannel();
  persistence.CloseTheABOCFile();
  start.WriteFile("other.Cards", Header(kOrvaneFileStamp, kNew, "", 1) + Record(404));
  rt::ScopedChannel other("other.Cards", kept, rt::OpenMode::Binary);
  // Even with a file open on the old number, load and save still refuse with 52 instead of using
  // it.
  EXPECT_EQ(ErrorOf([&] { file.LoadYourSelf(); }), 52);
  EXPECT_EQ(ErrorOf([&] { file.SaveYourSelf(); }), 52);
  // The refused load added no card.
  EXPECT_EQ(Raws(file), (V{101}));
  // other.Cards stays at its 12-byte header plus one 132-byte record, so the refused save wrote
  // nothing to it.
  EXPECT_EQ(start.ReadFile("other.Cards").size(), 12u + 132u);
}

// Bad files load what they hold whole, or nothing, and never read past their end.
TEST_F(SecondCardsFile, BadFilesStopCleanly) {
  struct Case {
    const char* name;
    std::string bytes;
    size_t cards;
  };
  const std::string head = Header(kOrvaneFileStamp, kNew, "d", 2);
  const Case cases[] = {
      {"empty", "", 0},
      {"stamps only", head.substr(0, 8), 0},
      {"cut in the descriptor", head.substr(0, 10), 0},
      {"descriptor past the end", Header(kOrvaneFileStamp, kNew, "", 0).substr(0, 8) + std::string("\xFF\x7F", 2) + "abc", 0},
      {"descriptor of 65535", Header(kOrvaneFileStamp, kNew, "", 0).substr(0, 8) + std::string("\xFF\xFF", 2), 0},
      {"last record cut", head + Record(101) + Record(102).substr(0, 100), 1},
      {"old records cut", Header(kOrvaneFileStamp, kOld, "", 2) + OldRecord(101) + OldRecord(102).substr(0, 31), 1},
  };
  for (const auto& c : cases) {
    std::shared_ptr<aCardsFile> file;
    // An error of 0 means the load raised nothing; the card count is checked only when Load
    // returned a file.
    EXPECT_EQ(ErrorOf([&] { file = Load(c.bytes); }), 0) << c.name;
    if (file) {
      EXPECT_EQ(static_cast<size_t>(file->NumberOfCards()), c.cards) << c.name;
    }
  }
}

TEST_F(SecondCardsFile, OwnMembers) {
  aCardsFile file;
  EXPECT_EQ(file.StarDotCards(), "*.Cards");
  // GimmeSomeCards and GimmeTheCards return the same held collection, so a card added through it
  // is the file's first card.
  auto some = file.GimmeSomeCards();
  EXPECT_EQ(some, file.GimmeTheCards());
  auto card = Card(101);
  some->HereIsACard(card);
  EXPECT_EQ(file.Item(1), card);
}

TEST_F(SecondCardsFile, GiveMeTheseCardsShowsItsBoxAndGivesNothing) {
  auto boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::InstallMessageBoxes(boxes);
  aCardsFile file;
  for (int16_t raw : {1, 2, 3}) file.HereIsACard(Card(raw));
  // The request is refused with nullptr after one OK-only box, and the held cards stay as they
  // were.
  EXPECT_EQ(file.GiveMeTheseCards(2, 1), nullptr);
  EXPECT_EQ(Raws(file), (V{1, 2, 3}));
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0],
            (rt::MessageBoxRequest{"Sandrevel", "GiveMeTheseCards invalid in this context", rt::MsgIcon::None,
                                   rt::MsgButtons::OKOnly}));
}

TEST_F(SecondCardsFile, OtherMembersWorkOnTheHeldCards) {
  aCardsFile file;
  auto giver = Bunch2({1, 2, 3, 4});
  // Stacking moves the four cards of giver into the empty file.
  file.StackThisBunchOfCardsToOurCards(giver);
  // Cutting one card sends the top card, 1, to the bottom.
  file.CutTheCards(1);
  EXPECT_EQ(Raws(file), (V{2, 3, 4, 1}));
  // Handing over the card list leaves the file with no cards.
  auto list = file.GiveMeYourCardCollection();
  EXPECT_EQ(list->Count(), 4);
  EXPECT_EQ(file.NumberOfCards(), 0);
}

}  // namespace
