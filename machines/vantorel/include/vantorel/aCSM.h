#pragma once
// The common interface of the continuous shuffling machines, and the inert machine that
// a host may create in its place.
#include <cstdint>
#include <memory>

#include "sandrevel/SomeCardIndexes.h"

namespace vantorel {

using sandrevel::SomeCardIndexes;
using ulvarine::CardIndexPossibilities;

class aCSM {
 public:
  virtual ~aCSM() = default;
  virtual int16_t DecksInTheMachine() const = 0;
  // The cards on the shelves or slots, as a new list; the machine keeps them.
  virtual std::shared_ptr<SomeCardIndexes> EmptyOutYourCards() = 0;
  virtual CardIndexPossibilities GiveMeTheNextCardInShoe() = 0;
  // Feeds every card of the list into the machine; the list ends empty.
  virtual void HereAreSomeCardIndexes(const std::shared_ptr<SomeCardIndexes>& ThisBunchOfCards) = 0;
  virtual void HereIsAGameNumber(int16_t aGameNumber) = 0;
  virtual void LoadYourselfFromDatabase(int32_t fromRecord) = 0;
  virtual void SnapshotYourContentsToDatabase(int32_t toRecord) = 0;
};

// The machine that does nothing: no decks, no cards (an empty reference), card 0.
class InertCSM final : public aCSM {
 public:
  int16_t DecksInTheMachine() const override { return 0; }
  std::shared_ptr<SomeCardIndexes> EmptyOutYourCards() override { return nullptr; }
  CardIndexPossibilities GiveMeTheNextCardInShoe() override { return CardIndexPossibilities{0}; }
  void HereAreSomeCardIndexes(const std::shared_ptr<SomeCardIndexes>&) override {}
  void HereIsAGameNumber(int16_t) override {}
  void LoadYourselfFromDatabase(int32_t) override {}
  void SnapshotYourContentsToDatabase(int32_t) override {}
};

}  // namespace vantorel
