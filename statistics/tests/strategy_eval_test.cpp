/*
 * Tests StrategyEvalObject, which tabulates hand outcomes into a working table indexed by dealer
 * upcard and the player's first cards. It also keeps saved tables, shaped by the mode, that are
 * read from and written to a file of ten fixed-length records. The last record read is summed into
 * an EvaluationStatisticsData summary. Mode 3 or mode 4 gives the saved table three or four card
 * indexes, and an invalid mode is stored but shows a message box. Only mode 3 may read or save.
 * Save tests build their files byte by byte, so each cell's place in the file can be checked.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "lumarick/StrategyEvalObject.h"
#include "rt/channel.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"

using namespace lumarick;
using rt::testing::ErrorOf;
using Outcome = HandOutcomePossibilities;
using Mode = EvaluationArrayPossibilities;
using Extended = ExtendedWinLoseBreakPushStatistics;

namespace {

// Puts the given values in CardValue from index 1 on. Later places keep their defaults, which
// count as no card, since an empty Hand counts 0.
aBJHandSummary Hand(std::initializer_list<int16_t> cards) {
  aBJHandSummary h;
  int32_t i = 1;
  for (int16_t c : cards) h.CardValue(i++) = c;
  return h;
}

// Gives the nine fields the values first to first + 8 in declaration order, so each field of a
// cell can be told apart. The encoding test reads back 108 as the last field of Counters(100).
WinLoseBreakPushStatistics Counters(int16_t first) {
  return {first,
          static_cast<int16_t>(first + 1),
          static_cast<int16_t>(first + 2),
          static_cast<int16_t>(first + 3),
          static_cast<int16_t>(first + 4),
          static_cast<int16_t>(first + 5),
          static_cast<int16_t>(first + 6),
          static_cast<int16_t>(first + 7),
          static_cast<int16_t>(first + 8)};
}

// Each of three cards runs 0 to 10, first card fastest, so a record has 11 × 11 × 11 = 1331 cells.
// (2, 5, 0) is cell 57 and (10, 10, 10) is cell 1330.
size_t CellIndex(int c1, int c2, int c3) { return static_cast<size_t>(c1 + 11 * c2 + 121 * c3); }

// Ten records as bytes; `fill` sets cells of upcard 1 to 10.
std::string SaveFileBytes(const std::function<void(int upcard, StatisticsRecord&)>& fill) {
  // Records are encoded in upcard order 1 to 10 and appended, so record u starts at byte (u − 1) ×
  // kStatisticsRecordLength. Cells that fill leaves alone stay zero.
  std::string out;
  std::vector<uint8_t> bytes(kStatisticsRecordLength);
  for (int u = 1; u <= 10; ++u) {
    StatisticsRecord rec{};
    fill(u, rec);
    rt::EncodeTo(bytes.data(), rec);
    out.append(bytes.begin(), bytes.end());
  }
  return out;
}

// Every cell differs from every other, so a cell read from the wrong place shows.
std::string PatternedFile() {
  // u × 1331 + i runs from 1331 to 14640 and never wraps the modulus. The first values, −13669 to
  // −360, are therefore distinct, and adding 8 still stays inside int16.
  return SaveFileBytes([](int u, StatisticsRecord& rec) {
    for (size_t i = 0; i < rec.size(); ++i) rec[i] = Counters(static_cast<int16_t>((u * 1331 + i) % 30000 - 15000));
  });
}

class SaveFile : public ::testing::Test {
 protected:
  // The object's default name DummyStats.Bjf refers to the file this folder writes and reads.
  rt::testing::TempStartFolder folder_;
};

// A save that fails at any step raises and keeps the earlier file whole.
TEST_F(SaveFile, AFailedSaveKeepsTheEarlierFile) {
  // Held in an optional so each run can build a fresh object after its setup has written the file.
  std::optional<StrategyEvalObject> s;
  rt::testing::ExpectSafeUnderEveryFault({"DummyStats.Bjf",
                                          [&] {
                                            folder_.WriteFile("DummyStats.Bjf", PatternedFile());
                                            s.emplace();
                                          },
                                          [&] { s->SaveYourData(); },
                                          [&] {
                                            StrategyEvalObject other;
                                            other.ReadYourData();
                                            // Reads one saved cell through a separate object and
                                            // returns it as text, giving the fault harness a value
                                            // to compare.
                                            return std::to_string(other.Statistics3CardData(3, 2, 5, 0).Won);
                                          }});
}

TEST_F(SaveFile, ASaveThroughLinksReachesTheNameTheyLeadTo) {
  std::optional<StrategyEvalObject> s;
  // The harness checks that saving through a linked name writes to the file the link leads to.
  rt::testing::ExpectSavedThroughLinks({"DummyStats.Bjf", PatternedFile(), [&] { s.emplace(); }, [&] { s->SaveYourData(); }});
}

}  // namespace

// ---- tabulation ----------------------------------------------------------------------------

TEST(StrategyEval, CountsTheCardsOfAHandSkippingGaps) {
  // Counting skips zero places anywhere among the eight instead of stopping at the first gap. Any
  // nonzero value, −2 included, counts as a card.
  StrategyEvalObject s;
  EXPECT_EQ(s.NumberOfCardsInThisHand(Hand({})), 0);
  EXPECT_EQ(s.NumberOfCardsInThisHand(Hand({5, 0, 3})), 2);
  EXPECT_EQ(s.NumberOfCardsInThisHand(Hand({1, 2, 3, 4, 5, 6, 7, 8})), 8);
  EXPECT_EQ(s.NumberOfCardsInThisHand(Hand({0, 0, 0, 0, 0, 0, 0, -2})), 1);
}

// Random hands, odd values among the cards: a hand's count is its cards that are not 0,
// for the dealer's hand and the player's alike.
TEST(StrategyEval, CountsRandomHandsCardByCard) {
  StrategyEvalObject s;
  // A fixed seed makes failures repeatable. Zeros are three of the ten odd values, so gaps are
  // common. The dealer's first card and the player's first three stay in 0 to 10, which all have
  // cells, so tabulating never raises here.
  std::mt19937 gen(11);
  const int16_t odd[] = {0, 0, 0, 1, -1, INT16_MIN, INT16_MAX, 256, 0x7F00, 10};
  std::uniform_int_distribution<int> pick(0, 9), card(0, 10);
  const auto plain = [](const aBJHandSummary& h) {
    int16_t n = 0;
    for (int32_t i = 1; i <= 8; ++i) n = static_cast<int16_t>(n + (h.CardValue(i) != 0));
    return n;
  };
  for (int round = 0; round < 2000; ++round) {
    aBJHandSummary dealer, player;
    for (int32_t i = 1; i <= 8; ++i) {
      dealer.CardValue(i) = odd[pick(gen)];
      player.CardValue(i) = i <= 3 ? static_cast<int16_t>(card(gen)) : odd[pick(gen)];
    }
    dealer.CardValue(1) = static_cast<int16_t>(card(gen));
    ASSERT_EQ(s.NumberOfCardsInThisHand(dealer), plain(dealer));
    ASSERT_EQ(s.NumberOfCardsInThisHand(player), plain(player));
    const int16_t u = dealer.CardValue(1), p1 = player.CardValue(1), p2 = player.CardValue(2);
    // The two-card cell is read before tabulating, so the difference is this call's bump alone.
    const int32_t before = s.HandStatistics(u, p1, p2).Won;
    s.TabulateTHIS(Outcome::theHandWon, dealer, player);  // tabulated only with two cards or more
    ASSERT_EQ(s.HandStatistics(u, p1, p2).Won - before, plain(player) >= 2 ? 1 : 0) << round;
  }
}

TEST(StrategyEval, TabulationCases) {
  struct Case {
    const char* name;
    Mode mode;
    aBJHandSummary dealer;
    aBJHandSummary player;
    FalseCardEntries falseEntries;
    int32_t wonAtUpcard0_5_6;  // the two-card cell (u, 5, 6) for u = the dealer's first card
    int32_t wonAtUpcard10_5_6;
  } cases[] = {
      {"one-card player hand", Mode::ThreeCardEvaluation, Hand({10}), Hand({5}), {0, 1}, 0, 0},
      {"no player card", Mode::ThreeCardEvaluation, Hand({10}), Hand({}), {0, 1}, 0, 0},
      {"no dealer card", Mode::ThreeCardEvaluation, Hand({}), Hand({5, 6}), {1, 0}, 1, 0},
      {"two cards", Mode::ThreeCardEvaluation, Hand({10, 7}), Hand({5, 6}), {0, 0}, 0, 1},
      {"three cards bump the two-card cell once", Mode::ThreeCardEvaluation, Hand({10}), Hand({5, 6, 9}), {0, 0}, 0, 1},
      {"no dealer card, one player card", Mode::ThreeCardEvaluation, Hand({}), Hand({5}), {1, 1}, 0, 0},
      {"mode 4 counts only false entries", Mode::FourCardEvaluation, Hand({}), Hand({5, 6}), {1, 0}, 0, 0},
      {"mode 4, good hand", Mode::FourCardEvaluation, Hand({10}), Hand({5, 6}), {0, 0}, 0, 0},
  };
  // Each case gets a fresh object, with the mode set before tabulating. An empty dealer hand
  // counts a false dealer entry yet still tabulates at upcard 0. A player hand under two cards
  // counts a false player entry and tabulates nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StrategyEvalObject s;
    s.MaximumNumberOfCards(c.mode);
    s.TabulateTHIS(Outcome::theHandWon, c.dealer, c.player);
    EXPECT_EQ(s.FalseEntryData(), c.falseEntries);
    EXPECT_EQ(s.HandStatistics(0, 5, 6).Won, c.wonAtUpcard0_5_6);
    EXPECT_EQ(s.HandStatistics(10, 5, 6).Won, c.wonAtUpcard10_5_6);
    // A won outcome bumps Won and NumberOfHands together.
    EXPECT_EQ(s.HandStatistics(10, 5, 6).NumberOfHands, c.wonAtUpcard10_5_6);
  }
}

TEST(StrategyEval, ThreeCardHandTouchesTheThreeCardCellAfterTheTwoCardOne) {
  StrategyEvalObject s;
  // The third card 12 has no cell: the call stops there, the two-card cell already bumped.
  EXPECT_EQ(ErrorOf([&] { s.TabulateTHIS(Outcome::theHandLost, Hand({4}), Hand({5, 6, 12})); }), 9);
  EXPECT_EQ(s.HandStatistics(4, 5, 6).Lost, 1);
  // Cards 0 to 11 have cells; 12 or a negative card does not.
  s.TabulateTHIS(Outcome::theHandLost, Hand({11}), Hand({11, 11, 11}));
  EXPECT_EQ(s.HandStatistics(11, 11, 11).Lost, 1);
  EXPECT_EQ(ErrorOf([&] { s.TabulateTHIS(Outcome::theHandLost, Hand({12}), Hand({5, 6})); }), 9);
  EXPECT_EQ(ErrorOf([&] { s.TabulateTHIS(Outcome::theHandLost, Hand({2}), Hand({-1, 6})); }), 9);
  // The calls that raised each had a dealer card and two player cards, so none counted a false
  // entry. −1 counts as a card and then has no cell.
  EXPECT_EQ(s.FalseEntryData(), (FalseCardEntries{0, 0}));
}

TEST(StrategyEval, OutcomesBumpTheirCounters) {
  struct Case {
    int32_t outcome;
    Extended expected;
  } cases[] = {
      {1, {.Won = 1, .NumberOfHands = 1}},
      {2, {.Lost = 1, .NumberOfHands = 1}},
      {3, {.Pushed = 1, .NumberOfHands = 1}},
      {4, {.Broke = 1, .NumberOfHands = 1}},
      {5, {.BreakAheads = 1}},
      {6, {.StandShorts = 1}},
      {7, {.SurrenderedCorrectly = 1}},
      {8, {.SurrenderedInCorrectly = 1}},
      {0, {.NumberOfHands = 1}},
      {9, {.NumberOfHands = 1}},
      {-1, {.NumberOfHands = 1}},
  };
  // Each case starts from a zeroed cell. Outcomes 1 to 4 also count a hand, and 5 to 8 bump only
  // their own counter. Any other value, such as 0, 9 or −1, only counts a hand.
  StrategyEvalObject s;
  for (const auto& c : cases) {
    Extended cell;
    s.DiddleOutcomeData(cell, static_cast<Outcome>(c.outcome));
    EXPECT_EQ(cell, c.expected) << c.outcome;
  }
}

TEST(StrategyEval, CountersStopAtTheLongMaximum) {
  StrategyEvalObject s;
  // Counters saturate. Won stays at INT32_MAX while NumberOfHands takes its last step to INT32_MAX
  // and then stops too.
  Extended cell{.Won = INT32_MAX, .NumberOfHands = INT32_MAX - 1};
  s.DiddleOutcomeData(cell, Outcome::theHandWon);
  EXPECT_EQ(cell.Won, INT32_MAX);
  EXPECT_EQ(cell.NumberOfHands, INT32_MAX);
  s.DiddleOutcomeData(cell, Outcome::theHandWon);
  EXPECT_EQ(cell.NumberOfHands, INT32_MAX);
  // Through the working table as well.
  s.HandStatistics(2, 3, 4, Extended{.SurrenderedInCorrectly = INT32_MAX});
  s.TabulateTHIS(Outcome::theHandSurrenderedInCorrectly, Hand({2}), Hand({3, 4}));
  EXPECT_EQ(s.HandStatistics(2, 3, 4).SurrenderedInCorrectly, INT32_MAX);
}

TEST(StrategyEval, HandStatisticsReadsAndWritesTheWorkingTable) {
  StrategyEvalObject s;
  // Nine distinct values, so a field swapped on write or read would show.
  Extended v{1, 2, 3, 4, 5, 6, 7, 8, 9};
  s.HandStatistics(11, 0, 11, v);
  EXPECT_EQ(s.HandStatistics(11, 0, 11), v);
  // The working table takes indexes 0 to 11 in each place. 12 or −1 raises 9, for gets and sets
  // alike.
  EXPECT_EQ(ErrorOf([&] { s.HandStatistics(12, 0, 0); }), 9);
  EXPECT_EQ(ErrorOf([&] { s.HandStatistics(0, -1, 0, v); }), 9);
  // The working table keeps its shape in mode 4 and tabulating there leaves it alone.
  s.MaximumNumberOfCards(Mode::FourCardEvaluation);
  EXPECT_EQ(s.HandStatistics(11, 0, 11), v);
  // Hand({0, 11}) counts one card, and mode 4 does not tabulate, so the cell keeps v.
  s.TabulateTHIS(Outcome::theHandWon, Hand({11}), Hand({0, 11}));  // one player card
  EXPECT_EQ(s.HandStatistics(11, 0, 11), v);
}

TEST(StrategyEval, AnInvalidModeIsStoredAndShowsItsBoxInsteadOfRaising) {
  // The scripted service records each requested box instead of showing it, so boxes can be counted
  // and compared.
  auto boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::InstallMessageBoxes(boxes);
  StrategyEvalObject s;
  s.HandStatistics(1, 2, 3, Extended{.Won = 4});
  // The invalid mode is stored and shows one box instead of raising.
  s.MaximumNumberOfCards(Mode::FiveCardEvaluation);
  EXPECT_EQ(s.MaximumNumberOfCards(), Mode::FiveCardEvaluation);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  const rt::MessageBoxRequest expected{"Lumarick", "StrategyEvaluation Arrays can only be 3-D or 4-D!",
                                       rt::MsgIcon::None, rt::MsgButtons::OKOnly};
  EXPECT_EQ(boxes->Shown()[0], expected);

  // Each working-table get or set in this mode shows its own box, which brings the count to 3.
  EXPECT_EQ(s.HandStatistics(1, 2, 3), Extended{});  // the get gives zeros
  s.HandStatistics(1, 2, 3, Extended{.Won = 9});      // the let changes nothing
  EXPECT_EQ(boxes->Shown().size(), 3u);
  // W keeps its last valid shape: still four indexes.
  EXPECT_EQ(s.Statistics3CardData(1, 2, 3, 4), WinLoseBreakPushStatistics{});
  // Nothing is tabulated in an invalid mode, but false entries still count.
  s.TabulateTHIS(Outcome::theHandWon, Hand({}), Hand({2, 3}));
  EXPECT_EQ(s.FalseEntryData().DealerCards, 1);

  // Back in mode 3 the earlier Won = 4 is intact, so the ignored set never reached the table. The
  // count of 3 shows that neither tabulating nor switching back showed a box.
  s.MaximumNumberOfCards(Mode::ThreeCardEvaluation);
  EXPECT_EQ(s.HandStatistics(1, 2, 3).Won, 4);
  EXPECT_EQ(boxes->Shown().size(), 3u);
}

TEST(StrategyEval, SavedCellsAnswerOnlyToTheirMode) {
  StrategyEvalObject s;
  // A new object starts in mode 3, with saved indexes 0 to 10 for the upcard and for each card.
  EXPECT_EQ(s.MaximumNumberOfCards(), Mode::ThreeCardEvaluation);
  EXPECT_EQ(s.Statistics3CardData(10, 10, 10, 10), WinLoseBreakPushStatistics{});
  std::vector<std::function<void()>> others = {
      [&] { s.Statistics2CardData(1, 2, 3); },
      [&] { s.Statistics4CardData(1, 2, 3, 4, 5); },
      [&] { s.Statistics5CardData(1, 2, 3, 4, 5, 6); },
      [&] { s.Statistics6CardData(1, 2, 3, 4, 5, 6, 7); },
      [&] { s.Statistics7CardData(1, 2, 3, 4, 5, 6, 7, 8); },
      [&] { s.Statistics8CardData(1, 2, 3, 4, 5, 6, 7, 8, 9); },
      [&] { s.Statistics3CardData(11, 0, 0, 0); },
      [&] { s.Statistics3CardData(0, 0, 0, -1); },
  };
  // Every other index count, and any index outside 0 to 10, raises 9.
  for (size_t i = 0; i < others.size(); ++i) EXPECT_EQ(ErrorOf(others[i]), 9) << i;

  // In mode 4 only the five-index form answers.
  s.MaximumNumberOfCards(Mode::FourCardEvaluation);
  EXPECT_EQ(s.Statistics4CardData(10, 10, 10, 10, 10), WinLoseBreakPushStatistics{});
  EXPECT_EQ(ErrorOf([&] { s.Statistics3CardData(1, 2, 3, 4); }), 9);
  EXPECT_EQ(ErrorOf([&] { s.Statistics2CardData(1, 2, 3); }), 9);
  EXPECT_EQ(ErrorOf([&] { s.Statistics4CardData(1, 2, 3, 4, 11); }), 9);
}

// ---- the keyed result collection ----------------------------------------------------------------

TEST(StrategyEvaluationResults, KeysAreTheThreeCardsInTwoDigits) {
  // Each card is zero-padded to two digits, so keys have a fixed width.
  EXPECT_EQ(StrategyEvaluationResults::KeyOf(5, 3, 10), "05 - 03 .vs. 10");
  EXPECT_EQ(StrategyEvaluationResults::KeyOf(0, 11, 1), "00 - 11 .vs. 01");
}

TEST(StrategyEvaluationResults, KeyedAndUnkeyedRecordsInOrder) {
  StrategyEvaluationResults r;
  EXPECT_EQ(r.DataCollectionSize(), 0);
  // HereIsAHandResultFor and HandResultData add a record under a key, and
  // AddToStrategyEvaluationResultsData adds one without a key. Item counts from 1 in insertion
  // order, and NewEnum walks the same order.
  r.HereIsAHandResultFor(5, 3, 10, Extended{.Won = 1});
  r.AddToStrategyEvaluationResultsData(Extended{.Won = 2});
  r.HandResultData(1, 1, 1, Extended{.Won = 3});
  EXPECT_EQ(r.DataCollectionSize(), 3);
  EXPECT_EQ(r.Item(2).Won, 2);
  std::vector<int32_t> order;
  for (const auto& e : r.NewEnum()) order.push_back(e.Won);
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));

  EXPECT_EQ(r.YourData(5, 3, 10).Won, 1);
  // Setting by key replaces the record in place, so it is still item 1.
  r.YourData(5, 3, 10, Extended{.Lost = 7});
  EXPECT_EQ(r.Item(1), (Extended{.Lost = 7}));

  // A key already used raises 457. (3, 5, 10) is a different key from (5, 3, 10), so it raises 5.
  // Failed calls leave the size at 3.
  EXPECT_EQ(ErrorOf([&] { r.HereIsAHandResultFor(5, 3, 10, Extended{}); }), 457);
  EXPECT_EQ(ErrorOf([&] { r.HandResultData(1, 1, 1, Extended{}); }), 457);
  EXPECT_EQ(ErrorOf([&] { r.YourData(3, 5, 10); }), 5);
  EXPECT_EQ(ErrorOf([&] { r.YourData(3, 5, 10, Extended{}); }), 5);
  EXPECT_EQ(ErrorOf([&] { r.Item(4); }), 9);
  EXPECT_EQ(ErrorOf([&] { r.Item(0); }), 9);
  EXPECT_EQ(r.DataCollectionSize(), 3);

  // Reset drops the records and their keys together.
  r.ResetTheDataCollection();
  EXPECT_EQ(r.DataCollectionSize(), 0);
  r.HereIsAHandResultFor(5, 3, 10, Extended{});  // the key is free again
}

TEST(StrategyEval, HandsOutANewEmptyResultCollectionByItsEvent) {
  StrategyEvalObject s;
  std::vector<std::shared_ptr<StrategyEvaluationResults>> got;
  // The handler sees each collection empty on arrival and adds to it. Each request hands out a
  // different collection, and the first keeps what was added to it.
  s.StrategyTableResults.Connect([&](std::shared_ptr<StrategyEvaluationResults> r) {
    EXPECT_EQ(r->DataCollectionSize(), 0);
    r->AddToStrategyEvaluationResultsData(Extended{});
    got.push_back(r);
  });
  s.GiveMeTheStrategyTableResults();
  s.GiveMeTheStrategyTableResults();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NE(got[0], got[1]);
  EXPECT_EQ(got[0]->DataCollectionSize(), 1);
}

TEST(StrategyEval, RawPairTableCanBeRemade) {
  StrategyEvalObject s;
  // Reset may be called repeatedly and leaves the hand count at 0. The count setter stores any
  // value, negatives included.
  s.ResetYourRawData();
  s.ResetYourRawData();
  EXPECT_EQ(s.TotalHandsProcessed(), 0);
  s.TotalHandsProcessed(-5);
  EXPECT_EQ(s.TotalHandsProcessed(), -5);
}

// ---- the save file ----------------------------------------------------------------------------

TEST(SaveFileRecords, CellIsEighteenPinnedBytesAndARecordItsCells) {
  // Nine int16 fields in declaration order, each two bytes with the low byte first, so −1 becomes
  // FF FF and 0x1234 becomes 34 12.
  const std::vector<uint8_t> cell = rt::Encode(WinLoseBreakPushStatistics{1, 2, 3, 4, 5, 6, 7, -1, 0x1234});
  EXPECT_EQ(cell, (std::vector<uint8_t>{1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 0xFF, 0xFF, 0x34, 0x12}));
  EXPECT_EQ(rt::Decode<WinLoseBreakPushStatistics>(cell), (WinLoseBreakPushStatistics{1, 2, 3, 4, 5, 6, 7, -1, 0x1234}));

  EXPECT_EQ(kStatisticsCellLength, 18);
  // 1331 cells × 18 bytes = 23958.
  EXPECT_EQ(kStatisticsRecordLength, 23958);
  StatisticsRecord rec{};
  rec[CellIndex(2, 5, 0)] = Counters(100);
  rec[CellIndex(10, 10, 10)] = Counters(-9);
  std::vector<uint8_t> bytes(kStatisticsRecordLength);
  rt::EncodeTo(bytes.data(), rec);
  // Cell 57 starts at byte 18 × 57. Its first byte is Won's low byte, 100, and byte 16 holds the
  // last field, 100 + 8 = 108.
  EXPECT_EQ(bytes[18 * 57], 100);
  EXPECT_EQ(bytes[18 * 57 + 16], 108);
  // 0xF7 is the low byte of −9 in two's complement.
  EXPECT_EQ(bytes[18 * 1330], 0xF7);  // -9
  EXPECT_EQ(rt::Decode<StatisticsRecord>(bytes), rec);
}

TEST_F(SaveFile, AFreshSaveIsTenZeroRecords) {
  StrategyEvalObject s;
  // A fresh object saves ten zero records, 10 × 23958 = 239580 bytes, and closes the reserved
  // channel afterwards.
  s.SaveYourData();
  const std::string bytes = folder_.ReadFile("DummyStats.Bjf");
  EXPECT_EQ(bytes.size(), 239580u);
  EXPECT_EQ(bytes, std::string(239580, '\0'));
  EXPECT_FALSE(rt::IsOpen(kStatisticsFileChannel));
}

TEST_F(SaveFile, ReadThenSaveGivesTheSameBytesAndTheCellsTheirPlaces) {
  const std::string file = PatternedFile();
  folder_.WriteFile("DummyStats.Bjf", file);
  StrategyEvalObject s;
  // Record u fills upcard u. Cells are sampled at low, middle and high values of each index.
  s.ReadYourData();
  EXPECT_FALSE(rt::IsOpen(kStatisticsFileChannel));
  for (int u : {1, 3, 10})
    for (int c1 : {0, 2, 10})
      for (int c2 : {0, 5, 10})
        for (int c3 : {0, 7, 10}) {
          const auto expected = Counters(static_cast<int16_t>((u * 1331 + CellIndex(c1, c2, c3)) % 30000 - 15000));
          EXPECT_EQ(s.Statistics3CardData(u, c1, c2, c3), expected) << u << c1 << c2 << c3;
        }
  // Upcard 0 is not in the file.
  EXPECT_EQ(s.Statistics3CardData(0, 2, 5, 0), WinLoseBreakPushStatistics{});

  // Saving under another name writes back exactly the bytes that were read.
  s.SaveFileName("copy.Bjf");
  s.SaveYourData();
  EXPECT_EQ(folder_.ReadFile("copy.Bjf"), file);
  // Upcard 3, cards (2, 5, 0) at record 3's offset plus its cell's.
  const size_t at = 2 * 23958 + 18 * 57;
  const auto c = Counters(static_cast<int16_t>((3 * 1331 + 57) % 30000 - 15000));
  // Won's two bytes are stored low byte first, then high byte.
  EXPECT_EQ(static_cast<uint8_t>(file[at]), static_cast<uint8_t>(c.Won & 0xFF));
  EXPECT_EQ(static_cast<uint8_t>(file[at + 1]), static_cast<uint8_t>((c.Won >> 8) & 0xFF));
}

TEST_F(SaveFile, TabulatingNeverChangesTheSavedTablesNorReadingTheWorkingTable) {
  folder_.WriteFile("DummyStats.Bjf", PatternedFile());
  StrategyEvalObject s;
  // This bump lands in the working table. ReadYourData leaves it in place, and the second bump
  // leaves the saved cell as it was read.
  s.TabulateTHIS(Outcome::theHandWon, Hand({3}), Hand({2, 5}));
  s.ReadYourData();
  EXPECT_EQ(s.HandStatistics(3, 2, 5), (Extended{.Won = 1, .NumberOfHands = 1}));
  const auto saved = s.Statistics3CardData(3, 2, 5, 0);
  s.TabulateTHIS(Outcome::theHandWon, Hand({3}), Hand({2, 5}));
  EXPECT_EQ(s.Statistics3CardData(3, 2, 5, 0), saved);
}

TEST_F(SaveFile, ChangingTheModeThereAndBackKeepsEveryValue) {
  folder_.WriteFile("DummyStats.Bjf", PatternedFile());
  StrategyEvalObject s;
  s.ReadYourData();
  const auto cell = s.Statistics3CardData(7, 1, 2, 3);
  // Switching to mode 4 carries each saved cell into the new table with the added last index 0.
  // All other cells start zeroed.
  s.MaximumNumberOfCards(Mode::FourCardEvaluation);
  EXPECT_EQ(s.Statistics4CardData(7, 1, 2, 3, 0), cell);  // the added index is 0
  EXPECT_EQ(s.Statistics4CardData(7, 1, 2, 3, 1), WinLoseBreakPushStatistics{});
  s.MaximumNumberOfCards(Mode::FourCardEvaluation);  // the same mode again changes nothing
  EXPECT_EQ(s.Statistics4CardData(7, 1, 2, 3, 0), cell);
  // Back in mode 3 every cell returns unchanged, so saving reproduces the file that was read.
  s.MaximumNumberOfCards(Mode::ThreeCardEvaluation);
  s.SaveFileName("back.Bjf");
  s.SaveYourData();
  EXPECT_EQ(folder_.ReadFile("back.Bjf"), folder_.ReadFile("DummyStats.Bjf"));
}

TEST_F(SaveFile, SaveAndReadNeedModeThreeAndOpenNothingOtherwise) {
  StrategyEvalObject s;
  s.MaximumNumberOfCards(Mode::FourCardEvaluation);
  // In mode 4, saving raises 9 before creating the file, and reading raises 9 before opening the
  // channel.
  EXPECT_EQ(ErrorOf([&] { s.SaveYourData(); }), 9);
  EXPECT_FALSE(rt::FileExists("DummyStats.Bjf"));
  folder_.WriteFile("DummyStats.Bjf", PatternedFile());
  EXPECT_EQ(ErrorOf([&] { s.ReadYourData(); }), 9);
  EXPECT_FALSE(rt::IsOpen(kStatisticsFileChannel));
  s.MaximumNumberOfCards(Mode::ThreeCardEvaluation);
  s.ReadYourData();
  // Reading works again once mode 3 is restored.
  EXPECT_NE(s.Statistics3CardData(1, 0, 0, 0), WinLoseBreakPushStatistics{});
}

TEST_F(SaveFile, AMissingFileRaises53AndIsNotMade) {
  StrategyEvalObject s;
  // A missing file raises 53 on read, is not created, and leaves the channel closed.
  EXPECT_EQ(ErrorOf([&] { s.ReadYourData(); }), 53);
  EXPECT_FALSE(rt::FileExists("DummyStats.Bjf"));
  EXPECT_FALSE(rt::IsOpen(kStatisticsFileChannel));
  // Saving into a folder that does not exist raises 76.
  s.SaveFileName("NoSuchFolder\\Stats.Bjf");
  EXPECT_EQ(ErrorOf([&] { s.SaveYourData(); }), 76);
}

TEST_F(SaveFile, AShortFileRaises62AndChangesNothing) {
  folder_.WriteFile("DummyStats.Bjf", PatternedFile());
  StrategyEvalObject s;
  s.ReadYourData();
  const EvaluationStatisticsData summary = s.EvaluationData();
  // Each size runs from empty up to one byte short of ten records, and each raises 62, so a file
  // must hold all ten records.
  for (size_t size : {size_t{0}, size_t{17}, size_t{23958}, size_t{239579}}) {
    SCOPED_TRACE(size);
    // Each short file keeps its size after the failed read, so reading never writes to it.
    folder_.WriteFile("short.Bjf", std::string(size, '\x11'));
    s.SaveFileName("short.Bjf");
    EXPECT_EQ(ErrorOf([&] { s.ReadYourData(); }), 62);
    EXPECT_FALSE(rt::IsOpen(kStatisticsFileChannel));
    EXPECT_EQ(folder_.ReadFile("short.Bjf").size(), size);
    // Neither W nor the record buffer took anything.
    s.SaveFileName("check.Bjf");
    s.SaveYourData();
    EXPECT_EQ(folder_.ReadFile("check.Bjf"), folder_.ReadFile("DummyStats.Bjf"));
    EXPECT_EQ(s.EvaluationData(), summary);
  }
}

TEST_F(SaveFile, ALongerFileGivesItsFirstTenRecords) {
  const std::string file = PatternedFile();
  // Bytes past the tenth record are ignored.
  folder_.WriteFile("DummyStats.Bjf", file + std::string(100, '\x7F'));
  StrategyEvalObject s;
  s.ReadYourData();
  s.SaveFileName("copy.Bjf");
  s.SaveYourData();
  EXPECT_EQ(folder_.ReadFile("copy.Bjf"), file);
}

TEST_F(SaveFile, ChannelIsReservedAgainstFreeNumbers) {
  StrategyEvalObject s;
  s.SaveYourData();
  // Across 200 opens, FreeFile never hands out kStatisticsFileChannel, so that number stays
  // reserved for the save file.
  for (int i = 0; i < 200; ++i) {
    const int16_t n = rt::FreeFile();
    EXPECT_NE(n, kStatisticsFileChannel);
    rt::Open("DummyStats.Bjf", n, rt::OpenMode::Binary, rt::OpenAccess::Read);
  }
  // Closing everything keeps these channels from carrying over into later tests.
  rt::CloseAll();
}

// ---- the summary of the record buffer --------------------------------------------------------

TEST_F(SaveFile, EvaluationDataSumsTheLastRecordByFirstCardAndTotal) {
  // Only record 10, the last one read, is summed, so the Won of 1000 in the other records must not
  // appear.
  folder_.WriteFile("DummyStats.Bjf", SaveFileBytes([](int u, StatisticsRecord& rec) {
                      if (u != 10) {
                        rec[CellIndex(1, 2, 0)].Won = 1000;  // not the last record read
                        return;
                      }
                      rec[CellIndex(1, 2, 0)] = {.Won = 1, .NumberOfHands = 1};
                      rec[CellIndex(1, 1, 1)] = {.Won = 2, .NumberOfHands = 2};
                      rec[CellIndex(1, 0, 2)] = {.Won = 4, .Lost = -1};
                      rec[CellIndex(1, 0, 1)].Won = 100;      // total 1: no row
                      rec[CellIndex(1, 0, 0)].Won = 100;      // total 0: no row
                      rec[CellIndex(0, 5, 5)].Won = 100;      // first card 0 is not summed
                      rec[CellIndex(10, 10, 10)].Pushed = 9;  // total 20
                    }));
  StrategyEvalObject s;
  s.ReadYourData();
  s.TotalHandsProcessed(42);
  const EvaluationStatisticsData e = s.EvaluationData();
  // Rows are (first card, second + third card). Cells (1, 2, 0), (1, 1, 1) and (1, 0, 2) all land
  // in Data(1, 2), giving Won 1 + 2 + 4 = 7 and NumberOfHands 1 + 2 = 3, with Lost −1 kept signed.
  EXPECT_EQ(e.Data(1, 2), (WinLoseBreakPushStatistics{.Won = 7, .Lost = -1, .NumberOfHands = 3}));
  EXPECT_EQ(e.Data(10, 20).Pushed, 9);
  EXPECT_EQ(e.Data(1, 3), WinLoseBreakPushStatistics{});
  // The hand count becomes the number of cells summed, replacing the 42 set before. Each first
  // card 1 to 10 has 121 pairs less the three whose total is below 2, so 10 × 118 = 1180.
  EXPECT_EQ(s.TotalHandsProcessed(), 10 * (121 - 3));
  EXPECT_EQ(s.EvaluationData(), e);  // built afresh each time
}

TEST_F(SaveFile, EvaluationDataOverflowRaises6AndKeepsTheHandCount) {
  folder_.WriteFile("DummyStats.Bjf", SaveFileBytes([](int, StatisticsRecord& rec) {
                      // Both cells fall in Data(3, 2) of the last record, and 30000 + 30000
                      // exceeds int16, so summing raises 6.
                      rec[CellIndex(3, 2, 0)].Lost = 30000;
                      rec[CellIndex(3, 1, 1)].Lost = 30000;
                    }));
  StrategyEvalObject s;
  s.ReadYourData();
  s.TotalHandsProcessed(42);
  EXPECT_EQ(ErrorOf([&] { s.EvaluationData(); }), 6);
  // The failed sum leaves the hand count as it was set.
  EXPECT_EQ(s.TotalHandsProcessed(), 42);
}

TEST(StrategyEval, EvaluationDataBeforeAnyFileIsAllZero) {
  StrategyEvalObject s;
  // Nothing was read, so every cell is zero, yet the hand count still becomes 1180 because it
  // counts cells, not their values.
  EXPECT_EQ(s.EvaluationData(), EvaluationStatisticsData{});
  EXPECT_EQ(s.TotalHandsProcessed(), 1180);
}
