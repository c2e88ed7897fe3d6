#pragma once
// The card object of the whole system and its file records. A card is made once and then
// only handed on between containers; nothing ever copies one.
#include <array>
#include <cstdint>
#include <memory>

#include "rt/fields.h"
#include "rt/file.h"
#include "rt/variant.h"

namespace ulvarine {

enum class CardSuit : int32_t { noCardSuit = 0, ClubSuit = 1, HeartSuit = 2, SpadeSuit = 3, DiamondSuit = 4 };

enum class CardIsPossibilities : int32_t {
  CardIsNothing = 0,
  CardIsAnAce = 1,
  CardIsA2 = 2,
  CardIsA3 = 3,
  CardIsA4 = 4,
  CardIsA5 = 5,
  CardIsA6 = 6,
  CardIsA7 = 7,
  CardIsA8 = 8,
  CardIsA9 = 9,
  CardIsA10 = 10,
  CardIsAJack = 11,
  CardIsAQueen = 12,
  CardIsAKing = 13,
};

enum class CardVisibilityPossibilities : int32_t {
  CardDoesntExist = 0,
  CardIsFaceUPNormally = 1,
  CardIsFaceDownNormally = 2,
  CardIsFaceUPTurned = 3,
  CardIsFaceDownTurned = 4,
};

// Where a card lies. Any 32-bit value may be stored; these are the named ones.
enum class CardLocationPossibilities : int32_t {
  CardLocationIrrelevant = -1,
  CardLocationUnknown = 0,
  CardLocationIsInPlayer1Area = 100,
  CardLocationIsInPlayer2Area = 200,
  CardLocationIsInPlayer3Area = 300,
  CardLocationIsInPlayer4Area = 400,
  CardLocationIsInPlayer5Area = 500,
  CardLocationIsInPlayer6Area = 600,
  CardLocationIsInPlayer7Area = 700,
  CardLocationIsInPlayer8Area = 800,
  CardLocationIsInDealerArea = 900,
  CardLocationStackOffset = 100,
  CardLocationIsALikeCardStack = 1000,
  CardLocationIsInLikeCardStack1 = 1100,
  CardLocationIsInLikeCardStack2 = 1200,
  CardLocationIsInLikeCardStack3 = 1300,
  CardLocationIsInLikeCardStack4 = 1400,
  CardLocationIsInLikeCardStack5 = 1500,
  CardLocationIsInLikeCardStack6 = 1600,
  CardLocationIsInLikeCardStack7 = 1700,
  CardLocationIsInLikeCardStack8 = 1800,
  CardLocationIsInLikeCardStack9 = 1900,
  CardLocationIsInLikeCardStack10 = 2000,
  CardLocationIsInLikeCardStack11 = 2100,
  CardLocationIsInLikeCardStack12 = 2200,
  CardLocationIsInLikeCardStack13 = 2300,
  CardLocationIsInShoeRepositoryWindow = 2400,
  CardLocationIsInShoeRepositoryOnly = 2500,
};

// One value for each possible receiver of a card.
struct CardReceiptPossibilities {
  int32_t NoOne = 0;
  int32_t Seat1 = 0;
  int32_t Seat2 = 0;
  int32_t Seat3 = 0;
  int32_t Seat4 = 0;
  int32_t Seat5 = 0;
  int32_t Seat6 = 0;
  int32_t Seat7 = 0;
  int32_t Seat8 = 0;
  int32_t Seat9 = 0;
  int32_t Seat10 = 0;
  int32_t theDealer = 0;
  RT_FIELDS(NoOne, Seat1, Seat2, Seat3, Seat4, Seat5, Seat6, Seat7, Seat8, Seat9, Seat10, theDealer)
  bool operator==(const CardReceiptPossibilities&) const = default;
};

// The state of one card. Booleans are kept as the file keeps them, -1 / 0.
// CardInPreviousShoe is numbered 1 to 25 by the card's members; element [0] is shoe 1.
struct CardData {
  int16_t aCardExists = 0;
  int16_t ActualValue = 0;
  int16_t CardInDeck = 0;
  std::array<int16_t, 25> CardInPreviousShoe{};
  int16_t CardInShoe = 0;
  CardReceiptPossibilities CardReceivedBy;
  int16_t CardType = 0;
  CardVisibilityPossibilities CardVisibility = CardVisibilityPossibilities::CardDoesntExist;
  int16_t PersistenceFactor = 0;
  int16_t RawValue = 0;
  int16_t Suit = 0;
  int16_t DeckNumber = 0;
  int16_t CardNumber = 0;
  int16_t ShoeRoundNumber = 0;
  CardLocationPossibilities WhereCardCameFrom = CardLocationPossibilities::CardLocationUnknown;
  CardLocationPossibilities WhereCardIsLocated = CardLocationPossibilities::CardLocationUnknown;
  RT_FIELDS(aCardExists, ActualValue, CardInDeck, CardInPreviousShoe, CardInShoe, CardReceivedBy, CardType,
            CardVisibility, PersistenceFactor, RawValue, Suit, DeckNumber, CardNumber, ShoeRoundNumber,
            WhereCardCameFrom, WhereCardIsLocated)
  bool operator==(const CardData&) const = default;
};

// The card record of older card files.
struct CardData2003 {
  int16_t aCardExists = 0;
  int16_t ActualValue = 0;
  int16_t CardInDeck = 0;
  int16_t CardInPreviousShoe = 0;
  int16_t CardInShoe = 0;
  int16_t CardType = 0;
  int16_t PersistenceFactor = 0;
  int16_t RawValue = 0;
  int16_t Suit = 0;
  int16_t DeckNumber = 0;
  int16_t CardNumber = 0;
  int16_t ShoeRoundNumber = 0;
  int32_t WhereCardCameFrom = 0;
  int32_t WhereCardIsLocated = 0;
  RT_FIELDS(aCardExists, ActualValue, CardInDeck, CardInPreviousShoe, CardInShoe, CardType, PersistenceFactor,
            RawValue, Suit, DeckNumber, CardNumber, ShoeRoundNumber, WhereCardCameFrom, WhereCardIsLocated)
  bool operator==(const CardData2003&) const = default;
};

// File lengths of the two records.
inline constexpr int16_t kCardDataLength = 132;
inline constexpr int16_t kCardData2003Length = 32;

static_assert(rt::RecordSize<CardData> == kCardDataLength);
static_assert(rt::RecordSize<CardData2003> == kCardData2003Length);

// An older record taken into a card record: the fields the old record has replace those
// of `into`; the later previous shoes, the receivers and the visibility keep their values.
CardData FromCardData2003(const CardData2003& old, CardData into);

class playCard : public rt::Object {
 public:
  int16_t ActualValue() const { return data_.ActualValue; }
  void ActualValue(int16_t v) {
    data_.ActualValue = v;
    data_.aCardExists = -1;
  }
  void CardHasBeenMovedBack();
  void CardHasBeenMovedTo(CardLocationPossibilities CardHasBeenMovedToNewValue) {
    data_.WhereCardCameFrom = data_.WhereCardIsLocated;
    data_.WhereCardIsLocated = CardHasBeenMovedToNewValue;
  }
  int16_t CardInDeck() const { return data_.CardInDeck; }
  void CardInDeck(int16_t v) { data_.CardInDeck = v; }
  // WhichShoe 1 to 25; any other raises 9.
  int16_t CardInPreviousShoe(int16_t WhichShoe) const;
  void CardInPreviousShoe(int16_t WhichShoe, int16_t v);
  int16_t CardInShoe() const { return data_.CardInShoe; }
  void CardInShoe(int16_t v) { data_.CardInShoe = v; }
  CardLocationPossibilities CardIsLocatedAt() const { return data_.WhereCardIsLocated; }
  void CardIsLocatedAt(CardLocationPossibilities v) { data_.WhereCardIsLocated = v; }
  CardReceiptPossibilities CardReceivedBy() const { return data_.CardReceivedBy; }
  void CardReceivedBy(const CardReceiptPossibilities& v) { data_.CardReceivedBy = v; }
  // (WhereCardIsLocated - 1000) \ 100: the like-card stack number of a card in one.
  CardLocationPossibilities CardStackLocation() const;
  int16_t CardType() const { return data_.CardType; }
  void CardType(int16_t v) { data_.CardType = v; }
  CardVisibilityPossibilities CardVisibility() const { return data_.CardVisibility; }
  void CardVisibility(CardVisibilityPossibilities v) { data_.CardVisibility = v; }
  int16_t DeckNumber() const { return data_.DeckNumber; }
  void DeckNumber(int16_t v) { data_.DeckNumber = v; }
  int16_t DisplayValue() const { return static_cast<int16_t>(data_.RawValue % 100); }
  void DisplayYourCardNumber() {}
  rt::Variant LengthOfCardData() const { return rt::Variant(kCardDataLength); }
  // Read or write the record at the shared card file's current position.
  void LoadYour2003Self();
  void LoadYourSelf();
  int16_t PersistenceFactor() const { return data_.PersistenceFactor; }
  void PersistenceFactor(int16_t v) { data_.PersistenceFactor = v; }
  int16_t RawValue() const { return data_.RawValue; }
  void RawValue(int16_t v) {
    data_.RawValue = v;
    data_.aCardExists = -1;
  }
  void ResetYourSelf() { data_ = CardData{}; }
  void SaveYourSelf() const;
  int16_t Suit() const { return data_.Suit; }
  void Suit(const int16_t& v) { data_.Suit = v; }
  CardLocationPossibilities WhereCardCameFrom() const { return data_.WhereCardCameFrom; }
  void WhereCardCameFrom(CardLocationPossibilities v) { data_.WhereCardCameFrom = v; }
  CardLocationPossibilities WhereCardIsLocated() const { return data_.WhereCardIsLocated; }
  void WhereCardIsLocated(CardLocationPossibilities v) { data_.WhereCardIsLocated = v; }

  // The whole record, for holders and file formats that carry it as it stands.
  const CardData& Data() const { return data_; }
  void Data(const CardData& d) { data_ = d; }

 private:
  CardData data_;
  CardData2003 old_;  // read buffer of LoadYour2003Self
};

}  // namespace ulvarine
