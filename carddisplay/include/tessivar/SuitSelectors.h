#pragma once
// Small selector controls: the shuffle (cut) card that names the seat that cuts, the
// dealer-card options (tracking and hole-card switching), and two panels of suit buttons,
// one square with a wide button below and one vertical column. Each reports the user's
// choice by events and saves no properties.
#include <cstdint>

#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/frame3d.h"
#include "forms/label.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/ribbonbutton.h"
#include "forms/usercontrol.h"

namespace tessivar {

enum class ShuffleCardPlayerPossibilities : int32_t {
  CutCardToNoSeat = 0,
  CutCardToSeat1 = 1,
  CutCardToSeat2 = 2,
  CutCardToSeat3 = 3,
  CutCardToSeat4 = 4,
  CutCardToSeat5 = 5,
  CutCardToSeat6 = 6,
  CutCardToSeat7 = 7,
  CutCardToSeat8 = 8,
  CutCardToSeat9 = 9,
  CutCardToSeat10 = 10,
};

enum class TrackDealerPossibilities : int32_t {
  noDealerCardTracking = 0,
  DealerCardTrackUpCards = 1,
  DealerCardTrackHoleCards = 2,
  DealerCardTrackBoth = 3,
};

enum class HolecardSwitchPossibilities : int32_t {
  neverSwitchHoleCards = 0,
  SwitchHoleCardsRandomly = 1,
  SwitchHoleCardsExpectA910 = 2,
  SwitchHoleCardsSeeA910 = 3,
  SwitchHoleCardsSeeA456 = 4,
};

enum class SuitWasSelectedPossibilities : int32_t {
  NoSuitWasSelected = 0,
  SuitSelectionStep = 10,
  ClubsWereSelected = 10,
  HeartsWereSelected = 20,
  SpadesWereSelected = 30,
  DiamondsWereSelected = 40,
};

enum class VerticalSuitSelectionPossibilities : int32_t {
  NoSuitWasSelected = 0,
  VerticalSuitSelectionStep = 10,
  VerticalClubsWereSelected = 10,
  VerticalHeartsWereSelected = 20,
  VerticalSpadesWereSelected = 30,
  VerticalDiamondsWereSelected = 40,
};

// The cut card, with the number of the seat that cuts.
class ShuffleCard : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ShuffleCard(QWidget* parent = nullptr);

  static constexpr int kWidthTwips = 705;
  static constexpr int kHeightTwips = 1065;

  // A seat above 0 is shown as its number; 0 or less leaves the label as it is.
  void LabelTheShuffleCardAs(const ShuffleCardPlayerPossibilities& ThisCutPlayer);

 private:
  forms::Label* ShuffleCardPlayer_;
};

// How the dealer's cards are tracked, and when and how the hole card is switched.
class DealerCardOptions : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DealerCardOptions(QWidget* parent = nullptr);

  HolecardSwitchPossibilities SwitchHolecard() const { return static_cast<HolecardSwitchPossibilities>(holecardSwitch_); }
  // 0 to 4 is stored and its button selected (which reports like a click); any other value
  // is ignored.
  void SwitchHolecard(HolecardSwitchPossibilities v);
  bool SwitchHolecardVisibly() const { return chkVisibleSwitch_->Value() == 1; }
  void SwitchHolecardVisibly(bool v);

 signals:
  void DealerTrackChanged(tessivar::TrackDealerPossibilities DealerTrack);
  void HolecardSwitchChanged(tessivar::HolecardSwitchPossibilities HoleCardSwitchValue);
  void SwitchVisibilityChanged(bool HoleCardVisibilityValue);

 private:
  forms::Frame3D* frameDealerTrack_;
  forms::Frame3D* frameHolecardSwitch_;
  forms::ControlArray<forms::OptionButton> optDealerTrack{"optDealerTrack"};
  forms::ControlArray<forms::OptionButton> optHolecardSwitch{"optHolecardSwitch"};
  forms::CheckBox* chkVisibleSwitch_;
  int32_t dealerTrack_ = 0;
  int32_t holecardSwitch_ = 0;
};

// Four suit buttons in a square (10 Clubs top left, 20 Hearts top right, 40 Diamonds bottom
// left, 30 Spades bottom right) and a wide button 0 below them, which only beeps.
class CardSuitSelector : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardSuitSelector(QWidget* parent = nullptr);

  // As if the button had been pressed: a suit raises SuitSelectionChanged, anything else
  // beeps. Which button shows pressed does not change.
  void ForceButtonSelection(const SuitWasSelectedPossibilities& ButtonToForce);
  // Shows the button pressed; an index with no button raises 340.
  void theSuitChanged(const SuitWasSelectedPossibilities& SuitSelected);

 signals:
  void SuitSelectionChanged(tessivar::SuitWasSelectedPossibilities SuitSelected);

 private:
  void ButtonPressed(int16_t index);

  forms::ControlArray<forms::RibbonButton> buttonSuitSelector{"buttonSuitSelector"};
};

// Four suit buttons in a column on a three-D panel, Clubs at the top.
class VerticalSuitPanel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit VerticalSuitPanel(QWidget* parent = nullptr);

  static constexpr int kWidthTwips = 735;
  static constexpr int kHeightTwips = 1875;

  // Shows the button pressed; an index with no button raises 340.
  void theSuitChanged(const VerticalSuitSelectionPossibilities& SuitSelected);

 signals:
  void SuitSelectionChanged(tessivar::VerticalSuitSelectionPossibilities SuitSelected);

 private:
  void ButtonPressed(int16_t index);

  forms::Panel3D* panelVerticalSuits_;
  forms::ControlArray<forms::RibbonButton> buttonSuitSelector{"buttonSuitSelector"};
};

}  // namespace tessivar
