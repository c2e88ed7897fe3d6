#include "lumarick/StrategyEvalObject.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "MiniMathRoutines.h"
#include "library.h"
#include "rt/arith.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/safesave.h"
#include "rt/state.h"

namespace lumarick {

namespace {

constexpr const char* kShapeMessage = "StrategyEvaluation Arrays can only be 3-D or 4-D!";
constexpr int32_t kSide = 11;
constexpr int32_t kThreeCardCells = kSide * kSide * kSide * kSide;  // W with four indexes


using Outcome = HandOutcomePossibilities;
constexpr int32_t kWorking = 12;  // working-table indexes 0 to 11

inline void Bump(int32_t& v) { MiniMathRoutines::IncrementLong(v); }

// The bytes of the last save file read or written, kept between reads and saves: the next
// one neither asks the system for the memory again nor clears it first. Nothing runs
// between filling them and taking the records from them, or handing them to the save.
struct KeptFileBuffer {
  std::vector<uint8_t> bytes;
};

inline void Diddle(ExtendedWinLoseBreakPushStatistics& c, Outcome o) {
  switch (o) {
    case Outcome::theHandWon: Bump(c.Won), Bump(c.NumberOfHands); break;
    case Outcome::theHandLost: Bump(c.Lost), Bump(c.NumberOfHands); break;
    case Outcome::theHandPushed: Bump(c.Pushed), Bump(c.NumberOfHands); break;
    case Outcome::TheHandBroke: Bump(c.Broke), Bump(c.NumberOfHands); break;
    case Outcome::theHandBrokeAhead: Bump(c.BreakAheads); break;
    case Outcome::theHandStoodShort: Bump(c.StandShorts); break;
    case Outcome::theHandSurrenderedCorrectly: Bump(c.SurrenderedCorrectly); break;
    case Outcome::theHandSurrenderedInCorrectly: Bump(c.SurrenderedInCorrectly); break;
    default: Bump(c.NumberOfHands); break;
  }
}

// The non-zero entries among the eight cards of each of two hands. With SSE2 the two
// hands are compared with zero side by side and the zero flags of each summed at once;
// elsewhere four 16-bit lanes at a time: a lane's top bit is set when any of its bits
// is, and one multiplication adds the four flags.
inline std::pair<int16_t, int16_t> CountCards(const aBJHandSummary& a, const aBJHandSummary& b) {
  static_assert(sizeof(a.CardValue.Data()) == 16);
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i za = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a.CardValue.Data().data())), zero);
  const __m128i zb = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b.CardValue.Data().data())), zero);
  // One byte a card, 1 where it is 0: a's eight in the low half, b's in the high.
  const __m128i sums = _mm_sad_epu8(_mm_sub_epi8(zero, _mm_packs_epi16(za, zb)), zero);
  return {static_cast<int16_t>(8 - _mm_cvtsi128_si32(sums)), static_cast<int16_t>(8 - _mm_extract_epi16(sums, 4))};
#else
  const auto count = [](const aBJHandSummary& hand) {
    uint64_t lanes[2];
    std::memcpy(lanes, hand.CardValue.Data().data(), sizeof lanes);
    constexpr uint64_t kLow = 0x7FFF7FFF7FFF7FFFull;
    constexpr uint64_t kOnes = 0x0001000100010001ull;
    uint64_t n = 0;
    for (uint64_t x : lanes) n += (((((x & kLow) + kLow) | x) & ~kLow) >> 15) * kOnes >> 48;
    return static_cast<int16_t>(n);
  };
  return {count(a), count(b)};
#endif
}

// The working-table cell of (upcard, card 1, card 2, card 3); an index outside 0 to 11
// raises 9.
inline size_t WorkingIndex(int32_t u, int32_t p1, int32_t p2, int32_t p3) {
  if (static_cast<uint32_t>(u) >= kWorking || static_cast<uint32_t>(p1) >= kWorking ||
      static_cast<uint32_t>(p2) >= kWorking || static_cast<uint32_t>(p3) >= kWorking) [[unlikely]]
    rt::Raise(rt::err::SubscriptOutOfRange);
  return static_cast<size_t>(((u * kWorking + p1) * kWorking + p2) * kWorking + p3);
}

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
  return working_[WorkingIndex(u, p1, p2, p3)];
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
  Diddle(OutcomeData, thisOutcome);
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
  return CountCards(thisHand, thisHand).first;
}

void StrategyEvalObject::ReadYourData() {
  NeedFourIndexes();
  detail::ReserveFixedChannels();
  // All ten records are read before anything is taken: a file that cannot give them all
  // changes nothing.
  constexpr size_t kRecord = kStatisticsRecordLength;
  std::vector<uint8_t>& bytes = rt::ProcessState<KeptFileBuffer>().bytes;
  bytes.resize(kRecord * kStatisticsRecordCount);
  {
    // Records 1 to 10 lie back to back from the start: one read.
    rt::ScopedChannel file(saveFileName_, kStatisticsFileChannel, rt::OpenMode::Binary, rt::OpenAccess::Read);
    rt::GetExact(file, bytes, 1);
  }
  rt::DecodeArray(bytes, std::span<SavedCell>(saved_.data() + kStatisticsRecordCells,  // upcards 1 to 10
                                               size_t{kStatisticsRecordCells} * kStatisticsRecordCount));
  rt::DecodeArray(std::span<const uint8_t>(bytes).subspan((kStatisticsRecordCount - 1) * kRecord),
                  std::span<SavedCell>(recordBuffer_));
}

void StrategyEvalObject::ResetYourRawData() {
  rawPairs_ = std::make_unique<BoundedArray<PlayerHandEvaulation, Dim<0, 11>, Dim<0, 11>>>();
}

void StrategyEvalObject::SaveYourData() {
  NeedFourIndexes();
  detail::ReserveFixedChannels();
  // The records replace the file's own only once all of them are on the disk; what lies
  // beyond them in the file is kept. All ten go out in one transfer.
  constexpr size_t kRecord = kStatisticsRecordLength;
  std::vector<uint8_t>& bytes = rt::ProcessState<KeptFileBuffer>().bytes;
  bytes.resize(kRecord * kStatisticsRecordCount);
  rt::EncodeArrayTo(bytes.data(), std::span<const SavedCell>(saved_.data() + kStatisticsRecordCells,
                                                             size_t{kStatisticsRecordCells} * kStatisticsRecordCount));
  rt::UpdateFileStartSafely(saveFileName_, kStatisticsFileChannel, bytes);
  // The record buffer holds the last record written.
  const SavedCell* last = saved_.data() + kStatisticsRecordCount * kStatisticsRecordCells;
  std::copy(last, last + kStatisticsRecordCells, recordBuffer_.begin());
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
  const auto [dealerCards, playerCards] = CountCards(CardAcrossTheTop, CardsDownTheSide);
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
  Diddle(working_[WorkingIndex(u, p1, p2, 0)], thisOutcome);
  if (p3 != 0) Diddle(working_[WorkingIndex(u, p1, p2, p3)], thisOutcome);
}

}  // namespace lumarick
