/*
 * A single command button in a captioned panel whose click goes straight out as
 * SwitchCardsButtonWasPressed; the control keeps no state.
 */
#include "fenmorrow/SwitchCardsButton.h"

#include "forms/design.h"
#include "forms/extender.h"

namespace fenmorrow {

SwitchCardsButton::SwitchCardsButton(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1785, 720));

  panelSwitch_ = forms::Make<forms::Panel3D>(this, "panelSwitch", {0, 0, 1780, 700});
  panelSwitch_->Caption("Switch-Cards Button");
  panelSwitch_->ToolTipText("Use Alt-V+S to hide this button");

  commandSwitch_ = forms::Make<forms::CommandButton>(panelSwitch_, "commandSwitch", {60, 40, 1660, 600});
  commandSwitch_->Caption("Switch Cards");
  commandSwitch_->BackColor(0x00C0E0FFu);
  commandSwitch_->Font(forms::StdFont::Create("Comic Sans MS", 12));
  commandSwitch_->ToolTipText("   Click here to switch your 2nd-Cards...");

  // Signal-to-signal connection: the button's Click re-emits as SwitchCardsButtonWasPressed with
  // nothing done in between.
  connect(commandSwitch_, &forms::CommandButton::Click, this, &SwitchCardsButton::SwitchCardsButtonWasPressed);
}

}  // namespace fenmorrow
