/*
 * Exercises the One2Six shuffler. Fed cards go into 50 slots of 9, numbered 1 to 50, one scripted
 * draw per card. Dealing draws nothing: a delivery pointer searches onward from where it stopped
 * and moves the first packet it finds into the shoe. The constructor takes no draws, so the
 * fixture's script starts empty and every recorded call comes from feeding or seeding. A search
 * over 25 full slots, or over every slot on a deal, raises the machine error, and passing slot 1
 * runs the event pump counted by rt::DoEventsCount. The file tests check the 1044-byte record
 * layout of One2Six_Shuffler.cDB, a card-for-card reload, and the count limits applied before any
 * card is added.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "rt/channel.h"
#include "rt/pump.h"
#include "vantorel/One2SixShuffler.h"
#include "vantorel/ShufflerContents.h"
#include "vantorel_test_support.h"

using namespace vantorel;
using namespace vantorel::testing;

namespace {

class One2Six : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  // The machine is built with no draws, so the script starts empty.
  std::shared_ptr<rt::ScriptedRandomSource> random = Script();
  One2SixShuffler machine;

  void FeedOnto(One2SixShuffler& m, const V& cards, const V& slots) {
    // Each card's slot is queued as a draw before the feed.
    random->Script(slots);
    m.HereIsSomeCardIndexes(Indexes(cards));
  }
  // Fills slots first..last with 9 cards each, numbered from 1000.
  void Fill(int16_t first, int16_t last) {
    // Cards run from 1000 in feed order, so slot first holds 1000 to 1008.
    V cards, slots;
    for (int16_t slot = first; slot <= last; ++slot)
      for (int i = 0; i < 9; ++i) {
        cards.push_back(static_cast<int16_t>(1000 + cards.size()));
        slots.push_back(slot);
      }
    FeedOnto(machine, cards, slots);
  }
  int16_t Deal(One2SixShuffler& m) { return static_cast<int16_t>(m.GiveMeTheNextCardInShoe()); }
  std::vector<uint8_t> FileBytes() {
    std::ifstream in(start.Path() / "ShuffleMachines" / "One2Six_Shuffler.cDB", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(One2Six, Creation) {
  EXPECT_TRUE(random->Calls().empty());  // no draw at all
  EXPECT_EQ(machine.TypeOfShuffleMachine(), ShuffleMachineTypes::AVarurozEzivadOne2SixShuffler);
  EXPECT_EQ(machine.Decks(), 6);
  EXPECT_EQ(machine.MaximumSlotSize(), 9);
  EXPECT_EQ(machine.MaximumDecksAllowed(), 6);
  EXPECT_EQ(machine.RecordNumber(), 1);
  EXPECT_TRUE(machine.ShuffleMachineIsEmpty());
  // Slot 50 is the last valid slot.
  EXPECT_TRUE(machine.ThereIsRoomInSlot(50));
  EXPECT_EQ(ErrorOf([&] { machine.ThereIsRoomInSlot(0); }), 9);  // no slot 0
  EXPECT_EQ(ErrorOf([&] { machine.ThereIsRoomInSlot(51); }), 9);
}

TEST_F(One2Six, FourHundredFiftyCardsFit) {
  Fill(1, 50);
  auto rest = Indexes({1, 2});
  // From slot 50 the search finds every slot it tries full and raises.
  random->Script({50});
  Raised e = RaisedBy([&] { machine.HereIsSomeCardIndexes(rest); });
  EXPECT_EQ(e.number, kMachineError);
  EXPECT_EQ(e.source, "J6:One@SixShuffler");
  EXPECT_EQ(e.description, "Maximum Slot-passes Exceeded - Object Terminating...");
  // Refused cards stay in the list given.
  EXPECT_EQ(Values(*rest), (V{1, 2}));
  EXPECT_EQ(machine.GiveMeAllYourCards()->NumberOfCardIndexes(), 450);
}

TEST_F(One2Six, TwentyFiveFullSlotsInARowRefuseACardWhileOthersHaveRoom) {
  Fill(10, 34);
  auto rest = Indexes({7});
  // From slot 10 the search meets the 25 full slots 10 to 34 and gives up before slot 35.
  random->Script({10});
  EXPECT_EQ(ErrorOf([&] { machine.HereIsSomeCardIndexes(rest); }), kMachineError);
  EXPECT_EQ(Values(*rest), (V{7}));
  EXPECT_TRUE(machine.ThereIsRoomInSlot(35));
  random->Script({11});  // 11..34 full: 24 slots, then 35
  // The same list is fed again, and card 7 goes into slot 35.
  machine.HereIsSomeCardIndexes(rest);
  EXPECT_EQ(Values(*machine.GiveMeAllYourCards()).back(), 7);
  // Neither search passed slot 1.
  EXPECT_EQ(rt::DoEventsCount(), 0);
}

TEST_F(One2Six, DeliveriesGoOnFromTheSlotOfTheLastOne) {
  // Dealing takes no draws: the delivery pointer walks on from the slot it stopped on.
  FeedOnto(machine, {1, 2, 3, 4}, {5, 5, 9, 30});
  EXPECT_EQ(Deal(machine), 1);  // from slot 1 on: slot 5, passing slot 1
  EXPECT_EQ(Deal(machine), 2);
  FeedOnto(machine, {5}, {5});
  EXPECT_EQ(Deal(machine), 5);  // slot 5 again: the search starts where it stopped
  // Onward from slot 5 the next cards are in slot 9.
  EXPECT_EQ(Deal(machine), 3);
  FeedOnto(machine, {6}, {5});
  EXPECT_EQ(Deal(machine), 4);  // slot 30 comes before slot 5 now
  EXPECT_EQ(Deal(machine), 6);  // past 50 and slot 1 to slot 5
  // Slot 1 was passed twice: by the first search and by the wrap from slot 30.
  EXPECT_EQ(rt::DoEventsCount(), 2);
  EXPECT_EQ(random->Calls().size(), 6u);  // the feeding draws only
}

TEST_F(One2Six, DealingFromAnEmptyMachineGivesUpAfterOnePass) {
  // No draw is scripted: the search walks every slot once from the pointer and raises.
  Raised e = RaisedBy([&] { machine.GiveMeTheNextCardInShoe(); });
  EXPECT_EQ(e.number, kMachineError);
  EXPECT_EQ(e.source, "J6:One@SixShuffler");
  EXPECT_EQ(e.description, "Maximum Slot-passes Exceeded - Object Terminating...");
  EXPECT_EQ(rt::DoEventsCount(), 1);
  // Peeking at an empty machine raises the same error.
  EXPECT_EQ(ErrorOf([&] { machine.PeekAtSecondCard(); }), kMachineError);
}

TEST_F(One2Six, PeekAtSecondCard) {
  // Six cards in slot 1 make one packet.
  FeedOnto(machine, {1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1});
  EXPECT_EQ(Deal(machine), 1);
  EXPECT_EQ(static_cast<int16_t>(machine.PeekAtSecondCard()), 3);  // a shoe of 5 cards
  EXPECT_EQ(Deal(machine), 2);
  EXPECT_EQ(Deal(machine), 3);
  FeedOnto(machine, {7, 8}, {3, 3});
  // Slot 3's packet waits while the shoe still holds cards.
  EXPECT_EQ(Deal(machine), 4);
  EXPECT_EQ(Deal(machine), 5);
  // One card left: the next packet goes under it first.
  EXPECT_EQ(static_cast<int16_t>(machine.PeekAtSecondCard()), 7);
  EXPECT_EQ(Deal(machine), 6);
  EXPECT_EQ(Deal(machine), 7);
  EXPECT_EQ(Deal(machine), 8);
  // A delivery of a single card leaves no second card.
  FeedOnto(machine, {9}, {40});
  EXPECT_EQ(ErrorOf([&] { machine.PeekAtSecondCard(); }), 9);
  // The failed peek does not lose card 9.
  EXPECT_EQ(Deal(machine), 9);
}

TEST_F(One2Six, TheDeliveryPointerStartsOnSlotOneAndRotates) {
  FeedOnto(machine, {1, 2}, {2, 6});
  machine.RotateTheShelves(3);  // 1 + 3
  // From slot 4 the first slot with cards is 6, so card 2 comes first.
  EXPECT_EQ(Deal(machine), 2);
  // The next search runs past 50 and slot 1 to slot 2.
  EXPECT_EQ(Deal(machine), 1);
  FeedOnto(machine, {3}, {1});
  machine.RotateTheShelves(50);  // the pointer leaves the slots; the search starts at 1
  EXPECT_EQ(Deal(machine), 3);
}

TEST_F(One2Six, StartupDrawsNothingAndKeepsTheShoe) {
  FeedOnto(machine, {1, 2, 3}, {4, 4, 8});
  EXPECT_EQ(Deal(machine), 1);
  // The draws so far, to show that start-up adds none.
  const size_t draws = random->Calls().size();
  machine.Decks(1);
  machine.StartupTheShuffleMachine();
  EXPECT_EQ(random->Calls().size(), draws);
  // Start-up sets the deck count back to 6.
  EXPECT_EQ(machine.Decks(), 6);
  // Card 3 in slot 8 is emptied out, while card 2 stays in the shoe.
  EXPECT_EQ(machine.GiveMeAllYourCards()->NumberOfCardIndexes(), 0);
  EXPECT_TRUE(machine.ShuffleMachineHasCards());
  EXPECT_EQ(Deal(machine), 2);
  EXPECT_TRUE(machine.ShuffleMachineIsEmpty());
}

TEST_F(One2Six, GameNumberSeedsWhileItIsZero) {
  aCSM& csm = machine;
  // The first game number seeds the source because the stored one is zero; 6 arrives after it is
  // set and is ignored.
  csm.HereIsAGameNumber(5);
  machine.GameNumber(6);
  EXPECT_EQ(machine.GameNumber(), 5);
  EXPECT_EQ(random->Calls(), (std::vector<Call>{{Call::SeedCall, 5, 0}}));
}

TEST_F(One2Six, ReleasingTheMachineClosesChannelSix) {
  // Channel 6 is opened by the test, not by a machine.
  rt::Open("other.bin", 6, rt::OpenMode::Binary);
  { One2SixShuffler another; }
  EXPECT_FALSE(rt::IsOpen(6));
}

// --- The state file ---------------------------------------------------------------

class One2SixFile : public One2Six {
 protected:
  void SetUp() override { start.MakeFolder("ShuffleMachines"); }
};

// Writes v at byte at, low byte first.
void PutI16(std::vector<uint8_t>& b, size_t at, int16_t v) {
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

TEST_F(One2SixFile, RecordLayoutAndRoundTrip) {
  One2SixShufflerContents c;
  c.ShufflerRecord = 70000;
  c.ShufflerCardCount = 468;
  c.DealingShoeCards.ShelfCount = 18;
  c.DealingShoeCards.ShelfCard[17] = 301;
  c.SlotCards[49].SlotCount = 9;
  c.SlotCards[49].SlotCard[8] = 112;
  auto bytes = rt::Encode(c);
  // 4 + 2 + 2 bytes, 18 shoe entries, then 50 slots of a count and 9 cards: 44 + 50 * 20 = 1044.
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kOne2SixShufflerContentsLength));
  std::vector<uint8_t> expected(1044, 0);
  // 70000 is 0x00011170, stored low byte first.
  expected[0] = 0x70, expected[1] = 0x11, expected[2] = 0x01;
  PutI16(expected, 4, 468);
  PutI16(expected, 6, 18);
  PutI16(expected, 8 + 2 * 17, 301);
  // Slots start at byte 44; slot 50, index 49, begins at 1024.
  PutI16(expected, 44 + 20 * 49, 9);
  PutI16(expected, 46 + 20 * 49 + 2 * 8, 112);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(rt::Decode<One2SixShufflerContents>(bytes), c);
  // A short record raises error 62.
  EXPECT_EQ(ErrorOf([&] { rt::Decode<One2SixShufflerContents>(std::span(bytes).first(1000)); }), 62);
}

TEST_F(One2SixFile, ASnapshotReloadsIntoANewMachineCardForCard) {
  V cards, slots;
  for (int16_t slot = 1; slot <= 50; ++slot)
    for (int i = 0; i < slot % 10; ++i) {
      cards.push_back(static_cast<int16_t>(100 * slot + i));
      slots.push_back(slot);
    }
  FeedOnto(machine, cards, slots);
  EXPECT_EQ(Deal(machine), 100);  // slot 1's one card; the shoe takes slot 2's next
  // The shoe now holds slot 2's two cards, 200 and 201, which the record's shoe count of 2
  // confirms.
  EXPECT_EQ(static_cast<int16_t>(machine.PeekAtSecondCard()), 201);
  machine.SnapshotYourSlots(2);
  // Channel 6 is closed after the snapshot.
  EXPECT_FALSE(rt::IsOpen(6));
  auto file = FileBytes();
  ASSERT_EQ(file.size(), 2u * 1044);
  auto record = rt::Decode<One2SixShufflerContents>(std::span(file).subspan(1044));
  EXPECT_EQ(record.ShufflerRecord, 2);
  // 225 fed less the one dealt leaves 224.
  EXPECT_EQ(record.ShufflerCardCount, static_cast<int16_t>(cards.size() - 1));
  EXPECT_EQ(record.DealingShoeCards.ShelfCount, 2);
  EXPECT_EQ(record.SlotCards[0].SlotCount, 0);
  EXPECT_EQ(record.SlotCards[8].SlotCount, 9);

  One2SixShuffler again;
  // The new machine draws nothing when built, so the script needs no start-up entries.
  again.ReloadYourSlots(2);
  EXPECT_EQ(Values(*again.GiveMeAllYourCards()), Values(*machine.GiveMeAllYourCards()));
  // Both machines deal the remaining 224 cards in the same order.
  for (size_t i = 1; i < cards.size(); ++i) EXPECT_EQ(Deal(again), Deal(machine)) << i;
}

TEST_F(One2SixFile, CountsAreCheckedBeforeACardIsAdded) {
  One2SixShufflerContents c;
  c.SlotCards[0].SlotCount = 1;
  c.SlotCards[0].SlotCard[0] = 5;
  // 10 is one past a slot's 9 cards.
  c.SlotCards[20].SlotCount = 10;
  One2SixShufflerContents shoe;
  // 19 is one past the shoe's 18 entries.
  shoe.DealingShoeCards.ShelfCount = 19;
  auto first = rt::Encode(c);
  auto second = rt::Encode(shoe);
  first.insert(first.end(), second.begin(), second.end());
  // Records 1 and 2 written back to back, 1044 bytes each.
  start.WriteFile("ShuffleMachines/One2Six_Shuffler.cDB", std::string(first.begin(), first.end()));
  EXPECT_EQ(ErrorOf([&] { machine.ReloadYourSlots(1); }), 9);
  EXPECT_EQ(ErrorOf([&] { machine.ReloadYourSlots(2); }), 9);
  machine.ReloadYourSlots(3);  // past the end: nothing
  // Slot 1's card 5 from record 1 was not added either.
  EXPECT_TRUE(machine.ShuffleMachineIsEmpty());
  EXPECT_EQ(machine.RecordNumber(), 3);
}

}  // namespace
