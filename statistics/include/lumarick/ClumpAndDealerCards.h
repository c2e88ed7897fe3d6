#pragma once
// Three small counting objects: the card-clump table (rows of 13 32-bit cells, turned into
// whole percentages by a clump panel), the dealer's downcard each time insurance was
// offered, and the dealer's two-card hands by first and second card.
#include <array>
#include <cstdint>
#include <vector>

#include "harrowel/LongData.h"
#include "lumarick/Records.h"

namespace lumarick {

class ClumpRowObject {
 public:
  // Cells 1 to 13; another number raises 9.
  int32_t ClumpDataCell(int16_t CellNumber) const { return cells_.ActualCard(CellNumber); }
  void ClumpDataCell(int16_t CellNumber, int32_t v) { cells_.ActualCard(CellNumber) = v; }

 private:
  friend class ClumpDataObject;
  ClumpStatRow cells_;
};

class ClumpDataObject {
 public:
  // A row outside 1 to Rows or a cell outside 1 to 13 reads 0 and takes nothing.
  int32_t ClumpDataCell(int16_t RowNumber, int16_t CellNumber) const;
  void ClumpDataCell(int16_t RowNumber, int16_t CellNumber, int32_t v);
  // Each row's cells 1 to 10 become whole percentages of their sum (halves to even);
  // rows whose sum is not above 0 and cells 11 to 13 stay as they are.
  void PercentYourData();
  int16_t Rows() const { return rows_; }
  // Stores the count and replaces every row by that many empty ones. Below 1 the count is
  // stored, no row is left and 9 is raised.
  void Rows(int16_t v);

 private:
  int16_t rows_ = 0;
  std::vector<ClumpRowObject> list_;
};

class InsuranceCardStats {
 public:
  InsuranceDowncardData GiveMeYourData() const;
  // Counts one downcard 1 to 10 (else 9); a counter at the Long maximum raises 6.
  void TheDealersDowncardWasA(InsuranceDowncardPossibilities DowncardValue);

 private:
  std::array<harrowel::LongData, 10> counters_{};
};

class BlackjackCardStats {
 public:
  BlackjackDealerCardData GiveMeYourData() const;
  // Counts one pair in its order (an ace then a ten differs from a ten then an ace).
  void TheDealersCardsWere(BlackjackDealerCardPossibilities FirstCard, BlackjackDealerCardPossibilities SecondCard);

 private:
  std::array<harrowel::LongData, 100> counters_{};  // first card fastest
};

}  // namespace lumarick
