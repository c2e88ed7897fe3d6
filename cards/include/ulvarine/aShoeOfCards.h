#pragma once
// The shoe: one to twelve decks stacked for dealing, made deck by deck in a box card
// order. It keeps its cards in a held collection and is a card collection itself. It also
// reads and writes .SHO shoe files: a header, a list of shoe pointers and a list of
// discard pointers into an array of card entries.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/array.h"
#include "rt/fields.h"
#include "rt/file.h"
#include "ulvarine/BunchOfCardsHolder.h"
#include "ulvarine/CardBackColor.h"
#include "ulvarine/DealingCard.h"
#include "ulvarine/aDeckOfCards.h"

namespace ulvarine {

enum class TypeOfCardShoe : int32_t { Standard52CardShoe = 52, Pinochle54CardShoe = 54, Spanish48CardShoe = 48 };

// Which pointer list of a shoe file a retrieval reads.
enum class SendBackPossibilities : int32_t { SendBackTheShoe = 1, SendBackTheDiscards = 2 };

// One pointer entry of a shoe file: an element number of the card array, 0 for none.
struct ShoeEntryDescriptor {
  int16_t ShoePointer = 0;
  int16_t DiscardPointer = 0;
  RT_FIELDS(ShoePointer, DiscardPointer)
  bool operator==(const ShoeEntryDescriptor&) const = default;
};

inline constexpr int16_t kShoeEntryDescriptorLength = 4;

// The header of a shoe file.
struct aShoeDescriptor {
  std::string ShoeDescription;
  int16_t BoxCardOrder = 0;
  int16_t InputShoeSize = 0;  // pointer entries and upper index of the card array
  int16_t NumberOfDecks = 0;
  int16_t CardsDealt = 0;
  int16_t Discards = 0;
  RT_FIELDS(ShoeDescription, BoxCardOrder, InputShoeSize, NumberOfDecks, CardsDealt, Discards)
  bool operator==(const aShoeDescriptor&) const = default;
};

static_assert(rt::RecordSize<ShoeEntryDescriptor> == kShoeEntryDescriptorLength);

// Pointer entries come in groups of 13: a shoe of InputShoeSize positions has this many.
int32_t ShoeFilePointerEntries(int16_t InputShoeSize);
// The card entries of a shoe file: elements 0 to 52 x whole decks.
int32_t ShoeFileCardEntries(int16_t InputShoeSize);

class aShoeOfCards : public BunchOfCardsHolder {
 public:
  static constexpr int16_t kMostDecks = 12;

  aShoeOfCards() = default;

  BoxCardOrderPossibilities BoxCardOrder() const { return boxCardOrder_; }
  // MakeAShoe, then the held collection itself (shared with the caller, not a copy).
  std::shared_ptr<aBunchOfCards> ConstructAShoe(int16_t NumberOfDecks, BoxCardOrderPossibilities CardOrder);
  // Whole 52-card decks held, whatever kind of deck made them.
  int16_t DeckCount() const { return static_cast<int16_t>(NumberOfCards() / 52); }
  std::shared_ptr<playCard> FirstCard() const { return Item(1); }
  // Hands out the held collection itself; the shoe starts again empty.
  std::shared_ptr<aBunchOfCards> GimmeTheCards();
  // The card at that place, left in the shoe.
  std::shared_ptr<playCard> GiveMeCardNumber(int16_t CardNumber) const { return Item(CardNumber); }
  std::shared_ptr<playCard> LastCard() const { return Item(NumberOfCards()); }
  // Makes NumberOfDecks decks in CardOrder below the cards held; a thirteenth deck raises
  // 9 after twelve have been added.
  void MakeAShoe(int16_t NumberOfDecks, BoxCardOrderPossibilities CardOrder);
  // The top card again: the shoe keeps no place of its own.
  std::shared_ptr<playCard> NextCard() const { return Item(1); }
  CardBackColor ShoeColor() const { return shoeColor_; }
  // Later shoes ask the deck maker for Spanish decks.
  void UseSpanish21Decks() { cardsPerDeck_ = TypeOfCardDeck::Spanish48CardDeck; }

  // ---- shoe files. An empty name is DeckShoe\UserShoe.SHO under the start folder.
  // Reads the file into the shoe-file state, then RetrieveTheShoe. A file that is not a
  // whole shoe file (it ends inside the header or the pointer entries, a pointer or size
  // out of range) raises a numbered error and leaves the earlier state as it was.
  std::shared_ptr<aBunchOfCards> InputTheShoe(const std::string& ThisShoeFile);
  // InputTheShoe, then both pointer lists are dropped.
  std::shared_ptr<aBunchOfCards> InputTheShoeAndReset(const std::string& ThisShoeFile);
  // Writes the header, both pointer lists and the card entries that the last read left.
  void OutputTheShoe(const std::string& ThisShoeFile);
  std::shared_ptr<aBunchOfCards> ReadInTheShoe(const std::string& ThisShoeFile) { return InputTheShoe(ThisShoeFile); }
  void ReadInYourShoe(const std::string& ThisShoeFile) { ReadInTheShoe(ThisShoeFile); }
  // New cards for the discard or the shoe pointer list; 91 without a list.
  std::shared_ptr<aBunchOfCards> RetrieveTheDiscards() const;
  std::shared_ptr<aBunchOfCards> RetrieveTheShoe() const;
  // Actual of the card array element that the held collection's CardSelection names.
  int16_t StaticCardValue(int16_t ThisCard) const;

 private:
  std::shared_ptr<aBunchOfCards> Retrieve(const std::optional<std::vector<int16_t>>& pointers) const;

  std::array<std::shared_ptr<aDeckOfCards>, kMostDecks> decks_{};
  BoxCardOrderPossibilities boxCardOrder_ = BoxCardOrderPossibilities::NoBoxCardOrder;
  TypeOfCardDeck cardsPerDeck_ = TypeOfCardDeck::Standard52CardDeck;
  CardBackColor shoeColor_ = CardBackColor::BlackCardBacks;  // no member sets it

  // What the last shoe file read held.
  aShoeDescriptor descriptor_;
  std::optional<std::vector<int16_t>> shoePointers_;
  std::optional<std::vector<int16_t>> discardPointers_;
  rt::Array<DealingCard> cardArray_;  // elements 0 to InputShoeSize
};

}  // namespace ulvarine
