#include "lumarick/StrategyEvalObject.h"

#include <algorithm>
#include <utility>

#include "MiniMathRoutines.h"
#include "library.h"
#include "rt/arith.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/format.h"

namespace lumarick {

namespace {

constexpr const char* kShapeMessage = "StrategyEvaluation Arrays can only be 3-D or 4-D!";
constexpr int32_t kSide = 11;
constexpr int32_t kThreeCardCells = kSide * kSide * kSide * kSide;  // W with four indexes

void Put16(uint8_t* p, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  p[0] = static_cast<uint8_t>(u & 0xFF);
  p[1] = static_cast<uint8_t>(u >> 8);
}
int16_t Get16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))); }

void CheckCard(int32_t v, int32_t highest) {
  if (v < 0 || v > highest) [[unlikely]]
    rt::Raise(rt::err::SubscriptOutOfRange);
}

int32_t Power11(int32_t n) {
  int32_t p = 1;
  while (n-- > 0) p *= kSide;
  return p;
}

}  // namespace

// ---- save-file codec ----------------------------------------------------------------------

void EncodeStatisticsCell(const WinLoseBreakPushStatistics& c, std::span<uint8_t, kStatisticsCellLength> out) {
  uint8_t* p = out.data();
  Put16(p + 0, c.Won);
  Put16(p + 2, c.Lost);
  Put16(p + 4, c.Broke);
  Put16(p + 6, c.Pushed);
  Put16(p + 8, c.StandShorts);
  Put16(p + 10, c.BreakAheads);
  Put16(p + 12, c.NumberOfHands);
  Put16(p + 14, c.SurrenderedCorrectly);
  Put16(p + 16, c.SurrenderedInCorrectly);
}

WinLoseBreakPushStatistics DecodeStatisticsCell(std::span<const uint8_t, kStatisticsCellLength> in) {
  const uint8_t* p = in.data();
  return {Get16(p + 0), Get16(p + 2),  Get16(p + 4),  Get16(p + 6), Get16(p + 8),
          Get16(p + 10), Get16(p + 12), Get16(p + 14), Get16(p + 16)};
}

void EncodeStatisticsRecord(const StatisticsRecord& record, std::span<uint8_t, kStatisticsRecordLength> out) {
  for (size_t i = 0; i < record.size(); ++i)
    EncodeStatisticsCell(record[i], out.subspan(i * kStatisticsCellLength).first<kStatisticsCellLength>());
}

void DecodeStatisticsRecord(std::span<const uint8_t, kStatisticsRecordLength> in, StatisticsRecord& record) {
  for (size_t i = 0; i < record.size(); ++i)
    record[i] = DecodeStatisticsCell(in.subspan(i * kStatisticsCellLength).first<kStatisticsCellLength>());
}

// ---- StrategyEvaluationResults ----------------------------------------------------------------

std::string StrategyEvaluationResults::KeyOf(int16_t Card1, int16_t Card2, int16_t EvaluationCard) {
  return rt::Format(Card1, "00") + " - " + rt::Format(Card2, "00") + " .vs. " + rt::Format(EvaluationCard, "00");
}

int16_t StrategyEvaluationResults::DataCollectionSize() const { return rt::CheckInt16(data_.Count()); }

void StrategyEvaluationResults::HereIsAHandResultFor(int16_t Card1, int16_t Card2, int16_t EvaluationCard,
                                                     const ExtendedWinLoseBreakPushStatistics& theHandResultData) {
  data_.Add(theHandResultData, KeyOf(Card1, Card2, EvaluationCard));
}

const ExtendedWinLoseBreakPushStatistics& StrategyEvaluationResults::YourData(int16_t Card1, int16_t Card2,
                                                                              int16_t EvaluationCard) const {
  return data_.Item(KeyOf(Card1, Card2, EvaluationCard));
}

void StrategyEvaluationResults::YourData(int16_t Card1, int16_t Card2, int16_t EvaluationCard,
                                         const ExtendedWinLoseBreakPushStatistics& value) {
  data_.Item(KeyOf(Card1, Card2, EvaluationCard)) = value;
}

// ---- StrategyEvalObject -------------------------------------------------------------------------

StrategyEvalObject::StrategyEvalObject()
    : working_(static_cast<size_t>(kWorkingSide * kWorkingSide * kWorkingSide * kWorkingSide)),
      saved_(static_cast<size_t>(kThreeCardCells)),
      results_(std::make_shared<StrategyEvaluationResults>()) {}

StrategyEvalObject::~StrategyEvalObject() = default;

StrategyEvalObject::Cell& StrategyEvalObject::WorkingCell(int32_t u, int32_t p1, int32_t p2, int32_t p3) {
  return const_cast<Cell&>(std::as_const(*this).WorkingCell(u, p1, p2, p3));
}

const StrategyEvalObject::Cell& StrategyEvalObject::WorkingCell(int32_t u, int32_t p1, int32_t p2, int32_t p3) const {
  CheckCard(u, kWorkingSide - 1);
  CheckCard(p1, kWorkingSide - 1);
  CheckCard(p2, kWorkingSide - 1);
  CheckCard(p3, kWorkingSide - 1);
  return working_[static_cast<size_t>(((u * kWorkingSide + p1) * kWorkingSide + p2) * kWorkingSide + p3)];
}

// W is laid out with the upcard slowest and the player cards first-fastest, so the cells
// of one upcard in mode 3 are exactly one save-file record.
const StrategyEvalObject::SavedCell& StrategyEvalObject::Saved(std::initializer_list<int32_t> idx) const {
  if (static_cast<int32_t>(idx.size()) != savedIndexes_) rt::Raise(rt::err::SubscriptOutOfRange);
  const int32_t* i = idx.begin();
  for (int32_t v : idx) CheckCard(v, kSide - 1);
  int32_t offset = 0;
  for (int32_t k = savedIndexes_ - 1; k >= 1; --k) offset = offset * kSide + i[k];
  offset += i[0] * Power11(savedIndexes_ - 1);
  return saved_[static_cast<size_t>(offset)];
}

bool StrategyEvalObject::ShapeIsValid() const {
  return maximumNumberOfCards_ == EvaluationArrayPossibilities::ThreeCardEvaluation ||
         maximumNumberOfCards_ == EvaluationArrayPossibilities::FourCardEvaluation;
}

void StrategyEvalObject::ReshapeSaved(int32_t indexes) {
  if (indexes == savedIndexes_) return;
  // A cell keeps its leading indexes; the index that is added is 0, and the cells with a
  // fourth card other than 0 go when it is taken away. 3 -> 4 -> 3 keeps every value.
  const int32_t slice = kSide * kSide * kSide;  // (card 1, card 2, card 3)
  const int32_t oldStride = Power11(savedIndexes_ - 1);
  const int32_t newStride = Power11(indexes - 1);
  std::vector<SavedCell> reshaped(static_cast<size_t>(kSide * newStride));
  for (int32_t u = 0; u < kSide; ++u)
    std::copy_n(saved_.begin() + u * oldStride, slice, reshaped.begin() + u * newStride);
  saved_ = std::move(reshaped);
  savedIndexes_ = indexes;
}

void StrategyEvalObject::NeedFourIndexes() const {
  if (savedIndexes_ != 4) rt::Raise(rt::err::SubscriptOutOfRange);
}

void StrategyEvalObject::DiddleOutcomeData(ExtendedWinLoseBreakPushStatistics& OutcomeData,
                                           HandOutcomePossibilities thisOutcome) const {
  using MiniMathRoutines::IncrementLong;
  switch (thisOutcome) {
    case HandOutcomePossibilities::theHandWon:
      IncrementLong(OutcomeData.Won);
      IncrementLong(OutcomeData.NumberOfHands);
      break;
    case HandOutcomePossibilities::theHandLost:
      IncrementLong(OutcomeData.Lost);
      IncrementLong(OutcomeData.NumberOfHands);
      break;
    case HandOutcomePossibilities::theHandPushed:
      IncrementLong(OutcomeData.Pushed);
      IncrementLong(OutcomeData.NumberOfHands);
      break;
    case HandOutcomePossibilities::TheHandBroke:
      IncrementLong(OutcomeData.Broke);
      IncrementLong(OutcomeData.NumberOfHands);
      break;
    case HandOutcomePossibilities::theHandBrokeAhead: IncrementLong(OutcomeData.BreakAheads); break;
    case HandOutcomePossibilities::theHandStoodShort: IncrementLong(OutcomeData.StandShorts); break;
    case HandOutcomePossibilities::theHandSurrenderedCorrectly: IncrementLong(OutcomeData.SurrenderedCorrectly); break;
    case HandOutcomePossibilities::theHandSurrenderedInCorrectly:
      IncrementLong(OutcomeData.SurrenderedInCorrectly);
      break;
    default: IncrementLong(OutcomeData.NumberOfHands); break;
  }
}

EvaluationStatisticsData StrategyEvalObject::EvaluationData() {
  EvaluationStatisticsData summary;
  int32_t cells = 0;
  for (int32_t i = 1; i <= 10; ++i)
    for (int32_t j = 0; j <= 10; ++j)
      for (int32_t k = 0; k <= 10; ++k) {
        if (j + k < 2) continue;  // a total below 2 has no row
        const SavedCell& from = recordBuffer_[static_cast<size_t>(i + kSide * j + kSide * kSide * k)];
        SavedCell& to = summary.Data(i, j + k);
        to.Won = rt::Add16(to.Won, from.Won);
        to.Lost = rt::Add16(to.Lost, from.Lost);
        to.Broke = rt::Add16(to.Broke, from.Broke);
        to.Pushed = rt::Add16(to.Pushed, from.Pushed);
        to.StandShorts = rt::Add16(to.StandShorts, from.StandShorts);
        to.BreakAheads = rt::Add16(to.BreakAheads, from.BreakAheads);
        to.NumberOfHands = rt::Add16(to.NumberOfHands, from.NumberOfHands);
        to.SurrenderedCorrectly = rt::Add16(to.SurrenderedCorrectly, from.SurrenderedCorrectly);
        to.SurrenderedInCorrectly = rt::Add16(to.SurrenderedInCorrectly, from.SurrenderedInCorrectly);
        ++cells;
      }
  evaluationData_ = summary;
  totalHandsProcessed_.Value(cells);
  return summary;
}

FalseCardEntries StrategyEvalObject::FalseEntryData() const {
  return {noDealerCard_.Value(), tooFewPlayerCards_.Value()};
}

void StrategyEvalObject::GiveMeTheStrategyTableResults() {
  results_ = std::make_shared<StrategyEvaluationResults>();
  StrategyTableResults.Raise(results_);
}

ExtendedWinLoseBreakPushStatistics StrategyEvalObject::HandStatistics(int16_t DealerUpcard, int16_t Card1,
                                                                      int16_t Card2) const {
  if (!ShapeIsValid()) {
    detail::ShowOKBox(kShapeMessage);
    return {};
  }
  return WorkingCell(DealerUpcard, Card1, Card2, 0);
}

void StrategyEvalObject::HandStatistics(int16_t DealerUpcard, int16_t Card1, int16_t Card2,
                                        const ExtendedWinLoseBreakPushStatistics& value) {
  if (!ShapeIsValid()) {
    detail::ShowOKBox(kShapeMessage);
    return;
  }
  WorkingCell(DealerUpcard, Card1, Card2, 0) = value;
}

void StrategyEvalObject::MaximumNumberOfCards(EvaluationArrayPossibilities v) {
  maximumNumberOfCards_ = v;
  if (v == EvaluationArrayPossibilities::ThreeCardEvaluation) ReshapeSaved(4);
  else if (v == EvaluationArrayPossibilities::FourCardEvaluation) ReshapeSaved(5);
  else detail::ShowOKBox(kShapeMessage);
}

int16_t StrategyEvalObject::NumberOfCardsInThisHand(const aBJHandSummary& thisHand) const {
  return static_cast<int16_t>(std::count_if(thisHand.CardValue.Data().begin(), thisHand.CardValue.Data().end(),
                                            [](int16_t v) { return v != 0; }));
}

void StrategyEvalObject::ReadYourData() {
  NeedFourIndexes();
  detail::ReserveFixedChannels();
  // Read into a temporary first: a file that cannot give all ten records changes nothing.
  std::vector<StatisticsRecord> records(kStatisticsRecordCount);
  {
    rt::ScopedChannel file(saveFileName_, kStatisticsFileChannel, rt::OpenMode::Random, rt::OpenAccess::Read,
                           kStatisticsRecordLength);
    if (rt::Lof(file) < int64_t{kStatisticsRecordLength} * kStatisticsRecordCount)
      rt::Raise(rt::err::InputPastEndOfFile);
    std::vector<uint8_t> bytes(kStatisticsRecordLength);
    for (int32_t r = 1; r <= kStatisticsRecordCount; ++r) {
      rt::GetExact(file, bytes, r);
      DecodeStatisticsRecord(std::span<const uint8_t, kStatisticsRecordLength>(bytes.data(), bytes.size()),
                             records[static_cast<size_t>(r - 1)]);
    }
  }
  for (int32_t r = 1; r <= kStatisticsRecordCount; ++r) {
    const StatisticsRecord& rec = records[static_cast<size_t>(r - 1)];
    std::copy(rec.begin(), rec.end(), saved_.begin() + r * kStatisticsRecordCells);
  }
  recordBuffer_ = records.back();
}

void StrategyEvalObject::ResetYourRawData() {
  rawPairs_ = std::make_unique<BoundedArray<PlayerHandEvaulation, Dim<0, 11>, Dim<0, 11>>>();
}

void StrategyEvalObject::SaveYourData() {
  NeedFourIndexes();
  detail::ReserveFixedChannels();
  rt::ScopedChannel file(saveFileName_, kStatisticsFileChannel, rt::OpenMode::Random, rt::OpenAccess::ReadWrite,
                         kStatisticsRecordLength);
  std::vector<uint8_t> bytes(kStatisticsRecordLength);
  for (int32_t r = 1; r <= kStatisticsRecordCount; ++r) {
    auto first = saved_.begin() + r * kStatisticsRecordCells;
    std::copy(first, first + kStatisticsRecordCells, recordBuffer_.begin());
    EncodeStatisticsRecord(recordBuffer_, std::span<uint8_t, kStatisticsRecordLength>(bytes.data(), bytes.size()));
    rt::Put(file, bytes, r);
  }
}

WinLoseBreakPushStatistics StrategyEvalObject::Statistics2CardData(int16_t u, int16_t c1, int16_t c2) const {
  return Saved({u, c1, c2});
}
WinLoseBreakPushStatistics StrategyEvalObject::Statistics3CardData(int16_t u, int16_t c1, int16_t c2,
                                                                   int16_t c3) const {
  return Saved({u, c1, c2, c3});
}
WinLoseBreakPushStatistics StrategyEvalObject::Statistics4CardData(int16_t u, int16_t c1, int16_t c2, int16_t c3,
                                                                   int16_t c4) const {
  return Saved({u, c1, c2, c3, c4});
}
WinLoseBreakPushStatistics StrategyEvalObject::Statistics5CardData(int16_t u, int16_t c1, int16_t c2, int16_t c3,
                                                                   int16_t c4, int16_t c5) const {
  return Saved({u, c1, c2, c3, c4, c5});
}
WinLoseBreakPushStatistics StrategyEvalObject::Statistics6CardData(int16_t u, int16_t c1, int16_t c2, int16_t c3,
                                                                   int16_t c4, int16_t c5, int16_t c6) const {
  return Saved({u, c1, c2, c3, c4, c5, c6});
}
WinLoseBreakPushStatistics StrategyEvalObject::Statistics7CardData(int16_t u, int16_t c1, int16_t c2, int16_t c3,
                                                                   int16_t c4, int16_t c5, int16_t c6,
                                                                   int16_t c7) const {
  return Saved({u, c1, c2, c3, c4, c5, c6, c7});
}
WinLoseBreakPushStatistics StrategyEvalObject::Statistics8CardData(int16_t u, int16_t c1, int16_t c2, int16_t c3,
                                                                   int16_t c4, int16_t c5, int16_t c6, int16_t c7,
                                                                   int16_t c8) const {
  return Saved({u, c1, c2, c3, c4, c5, c6, c7, c8});
}

void StrategyEvalObject::TabulateTHIS(HandOutcomePossibilities thisOutcome, const aBJHandSummary& CardAcrossTheTop,
                                      const aBJHandSummary& CardsDownTheSide) {
  const int16_t dealerCards = NumberOfCardsInThisHand(CardAcrossTheTop);
  const int16_t playerCards = NumberOfCardsInThisHand(CardsDownTheSide);
  dealerHandSize_.Value(dealerCards);
  playerHandSize_.Value(playerCards);
  if (dealerCards == 0) noDealerCard_.Increment();  // still tabulated, under upcard 0
  if (playerCards < 2) {
    tooFewPlayerCards_.Increment();
    return;
  }
  if (maximumNumberOfCards_ != EvaluationArrayPossibilities::ThreeCardEvaluation) return;
  const int16_t u = CardAcrossTheTop.CardValue(1);
  const int16_t p1 = CardsDownTheSide.CardValue(1);
  const int16_t p2 = CardsDownTheSide.CardValue(2);
  const int16_t p3 = CardsDownTheSide.CardValue(3);
  DiddleOutcomeData(WorkingCell(u, p1, p2, 0), thisOutcome);
  if (p3 != 0) DiddleOutcomeData(WorkingCell(u, p1, p2, p3), thisOutcome);
}

}  // namespace lumarick
