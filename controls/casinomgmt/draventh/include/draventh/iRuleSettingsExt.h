#pragma once
// The library's two rule-settings roles: iRuleSettingsExt, whose members match those of
// the rules and extensions panel, and the member-less iRuleSettings, which only marks an
// object as a holder of rule settings. (The rules object's own library has a role of the
// same name with other members; the two are not related.)
#include <cstdint>
#include <memory>
#include <string>

#include "draventh/BoxCardOrder.h"
#include "draventh/RuleAndGoodies.h"
#include "draventh/SeatCountSelector.h"
#include "draventh/WashSelectionList.h"
#include "noxwell/BlackjackTableRules.h"

namespace draventh {

// A table's full rule set in one record. Declared for hosts; no member takes or returns it.
struct ExtendedBlackjackTableRules {
  std::shared_ptr<noxwell::BlackjackTableRules> theRules;
  BoxCardOrderPossibilities BoxCardOrder = BoxCardOrderPossibilities::RandomBoxCardOrder;
  RSEDealerPeakPossibilities DealerPeeks = RSEDealerPeakPossibilities::RSEDealerDoesNotPeek;
  SeatCountPossibilities SeatNumber = SeatCountPossibilities::SeatsUseDefaultNumberOf;
  std::string ShuffleCode;
  SeatCountPossibilities SplitLimit = SeatCountPossibilities::SeatsUseDefaultNumberOf;
  CardWashPossibilities WashCardMethod = CardWashPossibilities::NoWashTypeSpecified;
};

class iRuleSettings {
 public:
  virtual ~iRuleSettings() = default;
};

class iRuleSettingsExt {
 public:
  virtual ~iRuleSettingsExt() = default;

  virtual noxwell::ruleBlackjacksPAY BlackjackPays() const = 0;
  virtual void BlackjackPays(noxwell::ruleBlackjacksPAY v) = 0;
  virtual BoxCardOrderPossibilities BoxCardOrder() const = 0;
  virtual void BoxCardOrder(BoxCardOrderPossibilities v) = 0;
  virtual bool DealerHitsSoft17() const = 0;
  virtual void DealerHitsSoft17(bool v) = 0;
  virtual bool DealerPeeks() const = 0;
  virtual void DealerPeeks(bool v) = 0;
  virtual bool DealerTakesPushes() const = 0;
  virtual void DealerTakesPushes(bool v) = 0;
  virtual bool DoubleAfterSplit() const = 0;
  virtual void DoubleAfterSplit(bool v) = 0;
  virtual bool DoubleAny2Cards() const = 0;
  virtual void DoubleAny2Cards(bool v) = 0;
  virtual bool DoubleOn3PlusCards() const = 0;
  virtual void DoubleOn3PlusCards(bool v) = 0;
  virtual bool DoubleOnHard10() const = 0;
  virtual void DoubleOnHard10(bool v) = 0;
  virtual bool DoubleOnHard11() const = 0;
  virtual void DoubleOnHard11(bool v) = 0;
  virtual bool DoubleOnHard9() const = 0;
  virtual void DoubleOnHard9(bool v) = 0;
  virtual bool DrawToSplitAces() const = 0;
  virtual void DrawToSplitAces(bool v) = 0;
  virtual void HereIsTheBlackjackTableRulesData(const std::shared_ptr<noxwell::BlackjackTableRules>& theRules) = 0;
  virtual void HereIsTheExtendedBlackjackTableRulesData(const std::shared_ptr<noxwell::BlackjackTableRules>& theRules,
                                                        BoxCardOrderPossibilities BoxCardOrder,
                                                        RSEDealerPeakPossibilities DealerPeeks,
                                                        SeatCountPossibilities SeatNumber, const std::string& ShuffleCode,
                                                        SeatCountPossibilities SplitLimit,
                                                        CardWashPossibilities WashCardMethod) = 0;
  virtual TableSeatNumberPossibilities NumberOfSeats() const = 0;
  virtual void NumberOfSeats(TableSeatNumberPossibilities v) = 0;
  virtual bool ReSplitAces() const = 0;
  virtual void ReSplitAces(bool v) = 0;
  virtual std::string ShuffleCode() const = 0;
  virtual void ShuffleCode(const std::string& v) = 0;
  virtual int16_t SplitLimit() const = 0;
  virtual void SplitLimit(int16_t v) = 0;
  virtual noxwell::ruleSurrenderPossibilities Surrender() const = 0;
  virtual void Surrender(noxwell::ruleSurrenderPossibilities v) = 0;
  virtual CardWashPossibilities WashCode() const = 0;
  virtual void WashCode(CardWashPossibilities v) = 0;
};

}  // namespace draventh
