#pragma once
// The last few cards of one kind (the player's hit cards, or the cards around the
// dealer's hole card) and a prediction from their pattern whether the next card will be
// high (1), low (-1) or neither (0).
#include <cstdint>

#include "pellarow/KemryDovan.h"

namespace pellarow {

enum class CardPredictionBufferGoodies : int32_t {
  isADormantCardBuffer = 0, isAHitCardBuffer = 1, isAHoleCardBuffer = 2, StartOfHitCardBuffer = 1,
  EndOfHitCardBuffer = 4, StartOfHoleCardBuffer = 1, EndOfHoleCardBuffer = -4,
};

enum class CardReadPossibilities : int32_t {
  ForLow = -1, ForHigh = 1, LowCard = -1, HighCard = 1, LowHigh = 1, HighLow = 2, LowLow = 3, HighHigh = 4,
  NeutralLow = 5, LowNeutral = 6, NeutralHigh = 7, HighNeutral = 8, NeutralNeutral = 9, TenValueCard = 10,
  NeutralCard = 100, ForNeutral = 100, NoCardRead = 0,
};

// Members other than CardPredictionType and CheckCard need the buffer of their kind:
// on a dormant buffer, or on the other kind's buffer, they raise 9.
class aClumpCardBuffer {
 public:
  // Hit cards: 1..3 move to 2..4 and the card goes to 1. Hole cards: -3, -2, -1 and 1
  // move to -4..-1 and the card goes to 1; a negative card only overwrites 1.
  void Add(int16_t CardToBeAdded);
  int32_t CardPredictionType() const { return type_; }
  // Sets the kind and makes its buffer anew, all zero (no buffer for any other kind).
  void CardPredictionType(int32_t v);
  // Low 1..6, high 8, 9, 10 and the Ace, neutral 6, 7, 8 and the Ace, ten 10.
  static bool CheckCard(int16_t CardValue, int16_t HighLowCheck);
  int16_t CheckLastHitCards(int16_t HighLowCheck) const;
  int16_t CheckLastHoleCards(int16_t HighLowCheck) const;
  int16_t ConfirmHoleCard(int16_t HoleCardSetting) const;
  void HitCardisDrawn();
  int16_t HitCardPrediction() const;
  int16_t HoleCardPrediction() const;
  bool LocalTensRatio() const;
  void ResetHitCardBuffer();
  void ResetHoleCardBuffer();

  int16_t Entry(int32_t index) const { return buffer_(index); }

 private:
  int32_t type_ = 0;
  BoundedBuffer buffer_;
};

}  // namespace pellarow
