#pragma once
// One player hand at the table, kept as the casino library's PlayerHandGoodies record.
// Each property reads or writes the field of the same name; no value is checked.
#include <cstdint>

#include "ostrevin/PlayerHandGoodies.h"

namespace rhunmere {

using ostrevin::PlayerHandGoodies;

class PlayerHandObject {
 public:
  int16_t BackLineDewd() const { return hand_.BackLineDewd; }
  void BackLineDewd(int16_t v) { hand_.BackLineDewd = v; }
  float BackLineWager() const { return hand_.BackLineWager; }
  void BackLineWager(float v) { hand_.BackLineWager = v; }
  int16_t HandCards() const { return hand_.HandCards; }
  void HandCards(int16_t v) { hand_.HandCards = v; }
  int16_t CircleColor() const { return hand_.CircleColor; }
  void CircleColor(int16_t v) { hand_.CircleColor = v; }
  float DealerToke() const { return hand_.DealerToke; }
  void DealerToke(float v) { hand_.DealerToke = v; }
  int16_t HandStatus() const { return hand_.HandStatus; }
  void HandStatus(int16_t v) { hand_.HandStatus = v; }
  int16_t HandType() const { return hand_.HandType; }
  void HandType(int16_t v) { hand_.HandType = v; }
  int16_t HardTotal() const { return hand_.HardTotal; }
  void HardTotal(int16_t v) { hand_.HardTotal = v; }
  int16_t LastTotal() const { return hand_.LastTotal; }
  void LastTotal(int16_t v) { hand_.LastTotal = v; }
  // Every field of the hand back to zero.
  void ResetYourInitialHand() { hand_ = PlayerHandGoodies{}; }
  int16_t SoftTotal() const { return hand_.SoftTotal; }
  void SoftTotal(int16_t v) { hand_.SoftTotal = v; }
  int16_t SpotHand() const { return hand_.SpotHand; }
  void SpotHand(int16_t v) { hand_.SpotHand = v; }
  // The whole record, as a copy.
  PlayerHandGoodies thePlayerHand() const { return hand_; }
  void thePlayerHand(const PlayerHandGoodies& v) { hand_ = v; }
  float Wager() const { return hand_.Wager; }
  void Wager(float v) { hand_.Wager = v; }
  float Wager2() const { return hand_.Wager2; }
  void Wager2(float v) { hand_.Wager2 = v; }
  float Wager3() const { return hand_.Wager3; }
  void Wager3(float v) { hand_.Wager3 = v; }
  int16_t VirtualSeat() const { return hand_.VirtualSeat; }
  void VirtualSeat(int16_t v) { hand_.VirtualSeat = v; }

 private:
  PlayerHandGoodies hand_;
};

}  // namespace rhunmere
