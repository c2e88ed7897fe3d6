#pragma once
// One deck as it comes out of the box, made in one of the box card orders. The deck keeps
// its cards in a held collection and is a card collection itself.
#include <array>
#include <cstdint>
#include <memory>

#include "ulvarine/BunchOfCardsHolder.h"

namespace ulvarine {

enum class TypeOfCardDeck : int32_t {
  Standard52CardDeck = 52,
  Standard52JokerDeck = 53,
  Pinochle54CardShoe = 54,
  Spanish48CardDeck = 48,
};

enum class ArtStylePossibilities : int32_t { noArtStyle = 0, YinYangCardDecks = 1, YinYangCardDecksII = 2 };

enum class PartialDeckPossibilities : int32_t { aHalfDeckOfCards = 26, aQuarterDeckOfCards = 13 };

// In the names AK is a suit made Ace to King, KA King to Ace; suits Clubs, Hearts,
// Spades, Diamonds.
enum class BoxCardOrderPossibilities : int32_t {
  NoBoxCardOrder = 0,
  RandomBoxCardOrder = 999,
  BoxCardOrderStep = 1000,
  AK_AK_KA_KA = 1000,
  AK_AK_AK_AK = 2000,
  AK_KA_AK_KA = 3000,
  AK_AK_AK_KA = 4000,
  KA_KA_KA_KA = 5000,
  KA_AK_KA_AK = 6000,
  KA_KA_AK_AK_AK_AK_KA_KA = 7000,
  AK_KA_AK_KA_AK_AK_KA_KA = 8000,
  AAAA222233334444Etc = 9000,
  FirstBoxCardOrder = 1000,
  LastBoxCardOrder = 9000,
};

enum class MakeCardsBoxCardOrderPossibilities : int32_t {
  MakeBoxCardRandomOrder = 999,
  MakeBoxCardOrder1 = 1000,
  MakeBoxCardOrder2 = 2000,
  MakeBoxCardOrder3 = 3000,
  MakeBoxCardOrder4 = 4000,
  MakeBoxCardOrder5 = 5000,
  MakeBoxCardOrder6 = 6000,
  MakeBoxCardOrder7 = 7000,
  MakeBoxCardOrder8 = 8000,
  MakeBoxCardOrder9 = 9000,
};

// One suit's order in a new deck: first rank, last rank, step (+1 or -1).
struct BoxCardOrderBlock {
  int16_t Card1 = 0;
  int16_t Card13 = 0;
  int16_t Direction = 0;
  bool operator==(const BoxCardOrderBlock&) const = default;
};

struct BOEntry {
  int16_t Card1 = 0;
  int16_t Card13 = 0;
  int16_t Direction = 0;
  bool operator==(const BOEntry&) const = default;
};

struct CardBoxSuitDescriptor {
  int16_t FromCard = 0;
  int16_t ToCard = 0;
};

// The suit orders (Clubs, Hearts, Spades, Diamonds) that a box card order makes; orders a
// single deck does not make come out as AK_AK_KA_KA.
std::array<BoxCardOrderBlock, 4> BoxCardOrderTable(BoxCardOrderPossibilities CardBoxOrder);

class aDeckOfCards final : public BunchOfCardsHolder {
 public:
  aDeckOfCards() = default;

  // A deck does not take cards on top of its own.
  void StackThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>&) override {}

  ArtStylePossibilities ArtStyle() const { return artStyle_; }
  void ArtStyle(ArtStylePossibilities v) { artStyle_ = v; }
  BoxCardOrderPossibilities BoxCardOrder() const { return boxCardOrder_; }
  // Takes 26 cards off the top into a new collection; with fewer than 26 raises 9 and
  // the deck keeps its cards.
  std::shared_ptr<aBunchOfCards> GimmeAHalfDeck();
  std::shared_ptr<aBunchOfCards> GimmeSomeCards() const { return HeldCards(); }
  std::shared_ptr<aBunchOfCards> GimmeTheCards() const { return HeldCards(); }
  std::shared_ptr<aBunchOfCards> GiveMeNextDropOfCards() { return Held().CollectSomeCards(1); }
  // Makes 52 cards in the box order below any cards the deck holds.
  void MakeUpTheDeck(TypeOfCardDeck CardsToMake, BoxCardOrderPossibilities CardBoxOrder);
  std::shared_ptr<aBunchOfCards> ManufactureTheCardDeck(TypeOfCardDeck CardsToMake,
                                                        BoxCardOrderPossibilities CardBoxOrder);
  void NumberTheseCardsForTheShoe(int16_t FromCardNo, int16_t ToCardNo);

 private:
  ArtStylePossibilities artStyle_ = ArtStylePossibilities::noArtStyle;
  BoxCardOrderPossibilities boxCardOrder_ = BoxCardOrderPossibilities::NoBoxCardOrder;
  std::array<BoxCardOrderBlock, 4> boxTable_{};
  int32_t cardCount_ = 0;  // no member sets it
  std::shared_ptr<playCard> currentCard_;
};

}  // namespace ulvarine
