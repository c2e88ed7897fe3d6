/*
 * Scoped 32-bit enumerations name the values hosts pass to the card display controls, and
 * CardDisplayConstants hands out the fixed card and suit words. The types share no state and need
 * no order of calls; they only give numbers and words names.
 */
#pragma once
// The vocabulary hosts use with the card display controls: the card and suit words and the
// library's general enumerations. Several names share a value; every name is kept.
#include <cstdint>
#include <string>

#include "ilvestra/VisualCardEnums.h"

namespace tessivar {

enum class PlayingCardDisplayPossibilities : int32_t {
  NormalDisplayCard = 1,
  FaceDownDisplayCard = 2,
  DoubleDownDisplayCard = 3,
};

enum class FaceUPFaceDownPossibilities : int32_t { numFaceDown = 0, numFaceUp = 1 };

// CardWidth and CardXlength are both 64, CardHeight and CardYlength both 90; a scoped enum allows
// such repeats.
enum class DisplayCardGoodies : int32_t {
  CardsLeft = -1,
  CardsRight = 1,
  CardWidth = 64,
  CardXlength = 64,
  CardHeight = 90,
  CardYlength = 90,
  DealerCardDistance = 71,
  MaximumCardObjects = 35,
};

// Card1st and Card2nd are 0 and 1, DblCard is 2; DisplayCardLimit is 8.
enum class PlayingCardDisplayDataOffsets : int32_t { Card1st = 0, Card2nd = 1, DblCard = 2, DisplayCardLimit = 8 };

// Rows of the card-face bitmap as the library names them.
enum class CardDisplaySuits : int32_t {
  // Row order is clubs 0, spades 1, diamonds 2, hearts 3. This differs from CardSuitPossibilities,
  // so Hearts 2 maps to row 3 and Spades 3 to row 1; subtracting one does not convert.
  valDisplayClubs = 0,
  valDisplayHearts = 3,
  valDisplaySpades = 1,
  valDisplayDiamonds = 2,
};

enum class CardSuitPossibilities : int32_t {
  Clubs = 1,
  Hearts = 2,
  Spades = 3,
  Diamonds = 4,
  // SuitsInADeck repeats Diamonds' 4, and CardsInADisplaySuit is one more than CardsInASuit.
  SuitsInADeck = 4,
  CardsInASuit = 13,
  CardsInADisplaySuit = 14,
};

enum class CardValuePossibilities : int32_t {
  aTenValueCard = 10,
  aJackValueCard = 11,
  aQueenValueCard = 12,
  aKingValueCard = 13,
};

// SpecialDisplayCard, DefaultCardBacks and YinYangCardBacks are all 0, so a switch cannot give
// them separate cases.
enum class CardBackPossibilities : int32_t {
  SpecialDisplayCard = 0,
  DefaultCardBacks = 0,
  YinYangCardBacks = 0,
  theJokerCard = 1,
  RedCardBacks = 2,
  BlueCardBacks = 3,
  YellowCutCard = 4,
};

// The same members and values as the visual card control's.
using ilvestra::DisplayCardValues;
using ilvestra::DisplaySuitValues;

// Card counts and deck counts.
enum class DeckChunkShoePossibilities : int32_t {
  // Card counts and deck counts share this type. TwoThirdsDeck and ThirdOfADeck are rounded to
  // whole cards: 52 × 2/3 is 34.67, kept as 35, and 52/3 is 17.33, kept as 17.
  FullDeck = 52,
  Deck3Q = 39,
  HalfDeck = 26,
  QuarterDeck = 13,
  TwoThirdsDeck = 35,
  ThirdOfADeck = 17,
  FulldeckMinus1 = 51,
  DeckandaHalf = 78,
  ThreeDeckChunk = 3,
  OneDeck = 1,
  TwoDeck = 2,
  FourDeck = 4,
  FiveDeck = 5,
  SixDeck = 6,
  SevenDeck = 7,
  EightDeck = 8,
  TenDeck = 10,
  TwelveDeck = 12,
  DoubleDeck = 104,
  ThreeDecks = 156,
  FourDecks = 208,
  FiveDecks = 260,
  SixDecks = 312,
  SevenDecks = 364,
  EightDecks = 416,
  TenDecks = 520,
  TwelveDecks = 624,
  // Equals EightDecks, 8 × 52.
  MaximumShoe = 416,
};

enum class TypeOfShuffleDisplay : int32_t {
  DisplayTheShoe = 1,
  DisplayTheDiscards = 2,
  DisplayBoth = 3,
  DisplayTheStaticShoe = 4,
  DisplayTheDesignShoe = 5,
  DisplayTheIncrementalShoe = 6,
};

// Only even values from 0 to 14; the maximum repeats ShuffleDisplaySelectedCards.
enum class ShuffleDisplayObjectType : int32_t {
  ShuffleDisplayActualCards = 0,
  ShuffleDisplayColorCodedDecks = 2,
  ShuffleDisplayColorCodedSuits = 4,
  ShuffleDisplayColorCodedClumps = 6,
  ShuffleDisplayCardNumbers = 8,
  ShuffleDisplayColorCodedRunningCount = 10,
  ShuffleDisplayColorCodedTrueCount = 12,
  ShuffleDisplaySelectedCards = 14,
  MaximumShuffleDisplayObjects = 14,
};

// Each pair says one direction three ways: shoe to discards is 1, discards to shoe is 2.
enum class ShuffleDisplayEditPossibilities : int32_t {
  EditShoeToDiscards = 1,
  EditDiscardsToShoe = 2,
  EditMoveShoeToDiscards = 1,
  EditMoveDiscardsToShoe = 2,
  EditFlushShoeToDiscards = 1,
  EditFlushDiscardsToShoe = 2,
};

enum class WhenToDisplayTheCards : int32_t {
  ShuffleDisplayBeforeWash = 1,
  ShuffleDisplayBeforePlug = 2,
  ShuffleDisplayBeforeShuffle = 3,
  ShuffleDisplayBeforeCut = 4,
  ShuffleDisplayBeforeDeal = 5,
  ShuffleDisplayClumpInfo = 6,
  ShuffleDisplayGraphCounts = 7,
  ShuffleDisplayGraphPerformance = 8,
};

// Updating is 1 and not updating is 0.
enum class DiscardTrayDisplay : int32_t { UpdateDiscardTray = 1, DontUpdateDiscardTray = 0 };

// The card and suit words. Each get returns a new copy; nothing else happens.
class CardDisplayConstants {
 public:
  // Each call builds a new std::string from its literal.
  std::string cstClubsSuit() const { return "Clubs"; }
  std::string cstHeartsSuit() const { return "Hearts"; }
  std::string cstSpadesSuit() const { return "Spades"; }
  std::string cstDiamondsSuit() const { return "Diamonds"; }
  std::string cstCards10() const { return "10"; }
  std::string cstCardsAce() const { return "Ace"; }
  std::string cstCardsAceA() const { return "A"; }
  std::string cstCardsTenT() const { return "T"; }
  std::string cstCardsJackJ() const { return "J"; }
  std::string cstCardsQueenQ() const { return "Q"; }
  std::string cstCardsKingK() const { return "K"; }
  std::string cstCardsLow() const { return "Low"; }
  std::string cstCardsKing() const { return "King"; }
  std::string cstCardsHigh() const { return "High"; }
  std::string cstCardsJack() const { return "Jack"; }
  std::string cstCardsQueen() const { return "Queen"; }
  std::string cstCardsNeutral() const { return "Neutral"; }
  std::string cstCardsRandom() const { return "Random"; }
};

// Published with the library; it has no members.
class CardDisplayGoodies {};

}  // namespace tessivar
