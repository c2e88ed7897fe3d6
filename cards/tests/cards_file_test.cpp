/*
 * Tests for the .Cards file object. Its files hold a 25-byte header (two stamps, a descriptor and
 * a card count) followed by one 132-byte record per card, or older 32-byte records under the other
 * second stamp. Loading and saving go through the shared card file, so the fixture's Load and Save
 * open it with CardPersistence, make the call and close it. The tests cover the byte layout and
 * round trip, how the stamps choose a reader, and short or damaged files. They also cover judging
 * and telling why a file gave few or no cards, keeping the earlier file when a save fails, and
 * refusing links and pipes at the file's name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "rt/file.h"
#include "rt/testing/processes.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::Card;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Raws;
using V = std::vector<int16_t>;

namespace {

// Copies a writer's bytes into a string, so encodings can be compared with file contents and
// written as files.
std::string Str(const rt::RecordWriter& w) { return std::string(w.Bytes().begin(), w.Bytes().end()); }

// The count defaults to 0 and need not match the records that follow, which lets tests give a file
// a wrong count.
std::string Header(int32_t first, int32_t second, const std::string& descriptor = "a .Cards File", int16_t count = 0) {
  rt::RecordWriter w;
  rt::WriteFields(w, CardsFileHeaderBlock{{first, second}, descriptor, count});
  return Str(w);
}

// Each test card's full record, back to back, as a save writes them.
std::string Records(const V& raws) {
  rt::RecordWriter w;
  for (int16_t r : raws) rt::WriteFields(w, Card(r)->Data());
  return Str(w);
}

// Only the raw value and the first previous-shoe slot are set, the slot holding raw + 1. A load
// can then show the slot carried over: raw 202 gives 203.
std::string OldRecords(const V& raws) {
  rt::RecordWriter w;
  for (int16_t r : raws) {
    CardData2003 d;
    d.RawValue = r;
    d.CardInPreviousShoe = static_cast<int16_t>(r + 1);
    rt::WriteFields(w, d);
  }
  return Str(w);
}

// Inclusive at both ends: Range(101, 113) gives 13 values.
V Range(int from, int to) {
  V out;
  for (int i = from; i <= to; ++i) out.push_back(static_cast<int16_t>(i));
  return out;
}

class CardsFile : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  CardPersistence persistence;

  // Loads a .Cards file into a new card file object.
  std::shared_ptr<aCardsFile> Load(const std::string& name) {
    // The shared file must be open before LoadYourSelf, which otherwise raises 52.
    auto file = std::make_shared<aCardsFile>();
    persistence.UseThisBOCFileConditionally(name);
    file->LoadYourSelf();
    persistence.CloseTheABOCFile();
    return file;
  }
  // Same order as Load. If the save throws, the close is skipped, so tests that expect an error
  // close the shared file themselves.
  void Save(const std::string& name, aCardsFile& file) {
    persistence.UseThisBOCFileConditionally(name);
    file.SaveYourSelf();
    persistence.CloseTheABOCFile();
  }
};

// The header is 25 bytes and reads back equal. Reading it from only its first 20 bytes raises 62.
TEST(CardsFileHeader, EncodedSizeAndRoundTrip) {
  CardsFileHeaderBlock h{{kOrvaneFileStamp, 692169}, "a .Cards File", 52};
  rt::RecordWriter w;
  rt::WriteFields(w, h);
  EXPECT_EQ(w.Size(), 25u);
  rt::RecordReader r(w.Bytes());
  EXPECT_EQ(rt::ReadRecord<CardsFileHeaderBlock>(r), h);
  rt::RecordReader cut(std::span<const uint8_t>(w.Bytes()).first(20));
  EXPECT_EQ(ErrorOf([&] { rt::ReadRecord<CardsFileHeaderBlock>(cut); }), 62);
}

// Each card gets shoe number n and slot 25 set to 3n, so fields differ from card to card. The file
// size is 25 + 52 × 132 = 6889 bytes.
TEST_F(CardsFile, A52CardSaveHasTheHeaderBytesAndReloadsTheSameCards) {
  aDeckOfCards deck;
  aCardsFile file;
  file.HereAreSomeCards(deck.ManufactureTheCardDeck(TypeOfCardDeck::Standard52CardDeck,
                                                    BoxCardOrderPossibilities::KA_AK_KA_AK));
  int16_t n = 0;
  for (const auto& c : file.NewEnum()) {
    c->CardInShoe(++n);
    c->CardInPreviousShoe(25, static_cast<int16_t>(n * 3));
  }
  Save("deck.Cards", file);

  std::string bytes = start.ReadFile("deck.Cards");
  ASSERT_EQ(bytes.size(), 6889u);
  const uint8_t head[] = {0x09, 0xFF, 0x4A, 0x01, 0xC9, 0x8F, 0x0A, 0x00, 0x0D, 0x00};
  EXPECT_EQ(bytes.substr(0, 10), std::string(head, head + 10));
  // The descriptor text fills bytes 10..22, and the two bytes after it hold the card count.
  EXPECT_EQ(bytes.substr(10, 13), "a .Cards File");
  EXPECT_EQ(static_cast<uint8_t>(bytes[23]), 0x34);
  EXPECT_EQ(static_cast<uint8_t>(bytes[24]), 0x00);
  rt::RecordWriter top;
  rt::WriteFields(top, file.Item(1)->Data());
  EXPECT_EQ(bytes.substr(25, 132), Str(top));  // the first card follows the header

  auto again = Load("deck.Cards");
  ASSERT_EQ(again->NumberOfCards(), 52);
  for (int16_t i = 1; i <= 52; ++i) EXPECT_EQ(again->Item(i)->Data(), file.Item(i)->Data()) << i;
}

// First 13 + 7 = 20 cards are saved, then 10. The file shrinks to 25 + 10 × 132 = 1345 bytes, so a
// save truncates instead of overwriting in place. A save of no cards leaves the bare 25-byte
// header.
TEST_F(CardsFile, SavingFewerCardsOverALongerFileLeavesNoOldCards) {
  aCardsFile twenty;
  twenty.HereAreSomeCards(Bunch(Range(101, 113)));
  twenty.HereAreSomeCards(Bunch(Range(201, 207)));
  Save("shoe.Cards", twenty);
  aCardsFile ten;
  ten.HereAreSomeCards(Bunch(Range(301, 310)));
  Save("shoe.Cards", ten);
  EXPECT_EQ(start.ReadFile("shoe.Cards").size(), 25u + 10 * 132);
  EXPECT_EQ(Raws(*Load("shoe.Cards")), Range(301, 310));

  aCardsFile none;
  Save("shoe.Cards", none);
  EXPECT_EQ(start.ReadFile("shoe.Cards").size(), 25u);
  EXPECT_EQ(Load("shoe.Cards")->NumberOfCards(), 0);
}

// The record with raw value 0 is dropped on load, so 4 records give 3 cards. Slots 2..25, which
// older records lack, come back as 0.
TEST_F(CardsFile, AnOldFileLoadsItsShortRecords) {
  start.WriteFile("old.Cards", Header(kOrvaneFileStamp, 69216921) + OldRecords({101, 0, 202, 303}));
  auto file = Load("old.Cards");
  ASSERT_EQ(Raws(*file), (V{101, 202, 303}));
  EXPECT_EQ(file->Item(2)->CardInPreviousShoe(1), 203);
  for (int16_t s = 2; s <= 25; ++s) EXPECT_EQ(file->Item(2)->CardInPreviousShoe(s), 0);
}

// The header counts 3, but 500 records follow. The load reads records in order and stops at 416
// cards, so the last card's raw value is 416.
TEST_F(CardsFile, LoadKeeps416CardsAndIgnoresTheStoredCount) {
  start.WriteFile("big.Cards", Header(kOrvaneFileStamp, 692169, "a .Cards File", 3) + Records(Range(1, 500)));
  auto file = Load("big.Cards");
  EXPECT_EQ(file->NumberOfCards(), 416);
  EXPECT_EQ(file->Item(416)->RawValue(), 416);

  // A descriptor of another length, "x", still leads to the records after it.
  start.WriteFile("three.Cards", Header(kOrvaneFileStamp, 692169, "x", 3) + Records({5, 6, 7, 8, 9}));
  auto held = std::make_shared<aCardsFile>();
  held->HereIsACard(Card(99));
  persistence.UseThisBOCFileConditionally("three.Cards");
  held->LoadYourSelf();
  persistence.CloseTheABOCFile();
  EXPECT_EQ(Raws(*held), (V{99, 5, 6, 7, 8, 9}));  // loaded cards follow those held
}

TEST_F(CardsFile, StampsDecideHowTheFileIsRead) {
  // Wrong first stamp with the second stamp of current files: read as bare records from
  // the start of the file. The first record's bytes 4..7 carry that stamp.
  CardData first;
  first.aCardExists = 1;
  first.ActualValue = 2;
  first.CardInDeck = static_cast<int16_t>(0x8FC9);
  first.CardInPreviousShoe[0] = 0x000A;
  first.RawValue = 111;
  rt::RecordWriter w;
  rt::WriteFields(w, first);
  start.WriteFile("bare.Cards", Str(w) + Records({222, 333}));
  EXPECT_EQ(Raws(*Load("bare.Cards")), (V{111, 222, 333}));
  // The same when the bytes that would be the descriptor's length run past the end of
  // the file: the stamps alone decide.
  first.CardInPreviousShoe[1] = -1;
  rt::RecordWriter cut;
  rt::WriteFields(cut, first);
  start.WriteFile("bare.Cards", Str(cut) + Records({222, 333}));
  EXPECT_EQ(Raws(*Load("bare.Cards")), (V{111, 222, 333}));
  // Older records likewise, 32 bytes each from the start of the file.
  rt::RecordWriter old;
  rt::WriteFields(old, CardData2003{1, 2, 0x2A99, 0x0420, -1, 0, 0, 111});
  start.WriteFile("bare.Cards", Str(old) + OldRecords({222}));
  EXPECT_EQ(Raws(*Load("bare.Cards")), (V{111, 222}));

  // Headers with the first stamp but an unknown second stamp, or with neither stamp, load no cards
  // and raise nothing.
  struct {
    int32_t first, second;
  } foreign[] = {{kOrvaneFileStamp, 12345}, {1, 2}, {0, 69216921 + 1}};
  for (auto [a, b] : foreign) {
    start.WriteFile("foreign.Cards", Header(a, b) + Records({101, 102}));
    EXPECT_EQ(Load("foreign.Cards")->NumberOfCards(), 0) << a << " " << b;
  }
}

// Files cut short anywhere, or with lengths that run past their end, load what they
// hold whole and never read past the file.
TEST_F(CardsFile, ShortAndDamagedFilesLoadCleanly) {
  // good is 25 + 2 × 132 = 289 bytes.
  std::string good = Header(kOrvaneFileStamp, 692169, "a .Cards File", 2) + Records({101, 102});
  for (size_t cut : {size_t{0}, size_t{5}, size_t{9}, size_t{12}, size_t{24}, size_t{25}, size_t{100}, size_t{157},
                     size_t{200}, good.size()}) {
    start.WriteFile("cut.Cards", good.substr(0, cut));
    auto file = std::make_shared<aCardsFile>();
    ASSERT_EQ(ErrorOf([&] { file = Load("cut.Cards"); }), 0) << cut;
    // Only whole records count. Cut 157 gives (157 - 25) / 132 = 1, cut 200 also gives 1, and any
    // cut below 25 gives 0.
    size_t whole = cut < 25 ? 0 : (cut - 25) / 132;
    EXPECT_EQ(file->NumberOfCards(), static_cast<int16_t>(whole)) << cut;
  }
  // A descriptor length beyond the end of the file.
  std::string longName = good;
  // Setting both bytes to 0xFF is enough: the load then gives no cards and raises nothing.
  longName[8] = static_cast<char>(0xFF);
  longName[9] = static_cast<char>(0xFF);
  start.WriteFile("long.Cards", longName);
  EXPECT_EQ(Load("long.Cards")->NumberOfCards(), 0);
}

// Why a file gave no card: what a person is told of the files that give none.
TEST_F(CardsFile, AFileIsJudgedEmptyCutShortNotACardsFileOrWhole) {
  const std::string good = Header(kOrvaneFileStamp, 692169, "a .Cards File", 2) + Records({101, 102});
  const std::string old = Header(kOrvaneFileStamp, 69216921, "a .Cards File", 2) + OldRecords({101, 102});
  // With a fixed seed, the noise bytes are the same on every run.
  std::mt19937 random(7);
  std::string noise(300, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  // A bare prefix of a valid header counts as cut short, while a wrong fourth byte makes it not a
  // .Cards file. A header counting 1 followed by a raw-0 record is whole with 0 cards. The first
  // 200 bytes of a two-card file are cut short yet give 1 card.
  const struct {
    std::string bytes;
    CardsFileFault fault;
    int16_t cards;
  } cases[] = {
      {"", CardsFileFault::Empty, 0},
      {good.substr(0, 5), CardsFileFault::CutShort, 0},
      {good.substr(0, 3) + "x", CardsFileFault::NotACardsFile, 0},
      {good.substr(0, 24), CardsFileFault::CutShort, 0},
      {good.substr(0, 25), CardsFileFault::CutShort, 0},
      {good.substr(0, 100), CardsFileFault::CutShort, 0},
      {good.substr(0, 200), CardsFileFault::CutShort, 1},
      {old.substr(0, 40), CardsFileFault::CutShort, 0},
      {noise, CardsFileFault::NotACardsFile, 0},
      {Records({101, 102}), CardsFileFault::NotACardsFile, 0},
      {good.substr(4), CardsFileFault::NotACardsFile, 0},
      {good, CardsFileFault::None, 2},
      {old, CardsFileFault::None, 2},
      {Header(kOrvaneFileStamp, 692169), CardsFileFault::None, 0},
      {Header(kOrvaneFileStamp, 692169, "a .Cards File", 1) + Records({0}), CardsFileFault::None, 0},
  };
  // Each file is loaded, then reopened and judged. Judging leaves the shared position at 1 and the
  // bytes unchanged.
  for (const auto& c : cases) {
    start.WriteFile("judged.Cards", c.bytes);
    EXPECT_EQ(Load("judged.Cards")->NumberOfCards(), c.cards) << c.bytes.size();
    persistence.UseThisBOCFileConditionally("judged.Cards");
    EXPECT_EQ(JudgeSharedCardsFile(), c.fault) << c.bytes.size();
    EXPECT_EQ(SharedCardFilePosition(), 1);
    persistence.CloseTheABOCFile();
    EXPECT_EQ(start.ReadFile("judged.Cards"), c.bytes);
  }
  // The message is the name as given, then " gave no cards: ", then the reason for the fault.
  EXPECT_EQ(NoCardsMessage("/d/A.Cards", CardsFileFault::Empty), "/d/A.Cards gave no cards: the file is empty.");
  EXPECT_EQ(NoCardsMessage("A.Cards", CardsFileFault::CutShort), "A.Cards gave no cards: the file is cut short.");
  EXPECT_EQ(NoCardsMessage("A.Cards", CardsFileFault::NotACardsFile),
            "A.Cards gave no cards: it is not a .Cards file.");
  EXPECT_EQ(NoCardsMessage("A.Cards", CardsFileFault::None), "A.Cards gave no cards: it holds none.");
}

// What a person is told after a load: why a file gave no card, or that it gave fewer than
// its header counts; nothing for a file that gave what it should.
TEST_F(CardsFile, AfterALoadAPersonIsToldOfAFileThatGaveNoneOrFewerThanItsHeaderCounts) {
  const std::string good = Header(kOrvaneFileStamp, 692169, "a .Cards File", 2) + Records({101, 102});
  const std::string cut = " holds 2 of the 4 cards its header counts: the file is cut short.";
  // The count told is whole records in the file, not cards loaded. Under a count of 500, 450
  // records are told though only 416 load, and 140 bytes of records tell 1 of 2. A count of 3 over
  // one raw-0 record loads nothing and is told cut short. More records than counted tells nothing.
  const struct {
    std::string bytes;
    int16_t cards;
    std::string told;  // after the file's name
  } cases[] = {
      {"", 0, " gave no cards: the file is empty."},
      {good.substr(0, 100), 0, " gave no cards: the file is cut short."},
      {Header(kOrvaneFileStamp, 692169, "a .Cards File", 3) + Records({0}), 0, " gave no cards: the file is cut short."},
      {Records({101, 102}), 0, " gave no cards: it is not a .Cards file."},
      {good, 2, ""},
      {Header(kOrvaneFileStamp, 692169), 0, ""},
      {Header(kOrvaneFileStamp, 692169, "a .Cards File", 1) + Records({101, 102}), 2, ""},
      {Header(kOrvaneFileStamp, 692169, "a .Cards File", 4) + Records({101, 102}), 2, cut},
      {Header(kOrvaneFileStamp, 692169, "a .Cards File", 4) + Records({101, 102, 103}).substr(0, 300), 2, cut},
      {Header(kOrvaneFileStamp, 69216921, "a .Cards File", 4) + OldRecords({101, 102}), 2, cut},
      {Header(kOrvaneFileStamp, 692169, "a .Cards File", 2) + Records({101, 0}).substr(0, 140), 1,
       " holds 1 of the 2 cards its header counts: the file is cut short."},
      // The load stops at 416 cards; the file is told by the records it holds.
      {Header(kOrvaneFileStamp, 692169, "a .Cards File", 500) + Records(Range(1, 450)), 416,
       " holds 450 of the 500 cards its header counts: the file is cut short."},
  };
  for (const auto& c : cases) {
    start.WriteFile("told.Cards", c.bytes);
    aCardsFile file;
    persistence.UseThisBOCFileConditionally("told.Cards");
    file.LoadYourSelf();
    EXPECT_EQ(file.NumberOfCards(), c.cards) << c.bytes.size();
    // The message is built before the close, while the shared file is open, and leaves its
    // position at 1.
    EXPECT_EQ(LoadedCardsFileMessage("/d/told.Cards", file.NumberOfCards()), c.told.empty() ? "" : "/d/told.Cards" + c.told)
        << c.bytes.size();
    EXPECT_EQ(SharedCardFilePosition(), 1);
    persistence.CloseTheABOCFile();
    EXPECT_EQ(start.ReadFile("told.Cards"), c.bytes);
  }
}

// With no shared file open, loading, saving and reading bare records all raise 52.
TEST_F(CardsFile, LoadAndSaveNeedTheSharedFile) {
  aCardsFile file;
  EXPECT_EQ(ErrorOf([&] { file.LoadYourSelf(); }), 52);
  EXPECT_EQ(ErrorOf([&] { file.SaveYourSelf(); }), 52);
  EXPECT_EQ(ErrorOf([&] { file.ReadYourCards(); }), 52);
}

// No header is read here. Positions are 1-based, so 133 is the first byte after one 132-byte
// record, and only 102 is read.
TEST_F(CardsFile, ReadYourCardsReadsBareRecordsAtThePosition) {
  start.WriteFile("bare.bin", Records({101, 102}));
  aCardsFile file;
  persistence.UseThisBOCFileConditionally("bare.bin");
  SharedCardFileSeek(133);
  file.ReadYourCards();
  EXPECT_EQ(Raws(file), (V{102}));
}

// Cards whose raw value ends in 10 are removed, so a 52-card deck keeps 48.
TEST(CardsFileCards, MakeTheseCardsSpanishRemovesEveryTen) {
  aDeckOfCards deck;
  aCardsFile file;
  file.HereAreSomeCards(deck.ManufactureTheCardDeck(TypeOfCardDeck::Standard52CardDeck,
                                                    BoxCardOrderPossibilities::AK_AK_KA_KA));
  file.MakeTheseCardsSpanish();
  EXPECT_EQ(file.NumberOfCards(), 48);
  for (const auto& c : file.NewEnum()) EXPECT_NE(c->RawValue() % 100, 10);

  struct Case {
    V before, after;
  } cases[] = {
      {{101, 110, 210, 102, 310}, {101, 102}},  // neighbouring tens and a ten at the bottom
      {{101, 102}, {101, 102}},
      {{}, {}},
      {{410}, {}},
  };
  for (const auto& c : cases) {
    aCardsFile f;
    f.HereAreSomeCards(Bunch(c.before));
    f.MakeTheseCardsSpanish();
    EXPECT_EQ(Raws(f), c.after);
  }
}

// Both getters return one collection, and the hand-over returns its cards and leaves the file
// empty.
TEST(CardsFileCards, OwnMembers) {
  aCardsFile file;
  EXPECT_EQ(file.StarDotCards(), "*.Cards");
  EXPECT_EQ(file.GimmeSomeCards(), file.GimmeTheCards());
  file.GimmeSomeCards()->HereIsACard(Card(101));
  EXPECT_EQ(file.NumberOfCards(), 1);
  auto list = file.GiveMeYourCardCollection();
  EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(file.NumberOfCards(), 0);
}

// A save that fails keeps the file saved before, loadable as it was.
// The whole file encoded at once gives the header and then each card's own record, as the
// cards save one by one; a missing card stops the save with 91 and the old file stays.
TEST_F(CardsFile, OneTransferSaveMatchesCardByCardRecords) {
  // The seed is fixed. Each of 40 rounds saves 0..699 cards with raw values 100 × (1..4) +
  // (1..13), random shoe numbers and one previous-shoe slot. The file must equal a header counting
  // n followed by each card's own record.
  std::mt19937 random(3);
  for (int round = 0; round < 40; ++round) {
    const int n = static_cast<int>(random() % 700);
    auto cards = std::make_shared<BunchOfCards>();
    std::string expected;
    for (int i = 0; i < n; ++i) {
      auto c = Card(static_cast<int16_t>(100 * (1 + random() % 4) + 1 + random() % 13));
      c->CardInShoe(static_cast<int16_t>(random() % 1000));
      c->CardInPreviousShoe(static_cast<int16_t>(1 + random() % 25), static_cast<int16_t>(random() % 500));
      expected += Str([&] {
        rt::RecordWriter w;
        rt::WriteFields(w, c->Data());
        return w;
      }());
      cards->HereIsACard(c);
    }
    aCardsFile file;
    file.HereAreSomeCards(cards);
    Save("random.Cards", file);
    ASSERT_EQ(start.ReadFile("random.Cards"), Header(kOrvaneFileStamp, 692169, "a .Cards File", static_cast<int16_t>(n)) + expected)
        << n << " cards";
  }
  // A null card after ten cards stops the save with 91, and the bytes from the last round stay as
  // they were.
  aCardsFile broken;
  auto withHole = Bunch(Range(101, 110));
  withHole->HereIsACard(nullptr);
  withHole->HereIsACard(Card(111));
  broken.HereAreSomeCards(withHole);
  const std::string before = start.ReadFile("random.Cards");
  persistence.UseThisBOCFileConditionally("random.Cards");
  EXPECT_EQ(ErrorOf([&] { broken.SaveYourSelf(); }), 91);
  persistence.CloseTheABOCFile();
  EXPECT_EQ(start.ReadFile("random.Cards"), before);
}

TEST_F(CardsFile, AFailedSaveKeepsThePreviousFile) {
  std::shared_ptr<aCardsFile> file;
  // The shared file is closed even when the save throws, and the error is rethrown so it still
  // reaches ExpectSafeUnderEveryFault.
  auto save = [&] {
    persistence.UseThisBOCFileConditionally("deck.Cards");
    try {
      file->SaveYourSelf();
    } catch (...) {
      persistence.CloseTheABOCFile();
      throw;
    }
    persistence.CloseTheABOCFile();
  };
  // The setup saves 300 cards, then holds 2 for the save under test. The check reports how many
  // cards load: 300 for the earlier file, 2 for the new one.
  rt::testing::ExpectSafeUnderEveryFault({"deck.Cards",
                                          [&] {
                                            file = std::make_shared<aCardsFile>();
                                            file->HereAreSomeCards(Bunch(Range(1, 300)));
                                            Save("deck.Cards", *file);
                                            file = std::make_shared<aCardsFile>();
                                            file->HereAreSomeCards(Bunch({7, 8}));
                                          },
                                          save,
                                          [&] {
                                            auto loaded = Load("deck.Cards");
                                            return std::to_string(Raws(*loaded).size());
                                          }});
}

TEST_F(CardsFile, AReadOnlyFileLoadsAndASaveThroughALinkToAFullDeviceRaises61) {
  auto file = std::make_shared<aCardsFile>();
  file->HereAreSomeCards(Bunch({101, 202, 303}));
  Save("deck.Cards", *file);
  // With only owner read permission, the load still succeeds.
  std::filesystem::permissions(start.Path() / "deck.Cards", std::filesystem::perms::owner_read);
  EXPECT_EQ(Raws(*Load("deck.Cards")), (V{101, 202, 303}));
  // /dev/full can be opened but rejects writes, so a save through a link to it raises 61.
  std::filesystem::create_symlink("/dev/full", start.Path() / "full.Cards");
  EXPECT_EQ(ErrorOf([&] { Save("full.Cards", *file); }), 61);
  // The throwing Save skipped its close, so it is done here.
  persistence.CloseTheABOCFile();
}

// Another user's link in a shared sticky folder, or a pipe, at the card file's name when
// it is opened or by the time of a save: nothing is written through the link (70, what it
// names neither made nor changed) and no save waits for a pipe's reader (75). Each in a
// process of its own, under a watchdog.
TEST_F(CardsFile, ASaveWritesThroughNoOtherUsersLinkAndWaitsForNoPipe) {
  namespace fs = std::filesystem;
  // deck sits in the shared folder, and theirs in a separate folder that the planted link names.
  const fs::path deck = start.Path() / "Shared/deck.Cards", theirs = start.Path() / "Home/theirs.Cards";
  const bool asAnother = rt::testing::CanActAsAnotherUser();
  auto link = [&] { return rt::testing::PlantAnotherUsersLink(deck, theirs); };
  auto pipe = [&] { return rt::testing::PlantPipe(deck); };
  struct Case {
    const char* name;
    bool atTheOpen;  // or by the time of the save, the file opened as a regular one
    std::function<bool()> change;
    bool theirsThere;  // the file the link names
    int raised;
    fs::file_type stays;  // at the name afterwards
  };
  const Case cases[] = {
      {"another user's link to no file, at the open", true, link, false, 70, fs::file_type::symlink},
      {"another user's link to their file, at the open", true, link, true, 70, fs::file_type::symlink},
      {"a pipe, at the open", true, pipe, false, 75, fs::file_type::fifo},
      {"another user's link to their file, at the save", false, link, true, 70, fs::file_type::symlink},
      {"a pipe, at the save", false, pipe, false, 75, fs::file_type::fifo},
  };
  for (const Case& c : cases) {
    // Link cases need another user to own the link, so they are skipped when none is available.
    if (c.stays == fs::file_type::symlink && !asAnother) continue;  // no other user to own a link
    SCOPED_TRACE(c.name);
    fs::remove_all(start.Path() / "Shared");
    fs::remove_all(start.Path() / "Home");
    start.MakeFolder("Home");
    if (c.theirsThere) start.WriteFile("Home/theirs.Cards", "theirs");
    // A shared folder: anyone may make a file there, only its owner remove it.
    start.WriteFile("Shared/deck.Cards", "");
    fs::permissions(start.Path() / "Shared", fs::perms::all | fs::perms::sticky_bit);
    // The child returns the raised error number, or 200 if planting the link or pipe failed. The
    // 20 passed with it is the watchdog's limit.
    rt::testing::ChildProcess saver(
        [&] {
          // At the open: the link or pipe is planted first, and the open's error is returned.
          if (c.atTheOpen && !c.change()) return 200;
          aCardsFile file;
          file.HereAreSomeCards(Bunch({7, 8}));
          // The name uses a backslash separator, yet it must reach the same Shared/deck.Cards that
          // the checks inspect.
          const int opened = ErrorOf([&] { persistence.UseThisBOCFileConditionally("Shared\\deck.Cards"); });
          // By the save: the file opens as a regular one, the link or pipe then replaces it, and
          // the save's error is returned.
          if (c.atTheOpen || opened) return opened;
          if (!c.change()) return 200;
          return static_cast<int>(ErrorOf([&] { file.SaveYourSelf(); }));
        },
        20);
    EXPECT_EQ(saver.Wait(), c.raised) << "0: it wrote, 200: not set up, 14 + 128: it waited";
    // The link or pipe is still at the name, and the file it names is unchanged or still absent.
    EXPECT_EQ(fs::symlink_status(deck).type(), c.stays);
    EXPECT_EQ(fs::exists(theirs), c.theirsThere);
    if (c.theirsThere) {
      EXPECT_EQ(start.ReadFile("Home/theirs.Cards"), "theirs");
    }
    // No case may leave a temporary file in Shared.
    EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("Shared"), 0);
  }
}

}  // namespace
