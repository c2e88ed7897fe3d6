#pragma once
// One player's betting control block: money, the current wager and its units, the table
// limits, lock-up and buy-in amounts, and the flags through which a host's betting
// screens and its game loop tell each other what happened. Every property stores what it
// is given; TotalMoney is the one computed value.
#include <cstdint>

#include "rt/variant.h"

namespace pellarow {

class BetControlBlock {
 public:
#define PELLAROW_BCB_PROPERTY(Type, Name) \
  Type Name() const { return Name##_; }   \
  void Name(Type v) { Name##_ = v; }
  PELLAROW_BCB_PROPERTY(bool, ABuyinOccurred)
  PELLAROW_BCB_PROPERTY(bool, ALockupOccurred)
  PELLAROW_BCB_PROPERTY(bool, ATipTokeOccurred)
  PELLAROW_BCB_PROPERTY(bool, AUnitsizeAdjustmentHappened)
  PELLAROW_BCB_PROPERTY(bool, AutoManualBet)
  PELLAROW_BCB_PROPERTY(bool, AWagerWasMade)
  PELLAROW_BCB_PROPERTY(float, Bankroll)
  PELLAROW_BCB_PROPERTY(int16_t, BettingMinimum)
  PELLAROW_BCB_PROPERTY(bool, BuyinFromLockup)
  PELLAROW_BCB_PROPERTY(bool, DataInputStatus)
  PELLAROW_BCB_PROPERTY(float, DefaultBuyin)
  PELLAROW_BCB_PROPERTY(bool, IsAManualPlayer)
  PELLAROW_BCB_PROPERTY(float, LastBuyin)
  PELLAROW_BCB_PROPERTY(float, LockedUp)
  PELLAROW_BCB_PROPERTY(int16_t, PlayerHistory)
  PELLAROW_BCB_PROPERTY(float, PreviousWager)
  PELLAROW_BCB_PROPERTY(float, ReplicateThisWager)
  PELLAROW_BCB_PROPERTY(bool, ScrollBarInUnits)
  PELLAROW_BCB_PROPERTY(bool, SkipBetRequested)
  PELLAROW_BCB_PROPERTY(float, TableBuyin)
  PELLAROW_BCB_PROPERTY(int16_t, TableMaximum)
  PELLAROW_BCB_PROPERTY(int16_t, TableMinimum)
  PELLAROW_BCB_PROPERTY(float, TableMoney)
  PELLAROW_BCB_PROPERTY(float, TipTokeAmount)
  PELLAROW_BCB_PROPERTY(float, UnitsBet)
  PELLAROW_BCB_PROPERTY(float, UnitSize)
  PELLAROW_BCB_PROPERTY(bool, UseLockedUpMoney)
  PELLAROW_BCB_PROPERTY(float, Wager)
  PELLAROW_BCB_PROPERTY(float, WinLoseColors)
#undef PELLAROW_BCB_PROPERTY

  // Held as a 16-bit whole number: the let converts (13 for no number, 6 beyond 16 bits,
  // the stored count unchanged either way) and the get answers an Integer.
  rt::Variant LockupCount() const { return rt::Variant(LockupCount_); }
  void LockupCount(const rt::Variant& v) { LockupCount_ = v.ToInteger(); }

  // Bankroll + TableMoney + LockedUp.
  float TotalMoney() const;

 private:
  bool ABuyinOccurred_ = false;
  bool ALockupOccurred_ = false;
  bool ATipTokeOccurred_ = false;
  bool AUnitsizeAdjustmentHappened_ = false;
  bool AutoManualBet_ = false;
  bool AWagerWasMade_ = false;
  float Bankroll_ = 0;
  int16_t BettingMinimum_ = 0;
  bool BuyinFromLockup_ = false;
  bool DataInputStatus_ = false;
  float DefaultBuyin_ = 0;
  bool IsAManualPlayer_ = false;
  float LastBuyin_ = 0;
  float LockedUp_ = 0;
  int16_t LockupCount_ = 0;
  int16_t PlayerHistory_ = 0;
  float PreviousWager_ = 0;
  float ReplicateThisWager_ = 0;
  bool ScrollBarInUnits_ = false;
  bool SkipBetRequested_ = false;
  float TableBuyin_ = 0;
  int16_t TableMaximum_ = 0;
  int16_t TableMinimum_ = 0;
  float TableMoney_ = 0;
  float TipTokeAmount_ = 0;
  float UnitsBet_ = 0;
  float UnitSize_ = 0;
  bool UseLockedUpMoney_ = false;
  float Wager_ = 0;
  float WinLoseColors_ = 0;
};

}  // namespace pellarow
