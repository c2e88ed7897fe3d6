#pragma once
// The enumerations of the visual card control's library.
#include <cstdint>

namespace ilvestra {

enum class DisplayCardValues : int32_t {
  DisplayJokerValue = 0,
  DisplayAce = 1,
  DisplayTwo = 2,
  DisplayThree = 3,
  DisplayFour = 4,
  DisplayFive = 5,
  DisplaySix = 6,
  DisplaySeven = 7,
  DisplayEight = 8,
  DisplayNine = 9,
  DisplayTen = 10,
  DisplayJack = 11,
  DisplayQueen = 12,
  DisplayKing = 13,
};

// Suits on the display scale; divided by 10 they are the card suits 1 Clubs, 2 Hearts,
// 3 Spades, 4 Diamonds.
enum class DisplaySuitValues : int32_t {
  DisplayJokerSuit = 0,
  DisplayClubs = 10,
  DisplayHearts = 20,
  DisplaySpades = 30,
  DisplayDiamonds = 40,
  likeCardSuitConverter = 10,
};

enum class CardBackPossibilities : int32_t {
  YinYangCardBacks = 0,
  RedCardBacks = 1,
  BlueCardBacks = 2,
  DefaultCardBacks = 0,
};

enum class TypeOfVisualCard : int32_t {
  thisIsAPlayingCard = 1,
  thisIsACardShape = 2,
  thisIsANumberedCard = 3,
  thisIsASelectedCard = 4,
};

}  // namespace ilvestra
