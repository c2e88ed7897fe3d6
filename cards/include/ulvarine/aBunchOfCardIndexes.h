#pragma once
// Two small lists that work on the run time's ordered collection directly: a list of card
// index numbers, and a plain list of cards.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/collection.h"
#include "ulvarine/aBunchOfCards.h"

namespace ulvarine {

// Whole numbers that stand for cards or card counts; any 32-bit value is accepted.
enum class CardIndexPossibilities : int32_t {
  CardIndex1 = 1,
  CardIndex10 = 10,
  CardIndex13 = 13,
  CardIndex26 = 26,
  CardIndex39 = 39,
  CardIndex52 = 52,
  CardIndex100 = 100,
  CardIndex104 = 104,
  CardIndex156 = 156,
  CardIndex200 = 200,
  CardIndex208 = 208,
  CardIndex260 = 260,
  CardIndex300 = 300,
  CardIndex312 = 312,
  CardIndex364 = 364,
  CardIndex400 = 400,
  CardIndex416 = 416,
  CardIndex500 = 500,
  CardIndex520 = 520,
  CardIndex600 = 600,
  CardIndex624 = 624,
};

enum class CardIndexSortOrderPossibilities : int32_t {
  SortYourCardIndexesAscendingly = 1,
  SortYourCardIndexesDescendingly = -1,
};

class aBunchOfCardIndexes {
 public:
  aBunchOfCardIndexes() : list_(std::make_shared<rt::Collection<int32_t>>()) {}

  // Moves the top entries under the rest, as a cut of the cards does. An entry outside
  // the 16-bit range raises 6 when its turn comes; the entries moved before stay moved.
  void CutTheCardIndexes(int16_t AtThisPoint);
  // Every entry, in order, into a new list; this one is left empty.
  std::shared_ptr<aBunchOfCardIndexes> GiveMeYourBunchOfCardIndexes();
  void HereIsACardIndex(CardIndexPossibilities ThisCardindex) { list_->Add(static_cast<int32_t>(ThisCardindex)); }
  // Positions from 1 (the top); one that does not exist raises 9.
  CardIndexPossibilities Item(int16_t CardIndex) const {
    return static_cast<CardIndexPossibilities>(list_->Item(CardIndex));
  }
  void Item(int16_t CardIndex, CardIndexPossibilities v) { list_->Item(CardIndex) = static_cast<int32_t>(v); }
  std::vector<CardIndexPossibilities> NewEnum() const;
  int16_t NumberOfCardIndexes() const;
  void Remove(int32_t CardToRemove) { list_->Remove(CardToRemove); }

 protected:
  // The entries themselves, for a list class that builds on this one.
  rt::Collection<int32_t>& List() const { return *list_; }

 private:
  std::shared_ptr<rt::Collection<int32_t>> list_;
};

class playingCards {
 public:
  playingCards() : cards_(std::make_shared<CardCollection>()) {}

  // Moves every card of ThisDeck, top first, to the bottom of this list.
  void AppendThisDeckToTheShoe(const std::shared_ptr<CardCollection>& ThisDeck);
  void HereAreSomeCards(const std::shared_ptr<CardCollection>& TheseCards) { AppendThisDeckToTheShoe(TheseCards); }
  // Adds blank cards numbered 1..CardsToCollect by CardInDeck; returns this very list.
  std::shared_ptr<CardCollection> CollectSomeCards(int16_t CardsToCollect);
  std::shared_ptr<CardCollection> LookAtTheCards(int16_t CardsToCollect) { return CollectSomeCards(CardsToCollect); }
  // The top cards, in order, in a new list. More cards than the list holds raise 9 and
  // move nothing.
  std::shared_ptr<CardCollection> TakeCardsOffTheTop(int16_t ThisManyCards);

 private:
  std::shared_ptr<CardCollection> cards_;
};

}  // namespace ulvarine
