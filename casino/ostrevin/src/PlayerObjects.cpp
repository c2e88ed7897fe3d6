/*
 * Copies player names into and out of a fixed byte array and forwards bet-type queries. Also
 * builds and releases a player's money, control, strategy and statistics parts.
 */
#include "ostrevin/PlayerObjects.h"

namespace ostrevin {

void SetPlayerName(PlayerControlData& control, const std::string& name) {
  auto& bytes = control.PlayerName.Data();
  // Longer names are cut to the array's size, and shorter ones are padded with zero bytes.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = i < name.size() ? static_cast<uint8_t>(name[i]) : uint8_t{0};
}

std::string PlayerNameOf(const PlayerControlData& control) {
  std::string name;
  for (uint8_t b : control.PlayerName.Data()) {
    // The first zero byte ends the name; a name that fills the whole array has none and comes back
    // whole.
    if (b == 0) break;
    name.push_back(static_cast<char>(b));
  }
  return name;
}

rt::Variant PlayerControl::BetType(int16_t WhichBet) const { return rt::Variant(data_.BetType(WhichBet)); }

BJPlayerData::BJPlayerData()
    : money_(std::make_unique<PlayerMoney>()),
      control_(std::make_unique<PlayerControl>()),
      strategy_(std::make_unique<PlayerStrategy>()),
      statistics_(std::make_unique<PlayerStatistics>()) {}

// The parts go in the order they were made.
BJPlayerData::~BJPlayerData() {
  money_.reset();
  control_.reset();
  strategy_.reset();
  statistics_.reset();
}

rt::Variant BJPlayerData::BetType(int16_t WhichBet) const { return rt::Variant(Control().BetType(WhichBet)); }

namespace detail {
// Only the channel is kept; the variant argument is not read.
void PlayerFileChannel::ReadPlayerData(int16_t thisDiskChannel, const rt::Variant&) { channel_ = thisDiskChannel; }
}  // namespace detail

}  // namespace ostrevin
