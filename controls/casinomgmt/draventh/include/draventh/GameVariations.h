#pragma once
// The game variations of a table beyond its basic rules: the dealer's peek, the automatic
// win on many cards, no hole card, early blackjack pickup, double exposure, insurance and
// its kind, and no entry in mid-shoe with its table-minimum limit. Each is a property;
// the buttons report the user's choices as events. Three properties lock whole groups.
#include <cstdint>

#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/maskededit.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace draventh {

enum class DealerPeekPossibilities : int32_t {
  DealerDoesNotPeek = 0,
  DealerPeeksUnderAcesOnly = 1,
  DealerPeeksUnderAcesTens = 3,
};

enum class AutomaticWinPossibilities : int32_t {
  AutoWinNotAllowed = 0,
  AutoWinOn5Cards = 5,
  AutoWinOn6Cards = 6,
  AutoWinOn7Cards = 7,
};

enum class InsuranceTypePossibilities : int32_t {
  DisallowInsurance = 0,
  AllowStdInsurance = 1,
  AllowUKInsurance = 2,
};

enum class PeekBOXPossibilities : int32_t { PeekBOXEnabled = 1, PeekBOXDisabled = -1 };
enum class GameVariationPossibilities : int32_t { GameVariationsEnabled = 1, GameVariationsDisabled = -1 };
enum class AutomaticWinBOXPossibilities : int32_t { AutoWinEnabled = 1, AutoWinDisabled = -1 };

class GameVariations : public forms::UserControl {
  Q_OBJECT

 public:
  explicit GameVariations(QWidget* parent = nullptr);

  // ---- group locks: 1 enables the group's panel, -1 disables it, any other value is
  // ignored; the get answers 1 or -1.
  PeekBOXPossibilities AllowDealerPeeking() const;
  void AllowDealerPeeking(PeekBOXPossibilities v);
  GameVariationPossibilities AllowGameVariationChanges() const;
  void AllowGameVariationChanges(GameVariationPossibilities v);
  // Declared with the automatic-win values, used with 1 and -1 as the other two.
  AutomaticWinPossibilities AutomaticWinning() const;
  void AutomaticWinning(AutomaticWinPossibilities v);

  // Stored, then its button selected (its click raises AutomaticWinChanged when it was
  // not selected); a value without a button is stored and clears the buttons.
  int16_t AutomaticWinValue() const { return autoWin_; }
  void AutomaticWinValue(int16_t v);
  // 1 for true, 0 for false.
  int16_t BooleanValue(bool TheBoolean) const { return TheBoolean ? 1 : 0; }
  // Stored, the buttons cleared, then its button selected, which raises DealerPeekChanged;
  // a value without a button is stored and leaves the buttons cleared. A user's click
  // reports its button and leaves the stored value.
  DealerPeekPossibilities DealerPeeking() const { return dealerPeek_; }
  void DealerPeeking(DealerPeekPossibilities v);
  // The flags: the let stores the flag and sets its box, whose click reports a change.
  // Only the double-exposure box stores what the user clicks.
  bool DoubleExposure() const { return doubleExposure_; }
  void DoubleExposure(bool v);
  bool EarlyBJPickup() const { return earlyBJPickup_; }
  void EarlyBJPickup(bool v);
  bool MidSequenceEntry() const { return midSequenceEntry_; }
  void MidSequenceEntry(bool v);
  // Stored and shown in the limit box; what is typed there is not read back.
  int16_t MidSequenceEntryLimit() const { return midSequenceLimit_; }
  void MidSequenceEntryLimit(int16_t v);
  bool NoHoleCard() const { return noHoleCard_; }
  void NoHoleCard(bool v);
  // Ticks the insurance box for a value other than 0 (which enables the kind buttons),
  // stores the value and selects its kind button: 0 clears both, 1 and 2 select theirs,
  // any other value leaves them.
  InsuranceTypePossibilities OfferInsurance() const { return insurance_; }
  void OfferInsurance(InsuranceTypePossibilities v);

 signals:
  void AutomaticWinChanged(draventh::AutomaticWinPossibilities AutoWinValue);
  void DealerPeekChanged(draventh::DealerPeekPossibilities PeekValue);
  void DoubleExposureChanged(bool DoubleExposureValue);
  void EarlyBJPickupChanged(bool EarlyBJPickupValue);
  void InsuranceTypeChanged(draventh::InsuranceTypePossibilities InsuranceTypeValue);
  void MidSequenceEntryChanged(bool MidSequenceLimitValue);
  void MidSequenceLimitChanged(int16_t MidSequenceLimitValue);  // never raised
  void NoHoleCardChanged(bool NoHoleCardValue);

 protected:
  void Resize() override;

 private:
  DealerPeekPossibilities dealerPeek_ = DealerPeekPossibilities::DealerDoesNotPeek;
  bool noHoleCard_ = false;
  bool earlyBJPickup_ = false;
  InsuranceTypePossibilities insurance_ = InsuranceTypePossibilities::DisallowInsurance;
  bool doubleExposure_ = false;
  bool midSequenceEntry_ = false;
  int16_t autoWin_ = 0;
  int16_t midSequenceLimit_ = 0;
  int16_t insuranceKindClicked_ = 0;

  forms::Panel3D* panelDealerPeeks_ = nullptr;
  forms::Panel3D* panelAutoWin_ = nullptr;
  forms::Panel3D* panelGameVariations_ = nullptr;
  forms::CheckBox* chkNoHoleCard_;
  forms::CheckBox* chkEarlyBJPickup_;
  forms::CheckBox* chkDoubleExposure_;
  forms::CheckBox* chkOfferInsurance_;
  forms::CheckBox* chkMidSequenceEntry_;
  forms::MaskedEdit* mskedMidSequenceLimit_;
  forms::Label* lblMidSequenceLimit_;
  forms::ControlArray<forms::OptionButton> optGamePeek{"optGamePeek"};
  forms::ControlArray<forms::OptionButton> optAutoWin{"optAutoWin"};
  forms::ControlArray<forms::OptionButton> optInsuranceType{"optInsuranceType"};
};

}  // namespace draventh
