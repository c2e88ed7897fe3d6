#pragma once
// A table's full rule set: the basic rules on a placed rule settings panel, whose every
// property and event reappears here under the same name, and below it the casino's
// extended table data (dealer peeks, split limit, seats, shuffle code, wash method and
// box card order of new decks), shown only in the tall layout.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/combobox.h"
#include "forms/frame3d.h"
#include "forms/line.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "draventh/BoxCardOrder.h"
#include "draventh/RuleSettings.h"
#include "draventh/SeatCountSelector.h"
#include "draventh/ShuffleCodeDisplay.h"
#include "draventh/WashSelectionList.h"
#include "noxwell/BlackjackTableRules.h"
#include "ulvarine/aDeckOfCards.h"

namespace draventh {

// The layout: standard shows the basic rules only, extended adds the extended data.
enum class RSEControlTypePossibilities : int32_t {
  RSEDefaultRuleSettings = 0,
  RSEStandardRuleSettings = 2665,
  RSEExtendedRuleSettings = 4305,
};

// The dealer-peek list's positions.
enum class RSEDealerPeakPossibilities : int32_t {
  RSEDealerDoesNotPeek = 0,
  RSEDealerPeeksUnderAces = 1,
  RSEDealerPeeksUnderTens = 2,
  RSEDealerPeeksUnderBoth = 3,
};

enum class TableSeatNumberPossibilities : int32_t {
  BJSeatNumber1 = 1,
  BJSeatNumber2 = 2,
  BJSeatNumber3 = 3,
  BJSeatNumber4 = 4,
  BJSeatNumber5 = 5,
  BJSeatNumber6 = 6,
  BJSeatNumber7 = 7,
  BJSeatNumber8 = 8,
  BJSeatNumber9 = 9,
  BJSeatNumber10 = 10,
  BJSeatNumber11 = 11,
  BJSeatNumber12 = 12,
};

class RuleAndGoodies : public forms::UserControl {
  Q_OBJECT

 public:
  explicit RuleAndGoodies(QWidget* parent = nullptr);

  // The basic rules: those of the placed panel, unchanged.
  noxwell::ruleBlackjacksPAY BlackjackPays() const { return RuleSettings_->BlackjackPays(); }
  void BlackjackPays(noxwell::ruleBlackjacksPAY v) { RuleSettings_->BlackjackPays(v); }
  bool DealerHitsSoft17() const { return RuleSettings_->DealerHitsSoft17(); }
  void DealerHitsSoft17(bool v) { RuleSettings_->DealerHitsSoft17(v); }
  bool DealerTakesPushes() const { return RuleSettings_->DealerTakesPushes(); }
  void DealerTakesPushes(bool v) { RuleSettings_->DealerTakesPushes(v); }
  bool DoubleAfterSplit() const { return RuleSettings_->DoubleAfterSplit(); }
  void DoubleAfterSplit(bool v) { RuleSettings_->DoubleAfterSplit(v); }
  bool DoubleAny2Cards() const { return RuleSettings_->DoubleAny2Cards(); }
  void DoubleAny2Cards(bool v) { RuleSettings_->DoubleAny2Cards(v); }
  bool DoubleOn3PlusCards() const { return RuleSettings_->DoubleOn3PlusCards(); }
  void DoubleOn3PlusCards(bool v) { RuleSettings_->DoubleOn3PlusCards(v); }
  bool DoubleOnHard9() const { return RuleSettings_->DoubleOnHard9(); }
  void DoubleOnHard9(bool v) { RuleSettings_->DoubleOnHard9(v); }
  bool DoubleOnHard10() const { return RuleSettings_->DoubleOnHard10(); }
  void DoubleOnHard10(bool v) { RuleSettings_->DoubleOnHard10(v); }
  bool DoubleOnHard11() const { return RuleSettings_->DoubleOnHard11(); }
  void DoubleOnHard11(bool v) { RuleSettings_->DoubleOnHard11(v); }
  bool DrawToSplitAces() const { return RuleSettings_->DrawToSplitAces(); }
  void DrawToSplitAces(bool v) { RuleSettings_->DrawToSplitAces(v); }
  bool ReSplitAces() const { return RuleSettings_->ReSplitAces(); }
  void ReSplitAces(bool v) { RuleSettings_->ReSplitAces(v); }
  noxwell::ruleSurrenderPossibilities Surrender() const { return RuleSettings_->Surrender(); }
  void Surrender(noxwell::ruleSurrenderPossibilities v) { RuleSettings_->Surrender(v); }
  // Hands the rules object to the placed panel, which keeps and shows it.
  void HereIsTheBlackjackTableRulesData(const std::shared_ptr<noxwell::BlackjackTableRules>& theRules) {
    RuleSettings_->HereIsTheBlackjackTableRulesData(theRules);
  }

  // The box-order list's order: the cards library's value handed on unchanged.
  ulvarine::BoxCardOrderPossibilities BoxCardOrder() const;
  void BoxCardOrder(ulvarine::BoxCardOrderPossibilities v);
  // The layout; the extended data shows exactly under RSEExtendedRuleSettings. Not saved.
  RSEControlTypePossibilities ControlType() const { return controlType_; }
  void ControlType(RSEControlTypePossibilities v);
  // The extended hand-over, in this order: the rules object to the basic-rule panel, then
  // the wash, split limit, dealer peeks, shuffle code, box order and seats to their
  // displays. A failing step leaves the steps before it done. The list positions raise
  // their change events when they change.
  void HereIsTheBlackjackExtendedTableRulesData(const std::shared_ptr<noxwell::BlackjackTableRules>& theRules,
                                                BoxCardOrderPossibilities BoxCardOrder,
                                                RSEDealerPeakPossibilities DealerPeeks, SeatCountPossibilities SeatNumber,
                                                const std::string& ShuffleCode, SeatCountPossibilities SplitLimit,
                                                CardWashPossibilities WashCardMethod);
  // The dealer-peek list's position (-1 while none is chosen); a let that changes it
  // raises DealerPeeksChanged. A position the list lacks is 380.
  int16_t DealerPeeks() const { return comboDealerPeeks_->ListIndex(); }
  void DealerPeeks(int16_t v) { comboDealerPeeks_->ListIndex(v); }
  // The seat selector's value, unchanged.
  TableSeatNumberPossibilities NumberOfSeats() const;
  void NumberOfSeats(TableSeatNumberPossibilities v);
  // The basic-rule panel's read-only state; the extended data is disabled with it.
  bool ReadOnly() const { return RuleSettings_->ReadOnly(); }
  void ReadOnly(bool v);
  std::string ShuffleCode() const { return ShuffleCodeDisplay_->ShuffleCodeString(); }
  void ShuffleCode(const std::string& v) { ShuffleCodeDisplay_->ShuffleCodeString(v); }
  // The split-limit list's position, the number of splits allowed (-1 while none is
  // chosen); a let that changes it raises SplitLimitWasChanged.
  SeatCountPossibilities SplitLimit() const { return static_cast<SeatCountPossibilities>(comboSplitLimit_->ListIndex()); }
  void SplitLimit(SeatCountPossibilities v);
  // The wash list's stored wash, unchanged.
  CardWashPossibilities WashCode() const { return WashSelectionList_->WashSelection(); }
  void WashCode(CardWashPossibilities v) { WashSelectionList_->WashSelection(v); }

  // The placed controls load as designed (the lists read their entries in run mode).
  void InitProperties() override;
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // Relayed from the placed panel with the panel's own argument: a handler that assigns
  // to the payout or surrender value changes what the panel stores.
  void BlackjacksPayClicked(noxwell::ruleBlackjacksPAY& BlackjackValue);
  // Declared for hosts that bind it; never raised: the list's picks are not relayed.
  void BoxCardOrderWasChanged(ulvarine::BoxCardOrderPossibilities BoxCardOrder);
  void DealerHitsSoft17Clicked(bool ClickValue);
  void DealerPeeksChanged(draventh::RSEDealerPeakPossibilities DealerPeeksChangedTo);
  void DealerTakesPushesClicked(bool ClickValue);
  void Double3PlusClicked(bool ClickValue);
  void DoubleAfterSplitClicked(bool ClickValue);
  // Declared for hosts that bind it; never raised.
  void DoubleAfterSplited(bool ClickValue);
  void DoubleAny2CardsClicked(bool ClickValue);
  void DoubleHard10Clicked(bool ClickValue);
  void DoubleHard11Clicked(bool ClickValue);
  void DoubleHard9Clicked(bool ClickValue);
  void DrawToSplitAcesClicked(bool ClickValue);
  void ResplitAcesClicked(bool ClickValue);
  void SplitLimitWasChanged(int16_t SplitLimitValue);
  void SurrenderClicked(noxwell::ruleSurrenderPossibilities& SurrenderIndex);
  // Declared for hosts that bind it; never raised: the seat selector's choice is ignored.
  void TableSeatNumberWasChanged(draventh::SeatCountPossibilities NumberOfSeats);
  // Declared for hosts that bind it; never raised: the list's picks are not relayed.
  void WashCardOrderWasChanged(draventh::CardWashPossibilities WashCardOrder);

 private:
  static const forms::PropertyTable<RuleAndGoodies>& Properties();
  void LoadChildren();

  RSEControlTypePossibilities controlType_ = RSEControlTypePossibilities::RSEDefaultRuleSettings;
  RuleSettings* RuleSettings_;
  forms::Panel3D* panelMiscellaneous_;
  forms::Frame3D* frameExtendedData_;
  draventh::BoxCardOrder* BoxCardOrderList_;
  WashSelectionList* WashSelectionList_;
  ShuffleCodeDisplay* ShuffleCodeDisplay_;
  forms::Line* lineExtendedDataSeparator_;
  SeatCountSelector* SeatCountSelector_;
  forms::ComboBox* comboDealerPeeks_;
  forms::ComboBox* comboSplitLimit_;
};

}  // namespace draventh
