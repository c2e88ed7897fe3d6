#pragma once
// The hand-outcome accumulator. Finished hands are counted by dealer upcard and the
// player's first cards into a working table of 32-bit counters; beside it the object keeps
// the saved strategy tables W (16-bit cells) that go to and come from the statistics save
// file, DummyStats.Bjf by default. The two are independent: tabulating never changes W,
// and reading the file never changes the working table.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "harrowel/IntegerData.h"
#include "harrowel/LongData.h"
#include "lumarick/Records.h"
#include "rt/collection.h"
#include "rt/event.h"

namespace lumarick {

// ---- the save file: 10 records, one per dealer upcard 1 to 10, no header or trailer ----

inline constexpr int32_t kStatisticsCellLength = 18;        // nine 16-bit counters
inline constexpr int32_t kStatisticsRecordCells = 11 * 11 * 11;  // (card 1, card 2, card 3)
inline constexpr int32_t kStatisticsRecordLength = kStatisticsCellLength * kStatisticsRecordCells;  // 23,958
inline constexpr int32_t kStatisticsRecordCount = 10;
inline constexpr int16_t kStatisticsFileChannel = 131;

// One record: cell (c1, c2, c3) at index c1 + 11 c2 + 121 c3, each card 0 to 10.
using StatisticsRecord = std::array<WinLoseBreakPushStatistics, kStatisticsRecordCells>;

static_assert(rt::RecordSize<WinLoseBreakPushStatistics> == kStatisticsCellLength);
static_assert(rt::RecordSize<StatisticsRecord> == kStatisticsRecordLength);

// ---- the keyed result collection handed out by StrategyTableResults ---------------------

class StrategyEvaluationResults {
 public:
  // The key of three cards: "05 - 03 .vs. 10" for cards 5 and 3 against 10.
  static std::string KeyOf(int16_t Card1, int16_t Card2, int16_t EvaluationCard);

  void AddToStrategyEvaluationResultsData(const ExtendedWinLoseBreakPushStatistics& HandResult) {
    data_.Add(HandResult);
  }
  int16_t DataCollectionSize() const;
  // Adds the record under the cards' key; a key already present raises 457.
  void HandResultData(int16_t Card1, int16_t Card2, int16_t EvaluationCard,
                      const ExtendedWinLoseBreakPushStatistics& theHandResultData) {
    HereIsAHandResultFor(Card1, Card2, EvaluationCard, theHandResultData);
  }
  void HereIsAHandResultFor(int16_t Card1, int16_t Card2, int16_t EvaluationCard,
                            const ExtendedWinLoseBreakPushStatistics& theHandResultData);
  // The record at a 1-based position (9 outside).
  const ExtendedWinLoseBreakPushStatistics& Item(int16_t ResultIndex) const { return data_.Item(ResultIndex); }
  // The records in insertion order.
  const std::vector<ExtendedWinLoseBreakPushStatistics>& NewEnum() const { return data_.Items(); }
  void ResetTheDataCollection() { data_.Clear(); }
  // The record under the cards' key; a missing key raises 5 (the let too).
  const ExtendedWinLoseBreakPushStatistics& YourData(int16_t Card1, int16_t Card2, int16_t EvaluationCard) const;
  void YourData(int16_t Card1, int16_t Card2, int16_t EvaluationCard, const ExtendedWinLoseBreakPushStatistics& value);

 private:
  rt::Collection<ExtendedWinLoseBreakPushStatistics> data_;
};

// ---- the accumulator ----------------------------------------------------------------------

class StrategyEvalObject {
 public:
  StrategyEvalObject();
  ~StrategyEvalObject();

  // Bumps the counters of the cell by the outcome; counters stop at 2,147,483,647.
  void DiddleOutcomeData(ExtendedWinLoseBreakPushStatistics& OutcomeData, HandOutcomePossibilities thisOutcome) const;
  // The cells of the last record read or written, summed by first card and two-card
  // total; cells whose second and third cards total below 2 have no row and are skipped.
  // TotalHandsProcessed becomes the number of cells added once the call completes.
  EvaluationStatisticsData EvaluationData();
  FalseCardEntries FalseEntryData() const;
  // Makes a new, empty result collection the current one and raises StrategyTableResults.
  void GiveMeTheStrategyTableResults();
  // The working-table cell (upcard, card 1, card 2, no third card). With a mode other
  // than 3 or 4 the box is shown instead: the get gives zeros, the let changes nothing.
  ExtendedWinLoseBreakPushStatistics HandStatistics(int16_t DealerUpcard, int16_t Card1, int16_t Card2) const;
  void HandStatistics(int16_t DealerUpcard, int16_t Card1, int16_t Card2,
                      const ExtendedWinLoseBreakPushStatistics& value);
  EvaluationArrayPossibilities MaximumNumberOfCards() const { return maximumNumberOfCards_; }
  // Stores the value; 3 or 4 reshapes W (a cell keeps its leading indexes, the added
  // index is 0), any other value only shows the box.
  void MaximumNumberOfCards(EvaluationArrayPossibilities v);
  // The non-zero entries among the hand's eight cards.
  int16_t NumberOfCardsInThisHand(const aBJHandSummary& thisHand) const;
  // Reads the ten upcard records into W. Needs W in mode 3 (9 before anything opens); a
  // missing file raises 53 and creates nothing; a file too short for ten records raises
  // 62 and leaves W as it was.
  void ReadYourData();
  void ResetYourRawData();
  void SaveFileName(const std::string& v) { saveFileName_ = v; }
  // Writes W's upcards 1 to 10 as the file's ten records. Needs W in mode 3 (9 before
  // anything opens).
  void SaveYourData();
  // Saved-table cells: the member with N player cards needs W to have N + 1 indexes, so
  // only Statistics3CardData works in mode 3 and Statistics4CardData in mode 4; other
  // calls and indexes outside 0 to 10 raise 9.
  WinLoseBreakPushStatistics Statistics2CardData(int16_t DealerUpcard, int16_t PlayerCard1, int16_t PlayerCard2) const;
  WinLoseBreakPushStatistics Statistics3CardData(int16_t DealerUpcard, int16_t PlayerCard1, int16_t PlayerCard2,
                                                 int16_t PlayerCard3) const;
  WinLoseBreakPushStatistics Statistics4CardData(int16_t DealerUpcard, int16_t PlayerCard1, int16_t PlayerCard2,
                                                 int16_t PlayerCard3, int16_t PlayerCard4) const;
  WinLoseBreakPushStatistics Statistics5CardData(int16_t DealerUpcard, int16_t PlayerCard1, int16_t PlayerCard2,
                                                 int16_t PlayerCard3, int16_t PlayerCard4, int16_t PlayerCard5) const;
  WinLoseBreakPushStatistics Statistics6CardData(int16_t DealerUpcard, int16_t PlayerCard1, int16_t PlayerCard2,
                                                 int16_t PlayerCard3, int16_t PlayerCard4, int16_t PlayerCard5,
                                                 int16_t PlayerCard6) const;
  WinLoseBreakPushStatistics Statistics7CardData(int16_t DealerUpcard, int16_t PlayerCard1, int16_t PlayerCard2,
                                                 int16_t PlayerCard3, int16_t PlayerCard4, int16_t PlayerCard5,
                                                 int16_t PlayerCard6, int16_t PlayerCard7) const;
  WinLoseBreakPushStatistics Statistics8CardData(int16_t DealerUpcard, int16_t PlayerCard1, int16_t PlayerCard2,
                                                 int16_t PlayerCard3, int16_t PlayerCard4, int16_t PlayerCard5,
                                                 int16_t PlayerCard6, int16_t PlayerCard7, int16_t PlayerCard8) const;
  // Counts one finished hand: the dealer's hand across the top (its first card is the
  // upcard), the player's down the side.
  void TabulateTHIS(HandOutcomePossibilities thisOutcome, const aBJHandSummary& CardAcrossTheTop,
                    const aBJHandSummary& CardsDownTheSide);
  int32_t TotalHandsProcessed() const { return totalHandsProcessed_.Value(); }
  void TotalHandsProcessed(int32_t v) { totalHandsProcessed_.Value(v); }

  rt::Event<std::shared_ptr<StrategyEvaluationResults>> StrategyTableResults;  // (StrategyEvaluationResultData)

 private:
  using Cell = ExtendedWinLoseBreakPushStatistics;
  using SavedCell = WinLoseBreakPushStatistics;
  static constexpr int32_t kWorkingSide = 12;  // indexes 0 to 11
  static constexpr int32_t kSavedSide = 11;    // indexes 0 to 10

  Cell& WorkingCell(int32_t u, int32_t p1, int32_t p2, int32_t p3);
  const Cell& WorkingCell(int32_t u, int32_t p1, int32_t p2, int32_t p3) const;
  // W's cell; the number of indexes must be W's (9 otherwise), each 0 to 10.
  const SavedCell& Saved(std::initializer_list<int32_t> idx) const;
  bool ShapeIsValid() const;
  void ReshapeSaved(int32_t indexes);
  void NeedFourIndexes() const;

  std::vector<Cell> working_;            // 12^4 cells, fixed for the object's life
  std::vector<SavedCell> saved_;         // W: 11^indexes cells, first index slowest
  int32_t savedIndexes_ = 4;
  StatisticsRecord recordBuffer_{};      // the record last read or written
  EvaluationStatisticsData evaluationData_;
  EvaluationArrayPossibilities maximumNumberOfCards_ = EvaluationArrayPossibilities::ThreeCardEvaluation;
  std::string saveFileName_ = "DummyStats.Bjf";
  harrowel::IntegerData dealerHandSize_;  // card counts of the hands last tabulated
  harrowel::IntegerData playerHandSize_;
  harrowel::IntegerData noDealerCard_;
  harrowel::IntegerData tooFewPlayerCards_;
  harrowel::LongData totalHandsProcessed_;
  std::unique_ptr<BoundedArray<PlayerHandEvaulation, Dim<0, 11>, Dim<0, 11>>> rawPairs_;
  std::shared_ptr<StrategyEvaluationResults> results_;
};

}  // namespace lumarick
