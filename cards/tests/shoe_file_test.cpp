/*
 * Tests aShoeOfCards reading and writing shoe files, and the byte layout of their three record
 * kinds. ShoeImage and Image build files field by field in a temporary start folder, and the tests
 * read them back with InputTheShoe and its variants. The returned card lists are checked against
 * the card array elements that the pointer entries name. A shoe file is a header, then the shoe
 * and discard pointer entries, then the card array; the header's size sets how many entries of
 * each the reader takes. Error cases check the raised number, that channel 7 is free again, and
 * that the shoe keeps what it read before.
 */
#include <gtest/gtest.h>

#include <optional>

#include "rt/file.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"
#include "ulvarine/aShoeOfCards.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Raws;
using V = std::vector<int16_t>;

namespace {

// Copies the writer's bytes into a string, the form the folder helper writes to a file.
std::string Str(const rt::RecordWriter& w) { return std::string(w.Bytes().begin(), w.Bytes().end()); }

// A card entry whose every field differs, so a field read from the wrong place shows.
DealingCard Entry(int16_t raw, int16_t place) {
  int16_t rank = static_cast<int16_t>(raw % 100);
  // Fields in order: raw, suit as raw / 100, rank capped at 10, 7, place / 52 + 1, place + 1000,
  // place, 3; for raw 413 at place 60 that gives {413, 4, 10, 7, 2, 1060, 60, 3}.
  return DealingCard{raw, static_cast<int16_t>(raw / 100), static_cast<int16_t>(rank > 10 ? 10 : rank), 7,
                     static_cast<int16_t>(place / 52 + 1), static_cast<int16_t>(place + 1000), place, 3};
}

// The bytes of a shoe file, built field by field.
struct ShoeImage {
  // Its size field decides how many pointer and card entries the reader expects after it.
  aShoeDescriptor header;
  std::vector<ShoeEntryDescriptor> entries;
  std::vector<DealingCard> cards;

  // Serialises in file order: header, every pointer entry, then the card array from element 0;
  // nothing checks the counts against the header's size, so tests can build short or inconsistent
  // files.
  std::string Bytes() const {
    rt::RecordWriter w;
    rt::WriteFields(w, header);
    for (const auto& e : entries) rt::WriteFields(w, e);
    for (const auto& c : cards) rt::WriteFields(w, c);
    return Str(w);
  }
};

// A shoe of `size` positions: element i of the card array is a distinct card; the shoe
// list points at the elements from `dealt` + 1 on, the discard list at 1 to `dealt`.
ShoeImage Image(int16_t size, int16_t entryCount, int16_t cardCount, int16_t dealt = 0) {
  ShoeImage s;
  // The third field is the size; the fourth, the number of decks, is 99 so that a written file,
  // which takes the decks from the size, differs there; the last two take the dealt count.
  s.header = {"six decks", 1000, size, 99, dealt, dealt};
  for (int16_t i = 1; i <= entryCount; ++i) {
    // Entry i points at element i + dealt while that is within the size, else 0; with size 312 and
    // 40 dealt, entries 1 to 272 point at 41 to 312 and the rest are empty.
    int16_t shoe = i + dealt <= size ? static_cast<int16_t>(i + dealt) : int16_t{0};
    // Only the first dealt entries carry a discard pointer, to elements 1 to dealt.
    int16_t discard = i <= dealt ? i : int16_t{0};
    s.entries.push_back({shoe, discard});
  }
  for (int16_t i = 0; i < cardCount; ++i) {
    // Suit cycles 1..4 and rank 1..13 independently: element 0 is 101, element 1 is 202, element 4
    // is 105, element 13 is 201.
    int16_t raw = static_cast<int16_t>(100 * (i % 4 + 1) + i % 13 + 1);
    s.cards.push_back(Entry(raw, i));
  }
  return s;
}

// Each test runs in a fresh temporary start folder, which relative names and the default DeckShoe
// path resolve against.
class ShoeFile : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder folder_;
};

TEST(ShoeFileRecords, DealingCardIsSixteenPinnedBytes) {
  rt::RecordWriter w;
  DealingCard c{0x0102, 3, 4, 5, 6, 7, 8, -1};
  rt::WriteFields(w, c);
  // Eight 16-bit fields, low byte first: 0x0102 becomes 02 01 and -1 becomes FF FF.
  EXPECT_EQ(w.Bytes(), (std::vector<uint8_t>{0x02, 0x01, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 0xFF, 0xFF}));
  EXPECT_EQ(w.Size(), static_cast<size_t>(kDealingCardLength));
  rt::RecordReader r(w.Bytes());
  // Reading back gives an equal card and takes all 16 bytes.
  EXPECT_EQ(rt::ReadRecord<DealingCard>(r), c);
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ShoeFileRecords, EntryAndHeaderRoundTrip) {
  rt::RecordWriter w;
  rt::WriteFields(w, ShoeEntryDescriptor{-2, 300});
  // Two 16-bit fields: -2 is FE FF and 300 (0x012C) is 2C 01.
  EXPECT_EQ(w.Bytes(), (std::vector<uint8_t>{0xFE, 0xFF, 0x2C, 0x01}));
  EXPECT_EQ(w.Size(), static_cast<size_t>(kShoeEntryDescriptorLength));
  rt::RecordReader r(w.Bytes());
  EXPECT_EQ(rt::ReadRecord<ShoeEntryDescriptor>(r), (ShoeEntryDescriptor{-2, 300}));

  aShoeDescriptor d{"abc", 7000, 312, 6, 40, 35};
  rt::RecordWriter h;
  rt::WriteFields(h, d);
  // The description is a 16-bit length and then its bytes, with no terminator; the five numbers
  // follow, 7000 as 58 1B and 312 as 38 01.
  EXPECT_EQ(h.Bytes(), (std::vector<uint8_t>{3, 0, 'a', 'b', 'c', 0x58, 0x1B, 0x38, 0x01, 6, 0, 40, 0, 35, 0}));
  EXPECT_EQ(h.Size(), 12u + 3u);
  rt::RecordReader hr(h.Bytes());
  EXPECT_EQ(rt::ReadRecord<aShoeDescriptor>(hr), d);
}

TEST(ShoeFileRecords, EntryCounts) {
  // Pointer entries are the size rounded up to a multiple of 13 (20 and 14 give 26, 53 gives 65);
  // card entries are one more than the size rounded down to whole decks of 52 (52 and 53 give 53,
  // anything under 52 gives 1).
  struct Case {
    int16_t size;
    int32_t pointers;
    int32_t cards;
  } cases[] = {{312, 312, 313}, {20, 26, 1}, {13, 13, 1}, {14, 26, 1}, {52, 52, 53},
               {53, 65, 53},    {0, 0, 1},   {1, 13, 1},  {624, 624, 625}};
  for (const auto& c : cases) {
    EXPECT_EQ(ShoeFilePointerEntries(c.size), c.pointers) << c.size;
    EXPECT_EQ(ShoeFileCardEntries(c.size), c.cards) << c.size;
  }
}

TEST_F(ShoeFile, ReadsTheShoeAndTheDiscardsFromTheirLists) {
  ShoeImage image = Image(312, 312, 313, 40);
  folder_.WriteFile("six.SHO", image.Bytes());
  aShoeOfCards shoe;
  // A card the shoe already holds, to show that reading returns a separate list.
  shoe.HereIsACard(ulvarine::testing::Card(101));
  auto cards = shoe.InputTheShoe("six.SHO");
  EXPECT_EQ(shoe.NumberOfCards(), 1);  // the shoe's own cards are not touched
  ASSERT_EQ(cards->NumberOfCards(), 272);
  for (int16_t i = 1; i <= 272; ++i) {
    // Card i of the list comes from element i + 40.
    const DealingCard& e = image.cards[static_cast<size_t>(i + 40)];
    auto c = cards->Item(i);
    EXPECT_EQ(c->RawValue(), e.Raw);
    EXPECT_EQ(c->Suit(), e.Suit);
    EXPECT_EQ(c->ActualValue(), e.Actual);
    // Nothing else of the entry is carried over.
    EXPECT_EQ(c->DeckNumber(), 0);
    EXPECT_EQ(c->CardInShoe(), 0);
    EXPECT_EQ(c->CardType(), 0);
  }
  auto discards = shoe.RetrieveTheDiscards();
  ASSERT_EQ(discards->NumberOfCards(), 40);
  // The discard list keeps entry order: element 1 first, element 40 last.
  EXPECT_EQ(discards->Item(1)->RawValue(), image.cards[1].Raw);
  EXPECT_EQ(discards->Item(40)->RawValue(), image.cards[40].Raw);
}

TEST_F(ShoeFile, PointersPickTheirElementsInListOrder) {
  ShoeImage image = Image(52, 52, 53);
  for (auto& e : image.entries) e = {0, 0};
  // Entry 0 puts element 5 in the shoe and element 2 in the discards, entry 1 adds nothing, and
  // entry 2 adds element 3 to the shoe only.
  image.entries[0] = {5, 2};
  image.entries[1] = {0, 0};
  image.entries[2] = {3, 0};
  folder_.WriteFile("picked.SHO", image.Bytes());
  aShoeOfCards shoe;
  auto cards = shoe.InputTheShoe("picked.SHO");
  // Zero pointers are skipped rather than read as element 0, so the shoe list holds two cards in
  // entry order.
  EXPECT_EQ(Raws(*cards), (V{image.cards[5].Raw, image.cards[3].Raw}));
  EXPECT_EQ(Raws(*shoe.RetrieveTheDiscards()), (V{image.cards[2].Raw}));
  // Each retrieval makes new cards with the same values.
  auto again = shoe.RetrieveTheShoe();
  EXPECT_EQ(Raws(*again), Raws(*cards));
  // Same values, but a different object for the first card.
  EXPECT_NE(again->Item(1), cards->Item(1));
}

// A size that is no whole number of decks: 26 pointer entries, and only element 0 of the
// card array is in the file.
TEST_F(ShoeFile, SizeOfTwentyReadsTwoGroupsAndOneCard) {
  // Every entry is cleared, and then entry 0 points at element 20, which the file does not hold.
  ShoeImage image = Image(20, 26, 1);
  for (auto& e : image.entries) e = {0, 0};
  image.entries[0] = {20, 0};
  image.cards[0] = Entry(413, 0);
  // A byte after the card entries that a reader taking 20 entries would misplace.
  folder_.WriteFile("twenty.SHO", image.Bytes() + std::string(16, '\x7F'));
  aShoeOfCards shoe;
  auto cards = shoe.InputTheShoe("twenty.SHO");
  ASSERT_EQ(cards->NumberOfCards(), 1);
  EXPECT_EQ(cards->Item(1)->RawValue(), 0);  // element 20 was never read
  // A one-card shoe whose card is pointed at element 0, to read that element's Actual.
  shoe.MakeAShoe(1, BoxCardOrderPossibilities::AK_AK_KA_KA);
  shoe.Item(1)->CardInShoe(0);
  EXPECT_EQ(shoe.StaticCardValue(1), 10);  // element 0 was read: 413 has value 10
}

// What is written comes back: header, both lists and the card entries, each where the
// reader looks for them; the number of decks is taken from the size.
TEST_F(ShoeFile, WrittenFilesReadBack) {
  // A whole shoe, less than one deck, one deck and twelve decks, each with a third dealt.
  for (int16_t size : {312, 20, 52, 624}) {
    SCOPED_TRACE(size);
    const int16_t entries = static_cast<int16_t>(ShoeFilePointerEntries(size));
    const int16_t cardEntries = static_cast<int16_t>(ShoeFileCardEntries(size));
    ShoeImage image = Image(size, entries, cardEntries, static_cast<int16_t>(size / 3));
    folder_.WriteFile("in.SHO", image.Bytes());
    aShoeOfCards shoe;
    auto cards = shoe.InputTheShoe("in.SHO");
    auto discards = shoe.RetrieveTheDiscards();
    shoe.OutputTheShoe("out.SHO");

    ShoeImage expected = image;
    // The writer recomputes the decks as size / 52 in place of Image's 99; size 20 gives 0.
    expected.header.NumberOfDecks = static_cast<int16_t>(size / 52);
    const std::string written = folder_.ReadFile("out.SHO");
    EXPECT_EQ(written, expected.Bytes());
    const size_t n = image.header.ShoeDescription.size();
    // 12 header bytes plus the description, 4 per pointer entry and 16 per card entry: for 312
    // with a nine-byte description, 12 + 9 + 1248 + 5008 = 6277.
    EXPECT_EQ(written.size(), 12 + n + 4u * entries + 16u * cardEntries);
    // The decks field follows the length, the description and two 16-bit fields; its low byte is
    // checked.
    EXPECT_EQ(written[6 + n], static_cast<char>(size / 52));

    aShoeOfCards again;
    EXPECT_EQ(Raws(*again.InputTheShoe("out.SHO")), Raws(*cards));
    EXPECT_EQ(Raws(*again.RetrieveTheDiscards()), Raws(*discards));
  }
}

TEST_F(ShoeFile, WritingReplacesALongerFileWhole) {
  folder_.WriteFile("small.SHO", Image(52, 52, 53).Bytes());
  // A longer file at the target, so any old bytes left past the new content would show.
  folder_.WriteFile("out.SHO", std::string(50000, '\x11'));
  aShoeOfCards shoe;
  shoe.InputTheShoe("small.SHO");
  shoe.OutputTheShoe("out.SHO");
  // The output equals the input except the decks byte at 6 + 9 ('six decks' is nine bytes), which
  // goes from 99 to 1; none of the 50000 old bytes remain.
  EXPECT_EQ(folder_.ReadFile("out.SHO"), folder_.ReadFile("small.SHO").replace(6 + 9, 1, 1, '\x01'));
}

TEST_F(ShoeFile, DefaultFileIsUnderTheStartFolderForReadingAndWriting) {
  folder_.MakeFolder("DeckShoe");
  folder_.MakeFolder("elsewhere");
  // Ten dealt of 52, so the shoe list holds 42 cards.
  folder_.WriteFile("DeckShoe/UserShoe.SHO", Image(52, 52, 53, 10).Bytes());
  rt::ChDir("elsewhere");
  aShoeOfCards shoe;
  auto cards = shoe.ReadInTheShoe("");
  EXPECT_EQ(cards->NumberOfCards(), 42);
  shoe.ReadInYourShoe("");
  // Emptying the default file means the next read sees only what OutputTheShoe writes.
  folder_.WriteFile("DeckShoe/UserShoe.SHO", "");
  shoe.OutputTheShoe("");
  aShoeOfCards again;
  EXPECT_EQ(Raws(*again.InputTheShoe("")), Raws(*cards));
  EXPECT_FALSE(rt::FileExists("DeckShoe/UserShoe.SHO"));  // not under the current folder
}

TEST_F(ShoeFile, ResetDropsTheListsButKeepsTheCardArray) {
  folder_.WriteFile("s.SHO", Image(52, 52, 53, 2).Bytes());
  aShoeOfCards shoe;
  // 2 dealt of 52 gives 50 shoe pointers; the list is returned, but the shoe keeps neither list.
  auto cards = shoe.InputTheShoeAndReset("s.SHO");
  EXPECT_EQ(cards->NumberOfCards(), 50);
  EXPECT_EQ(ErrorOf([&] { shoe.RetrieveTheShoe(); }), 91);
  EXPECT_EQ(ErrorOf([&] { shoe.RetrieveTheDiscards(); }), 91);
  // The card array stays: card 1 of the made shoe looks up element 1, raw 202, Actual 2.
  shoe.MakeAShoe(1, BoxCardOrderPossibilities::AK_AK_KA_KA);
  EXPECT_EQ(shoe.StaticCardValue(1), Image(52, 52, 53).cards[1].Actual);
  // Written without lists, the file holds empty entries in their place.
  shoe.OutputTheShoe("out.SHO");
  aShoeOfCards again;
  // Zero pointers are skipped, so both lists read back empty.
  EXPECT_EQ(again.InputTheShoe("out.SHO")->NumberOfCards(), 0);
  EXPECT_EQ(again.RetrieveTheDiscards()->NumberOfCards(), 0);
}

TEST_F(ShoeFile, StaticCardValueLooksUpTheCardsPlaceInTheShoe) {
  ShoeImage image = Image(52, 52, 53);
  // Actual is twice the element number, so a looked-up value names its element.
  for (int16_t i = 0; i <= 52; ++i) image.cards[static_cast<size_t>(i)].Actual = static_cast<int16_t>(i * 2);
  folder_.WriteFile("s.SHO", image.Bytes());
  aShoeOfCards shoe;
  EXPECT_EQ(ErrorOf([&] { shoe.StaticCardValue(1); }), 9);  // no card array yet
  shoe.InputTheShoe("s.SHO");
  shoe.MakeAShoe(1, BoxCardOrderPossibilities::AK_AK_KA_KA);
  // Card p of the made shoe looks up element p: card 1 gives 2 and card 52 gives 104.
  EXPECT_EQ(shoe.StaticCardValue(1), 2);
  EXPECT_EQ(shoe.StaticCardValue(52), 104);
  shoe.Item(3)->CardInShoe(53);  // beyond the array
  EXPECT_EQ(ErrorOf([&] { shoe.StaticCardValue(3); }), 9);
}

TEST_F(ShoeFile, NothingToRetrieveOrWriteBeforeAFileIsRead) {
  aShoeOfCards shoe;
  EXPECT_EQ(ErrorOf([&] { shoe.RetrieveTheShoe(); }), 91);
  EXPECT_EQ(ErrorOf([&] { shoe.RetrieveTheDiscards(); }), 91);
  // With no card array, writing raises 9 before any file is made.
  EXPECT_EQ(ErrorOf([&] { shoe.OutputTheShoe("never.SHO"); }), 9);
  EXPECT_FALSE(rt::FileExists("never.SHO"));
}

// A file that ends among its card entries keeps what it holds; the rest stays zero and a
// last entry cut short is completed with zeros.
TEST_F(ShoeFile, FileEndingAmongTheCardsKeepsWhatItHolds) {
  ShoeImage image = Image(52, 52, 53);
  std::string bytes = image.Bytes();
  // 12 + 9 header bytes plus 52 pointer entries of 4 bytes, 229 in all.
  const size_t cardsStart = 12 + image.header.ShoeDescription.size() + 4 * 52;
  bytes.resize(cardsStart + 16 * 10 + 2);  // elements 0..9 whole, 2 bytes of element 10
  folder_.WriteFile("short.SHO", bytes);
  aShoeOfCards shoe;
  auto cards = shoe.InputTheShoe("short.SHO");
  // The pointer entries are whole, so the list still has 52 cards; only their values are missing.
  ASSERT_EQ(cards->NumberOfCards(), 52);
  EXPECT_EQ(cards->Item(9)->RawValue(), image.cards[9].Raw);
  EXPECT_EQ(cards->Item(10)->RawValue(), image.cards[10].Raw);  // the first two bytes were there
  // Element 10's suit lay past the end, so it reads as zero.
  EXPECT_EQ(cards->Item(10)->Suit(), 0);
  EXPECT_EQ(cards->Item(11)->RawValue(), 0);
  EXPECT_EQ(cards->Item(52)->RawValue(), 0);
}

// A file that is not a whole shoe file raises a numbered error and changes nothing: the
// shoe still answers with what it read before, and the channel is free again.
TEST_F(ShoeFile, BadFilesRaiseAndLoadNothing) {
  // A valid shoe with 5 discards, loaded before each bad file on the same shoe.
  const ShoeImage good = Image(52, 52, 53, 5);
  const std::string goodBytes = good.Bytes();
  const size_t n = good.header.ShoeDescription.size();
  // Builds a copy of the good image with one change applied.
  auto with = [&](auto change) {
    ShoeImage s = good;
    change(s);
    return s.Bytes();
  };
  // 62 where the bytes run out before the size says they end; 9 where a size or pointer falls
  // outside the shoe.
  struct Case {
    const char* what;
    std::string bytes;
    int32_t error;
  } cases[] = {
      {"empty", "", 62},
      {"one byte", "\x05", 62},
      {"description longer than the file", std::string("\xFF\xFF", 2) + "abc", 62},
      {"ends inside the header", goodBytes.substr(0, 2 + n + 5), 62},
      {"ends inside the pointer entries", goodBytes.substr(0, 12 + n + 4 * 51), 62},
      {"size claims more entries than the file has", with([](ShoeImage& s) { s.header.InputShoeSize = 400; }), 62},
      {"largest size, no entries", with([](ShoeImage& s) { s.header.InputShoeSize = INT16_MAX; s.entries.clear(); s.cards.clear(); }), 62},
      {"negative size", with([](ShoeImage& s) { s.header.InputShoeSize = -1; }), 9},
      {"shoe pointer above the size", with([](ShoeImage& s) { s.entries[7].ShoePointer = 53; }), 9},
      {"negative shoe pointer", with([](ShoeImage& s) { s.entries[0].ShoePointer = -1; }), 9},
      {"discard pointer above the size", with([](ShoeImage& s) { s.entries[51].DiscardPointer = 32000; }), 9},
      {"pointer in a smaller shoe", with([](ShoeImage& s) {
         // Size 20 allows pointers up to 20 only, so 21 is refused although the file has enough
         // bytes after it.
         s.header.InputShoeSize = 20;
         s.entries.resize(26);
         s.entries[25].ShoePointer = 21;
       }), 9},
  };
  folder_.WriteFile("good.SHO", goodBytes);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    aShoeOfCards shoe;
    // The good file is loaded first, so the failed read has something to leave alone.
    auto before = Raws(*shoe.InputTheShoe("good.SHO"));
    folder_.WriteFile("bad.SHO", c.bytes);
    EXPECT_EQ(ErrorOf([&] { shoe.InputTheShoe("bad.SHO"); }), c.error);
    // Channel 7 is the one the reader opens files on; it must be closed again after the failure.
    EXPECT_FALSE(rt::IsOpen(7));
    EXPECT_EQ(Raws(*shoe.RetrieveTheShoe()), before);
    EXPECT_EQ(shoe.RetrieveTheDiscards()->NumberOfCards(), 5);
    shoe.OutputTheShoe("again.SHO");
    // The rewrite matches the good file with the decks recomputed to 1, so nothing of the bad read
    // remains.
    EXPECT_EQ(folder_.ReadFile("again.SHO"), with([](ShoeImage& s) { s.header.NumberOfDecks = 1; }));
  }
}

TEST_F(ShoeFile, FilesThatCannotBeOpened) {
  aShoeOfCards shoe;
  // 53 for a missing file; 76 when the path's folder does not exist.
  EXPECT_EQ(ErrorOf([&] { shoe.InputTheShoe("missing.SHO"); }), 53);
  EXPECT_EQ(ErrorOf([&] { shoe.InputTheShoe(""); }), 76);  // no DeckShoe folder
  folder_.WriteFile("s.SHO", Image(52, 52, 53).Bytes());
  shoe.InputTheShoe("s.SHO");
  // A write into a missing folder also raises 76 and leaves channel 7 closed.
  EXPECT_EQ(ErrorOf([&] { shoe.OutputTheShoe("nofolder/out.SHO"); }), 76);
  EXPECT_FALSE(rt::IsOpen(7));
  // The fixed channel taken by someone else is refused, and stays theirs.
  rt::Open("other.bin", 7, rt::OpenMode::Binary);
  EXPECT_EQ(ErrorOf([&] { shoe.InputTheShoe("s.SHO"); }), 55);
  EXPECT_EQ(ErrorOf([&] { shoe.OutputTheShoe("out.SHO"); }), 55);
  EXPECT_TRUE(rt::IsOpen(7));
  rt::Close(7);
}

TEST_F(ShoeFile, AFailedWriteKeepsThePreviousFile) {
  std::optional<aShoeOfCards> shoe;
  // Setup writes both files and reads the 312-position shoe, then the write runs; the check counts
  // the shoe cards out.SHO reads back, 52 for the old file and 292 (312 less 20 dealt) for the
  // new.
  rt::testing::ExpectSafeUnderEveryFault(
      {"out.SHO",
       [&] {
         folder_.WriteFile("out.SHO", Image(52, 52, 53).Bytes());
         folder_.WriteFile("in.SHO", Image(312, static_cast<int16_t>(ShoeFilePointerEntries(312)), static_cast<int16_t>(ShoeFileCardEntries(312)), 20).Bytes());
         shoe.emplace();
         shoe->InputTheShoe("in.SHO");
       },
       [&] { shoe->OutputTheShoe("out.SHO"); },
       [&] { return std::to_string(Raws(*aShoeOfCards().InputTheShoe("out.SHO")).size()); }});
}

TEST_F(ShoeFile, AWriteThroughLinksReachesTheNameTheyLeadTo) {
  std::optional<aShoeOfCards> shoe;
  // out.SHO starts as a one-deck file; the shoe written over it is the 312-position one read from
  // in.SHO.
  rt::testing::ExpectSavedThroughLinks(
      {"out.SHO", Image(52, 52, 53).Bytes(),
       [&] {
         folder_.WriteFile("in.SHO", Image(312, static_cast<int16_t>(ShoeFilePointerEntries(312)), static_cast<int16_t>(ShoeFileCardEntries(312)), 20).Bytes());
         shoe.emplace();
         shoe->InputTheShoe("in.SHO");
       },
       [&] { shoe->OutputTheShoe("out.SHO"); }});
}

}  // namespace
