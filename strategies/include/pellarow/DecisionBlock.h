/*
 * Every property is a plain getter and setter pair sharing one name, so the block holds no rules
 * of its own beyond its stored values. A new block starts with every action flag false, both
 * totals and the advice at 0, and both strings empty, so a host that skips a setter leaves that
 * action reported as not valid. The text setters take their argument by value and move it in.
 * SoftTotal is the one getter that does not hand back exactly what was stored.
 */
#pragma once
// The control block of one play decision: the host fills it and the decision controls read
// it; it decides nothing itself.
#include <cstdint>
#include <string>

namespace pellarow {

class DecisionBlock {
 public:
  int16_t HardTotal() const { return HardTotal_; }
  void HardTotal(int16_t v) { HardTotal_ = v; }
  bool ManualPlayerRestrictions() const { return ManualPlayerRestrictions_; }
  void ManualPlayerRestrictions(bool v) { ManualPlayerRestrictions_ = v; }
  bool HardDoubleIsValid() const { return HardDoubleIsValid_; }
  void HardDoubleIsValid(bool v) { HardDoubleIsValid_ = v; }
  bool HitIsValid() const { return HitIsValid_; }
  void HitIsValid(bool v) { HitIsValid_ = v; }
  const std::string& MidCardsAre() const { return MidCardsAre_; }
  // The moved-from argument is left in an unspecified but valid state; the stored text is the
  // caller's value.
  void MidCardsAre(std::string v) { MidCardsAre_ = std::move(v); }
  const std::string& PlayerName() const { return PlayerName_; }
  void PlayerName(std::string v) { PlayerName_ = std::move(v); }
  bool PlayingLogEnabled() const { return PlayingLogEnabled_; }
  void PlayingLogEnabled(bool v) { PlayingLogEnabled_ = v; }
  bool PromptPlayButtons() const { return PromptPlayButtons_; }
  void PromptPlayButtons(bool v) { PromptPlayButtons_ = v; }
  // A soft hand of ace and ten is stored by its low total 11 and shown as 21.
  int16_t SoftTotal() const { return SoftTotal_ == 11 ? 21 : SoftTotal_; }
  // Stored exactly as given, so 11 and 21 both read back as 21 and cannot be told apart
  // afterwards, while 17 reads 17 and 0 reads 0.
  void SoftTotal(int16_t v) { SoftTotal_ = v; }
  bool SplitIsValid() const { return SplitIsValid_; }
  void SplitIsValid(bool v) { SplitIsValid_ = v; }
  // A plain 16-bit number; nothing here checks it against any set of allowed values.
  int16_t StrategyAdvice() const { return StrategyAdvice_; }
  void StrategyAdvice(int16_t v) { StrategyAdvice_ = v; }
  bool SurrenderIsValid() const { return SurrenderIsValid_; }
  void SurrenderIsValid(bool v) { SurrenderIsValid_ = v; }
  bool SoftDoubleIsValid() const { return SoftDoubleIsValid_; }
  void SoftDoubleIsValid(bool v) { SoftDoubleIsValid_ = v; }

 private:
  // The five validity flags are independent; nothing here keeps them consistent with the totals.
  bool HitIsValid_ = false;
  bool SplitIsValid_ = false;
  bool SurrenderIsValid_ = false;
  bool HardDoubleIsValid_ = false;
  bool SoftDoubleIsValid_ = false;
  int16_t HardTotal_ = 0;
  std::string PlayerName_;
  int16_t SoftTotal_ = 0;
  int16_t StrategyAdvice_ = 0;
  bool ManualPlayerRestrictions_ = false;
  std::string MidCardsAre_;
  bool PromptPlayButtons_ = false;
  bool PlayingLogEnabled_ = false;
};

}  // namespace pellarow
