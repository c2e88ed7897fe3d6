/*
 * Plain records of one player hand, each listing its fields to RT_FIELDS in declaration order and
 * comparing equal field by field.
 */
#pragma once
// One player hand at the table as the strategies read it, and a wider variant of it.
#include <cstdint>

#include "ostrevin/RecordCodec.h"

namespace ostrevin {

// Keep the RT_FIELDS list in step with the fields when one is added or moved. The defaulted ==
// compares floats by value, so wagers of 0.0 and -0.0 are equal.
struct PlayerHandGoodies {
  int16_t HardTotal = 0;
  int16_t SoftTotal = 0;
  int16_t LastTotal = 0;
  float Wager = 0.0f;
  float Wager2 = 0.0f;
  float Wager3 = 0.0f;
  int16_t BackLineDewd = 0;
  float BackLineWager = 0.0f;
  float DealerToke = 0.0f;
  int16_t SpotHand = 0;
  int16_t HandCards = 0;
  int16_t CircleColor = 0;
  int16_t VirtualSeat = 0;
  int16_t HandType = 0;
  int16_t HandStatus = 0;
  RT_FIELDS(HardTotal, SoftTotal, LastTotal, Wager, Wager2, Wager3, BackLineDewd, BackLineWager, DealerToke,
            SpotHand, HandCards, CircleColor, VirtualSeat, HandType, HandStatus)
  bool operator==(const PlayerHandGoodies&) const = default;
};

// Same leading fields, but the integer fields from BackLineDewd on are 32-bit, and it adds
// side-bet, insurance and four strategy fields. Nothing here converts between the two records.
struct PlayerHandGoodies2 {
  int16_t HardTotal = 0;
  int16_t SoftTotal = 0;
  int16_t LastTotal = 0;
  float Wager = 0.0f;
  float Wager2 = 0.0f;
  float Wager3 = 0.0f;
  float SideBetWager = 0.0f;
  float InsuranceWager = 0.0f;
  int32_t BackLineDewd = 0;
  float BackLineWager = 0.0f;
  float DealerToke = 0.0f;
  int32_t SpotHand = 0;
  int32_t HandCards = 0;
  int32_t CircleColor = 0;
  int32_t VirtualSeat = 0;
  int32_t HandType = 0;
  int32_t HandStatus = 0;
  int32_t SoftHandInPlay = 0;
  int32_t BettingStrategy = 0;
  int32_t EvaluationStrategy = 0;
  int32_t PlayingSTrategy = 0;
  RT_FIELDS(HardTotal, SoftTotal, LastTotal, Wager, Wager2, Wager3, SideBetWager, InsuranceWager,
            BackLineDewd, BackLineWager, DealerToke, SpotHand, HandCards, CircleColor, VirtualSeat, HandType,
            HandStatus, SoftHandInPlay, BettingStrategy, EvaluationStrategy, PlayingSTrategy)
  bool operator==(const PlayerHandGoodies2&) const = default;
};

}  // namespace ostrevin
