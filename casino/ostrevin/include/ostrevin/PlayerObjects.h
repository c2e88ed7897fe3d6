/*
 * Splits the read side of a player from its storage. Three abstract interfaces expose control,
 * money and strategy fields through const getters only. Each part class answers one interface from
 * a private record that it hands out by copy. BJPlayerData implements all three interfaces by
 * forwarding every getter to the owned part of that kind, fetching a fresh copy of the part's
 * record on each call. The inert classes give the same zero answer to every getter, and both
 * player-object types share a base that only remembers a channel number.
 */
#pragma once
// A player's four records behind their classes, the three read-only views of the first
// three, the bundle that answers the views from its parts, and the player objects that
// a player file is read into (they keep its channel number only).
#include <cstdint>
#include <memory>
#include <string>

#include "ostrevin/PlayerRecords.h"
#include "rt/variant.h"

namespace ostrevin {

// ---------------------------------------------------------------- the views

class aiControlData {
 public:
  // Read-only view of a player's control fields, with every member const and pure; PlayerControl,
  // BJPlayerData and InertControlData answer it.
  virtual ~aiControlData() = default;
  virtual int16_t ActiveBets() const = 0;
  // Entry WhichBet (0 to 3; else 9) as a 16-bit number in a variant.
  virtual rt::Variant BetType(int16_t WhichBet) const = 0;
  virtual int16_t ConcurrentHands() const = 0;
  virtual int16_t CurrentBet() const = 0;
  virtual int16_t Mutha() const = 0;
  virtual bool NewPlayer() const = 0;
  virtual int16_t PlayerID() const = 0;
  virtual std::string PlayerName() const = 0;
  virtual int16_t RoundsPlayed() const = 0;
  virtual int16_t RoundsToPlay() const = 0;
  virtual int16_t TableNumber() const = 0;
};

// Read-only money view; PreviousUnits is its only integer answer, and every other member returns a
// float.
class aiMoneyData {
 public:
  virtual ~aiMoneyData() = default;
  virtual float Bankroll() const = 0;
  virtual float InitialBankroll() const = 0;
  virtual float InsuranceBet() const = 0;
  virtual float OverallAction() const = 0;
  virtual int16_t PreviousUnits() const = 0;
  virtual float PreviousWager() const = 0;
  virtual float SpecialBet() const = 0;
  virtual float TableBuyin() const = 0;
  virtual float TableMoney() const = 0;
  virtual float TargetBuyin() const = 0;
  virtual float UnitsBet() const = 0;
  virtual float UnitSize() const = 0;
};

// Read-only strategy view in which every answer is a 16-bit number, the Boolean BettingStyle
// included.
class aiStrategyData {
 public:
  virtual ~aiStrategyData() = default;
  virtual int16_t BettingAgression() const = 0;
  virtual int16_t BettingLevel() const = 0;
  virtual int16_t BetPhase() const = 0;
  virtual int16_t BettingStrategy() const = 0;
  virtual int16_t BettingStyle() const = 0;  // the Boolean as -1 or 0
  virtual int16_t BigPlayer() const = 0;
  virtual int16_t CountingStrategy() const = 0;
  virtual int16_t EvaluationStrategy() const = 0;
  virtual int16_t PlayingSTrategy() const = 0;
  // Entry WhichVariation (0 to 3; else 9).
  virtual int16_t PlayingStrategyVariations(int16_t WhichVariation) const = 0;
  virtual int16_t ProgressionLevel() const = 0;
  virtual int16_t ProgressionLimit() const = 0;
  virtual int16_t StrategyEntriesAre() const = 0;
};

// The views made by themselves: every member answers 0, an empty text or an empty variant.
class InertControlData final : public aiControlData {
 public:
  int16_t ActiveBets() const override { return 0; }
  // Ignores the index, so any WhichBet, even one outside 0 to 3, gets an empty variant rather than
  // error 9.
  rt::Variant BetType(int16_t) const override { return rt::Variant(); }
  int16_t ConcurrentHands() const override { return 0; }
  int16_t CurrentBet() const override { return 0; }
  int16_t Mutha() const override { return 0; }
  bool NewPlayer() const override { return false; }
  int16_t PlayerID() const override { return 0; }
  std::string PlayerName() const override { return std::string(); }
  int16_t RoundsPlayed() const override { return 0; }
  int16_t RoundsToPlay() const override { return 0; }
  int16_t TableNumber() const override { return 0; }
};

class InertMoneyData final : public aiMoneyData {
 public:
  float Bankroll() const override { return 0; }
  float InitialBankroll() const override { return 0; }
  float InsuranceBet() const override { return 0; }
  float OverallAction() const override { return 0; }
  int16_t PreviousUnits() const override { return 0; }
  float PreviousWager() const override { return 0; }
  float SpecialBet() const override { return 0; }
  float TableBuyin() const override { return 0; }
  float TableMoney() const override { return 0; }
  float TargetBuyin() const override { return 0; }
  float UnitsBet() const override { return 0; }
  float UnitSize() const override { return 0; }
};

class InertStrategyData final : public aiStrategyData {
 public:
  int16_t BettingAgression() const override { return 0; }
  int16_t BettingLevel() const override { return 0; }
  int16_t BetPhase() const override { return 0; }
  int16_t BettingStrategy() const override { return 0; }
  int16_t BettingStyle() const override { return 0; }
  int16_t BigPlayer() const override { return 0; }
  int16_t CountingStrategy() const override { return 0; }
  int16_t EvaluationStrategy() const override { return 0; }
  int16_t PlayingSTrategy() const override { return 0; }
  // Likewise answers 0 for any WhichVariation, whether inside 0 to 3 or not.
  int16_t PlayingStrategyVariations(int16_t) const override { return 0; }
  int16_t ProgressionLevel() const override { return 0; }
  int16_t ProgressionLimit() const override { return 0; }
  int16_t StrategyEntriesAre() const override { return 0; }
};

// ---------------------------------------------------------------- the four parts

// A player name is kept as its first ten single-byte characters with zero bytes after
// them, and read back up to the first zero byte.
void SetPlayerName(PlayerControlData& control, const std::string& name);
// Example: "Bob" is kept as its three bytes followed by seven zeros and reads back as "Bob"; a
// twelve-character name keeps only its first ten characters.
std::string PlayerNameOf(const PlayerControlData& control);

// Answers the control view from its own record, which starts default-constructed; the name is the
// only field this class can change.
class PlayerControl final : public aiControlData {
 public:
  // Returns a copy, so changing the result leaves data_ as it was.
  PlayerControlData yourControlData() const { return data_; }
  // Goes through SetPlayerName, so the ten-byte rule applies and every other field stays
  // untouched.
  void aiControlData_PlayerName(const std::string& v) { SetPlayerName(data_, v); }

  int16_t ActiveBets() const override { return data_.ActiveBets; }
  rt::Variant BetType(int16_t WhichBet) const override;
  int16_t ConcurrentHands() const override { return data_.ConcurrentHands; }
  int16_t CurrentBet() const override { return data_.CurrentBet; }
  int16_t Mutha() const override { return data_.Mutha; }
  bool NewPlayer() const override { return data_.NewPlayer; }
  int16_t PlayerID() const override { return data_.PlayerID; }
  // Decodes the stored bytes on every call rather than keeping a string.
  std::string PlayerName() const override { return PlayerNameOf(data_); }
  int16_t RoundsPlayed() const override { return data_.RoundsPlayed; }
  int16_t RoundsToPlay() const override { return data_.RoundsToPlay; }
  int16_t TableNumber() const override { return data_.TableNumber; }

 private:
  PlayerControlData data_;
};

// No member of this class writes data_, so each answer is its field's default in PlayerMoneyData,
// which is 0 for every field read here.
class PlayerMoney final : public aiMoneyData {
 public:
  PlayerMoneyData yourPlayerMoneyData() const { return data_; }

  float Bankroll() const override { return data_.Bankroll; }
  // The view's InitialBankroll reads the record's InitialBank field.
  float InitialBankroll() const override { return data_.InitialBank; }
  float InsuranceBet() const override { return data_.InsuranceBet; }
  float OverallAction() const override { return data_.OverallAction; }
  int16_t PreviousUnits() const override { return data_.PreviousUnits; }
  float PreviousWager() const override { return data_.PreviousWager; }
  float SpecialBet() const override { return data_.SpecialBet; }
  float TableBuyin() const override { return data_.TableBuyin; }
  float TableMoney() const override { return data_.TableMoney; }
  float TargetBuyin() const override { return data_.TargetBuyin; }
  float UnitsBet() const override { return data_.UnitsBet; }
  float UnitSize() const override { return data_.UnitSize; }

 private:
  PlayerMoneyData data_;
};

// As with PlayerMoney, nothing in this class writes data_, so each answer is the record's default.
class PlayerStrategy final : public aiStrategyData {
 public:
  PlayerStrategyData yourStrategyData() const { return data_; }

  int16_t BettingAgression() const override { return data_.BettingAgression; }
  int16_t BettingLevel() const override { return data_.BettingLevel; }
  // BetPhase answers the record's BettingPhase field.
  int16_t BetPhase() const override { return data_.BettingPhase; }
  int16_t BettingStrategy() const override { return data_.BettingStrategy; }
  // true becomes -1 and false becomes 0.
  int16_t BettingStyle() const override { return data_.BettingStyle ? -1 : 0; }
  int16_t BigPlayer() const override { return data_.BigPlayer; }
  int16_t CountingStrategy() const override { return data_.CountingStrategy; }
  int16_t EvaluationStrategy() const override { return data_.EvaluationStrategy; }
  int16_t PlayingSTrategy() const override { return data_.PlayingSTrategy; }
  // The range check on WhichVariation is the record array's: indexes 0 to 3 are accepted, and any
  // other index raises 9.
  int16_t PlayingStrategyVariations(int16_t WhichVariation) const override {
    return data_.PlayingStrategyVariation(WhichVariation);
  }
  int16_t ProgressionLevel() const override { return data_.ProgressionLevel; }
  int16_t ProgressionLimit() const override { return data_.ProgressionLimit; }
  int16_t StrategyEntriesAre() const override { return data_.StrategyEntriesAre; }

 private:
  PlayerStrategyData data_;
};

// Answers no view; its record is reachable only as a copy through yourStatsData.
class PlayerStatistics final {
 public:
  PlayerStatisticsData yourStatsData() const { return data_; }

 private:
  PlayerStatisticsData data_;
};

// ---------------------------------------------------------------- the bundle

// One part of each kind, made with the bundle; every view member asks its part for a
// copy of that part's record and answers the field. Its own record is separate from
// its parts' and stays zero.
class BJPlayerData final : public aiControlData, public aiMoneyData, public aiStrategyData {
 public:
  BJPlayerData();
  ~BJPlayerData() override;
  // The deleted copy operations and the declared destructor together suppress the implicit move,
  // so a BJPlayerData can be neither copied nor moved; hold it by reference or pointer.
  BJPlayerData(const BJPlayerData&) = delete;
  BJPlayerData& operator=(const BJPlayerData&) = delete;

  BlackjackPlayerData yourPlayerData() const { return data_; }
  // Hands the name to its PlayerControl.
  void aiControlData_PlayerName(const std::string& v) { control_->aiControlData_PlayerName(v); }

  // Each control answer copies the whole PlayerControlData from control_ and reads one field. A
  // caller reading several fields therefore makes one copy per member call.
  int16_t ActiveBets() const override { return Control().ActiveBets; }
  rt::Variant BetType(int16_t WhichBet) const override;
  int16_t ConcurrentHands() const override { return Control().ConcurrentHands; }
  int16_t CurrentBet() const override { return Control().CurrentBet; }
  int16_t Mutha() const override { return Control().Mutha; }
  bool NewPlayer() const override { return Control().NewPlayer; }
  int16_t PlayerID() const override { return Control().PlayerID; }
  std::string PlayerName() const override { return PlayerNameOf(Control()); }
  int16_t RoundsPlayed() const override { return Control().RoundsPlayed; }
  int16_t RoundsToPlay() const override { return Control().RoundsToPlay; }
  int16_t TableNumber() const override { return Control().TableNumber; }

  // Money answers come from the single PlayerMoney part, not from the three Money records of
  // data_, and show whatever that part's record holds.
  float Bankroll() const override { return Money().Bankroll; }
  float InitialBankroll() const override { return Money().InitialBank; }
  float InsuranceBet() const override { return Money().InsuranceBet; }
  float OverallAction() const override { return Money().OverallAction; }
  int16_t PreviousUnits() const override { return Money().PreviousUnits; }
  float PreviousWager() const override { return Money().PreviousWager; }
  float SpecialBet() const override { return Money().SpecialBet; }
  float TableBuyin() const override { return Money().TableBuyin; }
  float TableMoney() const override { return Money().TableMoney; }
  float TargetBuyin() const override { return Money().TargetBuyin; }
  float UnitsBet() const override { return Money().UnitsBet; }
  float UnitSize() const override { return Money().UnitSize; }

  // Each strategy answer copies the full PlayerStrategyData, its nested count arrays included, to
  // read one field.
  int16_t BettingAgression() const override { return Strategy().BettingAgression; }
  int16_t BettingLevel() const override { return Strategy().BettingLevel; }
  int16_t BetPhase() const override { return Strategy().BettingPhase; }
  int16_t BettingStrategy() const override { return Strategy().BettingStrategy; }
  int16_t BettingStyle() const override { return Strategy().BettingStyle ? -1 : 0; }
  int16_t BigPlayer() const override { return Strategy().BigPlayer; }
  int16_t CountingStrategy() const override { return Strategy().CountingStrategy; }
  int16_t EvaluationStrategy() const override { return Strategy().EvaluationStrategy; }
  int16_t PlayingSTrategy() const override { return Strategy().PlayingSTrategy; }
  int16_t PlayingStrategyVariations(int16_t WhichVariation) const override {
    return Strategy().PlayingStrategyVariation(WhichVariation);
  }
  int16_t ProgressionLevel() const override { return Strategy().ProgressionLevel; }
  int16_t ProgressionLimit() const override { return Strategy().ProgressionLimit; }
  int16_t StrategyEntriesAre() const override { return Strategy().StrategyEntriesAre; }

 private:
  // These dereference the parts without a null check, so every view member needs the parts made by
  // the constructor to still be held.
  PlayerControlData Control() const { return control_->yourControlData(); }
  PlayerMoneyData Money() const { return money_->yourPlayerMoneyData(); }
  PlayerStrategyData Strategy() const { return strategy_->yourStrategyData(); }

  BlackjackPlayerData data_;
  // Members are destroyed in reverse order of declaration: statistics_, strategy_, control_,
  // money_, then data_.
  std::unique_ptr<PlayerMoney> money_;
  std::unique_ptr<PlayerControl> control_;
  std::unique_ptr<PlayerStrategy> strategy_;
  std::unique_ptr<PlayerStatistics> statistics_;
};

// ---------------------------------------------------------------- player objects

namespace detail {
// What both player objects are: the channel number of the player file they were read
// from. The file's layout is the host's, so nothing is read or written here.
class PlayerFileChannel {
 public:
  // Reads or sets the number kept by ReadPlayerData; the setter accepts any value.
  int16_t DiskChannel() const { return channel_; }
  void DiskChannel(int16_t v) { channel_ = v; }
  // Keeps the channel number; reads nothing.
  void ReadPlayerData(int16_t thisDiskChannel, const rt::Variant& PlayerDataRecord);
  // Writes nothing.
  void SaveYourData() {}
  void SaveYourSelf() { SaveYourData(); }

 private:
  // Stays 0 until DiskChannel or ReadPlayerData sets it.
  int16_t channel_ = 0;
};
}  // namespace detail

// Adds nothing to the base, so both player objects behave alike but remain distinct types, neither
// convertible to the other.
class BJPlayerObject final : public detail::PlayerFileChannel {};
class OldBlackjackPlayer final : public detail::PlayerFileChannel {};

}  // namespace ostrevin
