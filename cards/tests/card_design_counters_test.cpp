/*
 * Tests PlayingCardCountObject, which holds a 13-by-4 table of 16-bit counters indexed by rank
 * 1..13 and a suit code, and saves it as one 104-byte record in DeckShoe/CardDesignCounters.Bjf.
 * Two accessor families reach the same counters. NumberOfCardsInStack takes suit codes 1..4, while
 * NumberOfCards takes codes 10..49 whose tens digit names the suit. Out-of-range keys raise 9, and
 * stepping a counter past the int16 range raises 6 and keeps its value. The file tests cover the
 * byte layout, a missing file or folder, a record cut short, injected faults, links, and two
 * processes saving at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rt/file.h"
#include "rt/testing/processes.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"
#include "ulvarine/PlayingCardCountObject.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::ErrorOf;

namespace {

using Rank = CardCountObjectPossibilities;
using SuitCode = CardCountSuitPossibilities;

// Plain ints are cast to the enums so tests can pass codes outside the named values.
Rank R(int r) { return static_cast<Rank>(r); }
SuitCode S(int s) { return static_cast<SuitCode>(s); }

class CardDesignCounterFile : public ::testing::Test {
 protected:
  // Each test in this fixture gets a DeckShoe folder inside a temporary start folder.
  CardDesignCounterFile() { start.MakeFolder("DeckShoe"); }
  rt::testing::TempStartFolder start;
};

// The record is the 52 counters in array order, two bytes each, and it reads back equal. The
// values run from -20000 up to 31000, inside int16.
TEST(CardDesignCountersRecord, Is104BytesInArrayOrder) {
  CardDesignCounters c{};
  for (size_t i = 0; i < c.size(); ++i) c[i] = static_cast<int16_t>(i * 1000 - 20000);
  rt::RecordWriter w;
  rt::WriteFields(w, c);
  ASSERT_EQ(w.Size(), 104u);
  rt::RecordReader r(w.Bytes());
  EXPECT_EQ(rt::ReadRecord<CardDesignCounters>(r), c);
}

// Code 25 and Hearts both reach suit 2, and code 49 reaches suit 4, the same counter as the
// actual-diamonds code. Counters that were never set read 0.
TEST(CardDesignCounters, TheTwoFamiliesReachTheSameCounters) {
  PlayingCardCountObject counts;
  counts.NumberOfCardsInStack(R(1), S(2), 5);
  EXPECT_EQ(counts.NumberOfCards(R(1), SuitCode::CardCountHearts), 5);
  EXPECT_EQ(counts.NumberOfCards(R(1), S(25)), 5);
  counts.NumberOfCards(Rank::CardCountObjectKings, S(49), -3);
  EXPECT_EQ(counts.NumberOfCardsInStack(R(13), SuitCode::CardCountActualDiamonds), -3);
  EXPECT_EQ(counts.NumberOfCardsInStack(R(1), S(1)), 0);
}

TEST(CardDesignCounters, RanksAndSuitsOutsideTheirRangesRaise9AndChangeNothing) {
  PlayingCardCountObject counts;
  counts.NumberOfCardsInStack(R(1), S(1), 8);
  struct Case {
    int rank, code;
  } byCode[] = {{1, 9}, {1, 50}, {0, 10}, {14, 10}, {1, 0}, {1, -10}, {1, 5}};
  for (const auto& c : byCode) {
    EXPECT_EQ(ErrorOf([&] { counts.NumberOfCards(R(c.rank), S(c.code)); }), 9) << c.rank << "," << c.code;
    EXPECT_EQ(ErrorOf([&] { counts.NumberOfCards(R(c.rank), S(c.code), 1); }), 9) << c.rank << "," << c.code;
  }
  // Code 10 is valid only for the other family, so the stack accessors refuse it. The final loop
  // checks that no refused call changed any counter.
  Case bySuit[] = {{1, 0}, {1, 5}, {1, 10}, {0, 1}, {14, 1}, {-1, 1}};
  for (const auto& c : bySuit) {
    EXPECT_EQ(ErrorOf([&] { counts.NumberOfCardsInStack(R(c.rank), S(c.code)); }), 9) << c.rank << "," << c.code;
    EXPECT_EQ(ErrorOf([&] { counts.NumberOfCardsInStack(R(c.rank), S(c.code), 1); }), 9);
    EXPECT_EQ(ErrorOf([&] { counts.NumberOfCardsInStackIncreased(R(c.rank), S(c.code), 1); }), 9);
    EXPECT_EQ(ErrorOf([&] { counts.NumberOfCardsInStackDecreased(R(c.rank), S(c.code), 1); }), 9);
  }
  for (int r = 1; r <= 13; ++r)
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(counts.NumberOfCardsInStack(R(r), S(s)), r == 1 && s == 1 ? 8 : 0);
}

// Decreasing can go below zero, as 1 - 3 = -2. Going past 32767 or below -32768 raises 6 and
// leaves the counter unchanged.
TEST(CardDesignCounters, IncreaseAndDecreaseAreChecked) {
  PlayingCardCountObject counts;
  counts.NumberOfCardsInStack(R(13), S(4), 1);
  counts.NumberOfCardsInStackDecreased(R(13), S(4), 3);
  EXPECT_EQ(counts.NumberOfCardsInStack(R(13), S(4)), -2);
  counts.NumberOfCardsInStackIncreased(R(13), S(4), 10);
  EXPECT_EQ(counts.NumberOfCardsInStack(R(13), S(4)), 8);

  counts.NumberOfCardsInStack(R(2), S(3), 32767);
  EXPECT_EQ(ErrorOf([&] { counts.NumberOfCardsInStackIncreased(R(2), S(3), 1); }), 6);
  EXPECT_EQ(counts.NumberOfCardsInStack(R(2), S(3)), 32767);
  counts.NumberOfCardsInStack(R(2), S(3), -32768);
  EXPECT_EQ(ErrorOf([&] { counts.NumberOfCardsInStackDecreased(R(2), S(3), 1); }), 6);
  EXPECT_EQ(counts.NumberOfCardsInStack(R(2), S(3)), -32768);
}

TEST_F(CardDesignCounterFile, SavingWritesOneRecordWithEachCounterInItsPlace) {
  PlayingCardCountObject counts;
  // The counter index is 13 * (suit - 1) + rank - 1, stored as two little-endian bytes. Rank 13 in
  // suit 3 is index 38, bytes 76 and 77, and 300 is 0x012C. Rank 1 in suit 1 is bytes 0 and 1.
  counts.NumberOfCardsInStack(R(13), S(3), 300);  // the King of Spades
  counts.NumberOfCards(R(1), SuitCode::CardCountClubs, -1);
  counts.SaveYourData();
  std::string bytes = start.ReadFile("DeckShoe/CardDesignCounters.Bjf");
  ASSERT_EQ(bytes.size(), 104u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[76]), 0x2C);
  EXPECT_EQ(static_cast<uint8_t>(bytes[77]), 0x01);
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0xFF);
  for (size_t i = 2; i < 104; ++i) {
    if (i != 76 && i != 77) {
      EXPECT_EQ(bytes[i], '\0') << i;
    }
  }
}

TEST_F(CardDesignCounterFile, ANewObjectLoadsWhatAnEarlierOneSaved) {
  {
    PlayingCardCountObject counts;
    for (int r = 1; r <= 13; ++r)
      for (int s = 1; s <= 4; ++s) counts.NumberOfCardsInStack(R(r), S(s), static_cast<int16_t>(100 * s + r));
    counts.SaveYourData();
  }
  PlayingCardCountObject later;
  later.LoadYourData();
  for (int r = 1; r <= 13; ++r)
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(later.NumberOfCards(R(r), S(10 * s)), 100 * s + r);
}

// Loading when the file is missing creates it and replaces the held values with zeros.
// LoadYourData gives its file number back, while OpenCountDataFile on its own keeps the file open
// on the number FreeFile reported.
TEST_F(CardDesignCounterFile, LoadingAMissingFileCreatesItAndReadsZeros) {
  PlayingCardCountObject counts;
  counts.NumberOfCardsInStack(R(5), S(2), 9);
  int16_t free = rt::FreeFile();
  counts.LoadYourData();
  EXPECT_EQ(counts.NumberOfCardsInStack(R(5), S(2)), 0);
  EXPECT_TRUE(rt::FileExists("DeckShoe/CardDesignCounters.Bjf"));
  EXPECT_EQ(rt::FreeFile(), free);  // closed again
  counts.OpenCountDataFile();       // on its own it stays open
  EXPECT_TRUE(rt::IsOpen(free));
}

// The object records its file path when it is made, so a later ChDir does not move where it saves.
TEST_F(CardDesignCounterFile, ThePathIsFixedWhenTheObjectIsMade) {
  PlayingCardCountObject counts;
  start.MakeFolder("elsewhere/DeckShoe");
  rt::ChDir("elsewhere");
  counts.NumberOfCardsInStack(R(1), S(1), 4);
  counts.SaveYourData();
  EXPECT_EQ(start.ReadFile("DeckShoe/CardDesignCounters.Bjf").size(), 104u);
  EXPECT_FALSE(rt::FileExists("DeckShoe/CardDesignCounters.Bjf"));  // not in the new current folder
}

// Without a DeckShoe folder, save and load both raise 76, the counters keep their values, and no
// file number stays taken.
TEST(CardDesignCounterFolder, AMissingDeckShoeFolderRaises76) {
  rt::testing::TempStartFolder start;
  PlayingCardCountObject counts;
  counts.NumberOfCardsInStack(R(1), S(1), 4);
  int16_t free = rt::FreeFile();
  EXPECT_EQ(ErrorOf([&] { counts.SaveYourData(); }), 76);
  EXPECT_EQ(ErrorOf([&] { counts.LoadYourData(); }), 76);
  EXPECT_EQ(counts.NumberOfCardsInStack(R(1), S(1)), 4);
  EXPECT_EQ(rt::FreeFile(), free);
}

TEST_F(CardDesignCounterFile, AFailedSaveKeepsTheFileAndACutRecordIsRefused) {
  std::optional<PlayingCardCountObject> counts;
  // The harness runs the setup, which saves 5 and then sets 7, then injects faults into the second
  // save. The last lambda reports what a fresh object loads, for the harness to judge.
  rt::testing::ExpectSafeUnderEveryFault({"DeckShoe/CardDesignCounters.Bjf",
                                          [&] {
                                            counts.emplace();
                                            counts->NumberOfCardsInStack(R(2), S(2), 5);
                                            counts->SaveYourData();
                                            counts->NumberOfCardsInStack(R(2), S(2), 7);
                                          },
                                          [&] { counts->SaveYourData(); },
                                          [&] {
                                            PlayingCardCountObject loaded;
                                            loaded.LoadYourData();
                                            return std::to_string(loaded.NumberOfCardsInStack(R(2), S(2)));
                                          }});
  // A 50-byte file is shorter than one record, and loading it raises 62.
  start.WriteFile("DeckShoe/CardDesignCounters.Bjf", std::string(50, '\x01'));
  PlayingCardCountObject cut;
  EXPECT_EQ(ErrorOf([&] { cut.LoadYourData(); }), 62);
}

TEST_F(CardDesignCounterFile, ASaveThroughLinksReachesTheNameTheyLeadTo) {
  std::optional<PlayingCardCountObject> counts;
  // The file starts as one record of bytes 0x01, and the save is made through links to it.
  rt::testing::ExpectSavedThroughLinks({"DeckShoe/CardDesignCounters.Bjf", std::string(kCardCountRecordLength, '\x01'),
                                        [&] {
                                          counts.emplace();
                                          counts->NumberOfCardsInStack(R(2), S(2), 7);
                                        },
                                        [&] { counts->SaveYourData(); }});
}

// The file is the one record, and every save writes it whole: of two processes loading
// and saving it over and over, each load finds the record of one save whole, never a mix
// or a cut record, and the file ends as the last save left it, one process's last record.
TEST_F(CardDesignCounterFile, TwoProcessesSavingOverAndOverLeaveOneWholeRecord) {
  constexpr int kRounds = 100;
  // Counter i of `who`'s record of `round`: each counter tells the save it came from.
  const auto value = [](int who, int round, int i) { return static_cast<int16_t>(10000 * who + 52 * round + i); };
  const auto fill = [&](PlayingCardCountObject& counts, int who, int round) {
    for (int s = 1; s <= 4; ++s)
      for (int r = 1; r <= 13; ++r) counts.NumberOfCardsInStack(R(r), S(s), value(who, round, 13 * (s - 1) + r - 1));
  };
  // The save a whole record came from (10000 * who + round), or -1.
  const auto savedBy = [&](const PlayingCardCountObject& counts) {
    const int16_t first = counts.NumberOfCardsInStack(R(1), S(1));
    // Counter 0 holds 10000 * who + 52 * round, so 15200 gives who 1 and round 100. The record
    // counts as whole only if all 52 counters match that save.
    const int who = first / 10000, round = first % 10000 / 52;
    for (int s = 1; s <= 4; ++s)
      for (int r = 1; r <= 13; ++r)
        if (counts.NumberOfCardsInStack(R(r), S(s)) != value(who, round, 13 * (s - 1) + r - 1)) return -1;
    return 10000 * who + round;
  };
  {
    PlayingCardCountObject counts;
    fill(counts, 0, 0);
    counts.SaveYourData();
  }
  rt::testing::Gate go;
  const auto saveOverAndOver = [&](int who) {
    // Each child waits up to 20 for the gate to open, and returns 2 if it never does.
    if (!go.PassWithin(20)) return 2;
    PlayingCardCountObject counts;
    for (int round = 1; round <= kRounds; ++round) {
      counts.LoadYourData();
      if (savedBy(counts) < 0) return 3;
      fill(counts, who, round);
      counts.SaveYourData();
    }
    return 0;
  };
  rt::testing::ChildProcess first([&] { return saveOverAndOver(1); }, 30);
  rt::testing::ChildProcess second([&] { return saveOverAndOver(2); }, 30);
  // The gate is opened once for each child.
  go.Open();
  go.Open();
  EXPECT_EQ(first.Wait(), 0) << "2: never started, 3: a record not whole, 14 + 128: it hung";
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_EQ(start.ReadFile("DeckShoe/CardDesignCounters.Bjf").size(), 104u);
  PlayingCardCountObject last;
  last.LoadYourData();
  const int saved = savedBy(last);
  // The final record must be round kRounds from one of the two processes.
  EXPECT_TRUE(saved == 10000 + kRounds || saved == 20000 + kRounds) << saved;
  // No temporary file may be left behind in DeckShoe.
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("DeckShoe"), 0);
}

}  // namespace
