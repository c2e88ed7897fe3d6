#pragma once
// A row of seven seat option buttons, seat 1 at the right-hand end; the player picks one.
#include <cstdint>

#include "forms/controlarray.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "rt/array.h"

namespace fenmorrow {

class PlayerButtons : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PlayerButtons(QWidget* parent = nullptr);

  // Selects seat button 1 to 7; any other value selects button 1. Selecting a button
  // that was not selected raises PlayerSeatSelected.
  void SelectButton(int16_t WhichButton);
  // Enables button i where RadioButton(i) is true and disables it otherwise, for i from 1
  // to the array's upper bound (element 0 is not looked at). An array without elements
  // raises 9 before any change; an upper bound above 7 raises 340 at button 8, after the
  // buttons before it were set.
  void SetupTheRadioButtons(const rt::Array<bool>& RadioButton);

 signals:
  void PlayerSeatSelected(int16_t Index);

 private:
  forms::Panel3D* panelPlayerSeatButtons_;
  forms::ControlArray<forms::OptionButton> optPlayerSeatSelector{"optPlayerSeatSelector"};
};

}  // namespace fenmorrow
