/*
 * Keeps a table's rule settings as separate properties and estimates, through Compute, how one set
 * of rules shifts the player's expectation. Each property is a pair of overloads with the same
 * name. The const overload returns the field, and the one-argument overload overwrites it with no
 * range check and changes no other field. To estimate the stored rules, a caller passes each
 * getter's value to Compute in its parameter order. The long run of adjacent bool parameters
 * accepts a swapped argument without any compile error.
 */
#pragma once
// An estimate of how a table's rules move the game's expectation, in percent, and a set
// of rule properties that a caller fills and reads back (the estimate does not read them).
#include <cstdint>

#include "rt/bounded.h"

namespace ostrevin {

class HousePCObject {
 public:
  // Adds up the fixed effect of each rule in single precision, starting from 0; positive
  // figures favour the player. Payouts are compared as exact singles. Changes no property.
  float Compute(int16_t DeckCount, float BlackjackPays, bool DealerTakesPushes, bool DoubleExposure,
                bool Hard9Double, bool Hard10Double, bool Hard11Double, bool EarlySurrender, bool LateSurrender,
                bool NoHoleCard, bool DoubleAny2Cards, bool Double3Plus, bool DoubleSplit, bool ResplitAces,
                bool DrawSplitAces, bool DealerHitsSoft17, int16_t SplitLimit) const;

  int16_t AllowInsurance() const { return allowInsurance_; }
  void AllowInsurance(int16_t v) { allowInsurance_ = v; }
  int16_t AutoWin() const { return autoWin_; }
  void AutoWin(int16_t v) { autoWin_ = v; }
  // Stored as a 16-bit integer, while Compute takes a float payout, so a stored value reaches
  // Compute only as a whole number. A fractional value such as 1.5 cannot be kept in this
  // property.
  int16_t BlackjackPays() const { return blackjackPays_; }
  void BlackjackPays(int16_t v) { blackjackPays_ = v; }
  bool BurnAfter() const { return burnAfter_; }
  void BurnAfter(bool v) { burnAfter_ = v; }
  int16_t BurnCards() const { return burnCards_; }
  void BurnCards(int16_t v) { burnCards_ = v; }
  bool BurnCardNewDealer() const { return burnCardNewDealer_; }
  void BurnCardNewDealer(bool v) { burnCardNewDealer_ = v; }
  // A 16-bit number kept apart from the bool NoHoleCard; setting either leaves the other
  // unchanged.
  int16_t CheckHoleCard() const { return checkHoleCard_; }
  void CheckHoleCard(int16_t v) { checkHoleCard_ = v; }
  bool DealerHitsSoft17() const { return dealerHitsSoft17_; }
  void DealerHitsSoft17(bool v) { dealerHitsSoft17_ = v; }
  bool DealerTakesPushes() const { return dealerTakesPushes_; }
  void DealerTakesPushes(bool v) { dealerTakesPushes_ = v; }
  // DeckCount and SplitLimit have the same 16-bit type as Compute's parameters of those names, so
  // stored values pass to it without conversion.
  int16_t DeckCount() const { return deckCount_; }
  void DeckCount(int16_t v) { deckCount_ = v; }
  // One switch per split number 1..10; another number raises 9 and changes nothing.
  bool DisallowSplits(int16_t SplitNumber) const { return disallowSplits_(SplitNumber); }
  void DisallowSplits(int16_t SplitNumber, bool v) { disallowSplits_(SplitNumber) = v; }
  bool Double3Plus() const { return double3Plus_; }
  void Double3Plus(bool v) { double3Plus_ = v; }
  bool DoubleAny2Cards() const { return doubleAny2Cards_; }
  void DoubleAny2Cards(bool v) { doubleAny2Cards_ = v; }
  bool DoubleExposure() const { return doubleExposure_; }
  void DoubleExposure(bool v) { doubleExposure_ = v; }
  bool DoubleSplit() const { return doubleSplit_; }
  void DoubleSplit(bool v) { doubleSplit_ = v; }
  bool DrawSplitAces() const { return drawSplitAces_; }
  void DrawSplitAces(bool v) { drawSplitAces_ = v; }
  bool EarlyBJPickup() const { return earlyBJPickup_; }
  void EarlyBJPickup(bool v) { earlyBJPickup_ = v; }
  bool EarlySurrender() const { return earlySurrender_; }
  void EarlySurrender(bool v) { earlySurrender_ = v; }
  bool Hard9Double() const { return hard9Double_; }
  void Hard9Double(bool v) { hard9Double_ = v; }
  bool Hard10Double() const { return hard10Double_; }
  void Hard10Double(bool v) { hard10Double_ = v; }
  bool Hard11Double() const { return hard11Double_; }
  void Hard11Double(bool v) { hard11Double_ = v; }
  // The one float property. Compute is const and returns its figure, so this holds an estimate
  // only if a caller stores one here.
  float HousePercentage() const { return housePercentage_; }
  void HousePercentage(float v) { housePercentage_ = v; }
  bool LateSurrender() const { return lateSurrender_; }
  void LateSurrender(bool v) { lateSurrender_ = v; }
  bool NoHoleCard() const { return noHoleCard_; }
  void NoHoleCard(bool v) { noHoleCard_ = v; }
  int16_t Penetration() const { return penetration_; }
  void Penetration(int16_t v) { penetration_ = v; }
  bool ResplitAces() const { return resplitAces_; }
  void ResplitAces(bool v) { resplitAces_ = v; }
  bool SplitDifferentTens() const { return splitDifferentTens_; }
  void SplitDifferentTens(bool v) { splitDifferentTens_ = v; }
  int16_t SplitLimit() const { return splitLimit_; }
  void SplitLimit(int16_t v) { splitLimit_ = v; }
  int16_t TenSplits() const { return tenSplits_; }
  void TenSplits(int16_t v) { tenSplits_ = v; }
  int16_t VisualDisplay() const { return visualDisplay_; }
  void VisualDisplay(int16_t v) { visualDisplay_ = v; }

 private:
  // Every scalar field starts at zero or false, so a new object reports every rule off and every
  // count at 0 until it is set.
  int16_t allowInsurance_ = 0;
  int16_t autoWin_ = 0;
  int16_t blackjackPays_ = 0;
  int16_t burnCards_ = 0;
  int16_t checkHoleCard_ = 0;
  int16_t deckCount_ = 0;
  int16_t penetration_ = 0;
  int16_t splitLimit_ = 0;
  int16_t tenSplits_ = 0;
  int16_t visualDisplay_ = 0;
  bool burnAfter_ = false;
  bool burnCardNewDealer_ = false;
  bool dealerHitsSoft17_ = false;
  bool dealerTakesPushes_ = false;
  bool double3Plus_ = false;
  bool doubleAny2Cards_ = false;
  bool doubleExposure_ = false;
  bool doubleSplit_ = false;
  bool drawSplitAces_ = false;
  bool earlyBJPickup_ = false;
  bool earlySurrender_ = false;
  bool hard9Double_ = false;
  bool hard10Double_ = false;
  bool hard11Double_ = false;
  bool lateSurrender_ = false;
  bool noHoleCard_ = false;
  bool resplitAces_ = false;
  bool splitDifferentTens_ = false;
  float housePercentage_ = 0.0f;
  // Indexed 1 to 10, ten entries, one per split number; there is no entry 0.
  rt::BoundedArray<bool, rt::Dim<1, 10>> disallowSplits_;
};

}  // namespace ostrevin
