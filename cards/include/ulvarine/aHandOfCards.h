#pragma once
// The cards one hand holds, with three display settings a host keeps beside them. The
// hand is a card collection that hands all card work to the collection it holds; it does
// not total, sort or reorder its cards by the settings.
#include <cstdint>
#include <memory>

#include "ulvarine/BunchOfCardsHolder.h"

namespace ulvarine {

enum class HandCardDisplayTypePossibilities : int32_t {
  HandCardsAreDisplayedFaceUP = 0,
  HandCardsAreDisplayedFaceDown = 1,
};

enum class HandCardSortOrderPossibilities : int32_t {
  HandCardsAreNotSorted = 0,
  HandCardsAreSortedAscendingly = 1,
  HandCardsAreSortedDescendingly = 2,
};

// Vocabulary for hosts; no member of the library takes or returns it.
enum class HandCardDisplayOrderPossibilities : int32_t {
  HandCardsAreDisplayedNormally = 0,
  HandCardsAreDisplayedVertically = 1,
  HandCardsAreDisplayedDiagonalyLeft = 2,
  HandCardsAreDisplayedDiagonalyRight = 3,
};

class aHandOfCards final : public BunchOfCardsHolder {
 public:
  aHandOfCards() = default;

  // The settings are stored as given (any 32-bit value) and never applied to the cards.
  HandCardDisplayTypePossibilities AllCardsAre() const { return allCardsAre_; }
  void AllCardsAre(HandCardDisplayTypePossibilities v) { allCardsAre_ = v; }
  HandCardSortOrderPossibilities CardDisplayOrder() const { return cardDisplayOrder_; }
  void CardDisplayOrder(HandCardSortOrderPossibilities v) { cardDisplayOrder_ = v; }
  HandCardSortOrderPossibilities CardSortOrder() const { return cardSortOrder_; }
  void CardSortOrder(HandCardSortOrderPossibilities v) { cardSortOrder_ = v; }
  // Hands are not totalled here.
  int16_t HandTotal() const { return 0; }

  using BunchOfCardsHolder::AssumeTheseCards;
  // The given collection object itself becomes the held one, so the hand and the caller
  // share it. With no object the hand holds none and its card members raise 91.
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) override { HeldCards(TheseCards); }
  // Hands out the held collection object itself; the hand goes on with a new, empty one.
  std::shared_ptr<aBunchOfCards> GiveMeYourBunchOfCards() override;

 private:
  HandCardDisplayTypePossibilities allCardsAre_ = HandCardDisplayTypePossibilities::HandCardsAreDisplayedFaceUP;
  HandCardSortOrderPossibilities cardSortOrder_ = HandCardSortOrderPossibilities::HandCardsAreNotSorted;
  HandCardSortOrderPossibilities cardDisplayOrder_ = HandCardSortOrderPossibilities::HandCardsAreNotSorted;
};

}  // namespace ulvarine
