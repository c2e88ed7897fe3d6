/*
 * Holds four overlapping panels: Karst information, Melvo information, rule settings and strategy
 * data. The host chooses which of them shows. ControlToPop shows exactly one panel, or none, and
 * hides the rest. ToggleThe shows or hides a single panel and leaves the others alone. The
 * remaining methods forward data and properties to one panel each, and the rule-settings getters
 * and setters pass straight to RuleSettingsPanel_. ReadProperties stacks all four panels at the
 * top-left corner, so which one is seen depends on visibility and stacking order.
 */
#include "draventh/ChipTrayContainer.h"

#include "forms/design.h"
#include "forms/extender.h"

namespace draventh {

using Pop = ControlsToFlipFromPossibilities;
using Toggle = ControlsToTogglePossibilities;

ChipTrayContainer::ChipTrayContainer(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(6300, 4335));

  // These design placements are in twips. ReadProperties later moves every panel to the top-left
  // corner.
  KarstInformation_ = forms::Make<zorvanth::KarstInfoBox>(this, "KarstInformation", {3600, 120, 2535, 2415});
  MelvoInfoBox_ = forms::Make<zorvanth::MelvoInfoBox>(this, "MelvoInfoBox", {2700, 120, 2175, 2415});
  RuleSettingsPanel_ = forms::Make<RuleAndGoodies>(this, "RuleSettingsPanel", {1800, 0, 1995, 4335});
  StrategyDataPanel_ = forms::Make<kelvadrin::StrategyDataPanel>(this, "StrategyDataPanel", {0, 0, 1815, 2415});
  // Until the host picks a panel only the rules show.
  forms::Extender(*KarstInformation_).Visible(false);
  forms::Extender(*MelvoInfoBox_).Visible(false);
  forms::Extender(*StrategyDataPanel_).Visible(false);

  // Only the Melvo box's refresh button is routed to a handler of this control.
  connect(MelvoInfoBox_, &zorvanth::MelvoInfoBox::RefreshButtonWasClicked, this,
          &ChipTrayContainer::MelvoInfoBoxRefreshButtonWasClicked);
}

void ChipTrayContainer::ControlToPop(ControlsToFlipFromPossibilities v) {
  // The value is stored before the switch, so an unlisted value is remembered but changes no
  // visibility. For noPopUpsPoppedUp all four panels are hidden.
  controlToPop_ = v;
  switch (v) {
    case Pop::noPopUpsPoppedUp:
    case Pop::TableRulesPanelIsPoppedUp:
    case Pop::StrategyDataPanelIsPoppedUp:
    case Pop::MelvoInfoBoxIsPoppedUp:
    case Pop::KarstInformationIsPoppedUp:
      forms::Extender(*StrategyDataPanel_).Visible(v == Pop::StrategyDataPanelIsPoppedUp);
      forms::Extender(*RuleSettingsPanel_).Visible(v == Pop::TableRulesPanelIsPoppedUp);
      forms::Extender(*MelvoInfoBox_).Visible(v == Pop::MelvoInfoBoxIsPoppedUp);
      forms::Extender(*KarstInformation_).Visible(v == Pop::KarstInformationIsPoppedUp);
      break;
    default:
      break;
  }
}

// Only the named panel changes, so two panels can end up visible at once.
void ChipTrayContainer::ToggleThe(ControlsToTogglePossibilities ControlToToggle, ControlIsToggled ToggleItAs) {
  QWidget* panel = nullptr;
  switch (ControlToToggle) {
    case Toggle::theTableRulesPanel:
      // Each time the rules panel is toggled, whether shown or hidden, it is moved to (5, 5) and
      // made read-only.
      forms::Extender(*RuleSettingsPanel_).Left(5);
      forms::Extender(*RuleSettingsPanel_).Top(5);
      RuleSettingsPanel_->ReadOnly(true);
      panel = RuleSettingsPanel_;
      break;
    case Toggle::theStrategyDataPanel: panel = StrategyDataPanel_; break;
    case Toggle::theMelvoInfoBox: panel = MelvoInfoBox_; break;
    case Toggle::theKarstInformation: panel = KarstInformation_; break;
    // An unlisted value returns before any panel is touched.
    default: return;
  }
  // Any value other than isNotToggled shows the panel. ZOrder(0) is applied in both cases.
  forms::Extender(*panel).Visible(ToggleItAs != ControlIsToggled::isNotToggled);
  forms::Extender(*panel).ZOrder(0);
}

void ChipTrayContainer::HereAreSomeKarstCards(const std::shared_ptr<ulvarine::aBunchOfCards>& KarstCards) {
  KarstInformation_->HereIsABunchOfCards(KarstCards);
}

void ChipTrayContainer::HereIsAKarstCount(zorvanth::CountStrategyPossibilities theKarstCount) {
  KarstInformation_->CardCountStrategy(theKarstCount);
}

void ChipTrayContainer::HereIsTheKarstCount(int32_t theCountStrategy) {
  // This integer form casts straight to the strategy enum without a range check, unlike the enum
  // overload above.
  KarstInformation_->CardCountStrategy(static_cast<zorvanth::CountStrategyPossibilities>(theCountStrategy));
}

void ChipTrayContainer::HereIsSomeStrategyDataData(const std::shared_ptr<pellarow::StrategyDataData>& aStrategyDataBlock) {
  StrategyDataPanel_->HereIsSomeStrategyDataBlockData(aStrategyDataBlock);
}

void ChipTrayContainer::HereIsTheMelvoData(const std::shared_ptr<zorvanth::aMelvoInfoEntry>& theMelvoData) {
  MelvoInfoBox_->HereIsTheMelvoData(theMelvoData);
}

void ChipTrayContainer::ResetTheMelvoInfoBox() { MelvoInfoBox_->ResetYourSelf(); }

void ChipTrayContainer::StrategyDataPanelShadowBoxStatus(kelvadrin::ShadowBoxingConstants v) {
  StrategyDataPanel_->ShadowBoxStatus(v);
}

bool ChipTrayContainer::KarstScrollBarVisibility() const { return KarstInformation_->scrollCursorVisibility(); }
void ChipTrayContainer::KarstScrollBarVisibility(bool v) { KarstInformation_->scrollCursorVisibility(v); }
bool ChipTrayContainer::KarstCountlistVisibility() const { return KarstInformation_->CardCountListVisibility(); }
void ChipTrayContainer::KarstCountlistVisibility(bool v) { KarstInformation_->CardCountListVisibility(v); }
RSEControlTypePossibilities ChipTrayContainer::RuleSettingsControlType() const {
  return RuleSettingsPanel_->ControlType();
}
void ChipTrayContainer::RuleSettingsControlType(RSEControlTypePossibilities v) { RuleSettingsPanel_->ControlType(v); }

// ---------------------------------------------------------------- the rule-settings role

noxwell::ruleBlackjacksPAY ChipTrayContainer::BlackjackPays() const { return RuleSettingsPanel_->BlackjackPays(); }
void ChipTrayContainer::BlackjackPays(noxwell::ruleBlackjacksPAY v) { RuleSettingsPanel_->BlackjackPays(v); }
bool ChipTrayContainer::DealerHitsSoft17() const { return RuleSettingsPanel_->DealerHitsSoft17(); }
void ChipTrayContainer::DealerHitsSoft17(bool v) { RuleSettingsPanel_->DealerHitsSoft17(v); }
bool ChipTrayContainer::DealerTakesPushes() const { return RuleSettingsPanel_->DealerTakesPushes(); }
void ChipTrayContainer::DealerTakesPushes(bool v) { RuleSettingsPanel_->DealerTakesPushes(v); }
bool ChipTrayContainer::DoubleAfterSplit() const { return RuleSettingsPanel_->DoubleAfterSplit(); }
void ChipTrayContainer::DoubleAfterSplit(bool v) { RuleSettingsPanel_->DoubleAfterSplit(v); }
bool ChipTrayContainer::DoubleAny2Cards() const { return RuleSettingsPanel_->DoubleAny2Cards(); }
void ChipTrayContainer::DoubleAny2Cards(bool v) { RuleSettingsPanel_->DoubleAny2Cards(v); }
bool ChipTrayContainer::DoubleOn3PlusCards() const { return RuleSettingsPanel_->DoubleOn3PlusCards(); }
void ChipTrayContainer::DoubleOn3PlusCards(bool v) { RuleSettingsPanel_->DoubleOn3PlusCards(v); }
bool ChipTrayContainer::DoubleOnHard10() const { return RuleSettingsPanel_->DoubleOnHard10(); }
void ChipTrayContainer::DoubleOnHard10(bool v) { RuleSettingsPanel_->DoubleOnHard10(v); }
bool ChipTrayContainer::DoubleOnHard11() const { return RuleSettingsPanel_->DoubleOnHard11(); }
void ChipTrayContainer::DoubleOnHard11(bool v) { RuleSettingsPanel_->DoubleOnHard11(v); }
bool ChipTrayContainer::DoubleOnHard9() const { return RuleSettingsPanel_->DoubleOnHard9(); }
void ChipTrayContainer::DoubleOnHard9(bool v) { RuleSettingsPanel_->DoubleOnHard9(v); }
bool ChipTrayContainer::DrawToSplitAces() const { return RuleSettingsPanel_->DrawToSplitAces(); }
void ChipTrayContainer::DrawToSplitAces(bool v) { RuleSettingsPanel_->DrawToSplitAces(v); }
bool ChipTrayContainer::ReSplitAces() const { return RuleSettingsPanel_->ReSplitAces(); }
void ChipTrayContainer::ReSplitAces(bool v) { RuleSettingsPanel_->ReSplitAces(v); }
noxwell::ruleSurrenderPossibilities ChipTrayContainer::Surrender() const { return RuleSettingsPanel_->Surrender(); }
void ChipTrayContainer::Surrender(noxwell::ruleSurrenderPossibilities v) { RuleSettingsPanel_->Surrender(v); }

void ChipTrayContainer::HereIsTheBlackjackTableRulesData(const std::shared_ptr<noxwell::BlackjackTableRules>& theRules) {
  RuleSettingsPanel_->HereIsTheBlackjackTableRulesData(theRules);
}

void ChipTrayContainer::HereIsTheExtendedBlackjackTableRulesData(
    const std::shared_ptr<noxwell::BlackjackTableRules>& theRules, BoxCardOrderPossibilities BoxCardOrder,
    RSEDealerPeakPossibilities DealerPeeks, SeatCountPossibilities SeatNumber, const std::string& ShuffleCode,
    SeatCountPossibilities SplitLimit, CardWashPossibilities WashCardMethod) {
  RuleSettingsPanel_->HereIsTheBlackjackExtendedTableRulesData(theRules, BoxCardOrder, DealerPeeks, SeatNumber,
                                                               ShuffleCode, SplitLimit, WashCardMethod);
}

// ---------------------------------------------------------------- loading

void ChipTrayContainer::LoadPanels() {
  // An empty bag, so each panel reads only its own defaults. The strategy panel is not loaded
  // here.
  const forms::PropertyBag designed;
  KarstInformation_->ReadProperties(designed);
  MelvoInfoBox_->ReadProperties(designed);
  RuleSettingsPanel_->ReadProperties(designed);
}

void ChipTrayContainer::InitProperties() { LoadPanels(); }

// The host's bag is ignored; the panels load defaults exactly as in InitProperties.
void ChipTrayContainer::ReadProperties(const forms::PropertyBag&) {
  LoadPanels();
  const struct {
    QWidget* panel;
    float width;
  } kStack[] = {{StrategyDataPanel_, 407}, {RuleSettingsPanel_, 396}, {MelvoInfoBox_, 407}, {KarstInformation_, 409}};
  for (const auto& s : kStack) {
    forms::Extender e(*s.panel);
    e.Left(0);
    e.Top(0);
    e.Width(s.width);
  }
}

}  // namespace draventh
