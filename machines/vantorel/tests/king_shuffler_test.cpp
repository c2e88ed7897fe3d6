/*
 * Exercises the KING shuffler. Fed cards go onto 19 shelves of 14, one scripted draw per card.
 * Dealing draws a shelf, moves its packet into the shoe and deals it in feeding order. Every
 * random call goes through a scripted source on the vantorel slot, so each test sets the exact
 * draws and then checks the recorded calls. A search that meets full or empty shelves walks onward
 * and runs the event pump each time it passes shelf 1, which the tests count through
 * rt::DoEventsCount. The file tests write and read the 620-byte records of King_Shuffler.cDB,
 * comparing raw bytes and round trips, and the last test checks that the inert machine ignores
 * what it is given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "rt/pump.h"
#include "rt/testing/savefaults.h"
#include "vantorel/KINGShuffler3.h"
#include "vantorel/ShufflerContents.h"
#include "vantorel_test_support.h"

using namespace vantorel;
using namespace vantorel::testing;

namespace {

class KingShuffler : public ::testing::Test {
 protected:
  // Temporary start folder; the state file lives in its ShuffleMachines folder.
  rt::testing::TempStartFolder start;
  // Every machine is made with the start-up draws 1 and 0 (the delivery pointer on 10).
  std::shared_ptr<rt::ScriptedRandomSource> random = Script({1, 0});
  // Members are built in declaration order, so the script above exists before this constructor
  // takes its two start-up draws.
  KINGShuffler3 king;

  // Deals count cards from the shoe, letting the machine draw a shelf whenever the shoe is empty.
  V Deal(int count) {
    V out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<int16_t>(king.GiveMeTheNextCardInShoe()));
    return out;
  }
  // Feeds cards onto the shelves given, one draw a card.
  void FeedOnto(KINGShuffler3& m, const V& cards, const V& shelves) {
    // The shelf numbers must be queued before the feed, since each card takes its draw as it is
    // placed.
    random->Script(shelves);
    m.HereIsSomeCardIndexes(Indexes(cards));
  }
  // Reads King_Shuffler.cDB whole so tests can compare raw record bytes.
  std::vector<uint8_t> FileBytes() {
    std::ifstream in(start.Path() / "ShuffleMachines" / "King_Shuffler.cDB", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// Restores the counting pump however a test ends.
struct PumpGuard {
  ~PumpGuard() { rt::SetEventPump(nullptr); }
};

TEST_F(KingShuffler, Creation) {
  // The constructor asks for one draw up to 1 and one between -1 and 1; the script answers 1 and
  // 0.
  EXPECT_EQ(random->Calls(), (std::vector<Call>{{Call::UpTo, 1, 0}, {Call::Between, -1, 1}}));
  EXPECT_EQ(king.TypeOfShuffleMachine(), ShuffleMachineTypes::AVarurozEzivadKingShuffler);
  EXPECT_EQ(king.Decks(), 4);
  EXPECT_EQ(king.DecksInTheMachine(), 4);
  EXPECT_EQ(king.MaximumShelfSize(), 14);
  EXPECT_EQ(king.MaximumDecksAllowed(), 5);
  EXPECT_EQ(king.RecordNumber(), 1);
  EXPECT_EQ(king.GameNumber(), 0);
  EXPECT_FALSE(king.ShuffleMachineHasCards());
  EXPECT_TRUE(king.ShuffleMachineIsEmpty());
  // An empty machine still hands back a list, one with no cards.
  EXPECT_EQ(king.GiveMeAllYourCards()->NumberOfCardIndexes(), 0);
  king.Decks(9);  // stored, never checked against the maximum
  king.RecordNumber(12);
  king.TypeOfShuffleMachine(ShuffleMachineTypes::APROShuffler);
  // Switching the power on with the King unit keeps the deck count, record number and type just
  // set.
  king.SwitchThePowerON(VarurozEzivadUnit::AVarurozEzivadKingUnit);
  EXPECT_EQ(king.Decks(), 9);
  EXPECT_EQ(king.RecordNumber(), 12);
  EXPECT_EQ(king.TypeOfShuffleMachine(), ShuffleMachineTypes::APROShuffler);
}

TEST_F(KingShuffler, FirstCardDealtIsTheFirstThatWentOntoTheChosenShelf) {
  FeedOnto(king, {101, 102, 103, 104, 105}, {3, 7, 3, 3, 7});
  EXPECT_TRUE(king.ShuffleMachineHasCards());
  // Dealing draws a shelf only when the shoe is empty, so three cards need one draw.
  random->Script({3});
  EXPECT_EQ(Deal(3), (V{101, 103, 104}));  // one draw: the shelf's packet is in the shoe
  random->Script({7});
  EXPECT_EQ(Deal(2), (V{102, 105}));
  EXPECT_TRUE(king.ShuffleMachineIsEmpty());
  // Seven draws between 1 and 19 follow the start-up pair: five for the feed and one for each of
  // the two shelves dealt.
  std::vector<Call> expected{{Call::UpTo, 1, 0}, {Call::Between, -1, 1}};
  for (int i = 0; i < 7; ++i) expected.push_back({Call::Between, 1, 19});
  EXPECT_EQ(random->Calls(), expected);
  // No search passed shelf 1, so the event pump never ran.
  EXPECT_EQ(rt::DoEventsCount(), 0);
}

TEST_F(KingShuffler, AFullShelfSendsTheCardToTheNextWithRoom) {
  // V(14, 19) is fourteen copies of 19, filling shelf 19; the next feed fills shelf 1 the same
  // way.
  FeedOnto(king, Numbers(1, 14), V(14, 19));
  FeedOnto(king, Numbers(15, 28), V(14, 1));
  FeedOnto(king, {99}, {19});  // 19 and 1 are full: on to 2, passing shelf 1 once
  // The one step past shelf 1 ran the event pump once.
  EXPECT_EQ(rt::DoEventsCount(), 1);
  auto all = Values(*king.GiveMeAllYourCards());
  // The 28 cards of the two full shelves plus 99.
  EXPECT_EQ(all.size(), 29u);
  EXPECT_EQ(all[14], 99);  // shelf 1's 14 cards, then shelf 2
  EXPECT_TRUE(king.ThereIsRoomOnShelf(2));
  EXPECT_FALSE(king.ThereIsRoomOnShelf(19));
}

TEST_F(KingShuffler, TwoHundredSixtySixCardsFitAndThe267thIsRefused) {
  V shelves;
  // k / 14 + 1 gives cards 0 to 13 shelf 1 and cards 252 to 265 shelf 19: 19 shelves of 14 make
  // 266.
  for (int k = 0; k < 266; ++k) shelves.push_back(static_cast<int16_t>(k / 14 + 1));
  FeedOnto(king, Numbers(1, 266), shelves);
  for (int16_t shelf = 1; shelf <= 19; ++shelf) EXPECT_FALSE(king.ThereIsRoomOnShelf(shelf));
  auto rest = Indexes({900, 901});
  // Only 900 gets a draw: the search from shelf 5 finds no room and raises before 901 is reached.
  random->Script({5});
  Raised e = RaisedBy([&] { king.HereIsSomeCardIndexes(rest); });
  EXPECT_EQ(e.number, kMachineError);
  EXPECT_EQ(e.source, "J5:KingShuffler3");
  EXPECT_EQ(e.description, "Maximum Shelf-passes Exceeded - Object Terminating...");
  EXPECT_EQ(Values(*rest), (V{900, 901}));      // the card stays on top of its list
  EXPECT_EQ(rt::DoEventsCount(), 2);              // 38 shelves: shelf 1 passed twice
  // The refused cards add nothing to the shelves.
  EXPECT_EQ(king.GiveMeAllYourCards()->NumberOfCardIndexes(), 266);
}

TEST_F(KingShuffler, FeedingAnEmptyListDrawsNothing) {
  king.HereIsSomeCardIndexes(Indexes({}));
  // Only the two start-up draws are recorded; an empty list asks for none.
  EXPECT_EQ(random->Calls().size(), 2u);
  // A null list raises error 91 instead.
  EXPECT_EQ(ErrorOf([&] { king.HereIsSomeCardIndexes(nullptr); }), 91);
}

TEST_F(KingShuffler, DealingFromAnEmptyMachineGivesUpAfterOnePass) {
  // The search starts on shelf 4, goes round all 19 shelves once and raises.
  random->Script({4});
  Raised e = RaisedBy([&] { king.GiveMeTheNextCardInShoe(); });
  EXPECT_EQ(e.number, kMachineError);
  EXPECT_EQ(e.source, "J5:KingShuffler3");
  EXPECT_EQ(e.description, "Maximum Shelf-passes Exceeded - Object Terminating...");
  EXPECT_EQ(rt::DoEventsCount(), 1);
  // Cards fed later are dealt as usual.
  FeedOnto(king, {7}, {18});
  random->Script({2});  // 2..18: shelf 1 is not passed
  EXPECT_EQ(Deal(1), (V{7}));
  // The counter stays at 1.
  EXPECT_EQ(rt::DoEventsCount(), 1);
}

TEST_F(KingShuffler, HasCardsFollowsTheShelvesAndTheShoe) {
  FeedOnto(king, {1, 2}, {6, 6});
  random->Script({6});
  EXPECT_EQ(Deal(1), (V{1}));  // shelves empty, one card in the shoe
  EXPECT_EQ(king.GiveMeAllYourCards()->NumberOfCardIndexes(), 0);
  // HasCards counts the shoe, which GiveMeAllYourCards leaves out.
  EXPECT_TRUE(king.ShuffleMachineHasCards());
  EXPECT_FALSE(king.ShuffleMachineIsEmpty());
  EXPECT_EQ(Deal(1), (V{2}));
  EXPECT_FALSE(king.ShuffleMachineHasCards());
  EXPECT_TRUE(king.ShuffleMachineIsEmpty());
}

TEST_F(KingShuffler, AllYourCardsAreCopiesWithoutTheShoe) {
  FeedOnto(king, {1, 2, 3, 4, 5}, {19, 2, 2, 5, 19});
  random->Script({5});
  // Drawing shelf 5 puts its single card 4 into the shoe, and it is dealt.
  EXPECT_EQ(Deal(1), (V{4}));
  auto copy = king.GiveMeAllYourCards();
  // The copy lists shelf 2's cards 2 and 3, then shelf 19's 1 and 5.
  EXPECT_EQ(Values(*copy), (V{2, 3, 1, 5}));
  // A card added to the copy does not reach the machine.
  copy->HereIsACardIndex(CardIndexPossibilities::CardIndex52);
  aCSM& csm = king;
  EXPECT_EQ(Values(*csm.EmptyOutYourCards()), (V{2, 3, 1, 5}));  // the machine is unchanged
}

TEST_F(KingShuffler, GameNumberSeedsWhileItIsZero) {
  // While the stored number is zero each setter seeds the source: 0 seeds with 0 and leaves it
  // zero, 12 seeds again and is kept, and 7 arrives once it is no longer zero, so it draws no
  // seed.
  king.GameNumber(0);
  king.GameNumber(12);
  king.HereIsAGameNumber(7);
  EXPECT_EQ(king.GameNumber(), 12);
  EXPECT_EQ(random->Calls(), (std::vector<Call>{{Call::UpTo, 1, 0},
                                                {Call::Between, -1, 1},
                                                {Call::SeedCall, 0, 0},
                                                {Call::SeedCall, 12, 0}}));
}

TEST_F(KingShuffler, ARotationChangesNoCardsPath) {
  const V feedDraws{4, 9, 4, 17, 1, 9, 12, 4};
  const V dealDraws{9, 4, 1, 12, 17};
  auto run = [&](bool rotate) {
    // Each run builds its own script and machine, so both start with the same two start-up draws.
    auto s = Script({1, 0});
    KINGShuffler3 m;
    // Rotations before the feed, before the deal and after each card must leave every draw and
    // every card unchanged.
    if (rotate) m.RotateTheShelves(3);
    s->Script(feedDraws);
    m.HereIsSomeCardIndexes(Indexes(Numbers(21, 28)));
    if (rotate) m.RotateTheShelves(19);
    s->Script(dealDraws);
    V dealt;
    for (int i = 0; i < 8; ++i) {
      dealt.push_back(static_cast<int16_t>(m.GiveMeTheNextCardInShoe()));
      if (rotate) m.RotateTheShelves(static_cast<int16_t>(i + 1));
    }
    return std::make_pair(dealt, s->Calls());
  };
  auto plain = run(false);
  auto rotated = run(true);
  // Shelf 9 holds 22 and 26, shelf 4 holds 21, 23 and 28, then come 25 on shelf 1, 27 on 12 and 24
  // on 17, dealt in the drawn order 9, 4, 1, 12, 17.
  EXPECT_EQ(plain.first, (V{22, 26, 21, 23, 28, 25, 27, 24}));
  // Comparing the pairs checks the recorded random calls as well as the cards.
  EXPECT_EQ(rotated, plain);
}

TEST_F(KingShuffler, ShelvesZeroToNineteen) {
  EXPECT_TRUE(king.ThereIsRoomOnShelf(0));  // the input shelf never fills
  // Any shelf outside 0 to 19 raises error 9.
  EXPECT_EQ(ErrorOf([&] { king.ThereIsRoomOnShelf(20); }), 9);
  EXPECT_EQ(ErrorOf([&] { king.ThereIsRoomOnShelf(-1); }), 9);
}

TEST_F(KingShuffler, StartupEmptiesTheShelvesAndTheShoeKeepsItsCards) {
  FeedOnto(king, {1, 2, 3}, {8, 8, 9});
  random->Script({8});
  Deal(1);
  king.Decks(2);
  // Start-up takes two draws, like the constructor; Remaining confirms both are used.
  random->Script({1, 1});
  king.StartupTheShuffleMachine();
  // The deck count goes back to 4.
  EXPECT_EQ(king.Decks(), 4);
  EXPECT_EQ(random->Remaining(), 0u);
  // Card 3 on shelf 9 is gone.
  EXPECT_EQ(king.GiveMeAllYourCards()->NumberOfCardIndexes(), 0);
  // Card 2 stays in the shoe and is dealt without a draw.
  EXPECT_EQ(Deal(1), (V{2}));
}

TEST_F(KingShuffler, AHandlerMayCallBackDuringASearch) {
  // Resets the pump to null even when an expectation fails.
  PumpGuard guard;
  FeedOnto(king, Numbers(1, 14), V(14, 1));
  int16_t seen = -1;
  // The handler reads the machine's cards from inside the search.
  rt::SetEventPump([&] { seen = king.GiveMeAllYourCards()->NumberOfCardIndexes(); });
  FeedOnto(king, {15}, {1});
  // The pump ran while card 15 was still looking for room, so only shelf 1's 14 cards were there.
  EXPECT_EQ(seen, 14);
  // Card 15 then lands on shelf 2, after every shelf 1 card.
  EXPECT_EQ(Values(*king.GiveMeAllYourCards()).back(), 15);
}

// --- The state file ---------------------------------------------------------------

class KingShufflerFile : public KingShuffler {
 protected:
  // The state file goes in ShuffleMachines; without the folder the file calls raise 76, as the
  // missing-folder test shows.
  void SetUp() override { start.MakeFolder("ShuffleMachines"); }
  // Shelf 1 holds 11 and 13, shelf 19 holds 12, the shoe 15.
  void FillSample(KINGShuffler3& m) {
    FeedOnto(m, {11, 12, 13, 14, 15}, {1, 19, 1, 2, 2});
    // The draw of shelf 2 moves 14 and 15 into the shoe, and 14 is dealt.
    random->Script({2});
    EXPECT_EQ(static_cast<int16_t>(m.GiveMeTheNextCardInShoe()), 14);
  }
  void WriteRecord(int32_t number, const KingShufflerContents& c) {
    // Encodes one record and writes it in place, keeping the other bytes of the file.
    auto bytes = rt::Encode(c);
    std::fstream f(start.Path() / "ShuffleMachines" / "King_Shuffler.cDB",
                   std::ios::binary | std::ios::in | std::ios::out);
    // Opening for read and write fails when the file does not exist, so it is created with write
    // only.
    if (!f) f.open(start.Path() / "ShuffleMachines" / "King_Shuffler.cDB", std::ios::binary | std::ios::out);
    // Record n starts at (n - 1) * 620, so record 2 starts at byte 620.
    f.seekp((number - 1) * 620);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

// Writes v little-endian, low byte first: 287 becomes 0x1F then 0x01.
void PutI16(std::vector<uint8_t>& b, size_t at, int16_t v) {
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// A snapshot that fails at any step raises and keeps every record of the file as it was.
TEST_F(KingShufflerFile, AFailedSnapshotKeepsTheFile) {
  KingShufflerContents old;
  old.ShufflerRecord = 2;
  old.ShufflerCardCount = 7;
  FillSample(king);
  // The first lambda rebuilds two old records, the second snapshots into record 2, and the third
  // sums the file up as its size and record 2's card count.
  rt::testing::ExpectSafeUnderEveryFault({"ShuffleMachines/King_Shuffler.cDB",
                                          [&] {
                                            std::filesystem::remove(start.Path() / "ShuffleMachines" / "King_Shuffler.cDB");
                                            WriteRecord(1, old);
                                            WriteRecord(2, old);
                                          },
                                          [&] { king.SnapshotYourShelves(2); },
                                          [&] {
                                            auto file = FileBytes();
                                            return std::to_string(file.size()) + " " +
                                                   std::to_string(rt::Decode<KingShufflerContents>(std::span<const uint8_t>(file).subspan(620))
                                                                      .ShufflerCardCount);
                                          }});
}

TEST_F(KingShufflerFile, ASnapshotThroughLinksReachesTheNameTheyLeadTo) {
  KingShufflerContents old;
  old.ShufflerRecord = 2;
  old.ShufflerCardCount = 7;
  WriteRecord(1, old);
  WriteRecord(2, old);
  // The file as it stood before the snapshot, handed to the link check.
  const std::string before = start.ReadFile("ShuffleMachines/King_Shuffler.cDB");
  FillSample(king);
  rt::testing::ExpectSavedThroughLinks(
      {"ShuffleMachines/King_Shuffler.cDB", before, [] {}, [&] { king.SnapshotYourShelves(2); }});
}

TEST_F(KingShufflerFile, RecordLayoutAndRoundTrip) {
  KingShufflerContents c;
  c.ShufflerRecord = -2;
  c.ShufflerCardCount = 287;
  c.DealingShoeCards.ShelfCount = 21;
  c.DealingShoeCards.ShelfCard[20] = 413;
  c.ShelfCards[18].ShelfCount = 14;
  c.ShelfCards[18].ShelfCard[13] = -1;
  auto bytes = rt::Encode(c);
  // 4 bytes of record number, 2 of card count, 2 of shoe count, 21 shoe cards, then 19 shelves of
  // a count and 14 cards: 8 + 42 + 19 * 30 = 620.
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kKingShufflerContentsLength));
  std::vector<uint8_t> expected(620, 0);
  // -2 as a little-endian int32.
  expected[0] = 0xFE, expected[1] = expected[2] = expected[3] = 0xFF;
  PutI16(expected, 4, 287);
  PutI16(expected, 6, 21);
  // The shoe's cards start at byte 8, so entry 20 is at 48.
  PutI16(expected, 8 + 2 * 20, 413);
  // Shelves start at byte 50, 30 bytes each; shelf 19, index 18, begins at 590.
  PutI16(expected, 50 + 30 * 18, 14);
  PutI16(expected, 52 + 30 * 18 + 2 * 13, -1);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(rt::Decode<KingShufflerContents>(bytes), c);
  // A record one byte short raises error 62.
  EXPECT_EQ(ErrorOf([&] { rt::Decode<KingShufflerContents>(std::span(bytes).first(619)); }), 62);
}

TEST_F(KingShufflerFile, SnapshotToRecordThreeIsByteExact) {
  FillSample(king);
  king.SnapshotYourShelves(3);
  // The snapshot keeps the record number it wrote.
  EXPECT_EQ(king.RecordNumber(), 3);
  EXPECT_EQ(Values(*king.GiveMeAllYourCards()), (V{11, 13, 12}));  // the machine keeps its cards
  auto file = FileBytes();
  // Records 1 and 2 are zero filled ahead of record 3.
  ASSERT_EQ(file.size(), 3u * 620);
  std::vector<uint8_t> expected(3 * 620, 0);
  // Record 3 begins at byte 1240.
  const size_t r = 2 * 620;
  PutI16(expected, r + 0, 3);
  PutI16(expected, r + 4, 4);   // three cards on shelves and one in the shoe
  PutI16(expected, r + 6, 1);   // the shoe
  PutI16(expected, r + 8, 15);
  PutI16(expected, r + 50, 2);  // shelf 1
  PutI16(expected, r + 52, 11);
  PutI16(expected, r + 54, 13);
  PutI16(expected, r + 50 + 30 * 18, 1);  // shelf 19
  PutI16(expected, r + 52 + 30 * 18, 12);
  EXPECT_EQ(file, expected);
  // Channel 5 is closed after the write.
  EXPECT_FALSE(rt::IsOpen(5));
}

TEST_F(KingShufflerFile, AReloadIntoANewMachineRestoresEveryShelfAndTheShoe) {
  FillSample(king);
  aCSM& csm = king;
  // The aCSM interface reaches the same snapshot and load.
  csm.SnapshotYourContentsToDatabase(3);
  // Two draws for the new machine's start-up.
  random->Script({1, 0});
  KINGShuffler3 again;
  aCSM& other = again;
  other.LoadYourselfFromDatabase(3);
  EXPECT_EQ(again.RecordNumber(), 3);
  EXPECT_EQ(Values(*again.GiveMeAllYourCards()), (V{11, 13, 12}));
  EXPECT_EQ(static_cast<int16_t>(again.GiveMeTheNextCardInShoe()), 15);  // no draw: the shoe's card
  // The shoe is now empty, so one draw picks shelf 1 and its packet 11, 13.
  random->Script({1});
  EXPECT_EQ(static_cast<int16_t>(again.GiveMeTheNextCardInShoe()), 11);
  EXPECT_EQ(static_cast<int16_t>(again.GiveMeTheNextCardInShoe()), 13);
  auto file = FileBytes();
  // Loading leaves record 3 in the file as written, with 4 cards counted.
  auto stored = rt::Decode<KingShufflerContents>(std::span(file).subspan(2 * 620));
  EXPECT_EQ(stored.ShufflerRecord, 3);
  EXPECT_EQ(stored.ShufflerCardCount, 4);
}

TEST_F(KingShufflerFile, AReloadAddsBelowTheCardsHeld) {
  FillSample(king);
  king.SnapshotYourShelves(3);
  random->Script({1, 0});
  KINGShuffler3 holding;
  FeedOnto(holding, {50, 51}, {1, 4});
  holding.ReloadYourShelves(3);
  // Reloaded cards go after those already on each shelf: shelf 1 reads 50, 11, 13, then come shelf
  // 4's 51 and shelf 19's 12.
  EXPECT_EQ(Values(*holding.GiveMeAllYourCards()), (V{50, 11, 13, 51, 12}));
  // Shelf 1 now holds three cards; six more reloads give it more than a record keeps.
  holding.ReloadYourShelves(3);
  holding.ReloadYourShelves(3);
  holding.ReloadYourShelves(3);
  holding.ReloadYourShelves(3);
  holding.ReloadYourShelves(3);
  holding.ReloadYourShelves(3);
  EXPECT_EQ(ErrorOf([&] { holding.SnapshotYourShelves(1); }), 9);  // shelf 1: 15 cards
  EXPECT_EQ(FileBytes().size(), 3u * 620);                           // nothing written
}

TEST_F(KingShufflerFile, ARecordPastTheEndAddsNothing) {
  FillSample(king);
  king.SnapshotYourShelves(1);
  random->Script({1, 0});
  KINGShuffler3 fresh;
  // Record 9 lies past the single record written: no error and no cards, yet the record number
  // still moves to 9.
  fresh.ReloadYourShelves(9);
  EXPECT_EQ(fresh.RecordNumber(), 9);
  EXPECT_TRUE(fresh.ShuffleMachineIsEmpty());
}

TEST_F(KingShufflerFile, CountsAreCheckedBeforeACardIsAdded) {
  KingShufflerContents c;
  c.ShelfCards[0].ShelfCount = 2;
  c.ShelfCards[0].ShelfCard = {1, 2};
  // 15 is one more than a shelf holds.
  c.ShelfCards[4].ShelfCount = 15;
  WriteRecord(1, c);
  c.ShelfCards[4].ShelfCount = 0;
  // 22 is one more than the shoe's 21 entries.
  c.DealingShoeCards.ShelfCount = 22;
  WriteRecord(2, c);
  c.DealingShoeCards.ShelfCount = -3;  // a count below 1 gives no card
  c.ShelfCards[1].ShelfCount = 1;
  c.ShelfCards[1].ShelfCard = {7, 99, 98};  // entries past the count mean nothing
  WriteRecord(3, c);
  EXPECT_EQ(ErrorOf([&] { king.ReloadYourShelves(1); }), 9);
  EXPECT_EQ(ErrorOf([&] { king.ReloadYourShelves(2); }), 9);
  // Neither bad record added a card, not even shelf 1's two cards from record 1.
  EXPECT_TRUE(king.ShuffleMachineIsEmpty());
  king.ReloadYourShelves(3);
  // Record 3 gives shelf 1's 1 and 2 and shelf 2's 7; the shoe's -3 adds nothing.
  EXPECT_EQ(Values(*king.GiveMeAllYourCards()), (V{1, 2, 7}));
  king.SnapshotYourShelves(4);  // unused entries are written as zero
  auto file = FileBytes();
  auto written = rt::Decode<KingShufflerContents>(std::span(file).subspan(3 * 620));
  EXPECT_EQ(written.ShelfCards[1].ShelfCard, (std::array<int16_t, 14>{7}));
  EXPECT_EQ(written.DealingShoeCards.ShelfCount, 0);
  // The count covers only the three cards held.
  EXPECT_EQ(written.ShufflerCardCount, 3);
}

TEST_F(KingShuffler, AMissingFolderRaisesTheFileErrorAndKeepsTheCards) {
  FeedOnto(king, {1}, {3});
  // With no ShuffleMachines folder the snapshot raises 76.
  EXPECT_EQ(ErrorOf([&] { king.SnapshotYourShelves(2); }), 76);
  // The record number is set even though the file fails.
  EXPECT_EQ(king.RecordNumber(), 2);
  EXPECT_EQ(ErrorOf([&] { king.ReloadYourShelves(5); }), 76);
  EXPECT_EQ(king.RecordNumber(), 5);
  // The failures leave card 1 on its shelf.
  EXPECT_EQ(Values(*king.GiveMeAllYourCards()), (V{1}));
  // Channel 5 is not left open.
  EXPECT_FALSE(rt::IsOpen(5));
}

TEST(InertMachine, DoesNothing) {
  // InertCSM is used only through aCSM.
  InertCSM inert;
  aCSM& csm = inert;
  EXPECT_EQ(csm.DecksInTheMachine(), 0);
  EXPECT_EQ(csm.EmptyOutYourCards(), nullptr);
  EXPECT_EQ(static_cast<int32_t>(csm.GiveMeTheNextCardInShoe()), 0);
  auto cards = Indexes({1, 2});
  csm.HereAreSomeCardIndexes(cards);
  csm.HereIsAGameNumber(3);
  csm.LoadYourselfFromDatabase(1);
  csm.SnapshotYourContentsToDatabase(1);
  // The list handed over keeps both cards.
  EXPECT_EQ(Values(*cards), (V{1, 2}));
}

}  // namespace
