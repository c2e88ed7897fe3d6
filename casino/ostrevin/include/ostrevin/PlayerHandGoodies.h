#pragma once
// One player hand at the table as the strategies read it, and a wider variant of it.
#include <cstdint>

#include "ostrevin/RecordCodec.h"

namespace ostrevin {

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
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v(s.HardTotal, s.SoftTotal, s.LastTotal, s.Wager, s.Wager2, s.Wager3, s.BackLineDewd, s.BackLineWager,
      s.DealerToke, s.SpotHand, s.HandCards, s.CircleColor, s.VirtualSeat, s.HandType, s.HandStatus);
  }
  bool operator==(const PlayerHandGoodies&) const = default;
};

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
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v(s.HardTotal, s.SoftTotal, s.LastTotal, s.Wager, s.Wager2, s.Wager3, s.SideBetWager, s.InsuranceWager,
      s.BackLineDewd, s.BackLineWager, s.DealerToke, s.SpotHand, s.HandCards, s.CircleColor, s.VirtualSeat,
      s.HandType, s.HandStatus, s.SoftHandInPlay, s.BettingStrategy, s.EvaluationStrategy, s.PlayingSTrategy);
  }
  bool operator==(const PlayerHandGoodies2&) const = default;
};

}  // namespace ostrevin
