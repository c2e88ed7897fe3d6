#pragma once
// The information side panel beside a table: four panels stacked at one place (the table
// rules, the current player's strategy data, the round evaluation and the running-count
// graph), of which the host shows one. It passes the host's data to the panel that shows
// it, relays the round evaluation's Refresh click, and hands the rule-settings role's
// members to its rules panel.
#include <cstdint>
#include <memory>
#include <string>

#include "draventh/RuleAndGoodies.h"
#include "draventh/iRuleSettingsExt.h"
#include "forms/usercontrol.h"
#include "kelvadrin/CardCountDisplayBox.h"
#include "kelvadrin/StrategyDataPanel.h"
#include "pellarow/StrategyData.h"
#include "ulvarine/aBunchOfCards.h"
#include "zorvanth/Enumerations.h"
#include "zorvanth/KarstInfoBox.h"
#include "zorvanth/MelvoInfo.h"
#include "zorvanth/MelvoInfoBox.h"

namespace draventh {

// Which pop-up shows. Only 0 to 3 and 7 name a panel of the container; hosts keep the
// others elsewhere.
enum class ControlsToFlipFromPossibilities : int32_t {
  noPopUpsPoppedUp = 0,
  TableRulesPanelIsPoppedUp = 1,
  StrategyDataPanelIsPoppedUp = 2,
  MelvoInfoBoxIsPoppedUp = 3,
  HalvexInfoBoxIsPoppedUp = 4,
  CardCountInfoBoxIsPoppedUp = 5,
  ClumpInfoBoxIsPoppedUp = 6,
  KarstInformationIsPoppedUp = 7,
  TableCycleDisplayIsPoppedUp = 8,
  MessageDisplayBoxIsPoppedUp = 9,
};

// Which panel a toggle shows or hides; 1, 2, 3 and 7 name a panel of the container.
enum class ControlsToTogglePossibilities : int32_t {
  theTableRulesPanel = 1,
  theStrategyDataPanel = 2,
  theMelvoInfoBox = 3,
  theHalvexInfoBox = 4,
  theCardCountInfoBox = 5,
  theClumpInfoBox = 6,
  theKarstInformation = 7,
  theTableCycleDisplay = 8,
  theMessageDisplayBox = 9,
};

enum class ControlIsToggled : int32_t {
  isNotToggled = 0,
  isToggled = 1,
};

class ChipTrayContainer : public forms::UserControl, public iRuleSettingsExt, public iRuleSettings {
  Q_OBJECT

 public:
  explicit ChipTrayContainer(QWidget* parent = nullptr);

  ControlsToFlipFromPossibilities ControlToPop() const { return controlToPop_; }
  // Stores the value and shows that panel alone; a value that names no panel of the
  // container is stored and changes nothing.
  void ControlToPop(ControlsToFlipFromPossibilities v);
  // The count graph is drawn from these cards.
  void HereAreSomeKarstCards(const std::shared_ptr<ulvarine::aBunchOfCards>& KarstCards);
  void HereIsAKarstCount(zorvanth::CountStrategyPossibilities theKarstCount);
  void HereIsSomeStrategyDataData(const std::shared_ptr<pellarow::StrategyDataData>& aStrategyDataBlock);
  void HereIsTheMelvoData(const std::shared_ptr<zorvanth::aMelvoInfoEntry>& theMelvoData);
  void HereIsTheKarstCount(int32_t theCountStrategy);
  void ResetTheMelvoInfoBox();
  void StrategyDataPanelShadowBoxStatus(kelvadrin::ShadowBoxingConstants v);
  // Shows (any value but 0) or hides one panel and brings it to the front; the others and
  // ControlToPop stay as they are. The rules panel is first moved to (5, 5) and made
  // read-only, also when it is being hidden.
  void ToggleThe(ControlsToTogglePossibilities ControlToToggle, ControlIsToggled ToggleItAs);
  bool KarstScrollBarVisibility() const;
  void KarstScrollBarVisibility(bool v);
  bool KarstCountlistVisibility() const;
  void KarstCountlistVisibility(bool v);
  RSEControlTypePossibilities RuleSettingsControlType() const;
  void RuleSettingsControlType(RSEControlTypePossibilities v);

  // The rule-settings role: the basic rules and both hand-overs go to the rules panel;
  // the six extended properties are not handed on (their gets answer 0 or "", their lets
  // ignore the value).
  noxwell::ruleBlackjacksPAY BlackjackPays() const override;
  void BlackjackPays(noxwell::ruleBlackjacksPAY v) override;
  BoxCardOrderPossibilities BoxCardOrder() const override { return BoxCardOrderPossibilities::RandomBoxCardOrder; }
  void BoxCardOrder(BoxCardOrderPossibilities) override {}
  bool DealerHitsSoft17() const override;
  void DealerHitsSoft17(bool v) override;
  bool DealerPeeks() const override { return false; }
  void DealerPeeks(bool) override {}
  bool DealerTakesPushes() const override;
  void DealerTakesPushes(bool v) override;
  bool DoubleAfterSplit() const override;
  void DoubleAfterSplit(bool v) override;
  bool DoubleAny2Cards() const override;
  void DoubleAny2Cards(bool v) override;
  bool DoubleOn3PlusCards() const override;
  void DoubleOn3PlusCards(bool v) override;
  bool DoubleOnHard10() const override;
  void DoubleOnHard10(bool v) override;
  bool DoubleOnHard11() const override;
  void DoubleOnHard11(bool v) override;
  bool DoubleOnHard9() const override;
  void DoubleOnHard9(bool v) override;
  bool DrawToSplitAces() const override;
  void DrawToSplitAces(bool v) override;
  void HereIsTheBlackjackTableRulesData(const std::shared_ptr<noxwell::BlackjackTableRules>& theRules) override;
  void HereIsTheExtendedBlackjackTableRulesData(const std::shared_ptr<noxwell::BlackjackTableRules>& theRules,
                                                BoxCardOrderPossibilities BoxCardOrder,
                                                RSEDealerPeakPossibilities DealerPeeks, SeatCountPossibilities SeatNumber,
                                                const std::string& ShuffleCode, SeatCountPossibilities SplitLimit,
                                                CardWashPossibilities WashCardMethod) override;
  TableSeatNumberPossibilities NumberOfSeats() const override { return TableSeatNumberPossibilities{}; }
  void NumberOfSeats(TableSeatNumberPossibilities) override {}
  bool ReSplitAces() const override;
  void ReSplitAces(bool v) override;
  std::string ShuffleCode() const override { return ""; }
  void ShuffleCode(const std::string&) override {}
  int16_t SplitLimit() const override { return 0; }
  void SplitLimit(int16_t) override {}
  noxwell::ruleSurrenderPossibilities Surrender() const override;
  void Surrender(noxwell::ruleSurrenderPossibilities v) override;
  CardWashPossibilities WashCode() const override { return CardWashPossibilities::NoWashTypeSpecified; }
  void WashCode(CardWashPossibilities) override {}

  // Each panel loads as designed; reading the saved state also stacks the panels at the
  // top left. The container saves nothing of its own.
  void InitProperties() override;
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  void MelvoInfoBoxRefreshButtonWasClicked();

 private:
  void LoadPanels();

  ControlsToFlipFromPossibilities controlToPop_ = ControlsToFlipFromPossibilities::noPopUpsPoppedUp;
  zorvanth::KarstInfoBox* KarstInformation_;
  zorvanth::MelvoInfoBox* MelvoInfoBox_;
  RuleAndGoodies* RuleSettingsPanel_;
  kelvadrin::StrategyDataPanel* StrategyDataPanel_;
};

}  // namespace draventh
