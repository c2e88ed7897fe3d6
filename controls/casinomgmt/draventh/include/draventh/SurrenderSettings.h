#pragma once
// The surrender rule: a front panel with None, Early and Late, and behind it a fuller
// panel (None, Late, Early and no surrender against an ace or a ten) whose lower half
// shows beneath the front one.
#include <cstdint>

#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/line.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "noxwell/BlackjackTableRules.h"

namespace draventh {

enum class SurrenderSettingsControlPossibilities : int32_t {
  SurrenderControlIsUnknown = 0,
  SurrenderControlIsClassic = 1,
  SurrenderControlIsModern = 2,
};

enum class SurrenderAgainstPossibilities : int32_t {
  noSurrenderAgainst = 0,
  noSurrenderAgainstAnAce = 1,
  noSurrenderAgainstATen = 10,
};

class SurrenderSettings : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SurrenderSettings(QWidget* parent = nullptr);

  // Only stored: nothing on screen depends on it.
  SurrenderSettingsControlPossibilities ControlType() const { return controlType_; }
  void ControlType(SurrenderSettingsControlPossibilities v) { controlType_ = v; }
  bool Enabled() const { return isEnabled(); }
  void Enabled(bool v);
  // True disables the whole control and shows the no-drop pointer over it.
  bool ReadOnly() const { return !isEnabled(); }
  void ReadOnly(bool v);
  // The value stored last, by the let or by a click (4 and 5 are the rear Late and Early).
  noxwell::ruleSurrenderPossibilities Surrender() const { return surrender_; }
  // A value outside 0 to 3 becomes 0; its button is selected (3 the rear None), which
  // stores the value again and raises SurrenderClicked when that button was not selected.
  void Surrender(noxwell::ruleSurrenderPossibilities v);
  SurrenderAgainstPossibilities NoSurrenderAgainst() const { return noSurrender_; }

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // The stored value itself: a handler that assigns to it changes what is stored.
  void noSurrenderClicked(draventh::SurrenderAgainstPossibilities& noSurrenderIndex);
  void SurrenderClicked(noxwell::ruleSurrenderPossibilities& SurrenderIndex);

 protected:
  void Resize() override;

 private:
  static const forms::PropertyTable<SurrenderSettings>& Properties();

  SurrenderSettingsControlPossibilities controlType_ = SurrenderSettingsControlPossibilities::SurrenderControlIsUnknown;
  noxwell::ruleSurrenderPossibilities surrender_ = noxwell::ruleSurrenderPossibilities::SurrenderNotAllowed;
  SurrenderAgainstPossibilities noSurrender_ = SurrenderAgainstPossibilities::noSurrenderAgainst;
  forms::Panel3D* panelDualSurrenderOptions_ = nullptr;
  forms::Panel3D* panelSurrenderOptions_ = nullptr;
  forms::CheckBox* checkAceTen_;
  forms::Line* Line1_;
  forms::ControlArray<forms::OptionButton> optSurrender{"optSurrender"};
  forms::ControlArray<forms::OptionButton> optNoSurrender{"optNoSurrender"};
};

}  // namespace draventh
