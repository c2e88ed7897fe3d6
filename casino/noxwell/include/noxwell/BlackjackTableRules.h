#pragma once
// A table's blackjack rules and the contract of the components that show or edit them.
#include <cstdint>
#include <memory>

namespace noxwell {

// How a blackjack pays: codes, not ratios (4 and 5 belong to no member).
enum class ruleBlackjacksPAY : int32_t {
  BJPaysEvenMoney = 0,
  BJPays3To2 = 1,
  BJPays2To1 = 2,
  BJPays3To1 = 3,
  BJPays6To5 = 6,
  BJPays7To5 = 7,
  BJPays8To6 = 8,
};

// The same payouts as the amount paid in percent of the bet.
enum class ruleBlackjacksActuallyPay : int32_t {
  BJActuallyPays2To1 = 200,
  BJActuallyPays3To1 = 300,
  BJActuallyPays6To5 = 120,
  BJActuallyPays7To5 = 140,
  BJActuallyPays8To6 = 133,
  BJActuallyPays3To2 = 150,
  BJActuallyPaysEvenMoney = 100,
  BJActuallyPaysConversionFactor = 100,
};

enum class ruleSurrenderPossibilities : int32_t {
  SurrenderNotAllowed = 0,
  EarlySurrenderOK = 1,
  LateSurrenderOK = 2,
  SurrenderAfterHitOK = 3,
};

// The rules as one record. EarlySurrender is not used: early and late surrender are
// views of Surrender.
struct BlackjackTableRuleData {
  ruleBlackjacksPAY BlackjackPays{};
  bool DealerHitsSoft17 = false;
  bool DealerTakesPushes = false;
  bool Double3Plus = false;
  bool DoubleAny2Cards = false;
  bool DoubleSplit = false;
  bool DrawSplitAces = false;
  bool EarlySurrender = false;
  bool Hard9Double = false;
  bool Hard10Double = false;
  bool Hard11Double = false;
  bool ReSplitAces = false;
  ruleSurrenderPossibilities Surrender{};
};

// The rules of a table. A new one is all zero: blackjack pays even money, every rule
// False, no surrender. Lets store their value unchecked, except the surrender views.
class BlackjackTableRules {
 public:
  ruleBlackjacksPAY BlackjackPays() const { return data_.BlackjackPays; }
  void BlackjackPays(ruleBlackjacksPAY v) { data_.BlackjackPays = v; }
  bool DealerHitsSoft17() const { return data_.DealerHitsSoft17; }
  void DealerHitsSoft17(bool v) { data_.DealerHitsSoft17 = v; }
  bool DealerTakesPushes() const { return data_.DealerTakesPushes; }
  void DealerTakesPushes(bool v) { data_.DealerTakesPushes = v; }
  bool Double3Plus() const { return data_.Double3Plus; }
  void Double3Plus(bool v) { data_.Double3Plus = v; }
  bool DoubleAny2Cards() const { return data_.DoubleAny2Cards; }
  void DoubleAny2Cards(bool v) { data_.DoubleAny2Cards = v; }
  bool DoubleSplit() const { return data_.DoubleSplit; }
  void DoubleSplit(bool v) { data_.DoubleSplit = v; }
  bool DrawSplitAces() const { return data_.DrawSplitAces; }
  void DrawSplitAces(bool v) { data_.DrawSplitAces = v; }
  // True while Surrender is EarlySurrenderOK. True sets it; False clears any surrender.
  bool EarlySurrender() const { return data_.Surrender == ruleSurrenderPossibilities::EarlySurrenderOK; }
  void EarlySurrender(bool v) {
    data_.Surrender = v ? ruleSurrenderPossibilities::EarlySurrenderOK : ruleSurrenderPossibilities::SurrenderNotAllowed;
  }
  bool Hard9Double() const { return data_.Hard9Double; }
  void Hard9Double(bool v) { data_.Hard9Double = v; }
  bool Hard10Double() const { return data_.Hard10Double; }
  void Hard10Double(bool v) { data_.Hard10Double = v; }
  bool Hard11Double() const { return data_.Hard11Double; }
  void Hard11Double(bool v) { data_.Hard11Double = v; }
  // True while Surrender is LateSurrenderOK. True sets it; False clears any surrender.
  bool LateSurrender() const { return data_.Surrender == ruleSurrenderPossibilities::LateSurrenderOK; }
  void LateSurrender(bool v) {
    data_.Surrender = v ? ruleSurrenderPossibilities::LateSurrenderOK : ruleSurrenderPossibilities::SurrenderNotAllowed;
  }
  bool ReSplitAces() const { return data_.ReSplitAces; }
  void ReSplitAces(bool v) { data_.ReSplitAces = v; }
  ruleSurrenderPossibilities Surrender() const { return data_.Surrender; }
  void Surrender(ruleSurrenderPossibilities v) { data_.Surrender = v; }

 private:
  BlackjackTableRuleData data_;
};

// The contract of a component that shows or edits a table's rules: a let sets a rule
// and the get of the same rule returns it; HereIsTheBlackjackTableRulesData hands it a
// rules object to keep and show.
class iRuleSettings {
 public:
  virtual ~iRuleSettings() = default;

  virtual void BlackjackPays(ruleBlackjacksPAY v) = 0;
  virtual ruleBlackjacksPAY BlackjackPays() const = 0;
  virtual void DealerHitsSoft17(bool v) = 0;
  virtual bool DealerHitsSoft17() const = 0;
  virtual void DealerTakesPushes(bool v) = 0;
  virtual bool DealerTakesPushes() const = 0;
  virtual void DoubleAfterSplit(bool v) = 0;
  virtual bool DoubleAfterSplit() const = 0;
  virtual void DoubleAny2Cards(bool v) = 0;
  virtual bool DoubleAny2Cards() const = 0;
  virtual void DoubleOn3PlusCards(bool v) = 0;
  virtual bool DoubleOn3PlusCards() const = 0;
  virtual void DoubleOnHard10(bool v) = 0;
  virtual bool DoubleOnHard10() const = 0;
  virtual void DoubleOnHard11(bool v) = 0;
  virtual bool DoubleOnHard11() const = 0;
  virtual void DoubleOnHard9(bool v) = 0;
  virtual bool DoubleOnHard9() const = 0;
  virtual void DrawToSplitAces(bool v) = 0;
  virtual bool DrawToSplitAces() const = 0;
  virtual void HereIsTheBlackjackTableRulesData(const std::shared_ptr<BlackjackTableRules>& theRules) = 0;
  virtual void ReSplitAces(bool v) = 0;
  virtual bool ReSplitAces() const = 0;
  virtual void Surrender(ruleSurrenderPossibilities v) = 0;
  virtual ruleSurrenderPossibilities Surrender() const = 0;
};

// The contract made by itself: its lets and HereIsTheBlackjackTableRulesData do
// nothing, and its gets answer 0 (False, BJPaysEvenMoney, SurrenderNotAllowed).
class InertRuleSettings final : public iRuleSettings {
 public:
  void BlackjackPays(ruleBlackjacksPAY) override {}
  ruleBlackjacksPAY BlackjackPays() const override { return ruleBlackjacksPAY::BJPaysEvenMoney; }
  void DealerHitsSoft17(bool) override {}
  bool DealerHitsSoft17() const override { return false; }
  void DealerTakesPushes(bool) override {}
  bool DealerTakesPushes() const override { return false; }
  void DoubleAfterSplit(bool) override {}
  bool DoubleAfterSplit() const override { return false; }
  void DoubleAny2Cards(bool) override {}
  bool DoubleAny2Cards() const override { return false; }
  void DoubleOn3PlusCards(bool) override {}
  bool DoubleOn3PlusCards() const override { return false; }
  void DoubleOnHard10(bool) override {}
  bool DoubleOnHard10() const override { return false; }
  void DoubleOnHard11(bool) override {}
  bool DoubleOnHard11() const override { return false; }
  void DoubleOnHard9(bool) override {}
  bool DoubleOnHard9() const override { return false; }
  void DrawToSplitAces(bool) override {}
  bool DrawToSplitAces() const override { return false; }
  void HereIsTheBlackjackTableRulesData(const std::shared_ptr<BlackjackTableRules>&) override {}
  void ReSplitAces(bool) override {}
  bool ReSplitAces() const override { return false; }
  void Surrender(ruleSurrenderPossibilities) override {}
  ruleSurrenderPossibilities Surrender() const override { return ruleSurrenderPossibilities::SurrenderNotAllowed; }
};

// Declared by the library without members.
class BJDescriptorObject final {};
class SurrenderDescriptor final {};

}  // namespace noxwell
