#pragma once
// For every pair of a player's and the dealer's final hand, who wins and what the
// player is paid: more than 0 the player wins, less than 0 the dealer, 0 a push.
#include <array>
#include <cstddef>
#include <cstdint>

namespace noxwell {

enum class FinalPayoffHandPossibilities : int32_t {
  noHandTotal = 0,
  HandTotalIs17 = 17,
  HandTotalIs18 = 18,
  HandTotalIs19 = 19,
  HandTotalIs20 = 20,
  HandTotalIs21 = 21,
  HandTotalIs22 = 22,
  HandTotalIs23 = 23,
  HandTotalIs24 = 24,
  HandTotalIs25 = 25,
  HandTotalIs26 = 26,
  HandTotalIs27 = 27,
  HandTotalIs28 = 28,
  HandTotalIs29 = 29,
  HandTotalIs30 = 30,
  HandTotalIsBJ = 31,
  HandTotalIs23PLus = 32,
};

// Every member raises 9, the table unchanged, for a hand outside 17 to 32.
class FinalHandPayoffTable {
 public:
  using Hand = FinalPayoffHandPossibilities;

  bool DealerPushes(Hand PlayerHand, Hand DealerHand) const { return Entry(PlayerHand, DealerHand) == 0; }
  bool DealerWins(Hand PlayerHand, Hand DealerHand) const { return Entry(PlayerHand, DealerHand) < 0; }
  float PayoffTableEntry(Hand PlayerHand, Hand DealerHand) const { return Entry(PlayerHand, DealerHand); }
  void PayoffTableEntry(Hand PlayerHand, Hand DealerHand, float v) { Entry(PlayerHand, DealerHand) = v; }
  bool PlayerPushes(Hand PlayerHand, Hand DealerHand) const { return Entry(PlayerHand, DealerHand) == 0; }
  bool PlayerWins(Hand PlayerHand, Hand DealerHand) const { return Entry(PlayerHand, DealerHand) > 0; }

 private:
  static constexpr int32_t kFirst = 17;
  static constexpr int32_t kLast = 32;
  static constexpr std::size_t kSide = kLast - kFirst + 1;

  static std::size_t Slot(Hand PlayerHand, Hand DealerHand);
  float Entry(Hand PlayerHand, Hand DealerHand) const { return table_[Slot(PlayerHand, DealerHand)]; }
  float& Entry(Hand PlayerHand, Hand DealerHand) { return table_[Slot(PlayerHand, DealerHand)]; }

  std::array<float, kSide * kSide> table_{};  // player hand first
};

}  // namespace noxwell
