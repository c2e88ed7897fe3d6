#pragma once
// The description of a static shoe: card entries made deck by deck in a box card order,
// with red or blue backs. The one working member fills a box-order entry; the generator
// that makes static shoes is DeckShoeGenerator.
#include <array>
#include <cstdint>
#include <memory>

#include "rt/event.h"
#include "rt/random.h"
#include "ulvarine/aDeckOfCards.h"

namespace ulvarine {

// Same fields, widths and meanings as DealingCard.
struct StaticShoeCard {
  int16_t Raw = 0;
  int16_t Suit = 0;
  int16_t Actual = 0;
  int16_t CardType = 0;
  int16_t DeckNumber = 0;
  int16_t CardNumber = 0;
  int16_t ShoeCardNumber = 0;
  int16_t ShoeRoundNumber = 0;
  bool operator==(const StaticShoeCard&) const = default;
};

enum class StaticShoeCardBackPossibilities : int32_t { StaticShoeRedCardBacks = 2, StaticShoeBlueCardBacks = 3 };

enum class StaticShoeCardSuitPossibilities : int32_t {
  StaticShoeClubs = 1,
  StaticShoeHearts = 2,
  StaticShoeSpades = 3,
  StaticShoeDiamonds = 4,
};

class StaticShoeObject {
 public:
  // The object keeps a random source of its own, not the library's shared one; a test
  // hands in a scripted one.
  explicit StaticShoeObject(std::shared_ptr<rt::RandomNumberSource> random = std::make_shared<rt::RandomNumberSource>())
      : random_(std::move(random)) {}

  // Copies the three values into the caller's record as they come, unchecked.
  void PlugBoxEntry(BoxCardOrderBlock& QDeck, int16_t StartQ, int16_t EndQ, int16_t DirectionQ) const {
    QDeck.Card1 = StartQ;
    QDeck.Card13 = EndQ;
    QDeck.Direction = DirectionQ;
  }

  // A deck-colour notice (StaticShoeCardBackPossibilities values); nothing raises it yet.
  rt::Event<int16_t&> theDeckColorIs;

  const std::shared_ptr<rt::RandomNumberSource>& RandomSource() const { return random_; }

 private:
  std::shared_ptr<rt::RandomNumberSource> random_;
  int16_t deckCount_ = 8;
  std::array<StaticShoeCard, 9> cards_{};  // elements 0 to 8
  std::array<BoxCardOrderBlock, 4> boxOrder_{};
  int16_t cardBacks_ = 0;
};

}  // namespace ulvarine
