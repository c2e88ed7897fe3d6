/*
 * Keeps three sets of counters: a clump table of rows with 13 cells each, which can be turned into
 * per-row percentages, and two dealer-card counters. One dealer counter is kept per downcard value
 * 1 to 10, and one per ordered pair of the dealer's first two cards. A card value outside 1 to 10
 * raises SubscriptOutOfRange before any counter moves.
 */
#include "lumarick/ClumpAndDealerCards.h"

#include "rt/arith.h"
#include "rt/error.h"

namespace lumarick {

namespace {
constexpr int32_t kCells = 13;
constexpr int32_t kCountedCells = 10;

int32_t CardIndex(int32_t v) {
  if (v < 1 || v > 10) rt::Raise(rt::err::SubscriptOutOfRange);
  return v - 1;
}
}  // namespace

// ---- clump table --------------------------------------------------------------------------------

int32_t ClumpDataObject::ClumpDataCell(int16_t RowNumber, int16_t CellNumber) const {
  // A row or cell outside the table reads as 0 rather than raising; the let below likewise ignores
  // such a position.
  if (RowNumber < 1 || RowNumber > static_cast<int32_t>(list_.size()) || CellNumber < 1 || CellNumber > kCells) return 0;
  return list_[static_cast<size_t>(RowNumber - 1)].ClumpDataCell(CellNumber);
}

void ClumpDataObject::ClumpDataCell(int16_t RowNumber, int16_t CellNumber, int32_t v) {
  if (RowNumber < 1 || RowNumber > static_cast<int32_t>(list_.size()) || CellNumber < 1 || CellNumber > kCells) return;
  list_[static_cast<size_t>(RowNumber - 1)].ClumpDataCell(CellNumber, v);
}

void ClumpDataObject::Rows(int16_t v) {
  // rows_ is stored and the list cleared before the check, so a count below 1 leaves an empty
  // table behind the raised error.
  rows_ = v;
  list_.clear();
  if (v < 1) rt::Raise(rt::err::SubscriptOutOfRange);
  list_.resize(static_cast<size_t>(v));
}

void ClumpDataObject::PercentYourData() {
  for (ClumpRowObject& row : list_) {
    auto& cells = row.cells_.ActualCard.Data();  // cell c at c - 1
    int32_t sum = 0;
    for (int32_t c = 0; c < kCountedCells; ++c) sum = rt::Add32(sum, cells[static_cast<size_t>(c)]);
    // Only cells 1 to 10 are scaled; cells 11 to 13 keep their counts. A row of 1, 1, 2 becomes
    // 25, 25, 50, and a row whose ten cells sum to 0 or less is left as it is.
    if (sum <= 0) continue;
    for (int32_t c = 0; c < kCountedCells; ++c) {
      auto& cell = cells[static_cast<size_t>(c)];
      cell = rt::CLng(static_cast<double>(cell) / sum * 100);
    }
  }
}

// ---- dealer-card counters --------------------------------------------------------------------------

InsuranceDowncardData InsuranceCardStats::GiveMeYourData() const {
  InsuranceDowncardData d;
  for (int32_t v = 1; v <= 10; ++v) d.Downcard(v) = counters_[static_cast<size_t>(v - 1)].Value();
  return d;
}

void InsuranceCardStats::TheDealersDowncardWasA(InsuranceDowncardPossibilities DowncardValue) {
  counters_[static_cast<size_t>(CardIndex(static_cast<int32_t>(DowncardValue)))].Increment();
}

BlackjackDealerCardData BlackjackCardStats::GiveMeYourData() const {
  BlackjackDealerCardData d;
  for (int32_t first = 1; first <= 10; ++first)
    for (int32_t second = 1; second <= 10; ++second)
      d.DealerHand(first, second) = counters_[static_cast<size_t>((first - 1) + 10 * (second - 1))].Value();
  return d;
}

void BlackjackCardStats::TheDealersCardsWere(BlackjackDealerCardPossibilities FirstCard,
                                             BlackjackDealerCardPossibilities SecondCard) {
  const int32_t first = CardIndex(static_cast<int32_t>(FirstCard));
  const int32_t second = CardIndex(static_cast<int32_t>(SecondCard));
  // The first card varies fastest: first card 3 with second card 2 lands at index 2 + 10 * 1 = 12,
  // the same slot GiveMeYourData reads back for that pair.
  counters_[static_cast<size_t>(first + 10 * second)].Increment();
}

}  // namespace lumarick
