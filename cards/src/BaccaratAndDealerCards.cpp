#include "ulvarine/BaccaratAndDealerCards.h"

#include "harrowel/IntegerData.h"
#include "ulvarine/CardPersistence.h"

namespace ulvarine::detail {

namespace {

// A load reads at most eight decks.
constexpr int16_t kMostCardsLoaded = 416;

}  // namespace

std::shared_ptr<playCard> TableSideBunch::Item(int16_t CardIndex) const { return cards_->CardList()->Item(CardIndex); }

void TableSideBunch::Remove(int32_t CardToRemove) { cards_->CardList()->Remove(CardToRemove); }

void TableSideBunch::LoadYourSelf() {
  harrowel::IntegerData counter;
  // A record cut short by the end of the file is not a card.
  while (SharedCardFileRemaining() >= kCardDataLength) {
    auto card = std::make_shared<playCard>();
    card->LoadYourSelf();
    HereIsACard(card);
    counter.Increment();
    if (counter.Value() >= kMostCardsLoaded) break;
  }
}

}  // namespace ulvarine::detail
