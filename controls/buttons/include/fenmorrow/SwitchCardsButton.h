#pragma once
// Asks the host to switch the second cards.
#include "forms/commandbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

class SwitchCardsButton : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SwitchCardsButton(QWidget* parent = nullptr);

 signals:
  void SwitchCardsButtonWasPressed();

 private:
  forms::Panel3D* panelSwitch_;
  forms::CommandButton* commandSwitch_;
};

}  // namespace fenmorrow
